#include "core/tests/support/TestMain.h"
#include "core/db/Cp1251.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/QueryKeys.h"
#include "core/tests/support/TestDatabase.h"

#include <QTest>
#include <memory>

using namespace vc::db;

class TstQuery : public QObject {
    Q_OBJECT

    std::unique_ptr<vc::test::ScratchDatabase> m_scratch;
    std::unique_ptr<Database> m_db;

private slots:
    void initTestCase() {
        m_db = vc::test::AttachScratch(m_scratch);
        Transaction tr(*m_db);
        m_db->executeImmediate(tr, QStringLiteral(
            "create table people (id integer not null primary key, fio varchar(100), "
            "salary numeric(15,2), born date, at_time time, stamp timestamp, notes blob sub_type text, "
            "photo blob sub_type binary, code char(5), big bigint, ratio double precision)"));
        tr.commit();
    }
    void cleanupTestCase() {
        m_db.reset();
        m_scratch.reset();
    }

    // A query kept past the end of its transaction (a window's query over a transaction of one
    // command) is let go when the connection closes, without touching the transaction that is gone.
    void queryOutlivingItsTransactionLetGoAtDetach() {
        Database db(m_scratch->params());
        db.attach();
        auto tr = std::make_unique<Transaction>(db);
        Query q(db, *tr);
        q.setSql(QStringLiteral("select count(*) from people"));
        q.execute();
        QVERIFY(q.next());
        tr->commit();
        tr.reset();
        db.detach(); // used to read the freed transaction's cursor list
        QVERIFY(!db.isAttached());
    }

