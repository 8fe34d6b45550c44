#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Cp1251.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace vc::db;

namespace {

const QString kSelect = QStringLiteral(
    "select * from kadr order by dic_oblast_id, gruppa, territoriy, nom_ustan, kadr_id");

struct Seed {
    int obl, id;
    const char* name;
    const char* salary; // null when empty
    QDate born;
    const char* status;
};

// Rows in the order of kSelect.
const Seed kSeed[] = {
    {1, 1, "Китайгородська", "1500.00", QDate(1980, 5, 1), "так"},
    {1, 2, "Кам'янська", "1000.00", QDate(1975, 2, 3), "ні"},
    {1, 3, "Бондар", "1000.00", QDate(), "так"},
    {1, 4, "Іваненко", nullptr, QDate(1990, 10, 10), "так"},
    {1, 5, "Ґудзь", "1000.00", QDate(1985, 12, 31), "ні"},
    {2, 1, "Єрмак", "2000.00", QDate(1970, 1, 1), "так"},
};

QStringList names(DataSet& ds) {
    QStringList out;
    const int keep = ds.recNo();
    for (ds.first(); !ds.eof(); ds.next())
        out << ds.asString(QStringLiteral("prizvische"));
    ds.setRecNo(keep);
    return out;
}

} // namespace

class TstDataSet : public QObject {
    Q_OBJECT

    std::unique_ptr<vc::test::ScratchDatabase> m_scratch;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<Transaction> m_tr;

    // The institution-1 data set over kadr, written through generated statements.
    std::unique_ptr<DataSet> kadr(const QString& sql = kSelect) {
        auto ds = std::make_unique<DataSet>(*m_db, *m_tr);
        ds->setSelectSql(sql);
        ds->setUpdateTable(QStringLiteral("kadr"));
        return ds;
    }

    // A statement another attachment runs and commits meanwhile.
    void commitElsewhere(const QString& sql) {
        Database other(m_scratch->params());
        other.attach();
        vc::test::ExecuteImmediateCommitted(other, sql);
    }
    // A value as committed (read in a transaction of its own).
    QVariant committed(const QString& sql) { return vc::test::SelectValue(*m_db, sql); }
    // A value as seen by the test's transaction (uncommitted changes included).
    QVariant inTransaction(const QString& sql) {
        Query q(*m_db, *m_tr);
        q.prepare(sql);
        return q.scalar();
    }

private slots:
    void initTestCase() {
        m_db = vc::test::AttachScratch(m_scratch);
        Transaction tr(*m_db);
        m_db->executeImmediate(tr, QStringLiteral(
            "create table kadr (dic_oblast_id integer not null, gruppa integer not null, "
            "territoriy integer not null, nom_ustan integer not null, kadr_id integer not null, "
            "prizvische varchar(60), salary numeric(15,2) default 0, born date, "
            "status varchar(10) default 'так', code char(5), upd_user varchar(31), upd_count integer, "
            "label computed by (prizvische || '/' || kadr_id), "
            "primary key (dic_oblast_id, gruppa, territoriy, nom_ustan, kadr_id))"));
        tr.commit();
        m_db->executeImmediate(tr, QStringLiteral(
            "create trigger kadr_audit for kadr active before insert or update position 0 as "
            "begin new.upd_user = current_user; new.upd_count = coalesce(new.upd_count, 0) + 1; end"));
        tr.commit();
    }
    void cleanupTestCase() {
        m_tr.reset();
        m_db.reset();
        m_scratch.reset();
    }

    void init() {
        m_tr = std::make_unique<Transaction>(*m_db);
        m_db->executeImmediate(*m_tr, QStringLiteral("delete from kadr"));
        Query ins(*m_db, *m_tr);
        ins.prepare(QStringLiteral(
            "insert into kadr (dic_oblast_id, gruppa, territoriy, nom_ustan, kadr_id, prizvische, salary, born, status) "
            "values (:obl, 1, 1, 1, :id, :name, :salary, :born, :status)"));
        for (const Seed& s : kSeed) {
            ins.setParam(QStringLiteral("obl"), s.obl);
            ins.setParam(QStringLiteral("id"), s.id);
            ins.setParam(QStringLiteral("name"), QString::fromUtf8(s.name));
            ins.setParam(QStringLiteral("salary"),
                         s.salary ? QVariant::fromValue(Decimal::fromString(QString::fromLatin1(s.salary)))
                                  : QVariant());
            ins.setParam(QStringLiteral("born"), s.born.isValid() ? QVariant(s.born) : QVariant());
            ins.setParam(QStringLiteral("status"), QString::fromUtf8(s.status));
            ins.execute();
        }
        m_tr->commit();
    }
    void cleanup() { m_tr.reset(); }

    // --- reading

    void openReadsTypedValues() {
        auto ds = kadr();
        ds->open();
        QCOMPARE(ds->recordCount(), 6);
        QCOMPARE(ds->state(), DataSetState::Browse);
        QCOMPARE(ds->asString(QStringLiteral("PRIZVISCHE")), QStringLiteral("Китайгородська"));
        QCOMPARE(ds->value(QStringLiteral("salary")).value<Decimal>(), Decimal(150000, 2));
        QCOMPARE(ds->asDate(QStringLiteral("born")), QDate(1980, 5, 1));
        QVERIFY(ds->isNull(QStringLiteral("code")));
        QVERIFY_THROWS_EXCEPTION(DbError, ds->value(QStringLiteral("no_such_field")));
        QCOMPARE(ds->serverRecordCount(), 6);

        auto one = kadr(QStringLiteral("select * from kadr where dic_oblast_id = :obl"));
        one->setParam(QStringLiteral("obl"), 2);
        one->open();
        QCOMPARE(one->recordCount(), 1);
        QCOMPARE(one->serverRecordCount(), 1);
        one->setCountSql(QStringLiteral("select count(*) from kadr where dic_oblast_id <> :obl"));
        QCOMPARE(one->serverRecordCount(), 5);

        ds->close();
        QVERIFY(!ds->isOpen());
        QCOMPARE(ds->state(), DataSetState::Inactive);
        QCOMPARE(ds->recordCount(), 0);
    }

