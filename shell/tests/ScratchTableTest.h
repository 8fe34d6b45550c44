#pragma once
// The base of the tests that work on tables of their own in a brand-new empty database: the
// database, its one transaction, and a data set over a statement of the test. A test class
// derives from QObject first and from this.
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"

#include <memory>

namespace vc::test {

class ScratchTableTest {
protected:
    std::unique_ptr<ScratchDatabase> m_scratch;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<db::Transaction> m_tr;

    // Makes the database and runs `ddl` in it, committed.
    void createScratch(const QString& ddl) {
        m_db = AttachScratch(m_scratch);
        m_tr = std::make_unique<db::Transaction>(*m_db);
        m_db->executeImmediate(*m_tr, ddl);
        m_tr->commit();
    }
    // The rows of `sql`, open in the test's transaction; `updateTable` set when given.
    std::unique_ptr<db::DataSet> openRows(const QString& sql, const QString& updateTable = {}) {
        auto ds = std::make_unique<db::DataSet>(*m_db, *m_tr);
        ds->setSelectSql(sql);
        if (!updateTable.isEmpty())
            ds->setUpdateTable(updateTable);
        ds->open();
        return ds;
    }
};

} // namespace vc::test
