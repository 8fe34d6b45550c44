#pragma once
// The base of a test class that runs on a fresh copy of the schema database attached directly
// (no data module), its fixture rows written by statements of the test's own.

#include "core/tests/support/TestDatabase.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <memory>

namespace vc::test {

class SchemaTest : public QObject {
protected:
    std::unique_ptr<SchemaDatabase> m_schema;
    std::unique_ptr<db::Database> m_db;

    // For initTestCase: the fresh copy made and attached.
    void attachSchema() { m_db = AttachSchema(m_schema); }
    // The same with `home` as the work folder (VELLUMCARE_HOME).
    void attachSchema(const QTemporaryDir& home) { m_db = AttachSchema(home, m_schema); }
    // For cleanupTestCase: the connection closed, then the copy removed.
    void dropSchema()
    {
        m_db.reset();
        m_schema.reset();
    }
    // A fixture statement with those of `params` it names bound, committed.
    void exec(const QString& sql, const QVariantMap& params = {}) { ExecuteCommitted(*m_db, sql, params); }
};

} // namespace vc::test