    void namedParamsRewrite_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("rewritten");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("plain") << "select * from t where a = :a and b=:B_2" << "select * from t where a = ? and b=?"
                               << QStringList{"A", "B_2"};
        QTest::newRow("twice") << "where a = :p or b = :p" << "where a = ? or b = ?" << QStringList{"P", "P"};
        QTest::newRow("literal") << "where a = ':x' and b = 'it''s :y' and c = :z"
                                 << "where a = ':x' and b = 'it''s :y' and c = ?" << QStringList{"Z"};
        QTest::newRow("comments") << "select 1 -- :no\nfrom t /* :nor */ where x = :yes"
                                  << "select 1 -- :no\nfrom t /* :nor */ where x = ?" << QStringList{"YES"};
        QTest::newRow("quoted name") << "select \"a:b\" from t where c = ?" << "select \"a:b\" from t where c = ?"
                                     << QStringList{""};
        QTest::newRow("time literal") << "select cast('10:30' as time) from t" << "select cast('10:30' as time) from t"
                                      << QStringList{};
        QTest::newRow("signs in the text") << "select a-b, c/d, e - :e from t where x:y = :f and g = ?"
                                           << "select a-b, c/d, e - ? from t where x:y = ? and g = ?"
                                           << QStringList{"E", "F", ""};
        QTest::newRow("name at the end") << "where ref=:Ref" << "where ref=?" << QStringList{"REF"};
    }
    void namedParamsRewrite() {
        QFETCH(QString, sql);
        QFETCH(QString, rewritten);
        QFETCH(QStringList, names);
        QStringList got;
        QCOMPARE(rewriteNamedParams(sql, &got), rewritten);
        QCOMPARE(got, names);
    }

    // A name with an apostrophe goes in as a parameter and is found by the program's usual
    // case-insensitive filter.
    void apostropheStoredAndFound() {
        Transaction tr(*m_db);
        Query ins(*m_db, tr);
        ins.prepare(QStringLiteral("insert into people (id, fio) values (:id, :fio)"));
        ins.setParam(QStringLiteral("id"), 1);
        ins.setParam(QStringLiteral("fio"), QStringLiteral("Мар'яна Кам'янська"));
        ins.execute();
        QCOMPARE(ins.rowsAffected(), quint64(1));
        ins.setParam(QStringLiteral("id"), 2);
        ins.setParam(QStringLiteral("fio"), QStringLiteral("Ґалаґан Євгенія Їжакова"));
        ins.execute();
        tr.commit();

        Query q(*m_db, tr);
        q.prepare(QStringLiteral("select id, fio from people where upper(fio collate WIN1251_UA) like upper(:p)"));
        q.setParam(QStringLiteral("P"), QStringLiteral("%кам'ян%"));
        q.execute();
        QVERIFY(q.next());
        QCOMPARE(q.asInt(QStringLiteral("ID")), 1);
        QCOMPARE(q.asString(QStringLiteral("fio")), QStringLiteral("Мар'яна Кам'янська"));
        QVERIFY(!q.next());
        q.setParam(QStringLiteral("p"), QStringLiteral("ґалаґан%"));
        q.execute();
        QVERIFY(q.next());
        QCOMPARE(q.asString(QStringLiteral("fio")), QStringLiteral("Ґалаґан Євгенія Їжакова"));
        tr.commit();
    }

    void parameterUsedTwiceBoundOnce() {
        Transaction tr(*m_db);
        Query q(*m_db, tr);
        q.prepare(QStringLiteral("select count(*) from people where id = :id or id = :id + 1"));
        QCOMPARE(q.paramNames(), QStringList{QStringLiteral("ID")});
        q.setParam(QStringLiteral("id"), 1);
        QCOMPARE(q.scalar().toInt(), 2);
    }

    // setParams binds the values the statement names, whatever case the names are written in,
    // each in every place the name stands, and leaves out the others.
    void setParamsBindsTheNamedOnes_data() {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<int>("count");
        QTest::newRow("exact") << QVariantMap{{QStringLiteral("id"), 1}} << 2;
        QTest::newRow("upper case") << QVariantMap{{QStringLiteral("ID"), 2}} << 1;
        QTest::newRow("others left out") << QVariantMap{{QStringLiteral("Id"), 1}, {QStringLiteral("other"), 5}} << 2;
        QTest::newRow("none named") << QVariantMap{{QStringLiteral("other"), 1}} << 0;
    }
    void setParamsBindsTheNamedOnes() {
        QFETCH(QVariantMap, params);
        QFETCH(int, count);
        Transaction tr(*m_db);
        Query q(*m_db, tr);
        q.prepare(QStringLiteral("select count(*) from people where id = :id or id = :id + 1"));
        q.setParams(params);
        QCOMPARE(q.scalar().toInt(), count);
    }

    // A second map binds only what it names: a value the first bound stays where the second names
    // nothing, and a name both give takes the later value (a list's shared conditions bound, then
    // its own).
    void setParamsKeepsWhatAnEarlierMapBound() {
        Transaction tr(*m_db);
        Query q(*m_db, tr);
        q.prepare(QStringLiteral("select count(*) from people where id in (:a, :b)"));
        q.setParams({{QStringLiteral("a"), 1}, {QStringLiteral("b"), 1}});
        q.setParams({{QStringLiteral("B"), 2}, {QStringLiteral("other"), 3}});
        QCOMPARE(q.param(QStringLiteral("a")).toInt(), 1);
        QCOMPARE(q.param(QStringLiteral("b")).toInt(), 2);
        QCOMPARE(q.scalar().toInt(), 2);
    }

    void valuesRoundTrip_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("null text") << "fio" << QVariant();
        QTest::newRow("null date") << "born" << QVariant();
        QTest::newRow("numeric") << "salary" << QVariant::fromValue(Decimal(1234567890123LL, 2));
        QTest::newRow("numeric negative") << "salary" << QVariant::fromValue(Decimal(-5, 2));
        QTest::newRow("date 1900") << "born" << QVariant(QDate(1900, 1, 1));
        QTest::newRow("date 3029") << "born" << QVariant(QDate(3029, 12, 31));
        QTest::newRow("time") << "at_time" << QVariant(QTime(23, 59, 58, 125));
        QTest::newRow("timestamp") << "stamp" << QVariant(QDateTime(QDate(2024, 2, 29), QTime(8, 5, 0)));
        QTest::newRow("text blob") << "notes" << QVariant(QString(70000, QChar(0x0454)));
        QTest::newRow("binary blob") << "photo" << QVariant(QByteArray("\x00\xff\x10jpeg", 7));
        QTest::newRow("char keeps padding") << "code" << QVariant(QStringLiteral("Ab   "));
        QTest::newRow("bigint") << "big" << QVariant(qlonglong(9007199254740993LL));
        QTest::newRow("double") << "ratio" << QVariant(0.1);
    }
    void valuesRoundTrip() {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        Transaction tr(*m_db);
        Query ins(*m_db, tr);
        ins.prepare(QStringLiteral("insert into people (id, %1) values (100, :v)").arg(column));
        ins.setParam(QStringLiteral("v"), value);
        ins.execute();
        Query sel(*m_db, tr);
        sel.prepare(QStringLiteral("select %1 from people where id = 100").arg(column));
        sel.execute();
        QVERIFY(sel.next());
        const QVariant got = sel.value(0);
        if (!value.isValid())
            QVERIFY(!got.isValid());
        else if (value.typeId() == qMetaTypeId<Decimal>())
            QCOMPARE(got.value<Decimal>().toString(), value.value<Decimal>().toString());
        else
            QCOMPARE(got, value);
        tr.rollback();
    }

    // Values of one type go into columns of another the way the engine converts them.
    void parameterConversions() {
        Transaction tr(*m_db);
        Query ins(*m_db, tr);
        ins.prepare(QStringLiteral("insert into people (id, salary, born, fio) values (:id, :s, :b, :f)"));
        ins.setParam(QStringLiteral("id"), QStringLiteral("101"));
        ins.setParam(QStringLiteral("s"), QStringLiteral("100.05"));
        ins.setParam(QStringLiteral("b"), QStringLiteral("31.12.1999"));
        ins.setParam(QStringLiteral("f"), 42);
        ins.execute();
        Query sel(*m_db, tr);
        sel.prepare(QStringLiteral("select salary, born, fio from people where id = 101"));
        sel.execute();
        QVERIFY(sel.next());
        QCOMPARE(sel.asDecimal(QStringLiteral("salary")), Decimal(10005, 2));
        QCOMPARE(sel.asDate(QStringLiteral("born")), QDate(1999, 12, 31));
        QCOMPARE(sel.asString(QStringLiteral("fio")), QStringLiteral("42"));
        tr.rollback();
    }

    // A NUMERIC read through QVariant converts as the built-in numbers do: the value, the text in
    // the column's scale, the rounded whole number.
    void numericReadThroughVariant() {
        Transaction tr(*m_db);
        Query ins(*m_db, tr);
        ins.prepare(QStringLiteral("insert into people (id, salary) values (:id, :s)"));
        const QList<std::pair<int, QString>> stored{{110, QStringLiteral("0.30")}, {111, QStringLiteral("-1234.5")},
                                                    {112, QStringLiteral("2.5")}};
        for (const auto& [id, text] : stored) {
            ins.setParam(QStringLiteral("id"), id);
            ins.setParam(QStringLiteral("s"), text);
            ins.execute();
        }
        Query sel(*m_db, tr);
        sel.prepare(QStringLiteral("select salary from people where id = :id"));
        struct Case {
            int id;
            double number;
            const char* text;
            qlonglong whole;
        };
        for (const Case& c : {Case{110, 0.3, "0.30", 0}, Case{111, -1234.5, "-1234.50", -1235}, Case{112, 2.5, "2.50", 3}}) {
            sel.setParam(QStringLiteral("id"), c.id);
            sel.execute();
            QVERIFY(sel.next());
            const QVariant v = sel.value(0);
            QCOMPARE(v.userType(), qMetaTypeId<Decimal>());
            bool ok = false;
            QCOMPARE(v.toDouble(&ok), c.number);
            QVERIFY(ok);
            QCOMPARE(v.toString(), QString::fromLatin1(c.text));
            QCOMPARE(v.toLongLong(), c.whole);
            QCOMPARE(v.toInt(), int(c.whole));
            QCOMPARE(v.value<double>(), c.number);
            sel.close();
        }
        tr.rollback();
    }

    // A key read from a row: the institution's four parts first, then the worker's (or staff
    // row's) number, the post's in the column named (the sixth unless told); a null part reads 0,
    // a NUMERIC one its value rounded half away from zero.
    void keysReadFromRow() {
        Transaction tr(*m_db);
        Query q(*m_db, tr);
        q.prepare(QStringLiteral("select 7, 1, cast(null as integer), 10, cast(2.5 as numeric(9,1)), 12, 30 "
                                 "from rdb$database"));
        q.execute();
        QVERIFY(q.next());
        const vc::TInstitutionKey institution{7, 1, 0, 10};
        QCOMPARE(vc::InstitutionKeyAt(q), institution);
        QCOMPARE(vc::StaffKeyAt(q), (vc::TStaffKey{institution, 3}));
        QCOMPARE(vc::WorkerKeyAt(q), (vc::TWorkerKey{institution, 3}));
        QCOMPARE(vc::PostKeyAt(q), (vc::TPostKey{{institution, 3}, 12}));
        QCOMPARE(vc::PostKeyAt(q, 6), (vc::TPostKey{{institution, 3}, 30}));
        q.close();
        tr.rollback();
    }

    // Text Windows-1251 cannot hold is refused with the characters named, in a text column and in
    // a text blob alike; nothing is stored.
    void textOutsideCp1251Refused_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("emoji") << "fio" << QStringLiteral("Іван \U0001F600") << QStringList{QStringLiteral("\U0001F600")};
        QTest::newRow("Łódź") << "fio" << QStringLiteral("Łódź") << QStringList{QStringLiteral("Ł"), QStringLiteral("ó"), QStringLiteral("ź")};
        QTest::newRow("text blob") << "notes" << QStringLiteral("нотатка → далі") << QStringList{QStringLiteral("→")};
    }
    void textOutsideCp1251Refused() {
        QFETCH(QString, column);
        QFETCH(QString, text);
        QFETCH(QStringList, named);
        Transaction tr(*m_db);
        Query ins(*m_db, tr);
        ins.prepare(QStringLiteral("insert into people (id, %1) values (120, :v)").arg(column));
        ins.setParam(QStringLiteral("v"), text);
        try {
            ins.execute();
            QFAIL("stored");
        } catch (const DbError& e) {
            QVERIFY(e.isForUser());
            for (const QString& ch : named)
                QVERIFY2(e.text().contains(QStringLiteral("«") + ch + QStringLiteral("»")), qPrintable(e.text()));
            QVERIFY(!e.text().contains(QLatin1Char('?')));
        }
        Query count(*m_db, tr);
        count.prepare(QStringLiteral("select count(*) from people where id = 120"));
        QCOMPARE(count.scalar().toInt(), 0);
        tr.rollback();
    }

    // A value searched for stores nothing: a text Windows-1251 cannot hold, or one longer than the
    // value the statement compares with, finds nothing and refuses nothing (a filter quietly shows
    // no rows); the typographic apostrophe finds the plain one. The same texts are still refused
    // when stored.
    void searchedTextsFindQuietly_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("found");
        const QString like = QStringLiteral("select count(*) from people where id between 130 and 139 and "
                                            "upper(fio collate win1251_ua) like upper(cast(:p as varchar(20)) collate win1251_ua)");
        const QString equal = QStringLiteral("select count(*) from people where id between 130 and 139 and fio = :p");
        const QString differs = QStringLiteral("select count(*) from people where id between 130 and 139 and fio <> :p");
        QTest::newRow("emoji, like") << like << QStringLiteral("Мар'яна \U0001F600%") << 0;
        QTest::newRow("Łódź, like") << like << QStringLiteral("Łódź%") << 0;
        QTest::newRow("Łódź, equal") << equal << QStringLiteral("Łódź") << 0;
        QTest::newRow("Łódź, other than") << differs << QStringLiteral("Łódź") << 2;
        QTest::newRow("longer than the value compared") << like << QStringLiteral("Мар'яна Кам'янська-Подільська%") << 0;
        QTest::newRow("typographic apostrophe") << like << QStringLiteral("мар\u2019яна%") << 1;
        QTest::newRow("modifier apostrophe") << equal << QStringLiteral("Мар\u02BCяна Кам\u02BCянська") << 1;
        QTest::newRow("plain apostrophe") << like << QStringLiteral("МАР'ЯНА%") << 1;
    }
    void searchedTextsFindQuietly() {
        QFETCH(QString, sql);
        QFETCH(QString, typed);
        QFETCH(int, found);
        Transaction tr(*m_db);
        tr.start();
        m_db->executeImmediate(tr, QStringLiteral("update or insert into people (id, fio) values (130, 'Мар''яна Кам''янська') matching (id)"));
        m_db->executeImmediate(tr, QStringLiteral("update or insert into people (id, fio) values (131, 'Lodz') matching (id)"));
        Query q(*m_db, tr);
        q.prepare(sql);
        q.setParam(QStringLiteral("p"), typed);
        QCOMPARE(q.scalar().toInt(), found);
        Query ins(*m_db, tr);
        ins.prepare(QStringLiteral("update people set fio = :p where id = 131"));
        ins.setParam(QStringLiteral("p"), typed);
        bool refused = false;
        try {
            ins.execute();
        } catch (const DbError& e) {
            refused = e.isForUser();
        }
        QCOMPARE(refused, !charactersOutsideCp1251(typed).isEmpty());
        tr.rollback();
    }

    // One prepared statement run again and again with values of other lengths and types keeps
    // every value right (the description of the values is kept only while it fits).
    void reexecutedWithChangingValues() {
        Transaction tr(*m_db);
        Query ins(*m_db, tr);
        ins.prepare(QStringLiteral("insert into people (id, fio, salary) values (:id, :fio, :s)"));
        const QList<QPair<QVariant, QVariant>> rows = {
            {QStringLiteral("Ян"), QVariant::fromValue(Decimal(150, 2))},
            {QString(90, QChar(0x0457)), QVariant()},
            {QVariant(), QStringLiteral("12.5")},
            {QStringLiteral("Мар'яна"), 7},
            {QString(17, u'a'), QVariant::fromValue(Decimal(-1, 2))},
        };
        for (int i = 0; i < rows.size(); ++i) {
            ins.setParam(QStringLiteral("id"), 500 + i);
            ins.setParam(QStringLiteral("fio"), rows[i].first);
            ins.setParam(QStringLiteral("s"), rows[i].second);
            ins.execute();
        }
        Query sel(*m_db, tr);
        sel.prepare(QStringLiteral("select fio, salary from people where id = :id"));
        for (int i = 0; i < rows.size(); ++i) {
            sel.setParam(QStringLiteral("id"), 500 + i);
            sel.execute();
            QVERIFY(sel.next());
            QCOMPARE(sel.value(QStringLiteral("fio")), rows[i].first);
            const QVariant want = rows[i].second;
            if (!want.isValid())
                QVERIFY(!sel.value(QStringLiteral("salary")).isValid());
            else
                QCOMPARE(sel.asDecimal(QStringLiteral("salary")),
                         want.typeId() == qMetaTypeId<Decimal>() ? want.value<Decimal>()
                                                                  : Decimal::fromString(want.toString()));
        }
        tr.rollback();
    }

    void executeProcedureReturnsOneRow() {
        Transaction tr(*m_db);
        Query q(*m_db, tr);
        q.prepare(QStringLiteral("insert into people (id, fio) values (200, 'x') returning id, fio"));
        q.execute();
        QVERIFY(q.next());
        QCOMPARE(q.asInt(QStringLiteral("id")), 200);
        QVERIFY(!q.next());
        tr.rollback();
    }

    void uniqueViolationCarriesEngineCode() {
        Transaction tr(*m_db);
        Query q(*m_db, tr);
        q.prepare(QStringLiteral("insert into people (id) values (:id)"));
        q.setParam(QStringLiteral("id"), 300);
        q.execute();
        try {
            q.execute();
            QFAIL("a duplicate key was accepted");
        } catch (const DbError& e) {
            QVERIFY(e.isUniqueViolation());
            QVERIFY(e.hasGds(DbError::UniqueKeyViolation));
            QCOMPARE(e.sqlCode(), -803);
            QVERIFY(!e.text().isEmpty());
            QVERIFY(!e.isLostConnection());
        }
        tr.rollback();
    }

    void unknownNamesAreErrors() {
        Transaction tr(*m_db);
        Query q(*m_db, tr);
        q.prepare(QStringLiteral("select id from people where id = :id"));
        QVERIFY_THROWS_EXCEPTION(DbError, q.setParam(QStringLiteral("nope"), 1));
        q.setParam(QStringLiteral("id"), 1);
        q.execute();
        QVERIFY(q.next());
        QVERIFY_THROWS_EXCEPTION(DbError, q.value(QStringLiteral("nope")));
        QCOMPARE(q.fieldIndex(QStringLiteral("Id")), 0);
    }

    // The one single-value read: no row, a null, a named column; what it cannot do is raised and
    // leaves no cursor open, so the next read on the same query works.
    void firstValueReads_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("first column") << "select fio, id from people where id = :id" << QVariantMap{{"id", 1}}
                                      << QString() << true << QVariant(QStringLiteral("Мар'яна Кам'янська"));
        QTest::newRow("named column") << "select fio, id from people where id = :id" << QVariantMap{{"id", 1}}
                                      << "ID" << true << QVariant(1);
        QTest::newRow("no row") << "select fio from people where id = :id" << QVariantMap{{"id", 99}} << QString()
                                << false << QVariant();
        QTest::newRow("null value") << "select salary from people where id = :id" << QVariantMap{{"id", 1}}
                                    << QString() << true << QVariant();
        QTest::newRow("apostrophe bound") << "select id from people where fio = :fio"
                                          << QVariantMap{{"fio", QStringLiteral("Мар'яна Кам'янська")}} << QString()
                                          << true << QVariant(1);
    }
    void firstValueReads() {
        QFETCH(QString, sql);
        QFETCH(QVariantMap, params);
        QFETCH(QString, column);
        QFETCH(bool, found);
        QFETCH(QVariant, expected);
        Transaction tr(*m_db, TransactionParams::readOnly());
        Query q(*m_db, tr);
        const std::optional<QVariant> v = q.firstValue(sql, params, column);
        QCOMPARE(v.has_value(), found);
        if (found)
            QCOMPARE(*v, expected);
        QVERIFY(!q.isOpen());
    }
    void firstValueRaises() {
        Transaction tr(*m_db, TransactionParams::readOnly());
        Query q(*m_db, tr);
        const QString sql = QStringLiteral("select fio from people where id = :id");
        QVERIFY_THROWS_EXCEPTION(DbError, q.firstValue(sql, {{QStringLiteral("nope"), 1}}));
        QVERIFY_THROWS_EXCEPTION(DbError, q.firstValue(sql, {{QStringLiteral("id"), 1}}, QStringLiteral("nope")));
        QVERIFY(!q.isOpen());
        QVERIFY_THROWS_EXCEPTION(DbError, q.firstValue(QStringLiteral("select from nowhere")));
        QCOMPARE(q.firstValue(sql, {{QStringLiteral("id"), 2}}).value_or(QVariant()).toString(),
                 QStringLiteral("Ґалаґан Євгенія Їжакова"));
        // The same statement again without the value: it is null, not the last read's.
        QVERIFY(!q.firstValue(sql).has_value());
    }

    void syntaxErrorRaisedNotSwallowed() {
        Transaction tr(*m_db);
        Query q(*m_db, tr);
        q.setSql(QStringLiteral("select from nowhere"));
        QVERIFY_THROWS_EXCEPTION(DbError, q.execute());
    }

    // A row that fails while it is fetched raises the engine's error; the rows fetched after it,
    // by this query and by another, are not taken for failures too.
    void errorWhileFetchingRaisedOnce() {
        Transaction tr(*m_db);
        Query bad(*m_db, tr);
        bad.prepare(QStringLiteral("select 10 / (2 - n) from (select 1 as n from rdb$database "
                                   "union all select 2 from rdb$database union all select 3 from rdb$database)"));
        bad.execute();
        QVERIFY(bad.next());
        try {
            bad.next();
            QFAIL("division by zero was not raised");
        } catch (const DbError& e) {
            QVERIFY2(e.hasGds(335544321), qPrintable(e.text())); // arithmetic exception (division by zero)
        }
        bad.close();
        Query good(*m_db, tr);
        good.prepare(QStringLiteral("select n from (select 1 as n from rdb$database "
                                    "union all select 2 from rdb$database) order by n"));
        good.execute();
        QVERIFY(good.next());
        QCOMPARE(good.value(0).toInt(), 1);
        QVERIFY(good.next());
        QCOMPARE(good.value(0).toInt(), 2);
        QVERIFY(!good.next());
    }

    // Committing closes cursors that were left open without leaving the query unusable.
    void commitClosesOpenCursor() {
        Transaction tr(*m_db);
        Query q(*m_db, tr);
        q.prepare(QStringLiteral("select id from people"));
        q.execute();
        QVERIFY(q.next());
        tr.commit();
        QVERIFY(!q.isOpen());
        q.execute();
        QVERIFY(q.next());
    }

    void transactionRolledBackWhenDestroyed() {
        {
            Transaction tr(*m_db);
            Query q(*m_db, tr);
            q.prepare(QStringLiteral("insert into people (id) values (400)"));
            q.execute();
        }
        Transaction tr(*m_db);
        Query q(*m_db, tr);
        q.prepare(QStringLiteral("select count(*) from people where id = 400"));
        QCOMPARE(q.scalar().toInt(), 0);
    }

    // A table reserved for protected reading: a reservation is refused while another
    // transaction holds changes to the table, and while it lasts nobody may change the table.
    void protectedReadingKeepsWritersOut() {
        Database other(m_scratch->params());
        other.attach();
        const TransactionParams reserving{{QStringLiteral("read"), QStringLiteral("nowait"), QStringLiteral("concurrency"),
                                           QStringLiteral("protected_read=PEOPLE")}};
        {
            Transaction writing(other);
            Query q(other, writing);
            q.prepare(QStringLiteral("insert into people (id) values (410)"));
            q.execute();
            Transaction reserved(*m_db, reserving);
            QVERIFY_THROWS_EXCEPTION(DbError, reserved.start());
            writing.rollback();
        }
        Transaction reserved(*m_db, reserving);
        reserved.start();
        {
            Transaction writing(other);
            Query q(other, writing);
            q.prepare(QStringLiteral("insert into people (id) values (411)"));
            QVERIFY_THROWS_EXCEPTION(DbError, q.execute());
        }
        Query read(*m_db, reserved);
        read.prepare(QStringLiteral("select count(*) from people where id >= 410"));
        QCOMPARE(read.scalar().toInt(), 0);
        read.close();
        reserved.commit();
        Transaction writing(other);
        Query q(other, writing);
        q.prepare(QStringLiteral("insert into people (id) values (412)"));
        q.execute();
        writing.rollback();
    }

    void badConnections_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("missing");
        QTest::newRow("missing file") << QDir::tempPath() + "/no/such/dir/x.fdb" << true;
        QTest::newRow("no server on port") << "localhost/1:/tmp/x.fdb" << false;
    }
    void badConnections() {
        QFETCH(QString, name);
        QFETCH(bool, missing);
        Database d(vc::test::embeddedParams(name));
        try {
            d.attach();
            QFAIL("attached to nothing");
        } catch (const DbError& e) {
            QVERIFY(!e.text().isEmpty());
            QCOMPARE(e.isMissingDatabase(), missing);
        }
        QVERIFY(!d.isAttached());
    }

    void isRemote_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("remote");
        QTest::newRow("linux path") << "/var/db/VELLUMCARE.GDB" << false;
        QTest::newRow("relative") << "VELLUMCARE.GDB" << false;
        QTest::newRow("windows path") << "C:\\Vell\\VELLUMCARE.GDB" << false;
        QTest::newRow("windows slash") << "D:/Vell/x.gdb" << false;
        QTest::newRow("host linux") << "server:/var/db/x.fdb" << true;
        QTest::newRow("host windows") << "server:C:\\db\\x.gdb" << true;
        QTest::newRow("host port") << "localhost/3051:/db/x.fdb" << true;
        QTest::newRow("ip") << "192.168.0.5:d:\\x.gdb" << true;
    }
    void isRemote() {
        QFETCH(QString, name);
        QFETCH(bool, remote);
        QCOMPARE(Database::isRemote(name), remote);
    }
};

VC_TEST_GUILESS_MAIN(TstQuery)
#include "tst_query.moc"
