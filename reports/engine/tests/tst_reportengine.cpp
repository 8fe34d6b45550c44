// The configured report engine on a database: a small configuration stored by the test as
// REPORTS rows (its JSON split over two parts) runs into the table written below by hand from its
// definition; the drill-down of a figure lists exactly the persons counted; SQL text that is not
// one SELECT is refused with the report's and the row's names and changes nothing; a failing
// cell query stops the run with one error naming the row and the cell.

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/StoredSelect.h"
#include "core/db/Transaction.h"
#include "core/tests/support/SchemaTest.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/TestMain.h"
#include "reports/engine/ReportConfiguration.h"
#include "reports/engine/ReportEngine.h"
#include "reports/engine/StatReport.h"

#include <QTest>

#include <memory>

using namespace vc;
using namespace vc::reports;

namespace {

// The rows of the test's configuration, numbered depth first as the engine numbers them:
// 0 "Група 1", 1 "Група 2", 2 "жінки" (below 1), 3 a const row, 4 its child, 5 an "sql" row,
// 6 its "sqldata" child, 7 "Мар'яна", 8 "Нема"; the main row is 9.
const char* const kConfiguration = R"({"code": "T1", "name": "Перевірочний звіт",
 "sqls": ["select count(*) from tst_person p",
          "select p.name from tst_person p where 1 = 1 order by p.name"],
 "main": {"kind": "condition", "columns": [
    {"field": "NAME", "caption": "Назва", "type": 1, "width": 200, "value": "Усього", "index": 0},
    {"field": "CNT", "caption": "Кількість", "type": 3, "kind": "sql", "index": 1, "sqlindex": 0, "detailsecond": 1},
    {"field": "WOMEN", "caption": "Жінок", "type": 3, "kind": "sql", "index": 2,
     "sql": "select count(*) from tst_person p where p.sex = 'жіноча'"},
    {"field": "ZERO", "caption": "Нуль", "type": 3, "kind": "sql", "index": 3, "sql": "select sum(0 * p.id) from tst_person p"}],
  "rows": [
    {"kind": "condition", "columns": [{"value": "Група 1"}], "conditions": {"values": [{"p.grp": 1}]}},
    {"kind": "condition", "columns": [{"value": "Група 2"}], "conditions": {"values": [{"p.grp": 2}]},
     "rows": [{"kind": "condition", "columns": [{"value": "жінки"}], "conditions": {"values": [{"p.sex": "жіноча"}]}}]},
    {"kind": "const", "columns": [{"value": "не видно"}],
     "rows": [{"kind": "condition", "columns": [{"value": "теж не видно"}]}]},
    {"kind": "sql", "sql": "select p.name as NAME, p.id as CNT from tst_person p where p.born < :YEARDATE",
     "columns": [],
     "rows": [{"kind": "sqldata", "columns": [{"parent": 0, "kind": "sqldata"}, {"parent": 1, "kind": "sqldata"}]}]},
    {"kind": "condition", "columns": [{"value": "Мар'яна"}], "conditions": {"values": [{"p.name": "Мар'яна"}]}},
    {"kind": "condition", "columns": [{"value": "Нема"}], "conditions": {"values": [{"p.name": "Нема"}]}}]}})";

QVariant n(int v) { return QVariant(qlonglong(v)); }

} // namespace

class TstReportEngine : public test::SchemaTest {
    Q_OBJECT

    // Stores a configuration as the program finds it: the title, then the JSON in two parts.
    void store(int id, const QString& title, const QString& json)
    {
        exec(QStringLiteral("delete from REPORTS where REPORTID = :id"), {{QStringLiteral("id"), id}});
        const QString ins = QStringLiteral("insert into REPORTS (REPORTID, RECORDTYPE, PART, CONFIGURATION) values (:id, :t, :p, :c)");
        exec(ins, {{QStringLiteral("id"), id}, {QStringLiteral("t"), 0}, {QStringLiteral("p"), 0}, {QStringLiteral("c"), title}});
        const int half = int(json.size()) / 2;
        // the second part first: the parts join in PART order, not in the order they were stored
        exec(ins, {{QStringLiteral("id"), id}, {QStringLiteral("t"), 1}, {QStringLiteral("p"), 2}, {QStringLiteral("c"), json.mid(half)}});
        exec(ins, {{QStringLiteral("id"), id}, {QStringLiteral("t"), 1}, {QStringLiteral("p"), 1}, {QStringLiteral("c"), json.left(half)}});
    }

