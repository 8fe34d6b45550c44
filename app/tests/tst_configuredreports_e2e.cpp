// A configured report from the main menu ("Таблиця 1000. Штат працівників та кадри", report 1):
// a small configuration stored by the test as REPORTS rows (condition rows with a child, a raw
// "sql" condition, cells with their own queries, a drill-down list) runs for a demo institution
// and its figures equal counts computed here from reg_shtat; the drill-down of a figure lists
// exactly the staff rows counted; the print is read back with its title. A configuration whose
// cell query is an UPDATE is refused with one error naming the report and the row, and changes
// nothing.

#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/data/VellData.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "office/engine/OfficeService.h"
#include "office/tests/OfficeFixture.h"
#include "reports/engine/JsonData.h"
#include "reports/ui/ReportForm.h"
#include "shell/tests/WindowFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace vc;

namespace {

// Rows (numbered as the engine numbers them): 0 "Лікарі", 1 "з них на повну ставку" (below 0),
// 2 "Середній медичний персонал", 3 "Інші"; the main row "Усього" is 4.
const char* const kTable1000 = R"({"code": "1000", "name": "Штат працівників та кадри",
 "sqls": ["select count(*) from reg_shtat where reg_shtat.stavka > 0",
          "select reg_shtat.reg_shtat_id, reg_shtat.stavka from reg_shtat where reg_shtat.stavka > 0 order by reg_shtat.reg_shtat_id"],
 "main": {"kind": "condition", "columns": [
    {"index": 0, "field": "NAME", "caption": "Назва", "type": 1, "width": 240, "value": "Усього"},
    {"index": 1, "field": "POSTS", "caption": "Посад на {YEAR}", "type": 3, "kind": "sql", "sqlindex": 0, "detail": 1},
    {"index": 2, "field": "RATES", "caption": "Ставок", "type": 6, "kind": "sql",
     "sql": "select sum(reg_shtat.stavka) from reg_shtat"}],
  "rows": [
    {"kind": "condition", "columns": [{"value": "Лікарі"}], "conditions": {"values": [{"reg_shtat.dic_med_prac_id": 1}]},
     "rows": [{"kind": "condition", "columns": [{"value": "з них на повну ставку"}],
               "conditions": {"values": [{"sql": "reg_shtat.stavka >= 1"}]}}]},
    {"kind": "condition", "columns": [{"value": "Середній медичний персонал"}], "conditions": {"values": [{"reg_shtat.dic_med_prac_id": 2}]}},
    {"kind": "condition", "columns": [{"value": "Інші"}], "conditions": {"values": [{"reg_shtat.dic_med_prac_id": 6}]}}]}})";

} // namespace

class TstConfiguredReportsE2E : public QObject {
    Q_OBJECT
    std::unique_ptr<apptest::TDemoHome> m_home;
    std::unique_ptr<apptest::TTestProgram> m_program;
    TInstitutionKey m_inst;

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }
    QVariantMap key(QVariantMap params = {}) const
    {
        params.insert({{QStringLiteral("r"), m_inst.Region},
                       {QStringLiteral("g"), m_inst.Group},
                       {QStringLiteral("t"), m_inst.Territory},
                       {QStringLiteral("u"), m_inst.Institution}});
        return params;
    }
    // The staff rows of the institution with rates, of a med staff type (0: all), by the form's
    // definition.
    QVariant count(int medType, bool fullRateOnly = false)
    {
        return apptest::Scalar(database(),
                               QStringLiteral("select count(*) from reg_shtat s where s.dic_oblast_id = :r and s.gruppa = :g "
                                              "and s.territoriy = :t and s.nom_ustan = :u and s.stavka > 0 "
                                              "and (:m = 0 or s.dic_med_prac_id = :m) and (:f = 0 or s.stavka >= 1)"),
                               key({{QStringLiteral("m"), medType}, {QStringLiteral("f"), fullRateOnly ? 1 : 0}}));
    }
    double rates(int medType)
    {
        const QVariant v = apptest::Scalar(database(),
                                           QStringLiteral("select sum(s.stavka) from reg_shtat s where s.dic_oblast_id = :r "
                                                          "and s.gruppa = :g and s.territoriy = :t and s.nom_ustan = :u "
                                                          "and (:m = 0 or s.dic_med_prac_id = :m)"),
                                           key({{QStringLiteral("m"), medType}}));
        return v.userType() == qMetaTypeId<db::Decimal>() ? v.value<db::Decimal>().toDouble() : v.toDouble();
    }
    void store(int id, const QString& title, const QString& json)
    {
        apptest::Exec(database(), QStringLiteral("delete from REPORTS where REPORTID = :id"), {{QStringLiteral("id"), id}});
        const QString ins = QStringLiteral("insert into REPORTS (REPORTID, RECORDTYPE, PART, CONFIGURATION) values (:id, :t, :p, :c)");
        apptest::Exec(database(), ins, {{QStringLiteral("id"), id}, {QStringLiteral("t"), 0}, {QStringLiteral("p"), 0}, {QStringLiteral("c"), title}});
        apptest::Exec(database(), ins, {{QStringLiteral("id"), id}, {QStringLiteral("t"), 1}, {QStringLiteral("p"), 0}, {QStringLiteral("c"), json}});
        // the menu offers the reports the database holds, as the next log-on finds them
        m_program->MainForm().RefreshCommands();
    }
    static QVariant expectedCount(const QVariant& v) { return v.toInt() == 0 ? QVariant() : QVariant(qlonglong(v.toInt())); }