    // bof/eof as the register windows test them; afterScroll fires on every move attempted.
    void bofEof_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<bool>("bof");
        QTest::addColumn<bool>("eof");
        QTest::addColumn<int>("recNo");
        QTest::addColumn<int>("scrolls"); // afterScroll calls made by the moves
        QTest::newRow("opened") << 3 << "" << true << false << 1 << 0;
        QTest::newRow("first") << 3 << "f" << true << false << 1 << 1;
        QTest::newRow("next") << 3 << "n" << false << false << 2 << 1;
        QTest::newRow("next to the last row") << 3 << "nn" << false << false << 3 << 2;
        QTest::newRow("next past the last row") << 3 << "nnn" << false << true << 3 << 3;
        QTest::newRow("next again at eof") << 3 << "nnnn" << false << true << 3 << 3;
        QTest::newRow("last") << 3 << "l" << false << true << 3 << 1;
        QTest::newRow("last, prior") << 3 << "lp" << false << false << 2 << 2;
        QTest::newRow("prior before the first") << 3 << "np p" << true << false << 1 << 3;
        QTest::newRow("prior at bof") << 3 << "p" << true << false << 1 << 0;
        QTest::newRow("moveBy beyond") << 3 << "+" << false << true << 3 << 1;
        QTest::newRow("moveBy back beyond") << 3 << "l-" << true << false << 1 << 2;
        QTest::newRow("empty opened") << 0 << "" << true << true << 0 << 0;
        QTest::newRow("empty next") << 0 << "n" << true << true << 0 << 0;
        QTest::newRow("empty first") << 0 << "f" << true << true << 0 << 1;
        QTest::newRow("empty last") << 0 << "l" << true << true << 0 << 1;
        QTest::newRow("one row next") << 1 << "n" << false << true << 1 << 1;
    }
    void bofEof() {
        QFETCH(int, rows);
        QFETCH(QString, moves);
        QFETCH(bool, bof);
        QFETCH(bool, eof);
        QFETCH(int, recNo);
        QFETCH(int, scrolls);
        auto ds = kadr(QStringLiteral("select * from kadr where dic_oblast_id = 1 and kadr_id <= :n order by kadr_id"));
        ds->setParam(QStringLiteral("n"), rows);
        ds->open();
        QCOMPARE(ds->isEmpty(), rows == 0);
        int count = 0;
        ds->events().afterScroll = [&](DataSet&) { ++count; };
        for (QChar c : moves) {
            switch (c.unicode()) {
            case 'f': ds->first(); break;
            case 'l': ds->last(); break;
            case 'n': ds->next(); break;
            case 'p': ds->prior(); break;
            case '+': QCOMPARE(ds->moveBy(10), rows - 1); break;
            case '-': QCOMPARE(ds->moveBy(-10), -(rows - 1)); break;
            default: break;
            }
        }
        QCOMPARE(ds->bof(), bof);
        QCOMPARE(ds->eof(), eof);
        QCOMPARE(ds->recNo(), recNo);
        QCOMPARE(count, scrolls);
    }

    // --- editing

    // Two rows edited: the cancelled one is untouched, the posted one written.
    void editCancelAndPost() {
        auto ds = kadr();
        ds->open();
        ds->edit();
        ds->setValue(QStringLiteral("prizvische"), QStringLiteral("Змінена"));
        QVERIFY(ds->isModified());
        QCOMPARE(ds->oldValue(QStringLiteral("prizvische")).toString(), QStringLiteral("Китайгородська"));
        ds->cancel();
        QCOMPARE(ds->state(), DataSetState::Browse);
        QCOMPARE(ds->asString(QStringLiteral("prizvische")), QStringLiteral("Китайгородська"));

        ds->next();
        ds->edit();
        ds->setValue(QStringLiteral("prizvische"), QStringLiteral("Мар'яненко"));
        ds->setValue(QStringLiteral("salary"), QStringLiteral("1234,5"));
        ds->setValue(QStringLiteral("born"), QStringLiteral("01.02.2003"));
        ds->post();
        QCOMPARE(ds->state(), DataSetState::Browse);
        m_tr->commit();

        QCOMPARE(committed(QStringLiteral("select prizvische from kadr where dic_oblast_id = 1 and kadr_id = 1")).toString(),
                 QStringLiteral("Китайгородська"));
        QCOMPARE(committed(QStringLiteral("select prizvische from kadr where dic_oblast_id = 1 and kadr_id = 2")).toString(),
                 QStringLiteral("Мар'яненко"));
        QCOMPARE(committed(QStringLiteral("select salary from kadr where dic_oblast_id = 1 and kadr_id = 2"))
                     .value<Decimal>(),
                 Decimal(123450, 2));
        QCOMPARE(committed(QStringLiteral("select born from kadr where dic_oblast_id = 1 and kadr_id = 2")).toDate(),
                 QDate(2003, 2, 1));
    }

    // The update is keyed by the old key: a changed key moves the row, and the row of another
    // institution with the same own number stays as it was.
    void keyChangeMovesRow() {
        auto ds = kadr();
        ds->open();
        QVERIFY(ds->statement(StatementKind::Update).contains(QStringLiteral("\"NOM_USTAN\" = ?")));
        QVERIFY(!ds->statement(StatementKind::Insert).contains(QStringLiteral("LABEL"))); // computed
        ds->edit();
        ds->setValue(QStringLiteral("kadr_id"), 30);
        ds->post();
        m_tr->commit();
        QCOMPARE(committed(QStringLiteral("select count(*) from kadr where dic_oblast_id = 1 and kadr_id = 1")).toInt(), 0);
        QCOMPARE(committed(QStringLiteral("select prizvische from kadr where dic_oblast_id = 1 and kadr_id = 30")).toString(),
                 QStringLiteral("Китайгородська"));
        QCOMPARE(committed(QStringLiteral("select prizvische from kadr where dic_oblast_id = 2 and kadr_id = 1")).toString(),
                 QStringLiteral("Єрмак"));
    }

    void deleteRow() {
        auto ds = kadr();
        ds->open();
        ds->setRecNo(2);
        ds->remove();
        QCOMPARE(ds->recordCount(), 5);
        QCOMPARE(ds->asString(QStringLiteral("prizvische")), QStringLiteral("Бондар")); // the next row
        ds->last();
        ds->remove();
        QCOMPARE(ds->asString(QStringLiteral("prizvische")), QStringLiteral("Ґудзь")); // the new last row
        m_tr->commit();
        QCOMPARE(committed(QStringLiteral("select count(*) from kadr")).toInt(), 4);
        QCOMPARE(committed(QStringLiteral("select count(*) from kadr where kadr_id = 2")).toInt(), 0);
        QCOMPARE(committed(QStringLiteral("select count(*) from kadr where dic_oblast_id = 1 and kadr_id = 1")).toInt(), 1);
    }

    // A new row gets the columns' defaults and what onNewRecord sets; after post it is read back
    // with the values the trigger set.
    void insertWithDefaults() {
        auto ds = kadr();
        ds->setRefreshAfterPost(true);
        ds->open();
        ds->events().onNewRecord = [](DataSet& d) {
            d.setValue(QStringLiteral("dic_oblast_id"), 1);
            d.setValue(QStringLiteral("gruppa"), 1);
            d.setValue(QStringLiteral("territoriy"), 1);
            d.setValue(QStringLiteral("nom_ustan"), 1);
            d.setValue(QStringLiteral("kadr_id"), 6);
        };
        ds->setRecNo(3);
        ds->insert();
        QCOMPARE(ds->state(), DataSetState::Insert);
        QCOMPARE(ds->recNo(), 3); // before the row that was current
        QVERIFY(!ds->isModified());
        QCOMPARE(ds->asString(QStringLiteral("status")), QStringLiteral("так"));
        QCOMPARE(ds->value(QStringLiteral("salary")).value<Decimal>(), Decimal(0, 2));
        QCOMPARE(ds->asInt(QStringLiteral("kadr_id")), 6);
        QVERIFY(ds->oldValue(QStringLiteral("kadr_id")).isNull());
        ds->setValue(QStringLiteral("prizvische"), QStringLiteral("Мар'яна Кам'янець-Подільська"));
        ds->setValue(QStringLiteral("code"), QStringLiteral("AB"));
        ds->post();
        QCOMPARE(ds->recordCount(), 7);
        QCOMPARE(ds->recNo(), 3);
        QCOMPARE(ds->asString(QStringLiteral("upd_user")), QStringLiteral("SYSDBA"));
        QCOMPARE(ds->asInt(QStringLiteral("upd_count")), 1);
        QCOMPARE(ds->asString(QStringLiteral("code")), QStringLiteral("AB   ")); // CHAR keeps its padding
        ds->next();
        QCOMPARE(ds->asString(QStringLiteral("prizvische")), QStringLiteral("Бондар"));
        m_tr->commit();
        QCOMPARE(committed(QStringLiteral("select prizvische || '|' || status from kadr where kadr_id = 6")).toString(),
                 QStringLiteral("Мар'яна Кам'янець-Подільська|так"));
    }

    // A new row that was not touched is dropped when the user moves away; a modified one posted.
    void movingAwayPostsOrCancels() {
        auto ds = kadr();
        ds->open();
        ds->append();
        ds->first();
        QCOMPARE(ds->recordCount(), 6);
        ds->edit();
        ds->setValue(QStringLiteral("code"), QStringLiteral("X"));
        ds->next();
        QCOMPARE(ds->state(), DataSetState::Browse);
        QCOMPARE(inTransaction(QStringLiteral("select code from kadr where dic_oblast_id = 1 and kadr_id = 1")).toString(),
                 QStringLiteral("X    "));
    }

    void beforePostAborts() {
        auto ds = kadr();
        ds->open();
        ds->events().beforePost = [](DataSet& d) {
            if (d.isNull(QStringLiteral("prizvische")))
                throw DbError(QStringLiteral("Прізвище обов'язкове"));
        };
        ds->edit();
        ds->setValue(QStringLiteral("prizvische"), QString());
        QVERIFY_THROWS_EXCEPTION(DbError, ds->post());
        QCOMPARE(ds->state(), DataSetState::Edit);
        QCOMPARE(inTransaction(QStringLiteral("select prizvische from kadr where dic_oblast_id = 1 and kadr_id = 1")).toString(),
                 QStringLiteral("Китайгородська"));
        ds->cancel();
    }

    // Writing to a row another user has deleted is an error, never a silent success.
    void rowGoneIsAnError() {
        auto ds = kadr();
        ds->open();
        commitElsewhere(QStringLiteral("delete from kadr where dic_oblast_id = 1 and kadr_id = 1"));
        ds->edit();
        ds->setValue(QStringLiteral("code"), QStringLiteral("Z"));
        QVERIFY_THROWS_EXCEPTION(DbError, ds->post());
        QCOMPARE(ds->state(), DataSetState::Edit);
        ds->cancel();
    }

    // A write refused because another user changed or deleted the row meanwhile: the edit stays
    // until it is given up; then (or at once, for a delete) the row shows what is stored now, and
    // a row deleted leaves the rows with the one after it current. Directly written rows and
    // cached ones alike.
    void staleRowShownAsStored_data() {
        QTest::addColumn<bool>("cached");
        QTest::addColumn<bool>("deleting");
        QTest::addColumn<bool>("deletedMeanwhile");
        for (bool cached : {false, true})
            for (bool deleting : {false, true})
                for (bool deletedMeanwhile : {false, true})
                    QTest::addRow("%s, %s, %s", cached ? "cached" : "direct", deleting ? "delete" : "edit",
                                  deletedMeanwhile ? "deleted meanwhile" : "changed meanwhile")
                        << cached << deleting << deletedMeanwhile;
    }
    void staleRowShownAsStored() {
        QFETCH(bool, cached);
        QFETCH(bool, deleting);
        QFETCH(bool, deletedMeanwhile);
        auto ds = kadr();
        ds->setCachedUpdates(cached);
        ds->open();
        QVERIFY(ds->locate(QStringLiteral("prizvische"), QStringLiteral("Бондар")));
        commitElsewhere(deletedMeanwhile
                            ? QStringLiteral("delete from kadr where dic_oblast_id = 1 and kadr_id = 3")
                            : QStringLiteral("update kadr set prizvische = 'Бондар-Мар''янська' "
                                             "where dic_oblast_id = 1 and kadr_id = 3"));
        bool refused = false;
        try {
            if (deleting) {
                ds->remove();
            } else {
                ds->edit();
                ds->setValue(QStringLiteral("prizvische"), QStringLiteral("Коваль"));
                ds->post();
            }
            if (cached)
                ds->applyUpdates();
        } catch (const DbError& e) {
            QVERIFY2(e.isStaleRow(), qPrintable(e.text()));
            QCOMPARE(e.staleRowDeleted(), deletedMeanwhile);
            refused = true;
        }
        QVERIFY(refused);
        if (!deleting && !cached) {
            // the edit stays for the user until it is given up
            QCOMPARE(ds->state(), DataSetState::Edit);
            QCOMPARE(ds->asString(QStringLiteral("prizvische")), QStringLiteral("Коваль"));
            ds->cancel();
        }
        if (cached)
            ds->cancelUpdates();
        QStringList expected{QStringLiteral("Китайгородська"), QStringLiteral("Кам'янська"), QStringLiteral("Бондар-Мар'янська"),
                             QStringLiteral("Іваненко"), QStringLiteral("Ґудзь"), QStringLiteral("Єрмак")};
        if (deletedMeanwhile)
            expected.removeAt(2);
        QCOMPARE(names(*ds), expected);
        // the row the user worked on stays current (a cached delete has moved on to the next one)
        QCOMPARE(ds->asString(QStringLiteral("prizvische")), deletedMeanwhile || (cached && deleting)
                                                                 ? QStringLiteral("Іваненко")
                                                                 : QStringLiteral("Бондар-Мар'янська"));
        QVERIFY(deletedMeanwhile || ds->locate(QStringLiteral("prizvische"), QStringLiteral("Бондар-Мар'янська")));
        // What is shown is what is stored: a new edit of it goes through.
        if (!deletedMeanwhile) {
            ds->edit();
            ds->setValue(QStringLiteral("code"), QStringLiteral("Z"));
            ds->post();
            if (cached)
                ds->applyUpdates();
        }
        m_tr->rollback();
    }

    // A list that joins names from another table, its write refused because another user changed
    // the row meanwhile: given up, the row shows its joined name as stored now too (read through
    // the list's own select, with its parameters and the same name twice); a row deleted meanwhile
    // still leaves the rows.
    void staleRowShowsJoinedNamesAsStored_data() {
        QTest::addColumn<bool>("cached");
        QTest::addColumn<bool>("deletedMeanwhile");
        for (bool cached : {false, true})
            for (bool deletedMeanwhile : {false, true})
                QTest::addRow("%s, %s", cached ? "cached" : "direct", deletedMeanwhile ? "deleted meanwhile" : "changed meanwhile")
                    << cached << deletedMeanwhile;
    }
    void staleRowShowsJoinedNamesAsStored() {
        QFETCH(bool, cached);
        QFETCH(bool, deletedMeanwhile);
        {
            Transaction tr(*m_db);
            m_db->executeImmediate(tr, QStringLiteral("recreate table kadr_status (status varchar(10) not null primary key, "
                                                      "name varchar(40))"));
            tr.commit();
            m_db->executeImmediate(tr, QStringLiteral("insert into kadr_status values ('так', 'працює')"));
            m_db->executeImmediate(tr, QStringLiteral("insert into kadr_status values ('ні', 'звільнений')"));
            tr.commit();
        }
        auto ds = kadr(QStringLiteral("select k.*, s.name status_name, s.status from kadr k left join kadr_status s on "
                                      "s.status = k.status where k.dic_oblast_id = :obl order by k.kadr_id -- the list"));
        ds->setParam(QStringLiteral("obl"), 1);
        ds->setCachedUpdates(cached);
        ds->open();
        QVERIFY(ds->locate(QStringLiteral("prizvische"), QStringLiteral("Бондар")));
        QCOMPARE(ds->asString(QStringLiteral("status_name")), QStringLiteral("працює"));
        commitElsewhere(deletedMeanwhile
                            ? QStringLiteral("delete from kadr where dic_oblast_id = 1 and kadr_id = 3")
                            : QStringLiteral("update kadr set prizvische = 'Бондар-Мар''янська', status = 'ні' "
                                             "where dic_oblast_id = 1 and kadr_id = 3"));
        bool refused = false;
        try {
            ds->edit();
            ds->setValue(QStringLiteral("prizvische"), QStringLiteral("Коваль"));
            ds->post();
            if (cached)
                ds->applyUpdates();
        } catch (const DbError& e) {
            QVERIFY2(e.isStaleRow(), qPrintable(e.text()));
            refused = true;
        }
        QVERIFY(refused);
        if (cached)
            ds->cancelUpdates();
        else
            ds->cancel();
        if (deletedMeanwhile) {
            QCOMPARE(names(*ds), (QStringList{QStringLiteral("Китайгородська"), QStringLiteral("Кам'янська"),
                                              QStringLiteral("Іваненко"), QStringLiteral("Ґудзь")}));
        } else {
            QVERIFY(ds->locate(QStringLiteral("prizvische"), QStringLiteral("Бондар-Мар'янська")));
            QCOMPARE(ds->asString(QStringLiteral("status")), QStringLiteral("ні"));
            QCOMPARE(ds->asString(QStringLiteral("status_name")), QStringLiteral("звільнений"));
            QCOMPARE(names(*ds).size(), 5);
        }
        m_tr->rollback();
    }

    // Only the changed columns are written, whether or not the generated statement is asked to
    // list only them: another user's change of another column survives.
    void changedFieldsOnly_data() {
        QTest::addColumn<bool>("changedOnly");
        QTest::addColumn<QString>("salary");
        QTest::newRow("changed only") << true << "777.00";
        QTest::newRow("option off") << false << "777.00";
    }
    void changedFieldsOnly() {
        QFETCH(bool, changedOnly);
        QFETCH(QString, salary);
        auto ds = kadr();
        ds->setUpdateChangedFieldsOnly(changedOnly);
        ds->open();
        commitElsewhere(QStringLiteral("update kadr set salary = 777 where dic_oblast_id = 1 and kadr_id = 1"));
        ds->edit();
        ds->setValue(QStringLiteral("prizvische"), QStringLiteral("Нова"));
        ds->post();
        m_tr->commit();
        QCOMPARE(committed(QStringLiteral("select salary from kadr where dic_oblast_id = 1 and kadr_id = 1"))
                     .value<Decimal>()
                     .toString(),
                 salary);
    }

    // Old values compared by the engine: times stored with a tenth of a millisecond (read to the
    // millisecond), nulls, and columns a trigger set that the cache does not know.
    void oldValuesCompared() {
        {
            Transaction tr(*m_db);
            m_db->executeImmediate(tr, QStringLiteral("recreate table stamps (id integer not null primary key, "
                                                      "t timestamp, tm time, d date, n numeric(16,13), s char(4), "
                                                      "note varchar(20), memo blob sub_type text)"));
            tr.commit();
            m_db->executeImmediate(tr, QStringLiteral(
                "insert into stamps values (1, '2024-05-01 10:20:30.1234', '08:15:00.5678', '2024-05-01', "
                "50.4500000000000, 'ab', null, 'пам''ятка')"));
            tr.commit();
        }
        for (bool changedOnly : {true, false}) {
            auto ds = std::make_unique<DataSet>(*m_db, *m_tr);
            ds->setSelectSql(QStringLiteral("select * from stamps"));
            ds->setUpdateTable(QStringLiteral("stamps"));
            ds->setUpdateChangedFieldsOnly(changedOnly);
            m_tr->startIfNeeded();
            ds->open();
            const QStringList columns{"t", "tm", "d", "n", "s", "note", "memo"};
            const QVariantList values{QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)), QTime(9, 0), QDate(2025, 1, 2),
                                      QStringLiteral("30.5234"), QStringLiteral("cd"), QStringLiteral("Мар'яна"),
                                      QStringLiteral("нова")};
            for (qsizetype i = 0; i < columns.size(); ++i) {
                ds->edit();
                ds->setValue(columns[i], values[i]);
                ds->post(); // would be refused if the old value did not match
            }
            m_tr->commit();
            // The row written twice by this data set, a trigger-free table: deleted by key.
            m_tr->startIfNeeded();
            ds->remove();
            m_tr->rollback();
            ds->close();
            Transaction tr(*m_db);
            m_db->executeImmediate(tr, QStringLiteral("update stamps set t = '2024-05-01 10:20:30.1234', "
                                                      "tm = '08:15:00.5678', d = '2024-05-01', n = 50.45, s = 'ab', "
                                                      "note = null, memo = 'пам''ятка'"));
            tr.commit();
        }
    }

    // A row this data set wrote, whose other columns a trigger set: edited again and deleted.
    void ownRowWrittenAgain() {
        auto ds = kadr();
        ds->open();
        ds->edit();
        ds->setValue(QStringLiteral("prizvische"), QStringLiteral("Перша"));
        ds->post();
        ds->edit();
        ds->setValue(QStringLiteral("prizvische"), QStringLiteral("Друга"));
        ds->setValue(QStringLiteral("code"), QStringLiteral("Z"));
        ds->post();
        ds->remove();
        QCOMPARE(inTransaction(QStringLiteral("select count(*) from kadr where dic_oblast_id = 1 and kadr_id = 1")).toInt(), 0);
    }

    // Texts a column cannot hold are refused when set, naming the field and what does not fit.
    void textsRefused_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("said");
        QTest::newRow("too long") << "prizvische" << QString(61, QChar(0x0436)) << "не більше 60";
        QTest::newRow("emoji") << "prizvische" << QString::fromUtf8("Ко\xF0\x9F\x98\x80т") << QString::fromUtf8("«\xF0\x9F\x98\x80»");
        QTest::newRow("Polish") << "prizvische" << QStringLiteral("Łódź") << "«Ł», «ó», «ź»";
        QTest::newRow("char too long") << "code" << QStringLiteral("abcdef") << "не більше 5";
    }
    void textsRefused() {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, said);
        auto ds = kadr();
        ds->setFieldLabel(QStringLiteral("prizvische"), QStringLiteral("Прізвище"));
        ds->open();
        const QVariant before = ds->value(field);
        ds->edit();
        try {
            ds->setValue(field, value);
            QFAIL("accepted");
        } catch (const DbError& e) {
            QVERIFY(e.isForUser());
            QVERIFY2(e.text().contains(said), qPrintable(e.text()));
            if (field == QLatin1String("prizvische"))
                QVERIFY2(e.text().contains(QStringLiteral("«Прізвище»")), qPrintable(e.text()));
        }
        QCOMPARE(ds->value(field), before);
        // What Windows-1251 holds passes: Ukrainian letters, the apostrophe, №, «», the dash.
        ds->setValue(field, field == QLatin1String("code") ? QStringLiteral("№'«»—") : QStringLiteral("Мар'яна «Ґ» № 1 — є"));
        ds->cancel();
    }

    // The modifier-letter apostrophe some layouts type is kept as the plain apostrophe: the row,
    // the database and a search typed either way agree on one name.
    void modifierApostropheStoredPlain() {
        const QString typed = QStringLiteral("Мар") + QChar(0x02BC) + QStringLiteral("янчук");
        const QString plain = QStringLiteral("Мар'янчук");
        auto ds = kadr();
        ds->open();
        ds->edit();
        ds->setValue(QStringLiteral("prizvische"), typed);
        QCOMPARE(ds->value(QStringLiteral("prizvische")).toString(), plain);
        const int id = ds->asInt(QStringLiteral("kadr_id"));
        ds->post();
        m_tr->commit();
        QCOMPARE(committed(QStringLiteral("select prizvische from kadr where kadr_id = %1").arg(id)).toString(), plain);
        // A search typed with the modifier letter finds it.
        Transaction tr(*m_db, TransactionParams::readOnly());
        Query q(*m_db, tr);
        q.prepare(QStringLiteral("select count(*) from kadr where prizvische = :name"));
        q.setParam(QStringLiteral("name"), typed);
        QCOMPARE(q.scalar().toInt(), 1);
        QVERIFY(charactersOutsideCp1251(typed).isEmpty());
    }

    // Given statements with :FIELD and :OLD_FIELD parameters.
    void givenStatements() {
        auto ds = std::make_unique<DataSet>(*m_db, *m_tr);
        ds->setSelectSql(QStringLiteral("select dic_oblast_id, kadr_id, prizvische from kadr where dic_oblast_id = 2"));
        ds->setStatement(StatementKind::Update, QStringLiteral(
            "update kadr set prizvische = :prizvische, kadr_id = :kadr_id "
            "where dic_oblast_id = :old_dic_oblast_id and kadr_id = :OLD_KADR_ID"));
        ds->setStatement(StatementKind::Insert, QStringLiteral(
            "insert into kadr (dic_oblast_id, gruppa, territoriy, nom_ustan, kadr_id, prizvische) "
            "values (:dic_oblast_id, 1, 1, 1, :kadr_id, :prizvische)"));
        ds->open();
        ds->edit();
        ds->setValue(QStringLiteral("kadr_id"), 9);
        ds->setValue(QStringLiteral("prizvische"), QStringLiteral("О'Нілл"));
        ds->post();
        ds->append();
        ds->setValue(QStringLiteral("dic_oblast_id"), 2);
        ds->setValue(QStringLiteral("kadr_id"), 10);
        ds->setValue(QStringLiteral("prizvische"), QStringLiteral("Д'Артаньян"));
        ds->post();
        QCOMPARE(inTransaction(QStringLiteral("select list(kadr_id || ':' || prizvische, ',') from "
                                              "(select kadr_id, prizvische from kadr where dic_oblast_id = 2 order by kadr_id)"))
                     .toString(),
                 QStringLiteral("9:О'Нілл,10:Д'Артаньян"));
        // no delete statement and no update table
        QVERIFY_THROWS_EXCEPTION(DbError, ds->remove());
        QCOMPARE(ds->recordCount(), 2);

        ds->setStatement(StatementKind::Delete, QStringLiteral("delete from kadr where kadr_id = :nonsense"));
        QVERIFY_THROWS_EXCEPTION(DbError, ds->remove());
        QCOMPARE(ds->recordCount(), 2);
    }

    void valueConversion_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<QVariant>("expected"); // invalid: null
        QTest::addColumn<bool>("fails");
        const int num = int(FieldType::Numeric), integer = int(FieldType::Integer), date = int(FieldType::Date),
                  ts = int(FieldType::Timestamp), text = int(FieldType::VarChar), tm = int(FieldType::Time);
        QTest::newRow("numeric from text with comma") << num << 2 << QVariant("12,5")
                                                      << QVariant::fromValue(Decimal(1250, 2)) << false;
        QTest::newRow("numeric rounded to scale") << num << 1 << QVariant(1.25)
                                                  << QVariant::fromValue(Decimal(13, 1)) << false;
        QTest::newRow("numeric from int") << num << 2 << QVariant(3) << QVariant::fromValue(Decimal(300, 2)) << false;
        QTest::newRow("numeric from junk") << num << 2 << QVariant("12a") << QVariant() << true;
        QTest::newRow("empty text is null") << num << 2 << QVariant("") << QVariant() << false;
        QTest::newRow("integer from text") << integer << 0 << QVariant(" 42 ") << QVariant(42) << false;
        QTest::newRow("integer from fraction") << integer << 0 << QVariant(1.5) << QVariant() << true;
        QTest::newRow("integer overflow") << integer << 0 << QVariant(qlonglong(1) << 40) << QVariant() << true;
        QTest::newRow("date from text") << date << 0 << QVariant("31.12.1999") << QVariant(QDate(1999, 12, 31)) << false;
        QTest::newRow("date from bad text") << date << 0 << QVariant("31.02.1999") << QVariant() << true;
        QTest::newRow("timestamp from date") << ts << 0 << QVariant(QDate(2024, 2, 29))
                                             << QVariant(QDateTime(QDate(2024, 2, 29), QTime(0, 0))) << false;
        QTest::newRow("time from text") << tm << 0 << QVariant("08:05") << QVariant(QTime(8, 5)) << false;
        QTest::newRow("empty text is null too") << text << 0 << QVariant(QString("")) << QVariant() << false;
        QTest::newRow("text kept as typed") << text << 0 << QVariant(" Ів ") << QVariant(" Ів ") << false;
        QTest::newRow("text from decimal") << text << 0 << QVariant::fromValue(Decimal(-5, 2)) << QVariant("-0.05")
                                           << false;
    }
    void valueConversion() {
        QFETCH(int, type);
        QFETCH(int, scale);
        QFETCH(QVariant, input);
        QFETCH(QVariant, expected);
        QFETCH(bool, fails);
        FieldInfo f;
        f.name = QStringLiteral("F");
        f.type = FieldType(type);
        f.scale = scale;
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(DbError, DataSet::convertValue(f, input));
            return;
        }
        const QVariant got = DataSet::convertValue(f, input);
        QCOMPARE(got.isValid(), expected.isValid());
        if (!expected.isValid())
            return;
        QCOMPARE(got.typeId(), expected.typeId());
        if (expected.typeId() == qMetaTypeId<Decimal>())
            QCOMPARE(got.value<Decimal>().toString(), expected.value<Decimal>().toString());
        else
            QCOMPARE(got, expected);
    }

    // --- refresh and reopen

    void refreshSeesOtherTransaction() {
        auto ds = kadr();
        ds->open();
        ds->setRecNo(4);
        {
            Database other(m_scratch->params());
            other.attach();
            Transaction tr(other);
            Query q(other, tr);
            q.prepare(QStringLiteral("update kadr set prizvische = :p where dic_oblast_id = 1 and kadr_id = 4"));
            q.setParam(QStringLiteral("p"), QStringLiteral("Іваненко-Кам'янська"));
            q.execute();
            q.prepare(QStringLiteral("delete from kadr where dic_oblast_id = 1 and kadr_id = 1"));
            q.execute();
            tr.commit();
        }
        QCOMPARE(ds->asString(QStringLiteral("prizvische")), QStringLiteral("Іваненко"));
        const DataSet::Bookmark b = ds->bookmark();
        ds->refresh();
        QCOMPARE(ds->recordCount(), 5);
        // the same row by its key, though it moved up by one
        QCOMPARE(ds->recNo(), 3);
        QCOMPARE(ds->asString(QStringLiteral("prizvische")), QStringLiteral("Іваненко-Кам'янська"));
        QVERIFY(!ds->bookmarkValid(b));
    }

    void reopenKeepsPositionAndSort() {
        auto ds = kadr();
        ds->open();
        ds->sort({{QStringLiteral("prizvische"), false}});
        QVERIFY(ds->locate(QStringLiteral("prizvische"), QStringLiteral("Бондар")));
        const int row = ds->recNo();
        ds->reopen();
        QCOMPARE(ds->sortFields().size(), 1);
        QCOMPARE(ds->recNo(), row);
        QCOMPARE(ds->asString(QStringLiteral("prizvische")), QStringLiteral("Бондар"));
        ds->first();
        QCOMPARE(ds->asString(QStringLiteral("prizvische")), QStringLiteral("Китайгородська"));

        // without a key: the same row number
        auto plain = std::make_unique<DataSet>(*m_db, *m_tr);
        plain->setSelectSql(QStringLiteral("select prizvische from kadr order by prizvische"));
        plain->open();
        plain->setRecNo(4);
        plain->reopen();
        QCOMPARE(plain->recNo(), 4);
    }

    // --- cached updates

    void cachedUpdatesApplyTogether() {
        auto ds = kadr();
        ds->setCachedUpdates(true);
        ds->setRefreshAfterPost(true);
        ds->open();
        ds->edit();
        ds->setValue(QStringLiteral("prizvische"), QStringLiteral("Перша"));
        ds->post();
        QCOMPARE(ds->updateKind(), UpdateKind::Modified);
        ds->next();
        ds->remove();
        ds->append();
        for (const char* f : {"dic_oblast_id", "gruppa", "territoriy", "nom_ustan"})
            ds->setValue(QString::fromLatin1(f), 1);
        ds->setValue(QStringLiteral("kadr_id"), 7);
        ds->setValue(QStringLiteral("prizvische"), QStringLiteral("Сьома"));
        ds->post();
        QCOMPARE(ds->updateKind(), UpdateKind::Inserted);
        QVERIFY(ds->updatesPending());
        // nothing written yet
        QCOMPARE(inTransaction(QStringLiteral("select count(*) from kadr where kadr_id = 7")).toInt(), 0);
        QCOMPARE(inTransaction(QStringLiteral("select count(*) from kadr where dic_oblast_id = 1 and kadr_id = 2")).toInt(), 1);

        ds->applyUpdates();
        m_tr->commit();
        ds->commitUpdates();
        QVERIFY(!ds->updatesPending());
        QCOMPARE(ds->updateKind(), UpdateKind::Unmodified);
        QCOMPARE(ds->asString(QStringLiteral("upd_user")), QStringLiteral("SYSDBA")); // read back at apply
        QCOMPARE(committed(QStringLiteral("select prizvische from kadr where dic_oblast_id = 1 and kadr_id = 1")).toString(),
                 QStringLiteral("Перша"));
        QCOMPARE(committed(QStringLiteral("select count(*) from kadr where dic_oblast_id = 1 and kadr_id = 2")).toInt(), 0);
        QCOMPARE(committed(QStringLiteral("select prizvische from kadr where kadr_id = 7")).toString(),
                 QStringLiteral("Сьома"));
    }

    // One failing row: nothing of the batch stays written and the cache is kept as it was.
    void cachedUpdatesFailTogether() {
        auto ds = kadr();
        ds->setCachedUpdates(true);
        ds->open();
        ds->edit();
        ds->setValue(QStringLiteral("prizvische"), QStringLiteral("Перша"));
        ds->post();
        ds->last();
        ds->remove(); // Єрмак
        ds->append();
        for (const char* f : {"dic_oblast_id", "gruppa", "territoriy", "nom_ustan"})
            ds->setValue(QString::fromLatin1(f), 1);
        ds->setValue(QStringLiteral("kadr_id"), 2); // the key of an existing row
        ds->post();
        try {
            ds->applyUpdates();
            QFAIL("a duplicate key was applied");
        } catch (const DbError& e) {
            QVERIFY(e.isUniqueViolation());
        }
        QCOMPARE(inTransaction(QStringLiteral("select prizvische from kadr where dic_oblast_id = 1 and kadr_id = 1")).toString(),
                 QStringLiteral("Китайгородська"));
        QCOMPARE(inTransaction(QStringLiteral("select count(*) from kadr")).toInt(), 6);
        QVERIFY(ds->updatesPending());
        QCOMPARE(ds->recordCount(), 6);
        ds->first();
        QCOMPARE(ds->asString(QStringLiteral("prizvische")), QStringLiteral("Перша"));
        QCOMPARE(ds->oldValue(QStringLiteral("prizvische")).toString(), QStringLiteral("Китайгородська"));

        // mended, the batch goes through
        ds->last();
        ds->edit();
        ds->setValue(QStringLiteral("kadr_id"), 99);
        ds->post();
        ds->applyUpdates();
        m_tr->commit();
        ds->commitUpdates();
        QCOMPARE(committed(QStringLiteral("select count(*) from kadr where kadr_id = 99")).toInt(), 1);
        QCOMPARE(committed(QStringLiteral("select count(*) from kadr where dic_oblast_id = 2")).toInt(), 0);
    }

    void cancelUpdatesRestoresRows() {
        auto ds = kadr();
        ds->setCachedUpdates(true);
        ds->open();
        const QStringList before = names(*ds);
        ds->edit();
        ds->setValue(QStringLiteral("prizvische"), QStringLiteral("Перша"));
        ds->post();
        ds->setRecNo(3);
        ds->remove();
        ds->append();
        ds->setValue(QStringLiteral("prizvische"), QStringLiteral("Нова"));
        ds->post();
        ds->cancelUpdates();
        QVERIFY(!ds->updatesPending());
        QCOMPARE(names(*ds), before);
        QCOMPARE(inTransaction(QStringLiteral("select count(*) from kadr")).toInt(), 6);
    }

    // --- search, sort, filter, bookmarks

    void locate_data() {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("found"); // empty: not found
        const int partial = int(LocateOption::PartialKey), ci = int(LocateOption::CaseInsensitive);
        QTest::newRow("partial, any case") << "prizvische" << QVariantList{"кит"} << (partial | ci) << "Китайгородська";
        QTest::newRow("partial, case kept") << "prizvische" << QVariantList{"кит"} << partial << "";
        QTest::newRow("whole, any case") << "PRIZVISCHE" << QVariantList{"КИТАЙГОРОДСЬКА"} << ci << "Китайгородська";
        QTest::newRow("prefix is not whole") << "prizvische" << QVariantList{"Китай"} << 0 << "";
        QTest::newRow("apostrophe") << "prizvische" << QVariantList{"кам'ян"} << (partial | ci) << "Кам'янська";
        QTest::newRow("two fields") << "dic_oblast_id;kadr_id" << QVariantList{2, 1} << 0 << "Єрмак";
        QTest::newRow("number given as text") << "dic_oblast_id;kadr_id" << QVariantList{"2", "1"} << 0 << "Єрмак";
        QTest::newRow("null") << "salary" << QVariantList{QVariant()} << 0 << "Іваненко";
        QTest::newRow("decimal") << "salary" << QVariantList{QVariant::fromValue(Decimal(2000, 0))} << 0 << "Єрмак";
    }
    void locate() {
        QFETCH(QString, fields);
        QFETCH(QVariantList, values);
        QFETCH(int, options);
        QFETCH(QString, found);
        auto ds = kadr();
        ds->open();
        ds->setRecNo(2);
        int scrolls = 0;
        ds->events().afterScroll = [&](DataSet&) { ++scrolls; };
        const bool ok = ds->locate(fields.split(u';'), values, LocateOptions(options));
        QCOMPARE(ok, !found.isEmpty());
        if (ok) {
            QCOMPARE(ds->asString(QStringLiteral("prizvische")), found);
            QCOMPARE(scrolls, 1);
        } else {
            QCOMPARE(ds->recNo(), 2); // no move
            QCOMPARE(scrolls, 0);
        }
    }

    void locateNextAndLookup() {
        auto ds = kadr();
        ds->open();
        const QStringList status{QStringLiteral("status")};
        QVERIFY(ds->locate(status, {QStringLiteral("ні")}));
        QCOMPARE(ds->asInt(QStringLiteral("kadr_id")), 2);
        QVERIFY(ds->locateNext(status, {QStringLiteral("ні")}));
        QCOMPARE(ds->asInt(QStringLiteral("kadr_id")), 5);
        QVERIFY(!ds->locateNext(status, {QStringLiteral("ні")}));
        QCOMPARE(ds->asInt(QStringLiteral("kadr_id")), 5);

        const QVariantList got = ds->lookup({QStringLiteral("dic_oblast_id"), QStringLiteral("kadr_id")}, {1, 3},
                                            {QStringLiteral("prizvische"), QStringLiteral("status")});
        QCOMPARE(got, (QVariantList{QStringLiteral("Бондар"), QStringLiteral("так")}));
        QCOMPARE(ds->asInt(QStringLiteral("kadr_id")), 5); // lookup does not move
        QVERIFY(ds->lookup({QStringLiteral("kadr_id")}, {42}, {QStringLiteral("prizvische")}).isEmpty());
    }

    void sortUkrainianCollation() {
        auto ds = kadr();
        ds->open();
        ds->sort({{QStringLiteral("prizvische"), true}});
        QCOMPARE(names(*ds), (QStringList{"Бондар", "Ґудзь", "Єрмак", "Іваненко", "Кам'янська", "Китайгородська"}));
    }

    // Two sort fields, a comparison hook, nulls after values in both directions and rows with
    // equal keys in the order read.
    void sortTwoFieldsWithHook_data() {
        QTest::addColumn<bool>("salaryAscending");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("salary descending")
            << false << QStringList{"Єрмак", "Китайгородська", "Бондар", "Іваненко", "Кам'янська", "Ґудзь"};
        QTest::newRow("salary ascending")
            << true << QStringList{"Бондар", "Китайгородська", "Єрмак", "Іваненко", "Кам'янська", "Ґудзь"};
    }
    void sortTwoFieldsWithHook() {
        QFETCH(bool, salaryAscending);
        QFETCH(QStringList, expected);
        auto ds = kadr();
        ds->open();
        bool sawNull = false;
        int calls = 0;
        // status in reverse collation: "так" before "ні"
        ds->setCompareHook([&](const FieldInfo& f, const QVariant& a, const QVariant& b) {
            ++calls;
            sawNull = sawNull || !a.isValid() || !b.isValid();
            const int c = DataSet::compareValues(a, b);
            return f.name == QStringLiteral("STATUS") ? -c : c;
        });
        ds->setRecNo(4);
        ds->sort({{QStringLiteral("status"), true}, {QStringLiteral("salary"), salaryAscending}});
        QVERIFY(calls > 0);
        QVERIFY(!sawNull);
        QCOMPARE(ds->asString(QStringLiteral("prizvische")), QStringLiteral("Іваненко")); // still current
        QCOMPARE(names(*ds), expected);
        QVERIFY_THROWS_EXCEPTION(DbError, ds->sort({{QStringLiteral("nope"), true}}));
        QCOMPARE(names(*ds), expected);
    }

    void filter() {
        auto ds = kadr();
        ds->open();
        ds->setFilter([](const RowRef& r) {
            return r.value(QStringLiteral("status")).toString() == QStringLiteral("ні");
        });
        QCOMPARE(ds->recordCount(), 6); // not yet switched on
        ds->setRecNo(4);
        ds->setFiltered(true);
        QCOMPARE(ds->recordCount(), 2);
        QVERIFY(ds->bof());
        QCOMPARE(ds->asString(QStringLiteral("prizvische")), QStringLiteral("Кам'янська"));
        ds->next();
        QCOMPARE(ds->asString(QStringLiteral("prizvische")), QStringLiteral("Ґудзь"));
        ds->next();
        QVERIFY(ds->eof());
        QVERIFY(!ds->locate(QStringLiteral("prizvische"), QStringLiteral("Бондар")));
        ds->setFilter([](const RowRef& r) { return r.isNull(QStringLiteral("salary")); });
        QCOMPARE(ds->recordCount(), 1);
        QCOMPARE(ds->asString(QStringLiteral("prizvische")), QStringLiteral("Іваненко"));
        // a predicate that fails leaves the rows as they were
        QVERIFY_THROWS_EXCEPTION(DbError, ds->setFilter([](const RowRef& r) { return r.isNull(QStringLiteral("nope")); }));
        QCOMPARE(ds->recordCount(), 1);
        ds->setFiltered(false);
        QCOMPARE(ds->recordCount(), 6);
    }

    void bookmarkSurvivesSortAndFilter() {
        auto ds = kadr();
        ds->open();
        QVERIFY(ds->locate(QStringLiteral("prizvische"), QStringLiteral("Іваненко")));
        const DataSet::Bookmark b = ds->bookmark();
        ds->first();
        ds->sort({{QStringLiteral("prizvische"), false}});
        QVERIFY(ds->gotoBookmark(b));
        QCOMPARE(ds->asString(QStringLiteral("prizvische")), QStringLiteral("Іваненко"));
        QCOMPARE(ds->recNo(), 3);
        ds->setFilter([](const RowRef& r) { return !r.isNull(QStringLiteral("salary")); });
        ds->setFiltered(true);
        QVERIFY(!ds->bookmarkValid(b));
        QVERIFY(!ds->gotoBookmark(b));
        ds->setFiltered(false);
        QVERIFY(ds->gotoBookmark(b));
        QCOMPARE(ds->asString(QStringLiteral("prizvische")), QStringLiteral("Іваненко"));
        ds->close();
        ds->open();
        QVERIFY(!ds->bookmarkValid(b));
    }

    // --- rows kept as read

    // The data set gives every value exactly as a query reads it: each type, nulls between
    // texts, empty texts and blobs, CHAR padding, OCTETS bytes, a memo longer than a segment,
    // and enough rows to fill several blocks of memory. Sorting and editing a row as read keep
    // the values too.
    void valuesAsQueryReadsThem() {
        {
            Transaction ddl(*m_db);
            m_db->executeImmediate(ddl, QStringLiteral(
                "recreate table every_type (id integer not null primary key, s smallint, b bigint, "
                "n4 numeric(4,2), n9 numeric(9,3), n18 numeric(18,4), f float, dbl double precision, "
                "d date, t time, ts timestamp, c char(5), vc varchar(60), oc char(4) character set octets, "
                "ov varchar(8) character set octets, memo blob sub_type text, bin blob sub_type binary, "
                "flag boolean, e varchar(10))"));
            ddl.commit();
        }
        const QString longMemo = QStringLiteral("Мар'яна з Кам'янця-Подільського; ").repeated(1200); // > 32 KB
        const QByteArray bytes("\x00\xff\x01'\x80", 5);
        struct Case {
            int id;
            QVariantList values; // s, b, n4, n9, n18, f, dbl, d, t, ts, c, vc, oc, ov, memo, bin, flag, e
        };
        const QVariant null;
        const QList<Case> cases = {
            {1, {-32768, Q_INT64_C(-9223372036854775807), QVariant::fromValue(Decimal(-9999, 2)),
                 QVariant::fromValue(Decimal(123456789, 3)), QVariant::fromValue(Decimal(Q_INT64_C(99999999999999), 4)),
                 1.5, -2.25e10, QDate(1858, 11, 16), QTime(23, 59, 59, 999),
                 QDateTime(QDate(2024, 3, 31), QTime(3, 30, 15, 250)), QStringLiteral("Ґ"),
                 QStringLiteral("Кам'янець-Подільський"), QByteArray("\x00\x01\x02\x03", 4), bytes, longMemo,
                 bytes + bytes, true, QString()}},
            {2, {null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null,
                 null, null}},
            {3, {7, Q_INT64_C(42), QVariant::fromValue(Decimal(5, 2)), QVariant::fromValue(Decimal(-1, 3)),
                 QVariant::fromValue(Decimal(0, 4)), 0.0, 0.0, QDate(9999, 12, 31), QTime(0, 0),
                 QDateTime(QDate(1900, 1, 1), QTime(0, 0)), QString(), QString(), null, QByteArray(), QString(),
                 QByteArray(), false, QStringLiteral("після")}},
            {4, {null, null, null, null, null, null, null, null, null, null, QStringLiteral("ab"), null, null,
                 QByteArray("z"), QStringLiteral("x"), null, null, QStringLiteral("Мар'яна")}},
        };
        Query ins(*m_db, *m_tr);
        ins.prepare(QStringLiteral("insert into every_type values (:id, :s, :b, :n4, :n9, :n18, :f, :dbl, :d, "
                                   ":t, :ts, :c, :vc, :oc, :ov, :memo, :bin, :flag, :e)"));
        for (const Case& c : cases) {
            ins.setParam(0, c.id);
            for (int i = 0; i < c.values.size(); ++i)
                ins.setParam(i + 1, c.values[i]);
            ins.execute();
        }
        // rows of texts of every length, for several blocks
        m_db->executeImmediate(*m_tr, QStringLiteral(
            "execute block as declare i integer = 10; begin while (i < 700) do begin "
            "insert into every_type (id, vc, n9, e, d) values (:i, rpad('', mod(:i, 61), 'Ї'), :i * 1.5, "
            "iif(mod(:i, 3) = 0, null, 'р' || :i), dateadd(:i day to date '2000-02-28')); i = i + 1; end end"));

        const QString select = QStringLiteral("select * from every_type order by id");
        Query q(*m_db, *m_tr);
        q.prepare(select);
        q.execute();
        QList<QList<QVariant>> expected;
        while (q.next())
            expected << q.row();
        q.close();
        QCOMPARE(expected.size(), 4 + 690);
        QCOMPARE(expected[0][15].toString(), longMemo);

        DataSet ds(*m_db, *m_tr);
        ds.setSelectSql(select);
        ds.setUpdateTable(QStringLiteral("every_type"));
        ds.open();
        QCOMPARE(ds.recordCount(), int(expected.size()));
        // the first value of the data set that differs from the query's, empty when none
        auto difference = [&]() -> QString {
            for (int r = 0; r < ds.recordCount(); ++r) {
                const int id = ds.valueAt(r, 0).toInt();
                const auto want = std::find_if(expected.cbegin(), expected.cend(),
                                               [&](const QList<QVariant>& row) { return row[0].toInt() == id; });
                if (want == expected.cend())
                    return QStringLiteral("row %1 not read").arg(id);
                for (int f = 0; f < ds.fieldCount(); ++f) {
                    const QVariant got = ds.valueAt(r, f);
                    if (got.typeId() != (*want)[f].typeId() || got != (*want)[f])
                        return QStringLiteral("row %1, %2: %3 instead of %4")
                            .arg(id)
                            .arg(ds.field(f).name, got.toString(), (*want)[f].toString());
                }
            }
            return {};
        };
        QString diff = difference();
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        QCOMPARE(ds.asString(QStringLiteral("c")), QStringLiteral("Ґ    "));
        QVERIFY(ds.isNull(QStringLiteral("vc")) == false);
        ds.next();
        QVERIFY(ds.isNull(QStringLiteral("vc")));
        QVERIFY(ds.locate(QStringLiteral("vc"), QStringLiteral("Кам'янець-Подільський")));
        QCOMPARE(ds.value(QStringLiteral("id")).toInt(), 1);

        ds.sort({{QStringLiteral("vc"), false}, {QStringLiteral("id"), true}});
        diff = difference();
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        QCOMPARE(ds.asString(QStringLiteral("vc")), QStringLiteral("Кам'янець-Подільський")); // still current

        // a row as read, edited: cancel brings its values back, post writes only the change
        ds.edit();
        ds.setValue(QStringLiteral("e"), QStringLiteral("Мар'яна"));
        QCOMPARE(ds.oldValue(QStringLiteral("e")), QVariant(QString()));
        ds.cancel();
        diff = difference();
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        ds.edit();
        ds.setValue(QStringLiteral("e"), QStringLiteral("Мар'яна"));
        ds.post();
        QCOMPARE(inTransaction(QStringLiteral("select e from every_type where id = 1")).toString(),
                 QStringLiteral("Мар'яна"));
        QCOMPARE(inTransaction(QStringLiteral("select memo from every_type where id = 1")).toString(), longMemo);
        const qsizetype e = ds.fieldIndex(QStringLiteral("e"));
        for (auto& row : expected)
            if (row[0].toInt() == 1)
                row[e] = QStringLiteral("Мар'яна");
        diff = difference();
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // --- events and controls

    void eventOrder_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("edit, post") << "edit" << QStringList{"beforeEdit", "afterEdit", "beforePost", "afterPost"};
        QTest::newRow("append, cancel")
            << "append"
            << QStringList{"beforeInsert", "beforeScroll", "onNewRecord", "afterInsert", "afterScroll",
                           "beforeCancel", "beforeScroll", "afterCancel", "afterScroll"};
        QTest::newRow("delete") << "delete"
                                << QStringList{"beforeDelete", "beforeScroll", "afterDelete", "afterScroll"};
        QTest::newRow("reopen") << "reopen"
                                << QStringList{"beforeClose", "afterClose", "beforeOpen", "afterOpen", "afterScroll"};
    }
    void eventOrder() {
        QFETCH(QString, operation);
        QFETCH(QStringList, expected);
        auto ds = kadr();
        ds->open();
        QStringList log;
        auto rec = [&log](const char* name) { return [&log, name](DataSet&) { log << QString::fromLatin1(name); }; };
        DataSetEvents& e = ds->events();
        e.beforeOpen = rec("beforeOpen");
        e.afterOpen = rec("afterOpen");
        e.beforeClose = rec("beforeClose");
        e.afterClose = rec("afterClose");
        e.beforeScroll = rec("beforeScroll");
        e.afterScroll = rec("afterScroll");
        e.beforeInsert = rec("beforeInsert");
        e.afterInsert = rec("afterInsert");
        e.beforeEdit = rec("beforeEdit");
        e.afterEdit = rec("afterEdit");
        e.beforePost = rec("beforePost");
        e.afterPost = rec("afterPost");
        e.beforeDelete = rec("beforeDelete");
        e.afterDelete = rec("afterDelete");
        e.beforeCancel = rec("beforeCancel");
        e.afterCancel = rec("afterCancel");
        e.onNewRecord = rec("onNewRecord");
        if (operation == u"edit") {
            ds->edit();
            ds->setValue(QStringLiteral("code"), QStringLiteral("E"));
            ds->post();
        } else if (operation == u"append") {
            ds->append();
            ds->cancel();
        } else if (operation == u"delete") {
            ds->remove();
        } else {
            ds->reopen();
        }
        QCOMPARE(log, expected);
    }

    void disabledControlsSendOneReset() {
        auto ds = kadr();
        ds->open();
        QSignalSpy resets(ds.get(), &DataSet::wasReset);
        QSignalSpy changes(ds.get(), &DataSet::rowChanged);
        QSignalSpy inserts(ds.get(), &DataSet::rowInserted);
        QSignalSpy moves(ds.get(), &DataSet::currentRowChanged);
        int scrolls = 0;
        ds->events().afterScroll = [&](DataSet&) { ++scrolls; };
        ds->disableControls();
        ds->disableControls();
        ds->edit();
        ds->setValue(QStringLiteral("code"), QStringLiteral("Q"));
        ds->post();
        ds->append();
        ds->cancel();
        ds->last();
        ds->sort({{QStringLiteral("prizvische"), true}});
        ds->enableControls();
        QVERIFY(ds->controlsDisabled());
        QCOMPARE(resets.count() + changes.count() + inserts.count() + moves.count(), 0);
        ds->enableControls();
        QVERIFY(!ds->controlsDisabled());
        QCOMPARE(resets.count(), 1);
        QCOMPARE(changes.count() + inserts.count(), 0);
        QVERIFY(scrolls > 0); // the data set's own handlers still ran
        ds->next();
        QCOMPARE(moves.count(), 2); // one with the reset, one for the move
    }
};

VC_TEST_GUILESS_MAIN(TstDataSet)
#include "tst_dataset.moc"