    std::unique_ptr<TReport> load(int id)
    {
        const TStoredReport stored = ReadStoredReport(*m_db, id);
        auto report = std::make_unique<TReport>(std::make_unique<TReportConfiguration>(stored.json));
        report->SetTitle(stored.title);
        // the selection as the report window sets it: everything but person 5, and the year's start
        report->Conditions().Append(QStringLiteral("sql"), QStringLiteral("p.id <> 5"));
        report->Conditions().Append(QStringLiteral(":YEARDATE"), QDate(1985, 1, 1));
        report->Conditions().Append(QStringLiteral(":date"), QDate(2024, 3, 15));
        return report;
    }

    QList<QVariantList> personsSnapshot()
    {
        return test::SelectRows(*m_db, QStringLiteral("select id, grp, sex, name, born from tst_person order by id"));
    }

private slots:
    void initTestCase()
    {
        attachSchema();
        exec(QStringLiteral("create table tst_person (id integer not null, grp integer, sex varchar(10), "
                            "name varchar(60), born date)"));
        exec(QStringLiteral("create sequence GEN_TST_PERSON"));
        const struct {
            int id, grp;
            const char *sex, *name;
            QDate born;
        } people[] = {
            {1, 1, "жіноча", "Мар'яна", QDate(1980, 5, 1)},  {2, 1, "чоловіча", "Петро", QDate(1990, 1, 1)},
            {3, 2, "жіноча", "Олена", QDate(2000, 3, 3)},    {4, 2, "жіноча", "Ірина", QDate(1970, 7, 7)},
            {5, 3, "чоловіча", "Іван", QDate(1965, 1, 1)},
        };
        for (const auto& p : people)
            exec(QStringLiteral("insert into tst_person values (:id, :grp, :sex, :name, :born)"),
                 {{QStringLiteral("id"), p.id}, {QStringLiteral("grp"), p.grp}, {QStringLiteral("sex"), QString::fromUtf8(p.sex)},
                  {QStringLiteral("name"), QString::fromUtf8(p.name)}, {QStringLiteral("born"), p.born}});
        store(77, QStringLiteral("Перевірочний звіт"), QString::fromUtf8(kConfiguration));
    }
    void cleanupTestCase()
    {
        dropSchema();
    }

    void runsIntoItsTable()
    {
        auto report = load(77);
        QCOMPARE(report->Title(), QStringLiteral("Перевірочний звіт"));
        // the table written from the configuration's definition: NAME, CNT, WOMEN, ZERO, rowno;
        // a count of 0 is left empty, a nullable sum of 0 stays 0, a sum over nothing is empty
        const QList<QVariantList> expected = {
            {QStringLiteral("Усього"), n(4), n(3), n(0), n(9)},
            {QStringLiteral("Група 1"), n(2), n(1), n(0), n(0)},
            {QStringLiteral("Група 2"), n(2), n(2), n(0), n(1)},
            {QStringLiteral("жінки"), n(2), n(2), n(0), n(2)},
            {QStringLiteral("Мар'яна"), n(1), n(3), n(0), n(6)},
            {QStringLiteral("Ірина"), n(4), n(3), n(0), n(6)},
            {QStringLiteral("Мар'яна"), n(1), n(1), n(0), n(7)},
            {QStringLiteral("Нема"), QVariant(), QVariant(), QVariant(), n(8)},
        };
        for (int run = 0; run < 2; ++run) { // a second run rebuilds the same table
            report->Execute(*m_db);
            const TReportTable& t = report->DataSet();
            QCOMPARE(t.fields.size(), 5);
            QCOMPARE(t.fields.last().name, RowNoField());
            QCOMPARE(t.fields[1].caption, QStringLiteral("Кількість"));
            QCOMPARE(t.rows.size(), expected.size());
            // the records of the "sqldata" row come in the query's order: compare them as a set
            QList<QVariantList> rows = t.rows;
            std::sort(rows.begin() + 4, rows.begin() + 6, [](const QVariantList& a, const QVariantList& b) {
                return a[1].toInt() < b[1].toInt();
            });
            for (int i = 0; i < expected.size(); ++i)
                QCOMPARE(rows[i], expected[i]);
            QCOMPARE(report->RowNumbers(), (QStringList{"9", "0", "1", "2", "6", "6", "7", "8"}));
        }
    }

