#include "core/tests/support/TestMain.h"
#include "core/data/SqlText.h"
#include "core/data/TmpQuery.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/WorkFolder.h"
#include "core/tests/support/FileBytes.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/SchemaCopyTest.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vc;

class TstTmpQuery : public test::SchemaCopyTest {
    Q_OBJECT


    QString readLog() { return QString::fromUtf8(test::FileBytes(logFilePath())); }
    void clearLog() { QFile::remove(logFilePath()); }

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        attachSchemaCopy();
        db::Database& d = m_data->pFIBDatabase();
        db::Transaction tr(d);
        // A worker whose speciality is in the second speciality column only.
        d.executeImmediate(
            tr, QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                               "nazva) values (3, 1, 2, 10, 'Лікарня')"));
        d.executeImmediate(
            tr, QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                               "reg_kadr_pd_id, fio, dic_spec_id2) values (3, 1, 2, 10, 1, "
                               "'Коваль Мар''яна Іванівна', 4)"));
        tr.commit();
    }
    void cleanupTestCase() { m_data.reset(); }
    void init() { clearLog(); }

    // ---- one-off reads: "no row" and "error" are told apart

    void openTmpQueryRowOrNone() {
        QVERIFY(OpenTmpQuery(QStringLiteral("select fio from reg_kadr_pd where fio = :fio"),
                             {{"fio", QStringLiteral("Коваль Мар'яна Іванівна")}}));
        QCOMPARE(m_data->TmpQuery().asString("fio"), QStringLiteral("Коваль Мар'яна Іванівна"));
        QVERIFY(!OpenTmpQuery(QStringLiteral("select fio from reg_kadr_pd where fio = :fio"),
                              {{"fio", "Немає"}}));
        QVERIFY(readLog().isEmpty());
        QCOMPARE(TmpQueryValue(QStringLiteral("select count(*) from reg_kadr_pd")),
                 std::optional<QVariant>(QVariant(1)));
        QVERIFY(!TmpQueryValue(QStringLiteral("select fio from reg_kadr_pd where reg_kadr_pd_id = -5"))
                     .has_value());
        const auto null = TmpQueryValue(QStringLiteral("select dic_spec_id from reg_kadr_pd"));
        QVERIFY(null.has_value() && !null->isValid()); // a row with a null value is not "no row"
    }

    void failingReadIsRaisedAndLogged_data() {
        QTest::addColumn<bool>("dataSet");
        QTest::addColumn<QString>("where");
        QTest::newRow("temporary query") << false << "bug in OpenTmpQuery";
        QTest::newRow("temporary data set") << true << "bug in OpenTmpDataSet";
    }
    void failingReadIsRaisedAndLogged() {
        QFETCH(bool, dataSet);
        QFETCH(QString, where);
        const QString sql =
            QStringLiteral("selec fio from reg_kadr_pd where fio = :fio and notes = 'таємне'");
        const QVariantMap params{{"fio", QStringLiteral("Коваль Мар'яна Іванівна")}};
        if (dataSet)
            QVERIFY_THROWS_EXCEPTION(db::DbError, OpenTmpDataSet(sql, params));
        else
            QVERIFY_THROWS_EXCEPTION(db::DbError, OpenTmpQuery(sql, params));
        const QString log = readLog();
        QCOMPARE(log.count(where), 1);
        QVERIFY2(log.contains(QStringLiteral("selec fio from reg_kadr_pd")), qPrintable(log));
        QVERIFY(log.contains(QStringLiteral(":FIO")));    // the parameter's name
        QVERIFY(!log.contains(QStringLiteral("Коваль"))); // never its value
        QVERIFY(!log.contains(QStringLiteral("таємне"))); // nor the literals of the text
        // The scratch components stay usable.
        QVERIFY(OpenTmpQuery(QStringLiteral("select 1 from rdb$database")));
        QVERIFY(OpenTmpDataSet(QStringLiteral("select 1 from rdb$database")));
    }

    void openTmpDataSetRowOrNone() {
        QVERIFY(OpenTmpDataSet(QStringLiteral("select * from reg_kadr_pd where reg_kadr_pd_id = :id"),
                               {{"id", 1}}));
        QCOMPARE(m_data->pFIBDataSetTmp().asString("fio"), QStringLiteral("Коваль Мар'яна Іванівна"));
        QVERIFY(!OpenTmpDataSet(QStringLiteral("select * from reg_kadr_pd where reg_kadr_pd_id = :id"),
                                {{"id", 2}}));
        QVERIFY(m_data->pFIBDataSetTmp().isOpen());
    }

    // ---- statements

    void execSqlCommitted() {
        QVERIFY(ExecSqlCommitted(QStringLiteral("update reg_ustan set nazva = :n where nom_ustan = 10"),
                                 {{"n", QStringLiteral("Кам'янець-Подільська лікарня")}}));
        QCOMPARE(readOne("select nazva from reg_ustan").toString(),
                 QStringLiteral("Кам'янець-Подільська лікарня"));
        QVERIFY(!ExecSqlCommitted(QStringLiteral("update no_such_table set x = 1")));
        QVERIFY(readLog().contains(QStringLiteral("ExecSqlCommitted")));
    }

    void execKeyQuery_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("name");
        QTest::newRow("both keys") << "update reg_ustan set nazva = 'К' || :K2 where nom_ustan = :K1" << true
                                   << "К10";
        QTest::newRow("K2 only") << "update reg_ustan set nazva = 'Л' || :K2 where nom_ustan = 10" << true
                                 << "Л10";
        QTest::newRow("error") << "update reg_ustan set nazva = :K1 where no_column = :K2" << false << "Л10";
    }
    void execKeyQuery() {
        QFETCH(QString, sql);
        QFETCH(bool, result);
        QFETCH(QString, name);
        QCOMPARE(ExecKeyQuery(sql, 10, 10), result);
        QCOMPARE(readOne("select nazva from reg_ustan").toString(), name);
        QVERIFY(!m_data->pFIBTransaction1().isActive() || !result);
    }

    // ---- IsKeyUsedIn

    void isKeyUsedIn_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("master");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("used");
        QTest::newRow("second of two references") << 4 << "dic_spec"
                                                  << "reg_kadr_pd" << true;
        QTest::newRow("unused value") << 5 << "dic_spec"
                                      << "reg_kadr_pd" << false;
        QTest::newRow("lower-case names, region") << 3 << "dic_oblast"
                                                  << "reg_ustan" << true;
        QTest::newRow("tables not linked") << 4 << "dic_spec"
                                           << "reg_ustan" << false;
        QTest::newRow("name with a quote") << 4 << "dic_spec'"
                                           << "reg_kadr_pd" << false;
    }
    void isKeyUsedIn() {
        QFETCH(int, key);
        QFETCH(QString, master);
        QFETCH(QString, detail);
        QFETCH(bool, used);
        QCOMPARE(IsKeyUsedIn(key, master, detail), used);
    }

    // ---- field tests

    void fieldTests_data() {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("set");
        QTest::newRow("nulls") << "dic_spec_id;dic_kateg_id" << QVariant() << true << false;
        QTest::newRow("filled") << "fio;dic_spec_id2" << QVariant() << false << true;
        QTest::newRow("equal to the value counts as empty")
            << "dic_spec_id;dic_spec_id2" << QVariant(4) << true << false;
        QTest::newRow("number given as text")
            << "dic_spec_id2" << QVariant(QStringLiteral("4")) << true << false;
        QTest::newRow("differs from the value") << "dic_spec_id2" << QVariant(0) << false << true;
        QTest::newRow("missing column") << "dic_spec_id;no_such_column" << QVariant() << false << false;
        QTest::newRow("empty list") << "" << QVariant() << false << false;
        QTest::newRow("trailing separator") << "fio;" << QVariant() << false << true;
    }
    void fieldTests() {
        QFETCH(QString, fields);
        QFETCH(QVariant, value);
        QFETCH(bool, empty);
        QFETCH(bool, set);
        QVERIFY(OpenTmpDataSet(QStringLiteral("select * from reg_kadr_pd")));
        QCOMPARE(AreFieldsEmpty(m_data->pFIBDataSetTmp(), fields, value), empty);
        QCOMPARE(AreFieldsSet(m_data->pFIBDataSetTmp(), fields, value), set);
        QVERIFY(OpenTmpQuery(QStringLiteral("select * from reg_kadr_pd")));
        QCOMPARE(AreQueryFieldsSet(m_data->TmpQuery(), fields, value), set);
    }

    void setDataSetSqlLeavesItOpen() {
        db::DataSet& ds = m_data->pFIBDataSetTemp1();
        ds.setSelectSql(QStringLiteral("select 1 a from rdb$database"));
        ds.open();
        SetDataSetSql(ds, QStringLiteral("select 2 a from rdb$database"));
        QVERIFY(ds.isOpen());
        QCOMPARE(ds.asInt("a"), 1);
        ds.reopen();
        QCOMPARE(ds.asInt("a"), 2);
        ds.close();
    }

    // ---- SQL text

    void textRoutines_data() {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("escape one quote") << "EscapeQuotes"
                                          << "'"
                                          << "''";
        QTest::newRow("escape a name") << "EscapeQuotes"
                                       << "Кам'янець"
                                       << "Кам''янець";
        QTest::newRow("unescape") << "UnescapeQuotes"
                                  << "''"
                                  << "'";
        QTest::newRow("unescape three") << "UnescapeQuotes"
                                        << "a'''b"
                                        << "a''b";
        QTest::newRow("literal") << "QuoteSqlLiteral"
                                 << "Мар'яна"
                                 << "'Мар''яна'";
        QTest::newRow("regex leading bracket") << "EscapeRegexChars"
                                               << "(1.2)"
                                               << "\\(1\\.2\\)";
        QTest::newRow("regex plain") << "EscapeRegexChars"
                                     << "abc"
                                     << "abc";
        QTest::newRow("CR LF first") << "LineBreaksToSpaces"
                                     << "\r\nтекст"
                                     << "  текст";
        QTest::newRow("lone breaks") << "LineBreaksToSpaces"
                                     << "a\rb\nc"
                                     << "a b c";
        QTest::newRow("display") << "PriorityToDisplay"
                                 << "001.002.015"
                                 << "1.2.15";
        QTest::newRow("display zero group") << "PriorityToDisplay"
                                            << "001.000.015"
                                            << "1..15";
        QTest::newRow("display 100") << "PriorityToDisplay"
                                     << "100.010"
                                     << "100.10";
        QTest::newRow("display empty") << "PriorityToDisplay"
                                       << ""
                                       << "";
        QTest::newRow("storage") << "PriorityToStorage"
                                 << "1.2.15"
                                 << "001.002.015";
        QTest::newRow("storage long group") << "PriorityToStorage"
                                            << "1234.5"
                                            << "234.005";
        QTest::newRow("storage empty group") << "PriorityToStorage"
                                             << "1..15"
                                             << "001.000.015";
        QTest::newRow("storage empty") << "PriorityToStorage"
                                       << ""
                                       << "";
    }
    void textRoutines() {
        QFETCH(QString, routine);
        QFETCH(QString, input);
        QFETCH(QString, output);
        QString got;
        if (routine == "EscapeQuotes")
            got = EscapeQuotes(input);
        else if (routine == "UnescapeQuotes")
            got = UnescapeQuotes(input);
        else if (routine == "QuoteSqlLiteral")
            got = QuoteSqlLiteral(input);
        else if (routine == "EscapeRegexChars")
            got = EscapeRegexChars(input);
        else if (routine == "LineBreaksToSpaces")
            got = LineBreaksToSpaces(input);
        else if (routine == "PriorityToDisplay")
            got = PriorityToDisplay(input);
        else if (routine == "PriorityToStorage")
            got = PriorityToStorage(input);
        QCOMPARE(got, output);
    }

    void parentPriorityCondition_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("ancestors");
        QTest::newRow("three levels") << "001.002.003" << QStringList{"001.002", "001"};
        QTest::newRow("two levels") << "001.002" << QStringList{"001"};
        QTest::newRow("top level") << "001" << QStringList{};
        QTest::newRow("six characters") << "001.02" << QStringList{};
    }
    void parentPriorityCondition() {
        QFETCH(QString, code);
        QFETCH(QStringList, ancestors);
        const SqlCondition c = GetParentPriorityCondition(code, QStringLiteral("s."));
        QCOMPARE(c.params.size(), ancestors.size());
        if (ancestors.isEmpty()) {
            QVERIFY(c.isEmpty());
            return;
        }
        QStringList values;
        for (int i = 1; i <= ancestors.size(); ++i)
            values << c.params.value(QStringLiteral("parent_prioritet%1").arg(i)).toString();
        QCOMPARE(values, ancestors);
        QVERIFY(c.text.startsWith(QStringLiteral("  and ((s.prioritet=:parent_prioritet1) \r")));
        QVERIFY(c.text.endsWith(QStringLiteral(") \r")));
        // It runs: a subdivision tree with the ancestors present.
        db::Database& d = m_data->pFIBDatabase();
        db::Transaction tr(d);
        db::Query q(d, tr);
        for (const QString& p : QStringList{"001", "001.002", "001.002.003", "002"}) {
            q.setSql(QStringLiteral("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                    "dic_podrazd_id, prioritet) values (3, 1, 2, 10, :id, :p)"));
            q.setParam("id", p.size() * 10 + p.right(1).toInt());
            q.setParam("p", p);
            q.execute();
        }
        q.setSql(QStringLiteral("select count(*) from dic_podrazd s where 0=0 ") + c.text);
        for (auto it = c.params.cbegin(); it != c.params.cend(); ++it)
            q.setParam(it.key(), it.value());
        QCOMPARE(q.scalar().toInt(), ancestors.size());
        tr.rollback();
    }

    void priorityOrCondition_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("condition");
        QTest::newRow("one code, no brackets") << "1.2"
                                               << "p = '001.002'";
        QTest::newRow("two codes") << "1.2, 3"
                                   << "(p = '001.002' or p = '003')";
        QTest::newRow("blanks separate") << "1 2"
                                         << "(p = '001' or p = '002')";
        QTest::newRow("empty") << " , "
                               << "";
        QTest::newRow("quote cannot break out") << "1'"
                                                << "p = '01'''";
    }
    void priorityOrCondition() {
        QFETCH(QString, list);
        QFETCH(QString, condition);
        QCOMPARE(BuildPriorityOrCondition(QStringLiteral("p = %1"), list), condition);
    }
};

VC_TEST_GUILESS_MAIN(TstTmpQuery)
#include "tst_tmpquery.moc"
