// The data model of the configured reports without a database: JSON documents keep their values'
// types through load and save ("007" stays a text, 1.5 a number whatever the locale), paths and
// names behave as the configurations use them, condition trees render their SQL (literal and
// bound), and a report configuration reads, numbers its rows and writes itself back.

#include "core/tests/support/TestMain.h"
#include "reports/engine/Conditions.h"
#include "reports/engine/JsonData.h"
#include "reports/engine/ReportConfiguration.h"
#include "reports/engine/ReportEngine.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace vc;
using namespace vc::reports;

class TstReportModel : public QObject {
    Q_OBJECT

private slots:
    void jsonRoundTrip_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("types") << QString::fromUtf8(
            "{\"n\":\"007\",\"f\":1.5,\"b\":true,\"z\":null,\"i\":42,\"neg\":-3,\"big\":9007199254740993,\"e\":1e-07}");
        QTest::newRow("nested") << QString::fromUtf8(
            "{\"a\":[1,[2,\"3\"],{\"x\":[]}],\"o\":{},\"l\":[],\"t\":\"Кам'янець-Подільський \\\"центр\\\"\"}");
        QTest::newRow("order kept") << QString::fromUtf8("{\"z\":1,\"a\":2,\"m\":{\"y\":\"1\",\"b\":\"2\"}}");
    }
    void jsonRoundTrip()
    {
        QFETCH(QString, json);
        // a locale with a decimal comma must change nothing
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
        TDataObject doc;
        QVERIFY(TJSONDataSerialize::Load(doc, json));
        QCOMPARE(doc.Json(), json);
        TDataObject copy;
        copy.Assign(doc);
        QCOMPARE(copy.Json(), json);
        QLocale::setDefault(before);
    }

    void jsonValuesKeepTheirTypes()
    {
        TDataObject doc;
        doc.SetJson(QStringLiteral("{\"n\": \"007\", \"f\": true, \"z\": null, \"d\": 1.5, \"o\": {}, \"l\": []}"));
        QCOMPARE(doc.GetValue(QStringLiteral("n")), QVariant(QStringLiteral("007")));
        QCOMPARE(doc.GetValue(QStringLiteral("f")), QVariant(true));
        QVERIFY(IsJsonNull(doc.GetValue(QStringLiteral("z"))));
        QCOMPARE(doc.GetValue(QStringLiteral("d")).toDouble(), 1.5);
        QCOMPARE(doc.GetValue(QStringLiteral("o")), QVariant(QStringLiteral("TDataCollectionItem")));
        QCOMPARE(doc.GetData(QStringLiteral("l"))->Count(), 0);
        // an integer saved stays a number, a text a text
        TDataObject out;
        out.SetValue(QStringLiteral("n"), 5);
        out.SetValue(QStringLiteral("s"), QStringLiteral("5"));
        out.SetValue(QStringLiteral("x"), QVariantList{5, QStringLiteral("x")});
        QCOMPARE(out.Json(), QStringLiteral("{\"n\":5,\"s\":\"5\",\"x\":[5,\"x\"]}"));
    }

    void jsonPaths()
    {
        TDataObject doc;
        doc.SetJson(QStringLiteral("{\"code\": \"F1\", \"a\": 1, \"q\": {\"a.b\": 2}}"));
        QCOMPARE(doc.GetValue(QStringLiteral("CODE")), QVariant(QStringLiteral("F1")));
        QVERIFY(!doc.GetValue(QStringLiteral("name")).isValid());
        QCOMPARE(doc.DefaultValue(QStringLiteral("name"), QStringLiteral("x")), QVariant(QStringLiteral("x")));
        QCOMPARE(doc.DefaultValue(QStringLiteral("q"), QStringLiteral("x")), QVariant(QStringLiteral("x")));
        QCOMPARE(doc.GetValue(QStringLiteral("q.\"a.b\"")).toInt(), 2); // a quoted path is one name
        QCOMPARE(doc.GetData(QStringLiteral("q"))->Count(), 1);
        // "a" is a value: a path through it finds nothing, a write replaces it in its place
        QVERIFY(!doc.GetValue(QStringLiteral("a.b")).isValid());
        doc.SetValue(QStringLiteral("a.b"), 5);
        QCOMPARE(doc.GetNames(1), QStringLiteral("a"));
        QCOMPARE(doc.GetValue(QStringLiteral("a.b")).toInt(), 5);
        doc.SetValue(QStringLiteral("\"x.y\""), 1);
        QCOMPARE(doc.GetNames(3), QStringLiteral("x.y"));
        QCOMPARE(doc.GetValue(QStringLiteral("\"x.y\"")).toInt(), 1);
        doc.SetValue(QStringLiteral("a.a"), 7);
        QCOMPARE(doc.GetValue(QStringLiteral("a.a")).toInt(), 7);
        // SetData replaces by a copy under the copy's own name
        TDataValueItem y(QStringLiteral("y"), 3);
        doc.SetData(QStringLiteral("code"), y);
        QVERIFY(!doc.GetData(QStringLiteral("code")));
        QCOMPARE(doc.GetValue(QStringLiteral("y")).toInt(), 3);
        QCOMPARE(doc.GetArrayData(QStringLiteral("q"), 0)->Name(), QStringLiteral("a.b"));
        QVERIFY(!doc.GetArrayData(QStringLiteral("q"), 1));
        QVERIFY(!doc.GetArrayData(QStringLiteral("q"), -1));
    }

    void jsonFailures()
    {
        TDataObject doc;
        QVERIFY(!TJSONDataSerialize::Load(doc, QString()));
        QVERIFY_THROWS_EXCEPTION(TJsonError, TJSONDataSerialize::Load(doc, QStringLiteral("[1, 2]")));
        QVERIFY_THROWS_EXCEPTION(TJsonError, TJSONDataSerialize::Load(doc, QStringLiteral("{\"a\": ")));
        QCOMPARE(doc.Count(), 0);
        TDataObjectItem o;
        TDataArrayItem a;
        try {
            o.Assign(a);
            QFAIL("an array was assigned to an object");
        } catch (const TJsonError& e) {
            QCOMPARE(e.text(), QStringLiteral("TDataArrayItem not equal TDataObjectItem"));
        }
        QVERIFY_THROWS_EXCEPTION(TJsonError, a.SetValue(5));
    }

    void jsonFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("doc.json"));
        TDataObject doc;
        doc.SetValue(QStringLiteral("назва"), QStringLiteral("Мар'яна"));
        doc.SetValue(QStringLiteral("code"), QStringLiteral("007"));
        QVERIFY(TJSONDataSerialize::SaveToFile(doc, file));
        TDataObject back;
        QVERIFY(TJSONDataSerialize::LoadFromFile(back, file));
        QCOMPARE(back.Json(), doc.Json());
        QVERIFY(TJSONDataSerialize::LoadFromFile(back, dir.filePath(QStringLiteral("none.json"))));
    }

    void conditionText_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QStringLiteral("{}") << QString();
        QTest::newRow("groups") << QStringLiteral("{\"values\":[{\"a\":1},{\"operation\":\"OR \",\"values\":[{\"b\":2},{\"c\":\"x\"}]}]}")
                                << QStringLiteral("(a = 1) and ((b = 2) or (c = 'x'))");
        QTest::newRow("unknown operation") << QStringLiteral("{\"values\":[{\"a\":1},{\"operation\":\"xor\",\"values\":[{\"b\":2}]}]}")
                                           << QStringLiteral("(a = 1)");
        QTest::newRow("not") << QStringLiteral("{\"values\":[{\"operation\":\"not\",\"values\":[{\"x\":1}]}]}")
                             << QStringLiteral("(not (x = 1))");
        QTest::newRow("sql and empty") << QStringLiteral("{\"values\":[{\"a\":1},{\"sql\":\"\"},{\"operation\":\"or\",\"values\":[{\"sql\":\"\"}]}]}")
                                       << QStringLiteral("(a = 1)");
        QTest::newRow("raw sql") << QStringLiteral("{\"values\":[{\"sql\":\"x in (1, 2)\"}]}") << QStringLiteral("(x in (1, 2))");
        QTest::newRow("parameter skipped") << QStringLiteral("{\"values\":[{\":date\":\"2024-01-01\"},{\"t.f\":\"Мар'яна\"}]}")
                                           << QStringLiteral("(t.f = 'Мар''яна')");
        QTest::newRow("leading zeros kept") << QStringLiteral("{\"values\":[{\"u.KOD_EDRPOU\":\"007\"}]}")
                                            << QStringLiteral("(u.KOD_EDRPOU = '007')");
        QTest::newRow("index without handler") << QStringLiteral("{\"values\":[{\"index\":5}]}") << QStringLiteral("(index = 5)");
    }
    void conditionText()
    {
        QFETCH(QString, json);
        QFETCH(QString, text);
        TDataObject doc;
        doc.SetJson(json);
        TConditions c;
        c.SetConditions(&doc);
        QCOMPARE(c.Text(), text);
        // written back and read again it renders the same
        auto data = c.DataConditions();
        TConditions again;
        again.SetConditions(data.get());
        QCOMPARE(again.Text(), text);
    }

    void conditionBoundValues()
    {
        TConditions c;
        c.Append(QStringLiteral("pd.SEX"), QStringLiteral("жіноча"));
        c.Append(QStringLiteral("pd.PRIN_DATE"), QDate(2020, 2, 1))->SetRelationOperator(QStringLiteral(">="));
        c.Append(QStringLiteral(":default"), 0);
        c.Append(QStringLiteral("sql"), QStringLiteral("pd.x is null"));
        QCOMPARE(c.Text(), QStringLiteral("(pd.SEX = 'жіноча') and (pd.PRIN_DATE >= '01.02.2020') and (pd.x is null)"));
        TSqlParams p;
        QCOMPARE(c.Sql(p), QStringLiteral("(pd.SEX = :VC_P1) and (pd.PRIN_DATE >= :VC_P2) and (pd.x is null)"));
        QCOMPARE(p.Values().value(QStringLiteral("VC_P1")), QVariant(QStringLiteral("жіноча")));
        QCOMPARE(p.Values().value(QStringLiteral("VC_P2")), QVariant(QDate(2020, 2, 1)));
        QVERIFY(c.GetParams(QStringLiteral(":DATE")) == nullptr);
        QVERIFY(c.GetParams(QStringLiteral(":DEFAULT")) != nullptr);
        QVERIFY(c.GetParams(QStringLiteral("pd.SEX")) == nullptr);
        QCOMPARE(c.ParamValues().value(QStringLiteral("DEFAULT")), QVariant(0));
        // one top-level name left out while Ignore names it exactly
        c.SetIgnore(QStringLiteral("pd.SEX"));
        QCOMPARE(c.Text(), QStringLiteral("(pd.PRIN_DATE >= '01.02.2020') and (pd.x is null)"));
        c.SetIgnore(QStringLiteral("PD.SEX"));
        QVERIFY(c.Text().startsWith(QStringLiteral("(pd.SEX")));
        c.SetIgnore(QString());
        // values of a field anywhere in the tree
        TConditions v;
        v.Append(QStringLiteral("a"), 1);
        v.Conditions().Append(TConditionRelation::crOr)->Append(QStringLiteral("A"), 2);
        QCOMPARE(v.AllValues(QStringLiteral("a")), QStringLiteral("1,2"));
        auto* f = v.Append(QStringLiteral("a.b.c"), 1);
        QCOMPARE(f->TableName(), QStringLiteral("a"));
        QCOMPARE(f->FieldName(), QStringLiteral("b.c"));
    }

    void configurationReads()
    {
        TReportConfiguration empty(QStringLiteral("{\"sqls\": [], \"main\": {\"kind\": \"condition\", \"columns\": []}}"));
        QCOMPARE(empty.Name, QStringLiteral("<report>"));
        QCOMPARE(int(empty.Columns().size()), 0);
        QCOMPARE(empty.MainRow().Kind(), TReportRowKind::rrkCondition);
        QVERIFY(!empty.DbfExport);

        const QString longSql = QStringLiteral("select count(*) from reg_kadr_pd where 1 = 1");
        const QString json = QStringLiteral("{\"name\": \"R\", \"exportdbf\": 1, "
            "\"sqls\": [\"%1\", {\"name\": \"S1\", \"value\": \"select 1 from rdb$database\"}], "
            "\"conditions\": [{\"name\": \"men\", \"value\": \"pd.SEX = 'чоловіча'\"}], "
            "\"visible\": [{\"name\": \"Sex\", \"alias\": \"pd\"}], "
            "\"main\": {\"kind\": \"condition\", \"columns\": [ "
                "{\"field\": \"NAME\", \"caption\": \"Назва\", \"type\": 1}, "
                "{\"field\": \"CNT\", \"caption\": \"Кількість\", \"type\": 3, \"kind\": \"sql\", \"sqlindex\": 0, \"index\": 1}], "
              "\"rows\": [ "
                "{\"kind\": \"condition\", \"columns\": [{\"value\": \"A\"}], \"conditions\": {\"values\": [{\"index\": 0}]}, "
                 "\"rows\": [{\"kind\": \"condition\", \"columns\": [{\"value\": \"A1\"}]}, "
                          "{\"kind\": \"condition\", \"columns\": [{\"value\": \"A2\"}, {\"parent\": 1, \"kind\": \"const\", \"value\": 9}]}]}, "
                "{\"kind\": \"condition\", \"columns\": [{\"index\": 0, \"value\": \"B\"}]}]}}")
                                 .arg(longSql);
        TReportConfiguration conf(json);
        QVERIFY(conf.DbfExport);
        QCOMPARE(conf.Queries()[0].Name, longSql.left(32));
        QCOMPARE(conf.Queries()[1].Name, QStringLiteral("S1"));
        QCOMPARE(conf.Columns()[1].ColumnIndex, 1);
        QCOMPARE(conf.Columns()[0].ColumnIndex, 0);
        QCOMPARE(conf.RowCount(), 4);
        QCOMPARE(conf.GetRow(0)->Name(), QStringLiteral("A"));
        QCOMPARE(conf.GetRow(1)->Name(), QStringLiteral("A1"));
        QCOMPARE(conf.GetRow(2)->Name(), QStringLiteral("A2 9"));
        QCOMPARE(conf.GetRow(3)->Name(), QStringLiteral("B"));
        QVERIFY(!conf.GetRow(4));
        QCOMPARE(conf.RowNumber(&conf.MainRow()), 4);
        // a row inherits the cells it does not define
        QCOMPARE(conf.GetRow(1)->GetColumn(1)->Kind, TReportCellKind::rckQuery);
        QCOMPARE(conf.GetRow(2)->GetColumn(1)->Value, QVariant(qint64(9)));
        // {"index": 0} stands for the configuration's condition 0
        QCOMPARE(conf.GetRow(0)->Conditions().Text(), QStringLiteral("(pd.SEX = 'чоловіча')"));
        QCOMPARE(conf.GetRow(1)->ParentConditions(), QStringLiteral("(pd.SEX = 'чоловіча')"));
        QVERIFY(conf.FindVisibleCondition(QStringLiteral("SEX")));
        // written back and read again: the same configuration
        TReportConfiguration back(conf.Json());
        QCOMPARE(back.Json(), conf.Json());
        QCOMPARE(back.Queries()[0].Name, longSql.left(32));
        QCOMPARE(back.GetRow(2)->GetColumn(1)->Value, QVariant(qint64(9)));
        QCOMPARE(back.GetRow(0)->Conditions().Text(), QStringLiteral("(pd.SEX = 'чоловіча')"));
    }

    void configurationFailures_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("empty") << QString();
        QTest::newRow("not json") << QStringLiteral("{");
        QTest::newRow("no sqls") << QStringLiteral("{\"main\": {\"columns\": []}}");
        QTest::newRow("no main") << QStringLiteral("{\"sqls\": []}");
        QTest::newRow("no columns") << QStringLiteral("{\"sqls\": [], \"main\": {}}");
        QTest::newRow("row not an object") << QStringLiteral("{\"sqls\": [], \"main\": {\"columns\": [], \"rows\": [1]}}");
        QTest::newRow("exportdbf a word") << QStringLiteral("{\"exportdbf\": \"так\", \"sqls\": [], \"main\": {\"columns\": []}}");
    }
    void configurationFailures()
    {
        QFETCH(QString, json);
        TReportConfiguration conf;
        QVERIFY_THROWS_EXCEPTION(TJsonError, conf.SetJson(json));
    }

    void selectionOfTheWindow()
    {
        // a subdivision of one institution: the reg_shtat cascade down to it, and the date
        TConditions one;
        FillSelectionConditions(one, 1, {{3, 1, 2, 7}, 12, QDate(2024, 3, 15)});
        QCOMPARE(one.Text(), QStringLiteral("(reg_shtat.dic_oblast_id = 3) and (reg_shtat.GRUPPA = 1) and "
                                            "(reg_shtat.TERRITORIY = 2) and (reg_shtat.NOM_USTAN = 7) and "
                                            "(reg_shtat.dic_podrazd_id = 12)"));
        QCOMPARE(one.GetParams(QStringLiteral(":date"))->Value(), QVariant(QDate(2024, 3, 15)));
        // a whole group: the parts after the first -1 stay out, and so does the subdivision
        TConditions group;
        FillSelectionConditions(group, 1, {{3, 1, -1, 7}, 12, QDate(2024, 3, 15)});
        QCOMPARE(group.Text(), QStringLiteral("(reg_shtat.dic_oblast_id = 3) and (reg_shtat.GRUPPA = 1)"));
        // report 5 counts the persons of the institution; report 10 also the year's start
        TConditions persons;
        FillSelectionConditions(persons, 5, {{3, 1, 2, 0}, 12, QDate(2024, 3, 15)});
        QCOMPARE(persons.Text(), QStringLiteral("(reg_kadr_pd.dic_oblast_id = 3) and (reg_kadr_pd.GRUPPA = 1) and "
                                                "(reg_kadr_pd.TERRITORIY = 2) and (reg_kadr_pd.NOM_USTAN = 0)"));
        TConditions military;
        FillSelectionConditions(military, 10, {{3, 1, 2, 7}, -1, QDate(2024, 3, 15)});
        QVERIFY(military.Text().startsWith(QStringLiteral("(pd.dic_oblast_id = 3)")));
        QCOMPARE(military.GetParams(QStringLiteral(":YEARDATE"))->Value(), QVariant(QDate(2024, 1, 1)));
        QCOMPARE(military.GetParams(QStringLiteral(":default"))->Value(), QVariant(1));
        // report 10 with a sex, a hiring period and statuses: dates and texts bound
        TReportChoice women{{3, 1, 2, 7}, -1, QDate(2024, 3, 15)};
        women.hiredFrom = QDate(2020, 1, 1);
        women.hiredTo = QDate(2020, 12, 31);
        women.sex = QStringLiteral("жіноча");
        women.statusCondition = QStringLiteral("pd.dic_stan_zapisi_id in (0, 4)");
        FillSelectionConditions(military, 10, women);
        QVERIFY(military.Text().endsWith(QStringLiteral("(pd.PRIN_DATE >= '01.01.2020') and (pd.PRIN_DATE <= '31.12.2020') and "
                                                        "(pd.SEX = 'жіноча') and (pd.dic_stan_zapisi_id in (0, 4))")));
        QCOMPARE(military.GetParams(QStringLiteral(":default"))->Value(), QVariant(0));
        TSqlParams bound;
        QVERIFY(!military.Sql(bound).contains(QStringLiteral("2020")));
        QVERIFY(bound.Values().values().contains(QVariant(QDate(2020, 12, 31))));

        // a second run sets them anew: the subdivision chosen before is gone
        FillSelectionConditions(one, 1, {{3, 1, 2, 8}, -1, QDate(2024, 3, 16)});
        QVERIFY(one.Text().endsWith(QStringLiteral("(reg_shtat.NOM_USTAN = 8)")));
        QCOMPARE(one.Conditions().Count(), 5);

        QCOMPARE(ColumnTitle(QStringLiteral("Кількість на {year}"), QDate(2024, 3, 15)), QStringLiteral("Кількість на 2024р."));
        QCOMPARE(ColumnTitle(QStringLiteral("Кількість на {YEAR}"), QDate()), QStringLiteral("Кількість на "));
    }

    void nonZeroLines()
    {
        TReportTable t;
        t.fields = {{QStringLiteral("NAME"), {}, TFieldKind::Text}, {QStringLiteral("CODE"), {}, TFieldKind::Integer},
                    {QStringLiteral("A"), {}, TFieldKind::Integer}, {QStringLiteral("B"), {}, TFieldKind::Float},
                    {QStringLiteral("rowno"), {}, TFieldKind::Integer}};
        t.rows = {{QStringLiteral("zeros"), 5, 0, 0.0, 1},
                  {QStringLiteral("empty"), 5, QVariant(), QVariant(), 2},
                  {QStringLiteral("one value"), 5, 0, 0.5, 3},
                  {QStringLiteral("another"), QVariant(), 2, QVariant(), 4}};
        const TReportTable shown = NonZeroRows(t);
        QCOMPARE(shown.rows.size(), 2);
        QCOMPARE(shown.rows[0][0].toString(), QStringLiteral("one value"));
        QCOMPARE(shown.rows[1][0].toString(), QStringLiteral("another"));
    }

    void createSql()
    {
        QCOMPARE(TReport::CreateSql(QStringLiteral("select count(*) from reg_shtat"), QStringLiteral("(a = 1)")),
                 QStringLiteral("select count(*) from reg_shtat where (a = 1)"));
        QCOMPARE(TReport::CreateSql(QStringLiteral("select x from t where x = 1"), QStringLiteral("(a = 1)")),
                 QStringLiteral("select x from t where x = 1 and (a = 1)"));
        QCOMPARE(TReport::CreateSql(QStringLiteral("select x from t"), QString()), QStringLiteral("select x from t"));
    }
};

VC_TEST_GUILESS_MAIN(TstReportModel)
#include "tst_reportmodel.moc"
