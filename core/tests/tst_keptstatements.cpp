#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"

#include <QTest>
#include <memory>

using namespace vc::db;

// Selects that keep their prepared statement on the connection: the next keeping query of the
// same text takes it over, in any transaction; a structure change and detach free them.
class TstKeptStatements : public QObject {
    Q_OBJECT

    std::unique_ptr<vc::test::ScratchDatabase> m_scratch;
    std::unique_ptr<Database> m_db;

    static QString selectByName() {
        return QStringLiteral("select id, fio from kept_people where fio = :fio or id = :id order by id");
    }

    // The ids a keeping query of selectByName() reads in its own transaction.
    QList<int> readKept(const QString& fio, int id, QStringList* names = nullptr) {
        Transaction tr(*m_db, TransactionParams::readOnly());
        QList<int> ids;
        {
            Query q(*m_db, tr);
            q.setKeepPrepared(true);
            q.setSql(selectByName());
            q.setParam(QStringLiteral("FIO"), fio);
            q.setParam(QStringLiteral("id"), id);
            q.execute();
            while (q.next()) {
                ids << q.value(0).toInt();
                if (names)
                    *names << q.value(1).toString();
            }
            q.close();
        }
        tr.commit();
        return ids;
    }

    void makeTable(const QString& ddl) {
        Transaction tr(*m_db);
        m_db->executeImmediate(tr, ddl);
        tr.commit();
    }

private slots:
    void init() {
        m_db = vc::test::AttachScratch(m_scratch);
        makeTable(QStringLiteral("create table kept_people (id integer not null primary key, fio varchar(100))"));
        Transaction tr(*m_db);
        Query ins(*m_db, tr);
        ins.prepare(QStringLiteral("insert into kept_people (id, fio) values (:id, :fio)"));
        const QStringList names{QStringLiteral("Мар'яна Кам'янська"), QStringLiteral("Ґалаґан Євгенія"),
                                QStringLiteral("О'Коннор Ігор")};
        for (int i = 0; i < names.size(); ++i) {
            ins.setParam(QStringLiteral("id"), i + 1);
            ins.setParam(QStringLiteral("fio"), names[i]);
            ins.execute();
        }
        tr.commit();
    }
    void cleanup() {
        m_db.reset();
        m_scratch.reset();
    }