    void drillDownListsThePersonsCounted()
    {
        auto report = load(77);
        report->Execute(*m_db);
        // the workers behind "Кількість" of "жінки" (row 2): group 2, women, the selection
        const TSqlPart detail = report->DetailSql(1, 2, true);
        QVERIFY(!detail.sql.isEmpty());
        const TSelectResult r = RunStoredSelect(*m_db, detail, QStringLiteral("refused"));
        QStringList names;
        for (const auto& row : r.rows)
            names << row[0].toString();
        QCOMPARE(names, (QStringList{QStringLiteral("Ірина"), QStringLiteral("Олена")}));
        QCOMPARE(names.size(), report->DataSet().rows[3][1].toInt()); // the figure shown
        // the same for "Мар'яна" (row 7): the name travels bound, apostrophe and all
        const TSelectResult m = RunStoredSelect(*m_db, report->DetailSql(1, 7, true), QStringLiteral("refused"));
        QCOMPARE(m.rows.size(), 1);
        // a column without a drill-down list and the first list (not configured) give nothing
        QVERIFY(report->DetailSql(2, 2, true).sql.isEmpty());
        QVERIFY(report->DetailSql(1, 2, false).sql.isEmpty());
    }

    void statementsThatAreNotOneSelectAreRefused_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("update") << QStringLiteral("update tst_person set grp = 9");
        QTest::newRow("delete") << QStringLiteral("delete from tst_person");
        QTest::newRow("commented update") << QStringLiteral("/* select */ update tst_person set grp = 9");
        QTest::newRow("execute block") << QStringLiteral(
            "execute block returns (x integer) as begin update tst_person set grp = 9; x = 1; suspend; end");
        QTest::newRow("select then update") << QStringLiteral("select count(*) from tst_person; update tst_person set grp = 9");
        QTest::newRow("insert select") << QStringLiteral("insert into tst_person (id) select 99 from rdb$database");
    }
    void statementsThatAreNotOneSelectAreRefused()
    {
        QFETCH(QString, sql);
        const QList<QVariantList> before = personsSnapshot();
        for (const bool inCell : {true, false}) {
            // the text as a cell's query, and as the query of an "sqldata" row
            QString json = inCell ? QStringLiteral(R"({"name": "Зміна", "sqls": [%1], "main": {"kind": "condition",
                   "columns": [{"field": "NAME", "type": 1, "index": 0}, {"field": "CNT", "type": 3, "index": 1}],
                   "rows": [{"kind": "condition", "columns": [{"value": "Перший"}, {"parent": 1, "kind": "sql", "sqlindex": 0}]}]}})")
                                  : QStringLiteral(R"({"name": "Зміна", "sqls": [%1], "main": {"kind": "condition",
                   "columns": [{"field": "NAME", "type": 1, "index": 0}, {"field": "CNT", "type": 3, "index": 1}],
                   "rows": [{"kind": "sqldata", "sqlindex": 0, "columns": [{"value": "Перший"}]}]}})");
            TDataObject quoted;
            quoted.SetValue(QStringLiteral("s"), sql);
            json = json.arg(quoted.Json().mid(5).chopped(1)); // the text as a JSON string
            store(78, QStringLiteral("Звіт зі зміною"), json);
            auto report = load(78);
            try {
                report->Execute(*m_db);
                QFAIL("the statement ran");
            } catch (const TReportError& e) {
                QVERIFY2(e.text().contains(QStringLiteral("Звіт зі зміною")), qPrintable(e.text()));
                QVERIFY2(e.text().contains(QStringLiteral("«Перший»")), qPrintable(e.text()));
            }
            QVERIFY(report->DataSet().rows.isEmpty());
            QCOMPARE(personsSnapshot(), before);
        }
    }

    // A stored select that would move a sequence is refused before it runs, with the reason named;
    // the same words inside a literal, a quoted name or a comment are only text.
    void storedSelectsMoveNoSequence_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("refused");
        QTest::newRow("gen_id") << QStringLiteral("select gen_id(GEN_TST_PERSON, 1000) as CNT from rdb$database") << true;
        QTest::newRow("gen_id backwards, mixed case") << QStringLiteral("select Gen_Id (GEN_TST_PERSON, -5) as CNT from rdb$database") << true;
        QTest::newRow("next value for") << QStringLiteral("select next value for GEN_TST_PERSON as CNT from rdb$database") << true;
        QTest::newRow("next value for over lines and a comment")
            << QStringLiteral("select next /* one */ value\n  for GEN_TST_PERSON as CNT from rdb$database") << true;
        QTest::newRow("in a subquery") << QStringLiteral("select count(*) as CNT from tst_person p where p.id < (select gen_id(GEN_TST_PERSON, 1) from rdb$database)") << true;
        QTest::newRow("in a literal") << QStringLiteral("select count(*) as CNT from tst_person p where p.name <> 'gen_id(GEN_TST_PERSON, 1)'") << false;
        QTest::newRow("in a doubled-quote literal") << QStringLiteral("select count(*) as CNT from tst_person p where p.name <> 'it''s next value for x'") << false;
        QTest::newRow("in a q-literal") << QStringLiteral("select count(*) as CNT from tst_person p where p.name <> q'{gen_id(GEN_TST_PERSON, 1)}'") << false;
        QTest::newRow("in a line comment") << QStringLiteral("select count(*) as CNT from tst_person p -- gen_id(GEN_TST_PERSON, 1)\n") << false;
        QTest::newRow("in a block comment") << QStringLiteral("select count(*) as CNT /* next value for GEN_TST_PERSON */ from tst_person p") << false;
        QTest::newRow("part of a name") << QStringLiteral("select count(*) as MY_GEN_ID from tst_person p") << false;
    }
    void storedSelectsMoveNoSequence()
    {
        QFETCH(QString, sql);
        QFETCH(bool, refused);
        QCOMPARE(db::MovesSequence(sql), refused);
        const auto sequence = [this] {
            return test::SelectValue(*m_db, QStringLiteral("select gen_id(GEN_TST_PERSON, 0) from rdb$database")).toLongLong();
        };
        const qint64 before = sequence();
        QString json = QStringLiteral(R"({"name": "Генератор", "sqls": [%1], "main": {"kind": "condition",
               "columns": [{"field": "NAME", "type": 1, "index": 0}, {"field": "CNT", "type": 3, "index": 1}],
               "rows": [{"kind": "condition", "columns": [{"value": "Перший"}, {"parent": 1, "kind": "sql", "sqlindex": 0}]}]}})");
        TDataObject quoted;
        quoted.SetValue(QStringLiteral("s"), sql);
        json = json.arg(quoted.Json().mid(5).chopped(1));
        store(71, QStringLiteral("Звіт з генератором"), json);
        auto report = load(71);
        if (refused) {
            try {
                report->Execute(*m_db);
                QFAIL("the statement ran");
            } catch (const TReportError& e) {
                QVERIFY2(e.text().contains(QStringLiteral("GEN_ID або NEXT VALUE FOR")), qPrintable(e.text()));
                QVERIFY2(e.text().contains(QStringLiteral("Звіт з генератором")), qPrintable(e.text()));
            }
        } else {
            report->Execute(*m_db);
        }
        QCOMPARE(sequence(), before);
        // the stored statement of a drill-down is held to the same rule
        TSqlPart part;
        part.sql = sql;
        try {
            RunStoredSelect(*m_db, part, QStringLiteral("refused"));
            QVERIFY(!refused);
        } catch (const TReportError& e) {
            QVERIFY(refused);
            QCOMPARE(e.text(), db::MovesSequenceMessage());
        }
        QCOMPARE(sequence(), before);
    }

    void guardOfStoredSelects()
    {
        QVERIFY(db::LooksLikeSelect(QStringLiteral("  -- the list\n /* of persons */ SELECT 1 from rdb$database")));
        QVERIFY(db::LooksLikeSelect(QStringLiteral("with x as (select 1 a from rdb$database) select a from x")));
        QVERIFY(!db::LooksLikeSelect(QStringLiteral("selectx from t")));
        QVERIFY(!db::LooksLikeSelect(QStringLiteral("/* unclosed select")));
        // a select on a transaction that may write is not run either
        db::Transaction tr(*m_db);
        tr.start();
        db::Query q(*m_db, tr);
        QVERIFY(!db::PrepareStoredSelect(q, QStringLiteral("select 1 from rdb$database")));
        db::Transaction ro(*m_db, db::TransactionParams::readOnly());
        ro.start();
        db::Query r(*m_db, ro);
        QVERIFY(db::PrepareStoredSelect(r, QStringLiteral("select 1 from rdb$database")));
    }

    void failingCellQueryStopsTheReport()
    {
        store(79, QStringLiteral("Звіт з помилкою"), QStringLiteral(R"({"sqls": [], "main": {"kind": "condition",
            "columns": [{"field": "NAME", "type": 1, "index": 0}, {"field": "CNT", "caption": "Кількість", "type": 3, "index": 1}],
            "rows": [{"kind": "condition", "columns": [{"value": "Перший"}, {"parent": 1, "kind": "sql", "sql": "select count(*) from tst_person p"}]},
                     {"kind": "condition", "columns": [{"value": "Другий"}, {"parent": 1, "kind": "sql", "sql": "select count(p.nope) from tst_person p"}]},
                     {"kind": "condition", "columns": [{"value": "Третій"}, {"parent": 1, "kind": "sql", "sql": "select count(p.nope2) from tst_person p"}]}]}})"));
        auto report = load(79);
        try {
            report->Execute(*m_db);
            QFAIL("the report completed");
        } catch (const TReportError& e) {
            QVERIFY2(e.text().contains(QStringLiteral("«Другий»")), qPrintable(e.text()));
            QVERIFY2(e.text().contains(QStringLiteral("«Кількість»")), qPrintable(e.text()));
            QVERIFY2(!e.text().contains(QStringLiteral("Третій")), qPrintable(e.text()));
        }
        QVERIFY(report->DataSet().rows.isEmpty()); // nothing shown as if complete
    }

    void configurationErrors()
    {
        // a column without a field name, and a report without configuration rows
        TReport bad(std::make_unique<TReportConfiguration>(QStringLiteral(
            R"({"sqls": [], "main": {"kind": "condition", "columns": [{"field": "A"}, {"caption": "без поля"}]}})")));
        QVERIFY_THROWS_EXCEPTION(TReportError, bad.Execute(*m_db));
        QVERIFY_THROWS_EXCEPTION(TJsonError, ReadStoredReport(*m_db, 12345));
    }

    // A statistical report whose statement fails stops at once with one message naming the
    // report, the row and the column, and leaves no rows; a kind without a report makes none.
    void statisticalReportStopsOnFailure_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("join");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("column");
        QTest::newRow("6-Б table 1") << int(stat::form6b) << QStringLiteral(" join no_such_table r on 1 = 1") << QStringLiteral("«Керівники»")
                                    << QStringLiteral("«Ч-ть працюючих»");
        QTest::newRow("10-ПОІ") << int(stat::form10poi) << QString()
                                << QStringLiteral("«Середньооблікова кількість штатних працівників облікового складу, осіб»")
                                << QStringLiteral("«Фактично за рік»");
    }
    void statisticalReportStopsOnFailure()
    {
        QFETCH(int, kind);
        QFETCH(QString, join);
        QFETCH(QString, row);
        QFETCH(QString, column);
        stat::TMemoryTable table;
        QVERIFY(stat::TCommonReport::GetReport(stat::form6pv, table)); // every kind has its report
        const std::unique_ptr<stat::TCommonReport> report = stat::TCommonReport::GetReport(stat::TReportType(kind), table);
        QVERIFY(report);
        report->SetJoin(join);
        report->SetCondition(QStringLiteral("where p.no_such_column = :nom_ustan"));
        const QVariantMap params{{QStringLiteral("nom_ustan"), 1}};
        try {
            report->Execute(*m_db, &params);
            QFAIL("no error");
        } catch (const stat::TStatReportError& e) {
            QVERIFY2(e.Text().contains(row) && e.Text().contains(column), qPrintable(e.Text()));
            QVERIFY(e.Text().contains(report->GetName()));
        }
        QCOMPARE(table.rowCount(), 0);
    }
};

VC_TEST_GUILESS_MAIN(TstReportEngine)
#include "tst_reportengine.moc"