private slots:
    void initTestCase()
    {
        qputenv("VC_OFFICE_STORE_ONLY", "1");
        m_home = std::make_unique<apptest::TDemoHome>();
        m_program = std::make_unique<apptest::TTestProgram>(*m_home);
        QVERIFY2(m_program->Start(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        // the institution with the most staff rows
        const QStringList p =
            apptest::Scalar(database(), QStringLiteral("select first 1 dic_oblast_id || '.' || gruppa || '.' || territoriy || '.' || "
                                                       "nom_ustan from reg_shtat group by dic_oblast_id, gruppa, territoriy, "
                                                       "nom_ustan order by count(*) desc"))
                .toString()
                .split(u'.');
        QCOMPARE(p.size(), 4);
        m_inst = {p[0].toInt(), p[1].toInt(), p[2].toInt(), p[3].toInt()};
        TRegisterState::instance().CurrentInstitution = m_inst;
    }
    void cleanupTestCase()
    {
        output::OfficeService::instance().shutdown();
        m_program.reset();
        m_home.reset();
    }

    // The demo's own configuration of report 1 runs: a line per staff category and the total,
    // whose posts equal the institution's.
    void demoReportRuns()
    {
        QList<QVariantList> shown;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("acForm17t1000"), [&](QWidget* w) {
            auto* window = qobject_cast<reports::TReportForm*>(w);
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            const QStringList faults = test::WindowFitFaults(window);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
            QVERIFY(window->Execute());
            shown = window->Shown().rows;
        }), qPrintable(m_program->LastFailure()));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        QCOMPARE(shown.size(), 7);
        QCOMPARE(shown[0][0].toString(), QStringLiteral("Усього"));
        QVERIFY2(qAbs(shown[0][1].toDouble() - rates(0)) < 1e-9, qPrintable(shown[0][1].toString()));
    }

    void runsDrillsDownAndPrints()
    {
        store(1, QStringLiteral("Таблиця 1000. Штат працівників та кадри"), QString::fromUtf8(kTable1000));
        QList<QVariantList> shown;
        QStringList titles;
        int detailRows = -1;
        QString stored;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("acForm17t1000"), [&](QWidget* w) {
            auto* window = qobject_cast<reports::TReportForm*>(w);
            QVERIFY(window);
            QCOMPARE(window->windowTitle(), QStringLiteral("Таблиця 1000. Штат працівників та кадри"));
            QTest::keyClick(window, Qt::Key_F5);
            QCOMPARE(window->Pages()->currentIndex(), 1);
            shown = window->Shown().rows;
            for (int c = 0; c < window->Grid()->columnCount(); ++c)
                titles << window->Grid()->horizontalHeaderItem(c)->text();
            // the staff rows behind "Посад" of "Лікарі"
            QTest::keyClick(window, Qt::Key_D, Qt::ControlModifier);
            QVERIFY(window->PostsGrid()->isVisible());
            window->Grid()->setCurrentCell(1, 1);
            detailRows = window->PostsGrid()->rowCount();
            // printed into a new document: the title with the institution, the figures below
            TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, 1);
            const QString last = output::lastStoredDocument();
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("bPrintReport")), Qt::LeftButton);
            QVERIFY(output::lastStoredDocument() != last);
            stored = output::lastStoredDocument();
        }), qPrintable(m_program->LastFailure()));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));

        QCOMPARE(titles.value(1), QStringLiteral("Посад на %1р.").arg(QDate::currentDate().year()));
        // NAME, POSTS, RATES, rowno: the main row first, then the rows depth first
        QCOMPARE(shown.size(), 5);
        const struct {
            const char* name;
            int medType;
            bool full;
            int rowno;
        } expected[] = {{"Усього", 0, false, 4},
                        {"Лікарі", 1, false, 0},
                        {"з них на повну ставку", 1, true, 1},
                        {"Середній медичний персонал", 2, false, 2},
                        {"Інші", 6, false, 3}};
        for (int i = 0; i < 5; ++i) {
            const QString at = QString::fromUtf8(expected[i].name);
            QCOMPARE(shown[i][0].toString(), at);
            QCOMPARE(shown[i][1], expectedCount(count(expected[i].medType, expected[i].full)));
            if (!expected[i].full)
                QVERIFY2(qAbs(shown[i][2].toDouble() - rates(expected[i].medType)) < 1e-9, qPrintable(at));
            QCOMPARE(shown[i][3].toInt(), expected[i].rowno);
        }
        QVERIFY(count(1).toInt() > 0); // the demo has doctors: the drill-down below lists some
        QCOMPARE(detailRows, count(1).toInt());

        const test::StoredSheet s = test::readOds(stored);
        QVERIFY2(s.text(0, 0).contains(apptest::Scalar(database(), QStringLiteral("select povna_nazva from reg_ustan where dic_oblast_id = :r "
                                                                                  "and gruppa = :g and territoriy = :t and nom_ustan = :u"),
                                                       key())
                                           .toString()
                                           .trimmed()),
                 qPrintable(s.text(0, 0)));
        QCOMPARE(s.text(0, 8), QStringLiteral("Усього"));
        QCOMPARE(s.text(1, 8), QString::number(count(0).toInt()));
        QCOMPARE(s.text(0, 9), QStringLiteral("Лікарі"));
    }

    // "Відомість оперативного обліку військовозобов'язаних" (report 10): the persons of the
    // chosen statuses and sex, the sex bound; the count is the form's, made here from the tables.
    void militaryListBySexAndStatus()
    {
        store(10, QStringLiteral("Відомість оперативного обліку військовозобов'язаних"),
              QStringLiteral(R"({"sqls": [], "main": {"kind": "condition", "columns": [
                {"index": 0, "field": "NAME", "type": 1, "value": "Усього"},
                {"index": 1, "field": "PERSONS", "type": 3, "kind": "sql",
                 "sql": "select count(*) from reg_kadr_pd pd where 1 = 1 and (:default = 1 or pd.sex is not null) and 1 = 1"}]}})"));
        QList<QVariantList> shown;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("acReportDodatok12"), [&](QWidget* w) {
            auto* window = qobject_cast<reports::TReportForm*>(w);
            QVERIFY(window);
            auto* sex = apptest::Find<QComboBox>(window, QStringLiteral("cbSex"));
            QVERIFY(sex);
            sex->setCurrentText(QStringLiteral("жіноча"));
            QVERIFY(window->Execute());
            shown = window->Shown().rows;
        }), qPrintable(m_program->LastFailure()));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        const QVariant expected = apptest::Scalar(
            database(), QStringLiteral("select count(*) from reg_kadr_pd k join dic_stan_zapisi z on z.dic_stan_zapisi_id = "
                                       "k.dic_stan_zapisi_id where k.dic_oblast_id = :r and k.gruppa = :g and k.territoriy = :t "
                                       "and k.nom_ustan = :u and k.sex = 'жіноча' and z.nazva3 in ('основні працівники', "
                                       "'тимч. відсутні працівники', 'працюючі декретниці')"),
            key());
        QVERIFY(expected.toInt() > 0);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0][1], expectedCount(expected));
    }

    void updateInConfigurationIsRefused()
    {
        reports::TDataObject quoted;
        quoted.SetValue(QStringLiteral("s"), QStringLiteral("update reg_shtat set stavka = 99 where reg_shtat.stavka > 0"));
        const QString json = QStringLiteral(R"({"sqls": [%1], "main": {"kind": "condition", "columns": [
            {"index": 0, "field": "NAME", "type": 1, "value": "Усього"}, {"index": 1, "field": "POSTS", "type": 3}],
            "rows": [{"kind": "condition", "columns": [{"value": "Лікарі"}, {"parent": 1, "kind": "sql", "sqlindex": 0}]}]}})")
                                 .arg(quoted.Json().mid(5).chopped(1));
        store(1, QStringLiteral("Таблиця 1000. Штат працівників та кадри"), json);
        const QVariant before = apptest::Scalar(database(), QStringLiteral("select sum(stavka) || '/' || count(*) from reg_shtat"));
        m_program->ClearMessages();
        bool executed = true;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("acForm17t1000"), [&](QWidget* w) {
            auto* window = qobject_cast<reports::TReportForm*>(w);
            QVERIFY(window);
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("bExecute")), Qt::LeftButton);
            executed = window->Pages()->currentIndex() == 1;
            QVERIFY(window->Shown().rows.isEmpty());
        }), qPrintable(m_program->LastFailure()));
        QVERIFY(!executed);
        const QStringList errors = m_program->Errors();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].contains(QStringLiteral("Таблиця 1000")) && errors[0].contains(QStringLiteral("«Лікарі»")),
                 qPrintable(errors[0]));
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select sum(stavka) || '/' || count(*) from reg_shtat")), before);
    }
};

VC_TEST_MAIN(TstConfiguredReportsE2E)
#include "tst_configuredreports_e2e.moc"