    // The statement goes to the connection when the query ends and comes back to the next
    // keeping query of the same text, in another transaction, with its parameters by name.
    void reusedAcrossTransactions() {
        QCOMPARE(m_db->keptStatementCount(), 0);
        QStringList names;
        QCOMPARE(readKept(QStringLiteral("Мар'яна Кам'янська"), 0, &names), QList<int>{1});
        QCOMPARE(names, QStringList{QStringLiteral("Мар'яна Кам'янська")});
        QCOMPARE(m_db->keptStatementCount(), 1);

        // taken over while in use: nothing is kept meanwhile
        {
            Transaction tr(*m_db, TransactionParams::readOnly());
            Query q(*m_db, tr);
            q.setKeepPrepared(true);
            q.prepare(selectByName());
            QCOMPARE(m_db->keptStatementCount(), 0);
            QCOMPARE(q.fieldCount(), 2);
            QCOMPARE(q.field(1).name.toUpper(), QStringLiteral("FIO"));
            q.setParam(QStringLiteral("fio"), QStringLiteral("О'Коннор Ігор"));
            q.setParam(QStringLiteral("ID"), 2);
            q.execute();
            QList<int> ids;
            while (q.next())
                ids << q.value(0).toInt();
            QCOMPARE(ids, (QList<int>{2, 3}));
            q.close();
            tr.commit();
        }
        QCOMPARE(m_db->keptStatementCount(), 1);

        // the same rows again from the kept statement; a new row of a later transaction is seen
        QCOMPARE(readKept(QStringLiteral("Мар'яна Кам'янська"), 2), (QList<int>{1, 2}));
        {
            Transaction tr(*m_db);
            Query ins(*m_db, tr);
            ins.prepare(QStringLiteral("insert into kept_people (id, fio) values (4, :fio)"));
            ins.setParam(QStringLiteral("fio"), QStringLiteral("Мар'яна Кам'янська"));
            ins.execute();
            tr.commit();
        }
        QCOMPARE(readKept(QStringLiteral("Мар'яна Кам'янська"), 0), (QList<int>{1, 4}));
        QCOMPARE(m_db->keptStatementCount(), 1);

        // a query that does not keep prepares its own and hands nothing over
        {
            Transaction tr(*m_db, TransactionParams::readOnly());
            Query q(*m_db, tr);
            q.prepare(QStringLiteral("select count(*) from kept_people"));
            q.execute();
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 4);
            q.close();
            tr.commit();
        }
        QCOMPARE(m_db->keptStatementCount(), 1);
    }

    // A structure change frees every kept statement first, so a table a kept select read can be
    // dropped; the change goes through a query or directly.
    void structureChangeFreesKept_data() {
        QTest::addColumn<bool>("throughQuery");
        QTest::newRow("query") << true;
        QTest::newRow("execute immediate") << false;
    }
    void structureChangeFreesKept() {
        QFETCH(bool, throughQuery);
        makeTable(QStringLiteral("create table kept_scratch (id integer, name varchar(40))"));
        {
            Transaction tr(*m_db, TransactionParams::readOnly());
            Query q(*m_db, tr);
            q.setKeepPrepared(true);
            q.prepare(QStringLiteral("select id, name from kept_scratch where name = :name"));
            q.setParam(QStringLiteral("name"), QStringLiteral("Кам'янець-Подільський"));
            q.execute();
            QVERIFY(!q.next());
            q.close();
            tr.commit();
        }
        QCOMPARE(readKept(QString(), 1), QList<int>{1});
        QCOMPARE(m_db->keptStatementCount(), 2);

        const QString ddl = QStringLiteral("drop table kept_scratch");
        Transaction tr(*m_db);
        if (throughQuery) {
            Query q(*m_db, tr);
            q.prepare(ddl);
            q.execute();
        } else {
            m_db->executeImmediate(tr, ddl);
        }
        QCOMPARE(m_db->keptStatementCount(), 0);
        tr.commit();

        // the table is gone; the other kept text prepares again and still reads
        Transaction check(*m_db, TransactionParams::readOnly());
        Query q(*m_db, check);
        q.prepare(QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = 'KEPT_SCRATCH'"));
        q.execute();
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
        q.close();
        check.commit();
        QCOMPARE(readKept(QStringLiteral("Ґалаґан Євгенія"), 0), QList<int>{2});
    }

    // Detach frees the kept statements; after attaching again the text prepares afresh.
    void detachFreesKept() {
        QCOMPARE(readKept(QString(), 3), QList<int>{3});
        QCOMPARE(m_db->keptStatementCount(), 1);
        m_db->detach();
        QCOMPARE(m_db->keptStatementCount(), 0);
        m_db->attach();
        QCOMPARE(readKept(QStringLiteral("Мар'яна Кам'янська"), 3), (QList<int>{1, 3}));
        QCOMPARE(m_db->keptStatementCount(), 1);
    }

    // A kept statement taken over keeps its column descriptions and takes values of other
    // types than the query that kept it gave.
    void takenOverWithOtherValues_data() {
        QTest::addColumn<QVariant>("fio");
        QTest::addColumn<QVariant>("id");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("same types") << QVariant(QStringLiteral("О'Коннор Ігор")) << QVariant(1) << QList<int>{1, 3};
        QTest::newRow("id as a big integer") << QVariant() << QVariant(qlonglong(2)) << QList<int>{2};
        QTest::newRow("id as text") << QVariant(QStringLiteral("нема")) << QVariant(QStringLiteral("3")) << QList<int>{3};
        QTest::newRow("longer name") << QVariant(QStringLiteral("Мар'яна Кам'янська")) << QVariant() << QList<int>{1};
    }
    void takenOverWithOtherValues() {
        QFETCH(QVariant, fio);
        QFETCH(QVariant, id);
        QFETCH(QList<int>, ids);
        QCOMPARE(readKept(QStringLiteral("Ґалаґан Євгенія"), 0), QList<int>{2});
        QCOMPARE(m_db->keptStatementCount(), 1);
        Transaction tr(*m_db, TransactionParams::readOnly());
        Query q(*m_db, tr);
        q.setKeepPrepared(true);
        q.setSql(selectByName());
        q.setParam(QStringLiteral("fio"), fio);
        q.setParam(QStringLiteral("id"), id);
        q.execute();
        QCOMPARE(m_db->keptStatementCount(), 0); // taken over
        QCOMPARE(q.fieldCount(), 2);
        QCOMPARE(q.field(1).name, QStringLiteral("FIO"));
        QCOMPARE(q.field(1).type, FieldType::VarChar);
        QCOMPARE(q.fieldIndex(QStringLiteral("fio")), 1);
        QList<int> read;
        while (q.next())
            read << q.value(QStringLiteral("ID")).toInt();
        QCOMPARE(read, ids);
        q.close();
        tr.commit();
    }

    // The columns of the database's tables: read once for the attachment; a change of the
    // structure made through it is seen once committed, a rolled back one never, another
    // attachment's after a new attach.
    void tableColumns_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("seenAtOnce");
        QTest::newRow("statement, committed") << QStringLiteral("query-commit") << true;
        QTest::newRow("immediate, committed") << QStringLiteral("immediate-commit") << true;
        QTest::newRow("statement, rolled back") << QStringLiteral("query-rollback") << false;
        QTest::newRow("read before the commit") << QStringLiteral("read-inside") << true;
        QTest::newRow("another attachment") << QStringLiteral("other") << false;
    }
    void tableColumns() {
        QFETCH(QString, how);
        QFETCH(bool, seenAtOnce);
        const auto before = m_db->tableColumns();
        QCOMPARE(before.value(QStringLiteral("KEPT_PEOPLE")), (QSet<QString>{QStringLiteral("ID"), QStringLiteral("FIO")}));
        QVERIFY(!before.contains(QStringLiteral("RDB$RELATIONS")));
        const QString ddl = QStringLiteral("alter table kept_people add note varchar(20)");
        if (how == QStringLiteral("other")) {
            Database other(m_scratch->params());
            other.attach();
            Transaction tr(other);
            other.executeImmediate(tr, ddl);
            tr.commit();
            other.detach();
        } else {
            Transaction tr(*m_db);
            if (how.startsWith(QStringLiteral("query")) || how == QStringLiteral("read-inside")) {
                Query q(*m_db, tr);
                q.prepare(ddl);
                q.execute();
            } else {
                m_db->executeImmediate(tr, ddl);
            }
            if (how == QStringLiteral("read-inside"))
                m_db->tableColumns(); // read while uncommitted: not kept
            if (how.endsWith(QStringLiteral("rollback")))
                tr.rollback();
            else
                tr.commit();
        }
        QCOMPARE(m_db->tableColumns().value(QStringLiteral("KEPT_PEOPLE")).contains(QStringLiteral("NOTE")), seenAtOnce);
        if (how == QStringLiteral("other")) {
            m_db->detach();
            m_db->attach();
            QVERIFY(m_db->tableColumns().value(QStringLiteral("KEPT_PEOPLE")).contains(QStringLiteral("NOTE")));
        }
    }
};

VC_TEST_GUILESS_MAIN(TstKeptStatements)
#include "tst_keptstatements.moc"
