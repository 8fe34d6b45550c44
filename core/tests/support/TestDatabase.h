#pragma once
#include "core/db/Database.h"
#include "core/keys/Keys.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QTemporaryDir>
#include <memory>

namespace vc {
class TVellData;
}

namespace vc::test {

// Connection parameters of a local file on the embedded engine.
db::ConnectParams embeddedParams(const QString& path);

// Statements a test runs on a database directly, each in a transaction of its own; of `params`
// those the statement names are bound. The rows of a select, its first value (invalid without a
// row), and a statement run and committed.
QList<QVariantList> SelectRows(db::Database& d, const QString& sql, const QVariantMap& params = {});
QVariant SelectValue(db::Database& d, const QString& sql, const QVariantMap& params = {});
void ExecuteCommitted(db::Database& d, const QString& sql, const QVariantMap& params = {});
// A statement run as it stands (no parameters, DDL too) and committed.
void ExecuteImmediateCommitted(db::Database& d, const QString& sql);
// Statements run as they stand, one after another in one transaction, committed together.
void ExecuteStatementsCommitted(db::Database& d, const QStringList& statements);

// A worker's key as the parameters :r, :g, :t, :u (institution) and :w (reg_kadr_pd_id).
QVariantMap WorkerKeyParams(const TWorkerKey& worker);

// What the user administration does for a new local user: the password and, when one is named,
// the role granted.
void AddLocalUser(db::Database& d, const QString& user, const QString& password, const QString& role);

// A brand-new empty database (character set WIN1251) in a temporary folder of its own,
// removed with the object.
class ScratchDatabase {
public:
    ScratchDatabase();
    ~ScratchDatabase();
    QString path() const { return m_path; }
    db::ConnectParams params() const { return embeddedParams(m_path); }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// A brand-new empty database made into `scratch`, attached.
std::unique_ptr<db::Database> AttachScratch(std::unique_ptr<ScratchDatabase>& scratch);

// The database made by the creation scripts of update/: built once per test run into a template
// file in the build tree (again when a script changed), copied for each fixture.
class SchemaDatabase {
public:
    SchemaDatabase();
    QString path() const { return m_path; }
    db::ConnectParams params() const { return embeddedParams(m_path); }
    // The template file itself (built when needed).
    static QString templatePath();

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// A fresh copy of the schema database made into `schema`, attached. With `home`, the copy is made
// with `home` as the work folder (VELLUMCARE_HOME).
std::unique_ptr<db::Database> AttachSchema(std::unique_ptr<SchemaDatabase>& schema);
std::unique_ptr<db::Database> AttachSchema(const QTemporaryDir& home, std::unique_ptr<SchemaDatabase>& schema);

// The data module of a test on a fresh copy of the schema database: `schema` and `data` made and
// the data module's connection attached to the copy; that connection. With `home`, the copy is
// made with `home` as the work folder (VELLUMCARE_HOME).
db::Database& AttachSchemaCopy(std::unique_ptr<SchemaDatabase>& schema, std::unique_ptr<TVellData>& data);
db::Database& AttachSchemaCopy(const QTemporaryDir& home, std::unique_ptr<SchemaDatabase>& schema,
                               std::unique_ptr<TVellData>& data);

// The first region of the regions' dictionary (the creation scripts seed them).
int FirstRegion(db::Database& d);

} // namespace vc::test
