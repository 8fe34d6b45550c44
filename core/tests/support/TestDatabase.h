#pragma once
#include "core/db/Database.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QTemporaryDir>
#include <memory>

namespace vc::test {

// Connection parameters of a local file on the embedded engine.
db::ConnectParams embeddedParams(const QString& path);

// Statements a test runs on a database directly, each in a transaction of its own; of `params`
// those the statement names are bound. The rows of a select, its first value (invalid without a
// row), and a statement run and committed.
QList<QVariantList> SelectRows(db::Database& d, const QString& sql, const QVariantMap& params = {});
QVariant SelectValue(db::Database& d, const QString& sql, const QVariantMap& params = {});
void ExecuteCommitted(db::Database& d, const QString& sql, const QVariantMap& params = {});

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

} // namespace vc::test
