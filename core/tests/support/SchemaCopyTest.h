#pragma once
// The base of a test class whose data module runs on a fresh copy of the schema database, its
// program files (settings, log) in a work folder of its own.

#include "core/data/VellData.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/WorkFolderTest.h"

#include <QTemporaryDir>
#include <memory>

namespace vc::test {

// What a fixture on a fresh copy of the schema database keeps: the work folder, the copy and the
// data module attached to it.
struct SchemaCopyFixture {
    QTemporaryDir home;
    std::unique_ptr<SchemaDatabase> schema;
    std::unique_ptr<TVellData> data;
    db::Database* db = nullptr;

    // The copy made and attached by the data module, `home` the work folder; its connection.
    db::Database& attachSchemaCopy() {
        db = &AttachSchemaCopy(home, schema, data);
        return *db;
    }
};

class SchemaCopyTest : public WorkFolderTest {
protected:
    std::unique_ptr<SchemaDatabase> m_schema;
    std::unique_ptr<TVellData> m_data;

    // For initTestCase: the copy made and attached by the data module, the work folder set; the
    // data module's connection.
    db::Database& attachSchemaCopy() { return AttachSchemaCopy(m_home, m_schema, m_data); }

    // A value as another attachment reads it (what is committed).
    QVariant readOne(const QString& sql) {
        db::Database d(m_schema->params());
        d.attach();
        return SelectValue(d, sql);
    }
};

} // namespace vc::test
