// The outside services from the main menu on the demo database, each against a stand-in server on
// this computer (HTTPS with a certificate made for the run): "Штатний розпис до НСЗУ" in the report
// settings window for a demo institution, its figures equal to SELECTs written here, and for a
// subdivision planted with known figures chosen with a financing source, printed into its template
// and read back; "Експорт працівників у MASTER"
// through its steps: the comparison lists exactly the differences planted in MASTER, the packages
// carry the database's workers in the documented layout, a changed worker is held back while
// "Оновлювати дані про працівників" is off, the ids stored so that a second export duplicates
// nothing, and the passports MASTER lacks sent after their new issuer; the CPD certificates of a
// demo worker looked up and listed for import through the card's hook, the register's form of the
// name kept for the next search, which then starts by itself.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/ui/GridRoutines.h"
#include "core/files/IniFile.h"
#include "core/objects/Institution.h"
#include "core/settings/Settings.h"
#include "office/engine/OfficeService.h"
#include "office/tests/OfficeFixture.h"
#include "reports/ui/ReportSettingsForm.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/tests/WindowFit.h"
#include "personnel/cardtabs/CertificateRegister.h"
#include "webservices/Certificates.h"
#include "webservices/Master.h"
#include "webservices/tests/CpdTestServer.h"
#include "webservices/NhsuStaff.h"
#include "webservices/tests/MasterTestServer.h"
#include "webservices/ui/CertificateImportForm.h"
#include "webservices/ui/MasterImportForm.h"
#include "webservices/tests/WebTestServer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <cmath>

using namespace vc;

class TstOutsideServicesE2E : public QObject {
    Q_OBJECT
    std::unique_ptr<apptest::TDemoHome> m_home;
    std::unique_ptr<apptest::TTestProgram> m_program;
    std::unique_ptr<webservices::test::WebTestServer> m_server;
    std::unique_ptr<webservices::test::MasterTestServer> m_master;
    TInstitutionKey m_inst;

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }
    QVariantMap key(QVariantMap p = {}) const
    {
        p.insert(apptest::InstitutionKeyParams(m_inst));
        return p;
    }

    // Headcount and full-time equivalent of the institution's staff rows whose staff kind
    // satisfies `kind`, counted here over the active posts: each staff row's workers counted
    // once each, no more than its rates; the rates of its posts summed.
    QPair<double, double> expectedFigures(const QString& kind, const std::optional<int>& subdivision = {})
    {
        QVariantMap p = key();
        QString sub;
        if (subdivision) {
            sub = QStringLiteral(" and s.dic_podrazd_id = :sub");
            p.insert(QStringLiteral("sub"), *subdivision);
        }
        const QList<QVariantList> rows = apptest::Rows(
            database(),
            QStringLiteral("select s.stavka, (select count(distinct w.reg_kadr_pd_id) from reg_kadr_rabota w where w.stan_zapisi = '1' "
                           "and w.org_dic_oblast_id = s.dic_oblast_id and w.org_gruppa = s.gruppa and w.org_territoriy = s.territoriy "
                           "and w.org_nom_ustan = s.nom_ustan and w.reg_shtat_id = s.reg_shtat_id), "
                           "(select sum(w.stavka) from reg_kadr_rabota w where w.stan_zapisi = '1' "
                           "and w.org_dic_oblast_id = s.dic_oblast_id and w.org_gruppa = s.gruppa and w.org_territoriy = s.territoriy "
                           "and w.org_nom_ustan = s.nom_ustan and w.reg_shtat_id = s.reg_shtat_id) "
                           "from reg_shtat s where s.dic_oblast_id = :r and s.gruppa = :g and s.territoriy = :t and s.nom_ustan = :u "
                           "and exists (select 1 from dic_podrazd d where d.dic_oblast_id = s.dic_oblast_id and d.gruppa = s.gruppa "
                           "and d.territoriy = s.territoriy and d.nom_ustan = s.nom_ustan and d.dic_podrazd_id = s.dic_podrazd_id) and ") +
                kind + sub,
            p);
        double head = 0, rates = 0;
        for (const QVariantList& r : rows) {
            const double stavka = r[0].toString().toDouble();
            head += std::min<double>(r[1].toDouble(), stavka);
            rates += r[2].isValid() ? r[2].toString().toDouble() : 0.0;
        }
        return {head, rates};
    }

private slots:
    void initTestCase()
    {
        qputenv("VC_OFFICE_STORE_ONLY", "1");
        m_home = std::make_unique<apptest::TDemoHome>();
        // the MASTER command is shown by the installation's switch
        IniFile(m_home->path() + QStringLiteral("/KeyReg.ini")).writeString(QStringLiteral("TPrgTuning"), QStringLiteral("MasterExport"),
                                                                            QStringLiteral("1"));
        m_program = std::make_unique<apptest::TTestProgram>(*m_home);
        QVERIFY2(m_program->Start(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        m_server = std::make_unique<webservices::test::WebTestServer>();
        QVERIFY(m_server->ok());
        QVERIFY(apptest::InstitutionOf(database(), QStringLiteral("select first 1 w.org_dic_oblast_id, w.org_gruppa, w.org_territoriy, w.org_nom_ustan "
                                       "from reg_kadr_rabota w where w.stan_zapisi = '1' and w.reg_shtat_id is not null "
                                       "group by 1, 2, 3, 4 order by count(*) desc"), m_inst));
    }
    void cleanupTestCase()
    {
        webservices::ResetNhsuConfig();
        webservices::ResetMasterConfig();
        webservices::ResetCpdConfig();
        webservices::TStaffPositionsService::Reset();
        output::OfficeService::instance().shutdown();
        m_program.reset();
    }

    // The report from the menu through the report settings window: one row per position of the
    // vocabulary, in its order by name; a position without a dictionary row keeps zeros; a row of
    // another report naming a position's identifier is not taken. A subdivision planted here with
    // staff rows of known figures, chosen with a financing source: the result, its explanation
    // and the printed sheet hold the figures counted by hand; the whole institution's figures
    // equal the SELECTs.
    void nhsuStaffReport()
    {
        webservices::SetNhsuConfig({m_server->root(), QStringLiteral("k"), 3000, m_server->certFile()});
        webservices::TStaffPositionsService::Reset();
        m_server->handler = [](const webservices::test::WebTestRequest& r) -> webservices::test::WebTestAnswer {
            if (r.method == "GET" && r.path == QLatin1String("/api/staff/vocabulary"))
                return {200, QStringLiteral("{\"data\":{\"1\":\"Лікар\",\"2\":\"Фахівець з базовою або неповною вищою медичною освітою\","
                                            "\"3\":\"Молодший медичний персонал\",\"4\":\"Фармацевт\",\"5\":\"Інший персонал\","
                                            "\"99\":\"Водій санітарного автомобіля\"}}")
                                 .toUtf8()};
            return {404, "{}"};
        };
        // a row of another report whose statement names position 1 and whose name is the
        // position's: left alone by the report of the national health service
        apptest::Exec(database(), QStringLiteral("insert into dic_zvit (dic_zvit_id, kod_str, nom_str, nazva, prim) values (9941, 1, 77, "
                                                 "'Лікар', 'select ''1'' as PID, 1 as DIC_OBLAST_ID from rdb$database')"));

        // the planted subdivision: doctors' rows of 1.5 rates held by three workers of 0.5, of 2
        // rates held by one worker on two posts of 1.0, of 1 rate whose only post is discarded,
        // of 1 rate financed otherwise; a junior staff row of 0.5 rates held by one worker on 0.75
        const QList<QVariantList> people = apptest::Rows(
            database(), QStringLiteral("select first 5 reg_kadr_pd_id from reg_kadr_pd where dic_oblast_id = :r and gruppa = :g "
                                       "and territoriy = :t and nom_ustan = :u order by reg_kadr_pd_id"),
            key());
        QCOMPARE(people.size(), 5);
        const int sub = apptest::Scalar(database(), QStringLiteral("select coalesce(max(dic_podrazd_id), 0) + 1 from dic_podrazd where "
                                                                   "dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u"),
                                        key())
                            .toInt();
        const QString subName = QStringLiteral("Відділення звіту до НСЗУ");
        apptest::Exec(database(), QStringLiteral("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, "
                                                 "nazva) values (:r, :g, :t, :u, :sub, :n)"),
                      key({{QStringLiteral("sub"), sub}, {QStringLiteral("n"), subName}}));
        const int firstStaff = apptest::Scalar(database(), QStringLiteral("select coalesce(max(reg_shtat_id), 0) + 1 from reg_shtat where "
                                                                          "dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u"),
                                               key())
                                   .toInt();
        const struct {
            int kind;
            double rates;
            const char* financing;
        } staffRows[] = {{1, 1.5, "бюджет"}, {1, 2, "бюджет"}, {1, 1, "бюджет"}, {1, 1, "госпрозрахунок"}, {3, 0.5, "бюджет"}};
        for (int i = 0; i < int(std::size(staffRows)); ++i)
            apptest::Exec(database(), QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                                                     "dic_podrazd_id, dic_med_prac_id, stavka, shtat_bud_hoz) values (:r, :g, :t, :u, :id, "
                                                     ":sub, :kind, :rates, :fin)"),
                          key({{QStringLiteral("id"), firstStaff + i}, {QStringLiteral("sub"), sub},
                               {QStringLiteral("kind"), staffRows[i].kind}, {QStringLiteral("rates"), staffRows[i].rates},
                               {QStringLiteral("fin"), QString::fromUtf8(staffRows[i].financing)}}));
        const struct {
            int person, staffRow;
            double rate;
            const char* state;
        } posts[] = {{0, 0, 0.5, "1"}, {1, 0, 0.5, "1"}, {2, 0, 0.5, "1"}, {3, 1, 1.0, "1"}, {3, 1, 1.0, "1"},
                     {4, 2, 1.0, "2"}, {0, 3, 1.0, "1"}, {1, 4, 0.75, "1"}};
        for (int i = 0; i < int(std::size(posts)); ++i)
            apptest::Exec(database(), QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                                     "reg_kadr_pd_id, reg_kadr_rabota_id, stavka, stan_zapisi, org_dic_oblast_id, org_gruppa, "
                                                     "org_territoriy, org_nom_ustan, reg_shtat_id) values (:r, :g, :t, :u, :w, :id, :rate, "
                                                     ":state, :r, :g, :t, :u, :staff)"),
                          key({{QStringLiteral("w"), people[posts[i].person][0]}, {QStringLiteral("id"), 990001 + i},
                               {QStringLiteral("rate"), posts[i].rate}, {QStringLiteral("state"), QString::fromLatin1(posts[i].state)},
                               {QStringLiteral("staff"), firstStaff + posts[i].staffRow}}));

        const struct {
            QString name;
            QString kind;
            QString nomStr;
        } expected[] = {
            {QStringLiteral("Водій санітарного автомобіля"), QString(), QString()},
            {QStringLiteral("Інший персонал"), QStringLiteral("(s.dic_med_prac_id = 6 or s.dic_med_prac_id is null)"), QStringLiteral("5")},
            {QStringLiteral("Лікар"), QStringLiteral("s.dic_med_prac_id = 1"), QStringLiteral("1")},
            {QStringLiteral("Молодший медичний персонал"), QStringLiteral("s.dic_med_prac_id = 3"), QStringLiteral("3")},
            {QStringLiteral("Фармацевт"), QStringLiteral("s.dic_med_prac_id in (4, 5)"), QStringLiteral("4")},
            {QStringLiteral("Фахівець з базовою або неповною вищою медичною освітою"), QStringLiteral("s.dic_med_prac_id = 2"),
             QStringLiteral("2")},
        };
        // the planted subdivision's figures by financing source, counted by hand: doctors 1.5 + 1
        // persons on 1.5 + 2 rates of the budget, 1 on 1 otherwise; junior staff 0.5 (capped by
        // the rates) on 0.75
        const struct {
            const char* financing;
            double doctors, doctorRates, juniors, juniorRates;
        } planted[] = {{"бюджет", 2.5, 3.5, 0.5, 0.75}, {"госпрозрахунок", 1, 1, 0, 0}, {"", 3.5, 4.5, 0.5, 0.75}};
        // the printout's heading: the counted institution's full name and EDRPOU code
        const QList<QVariantList> own = apptest::Rows(database(), QStringLiteral("select povna_nazva, kod_edrpou from reg_ustan where "
                                                                                 "dic_oblast_id = :r and gruppa = :g and territoriy = :t "
                                                                                 "and nom_ustan = :u"),
                                                      key());
        QCOMPARE(own.size(), 1);
        const QString fullName = own[0][0].toString().trimmed(), edrpou = own[0][1].toString().trimmed();
        QVERIFY(!fullName.isEmpty() && !edrpou.isEmpty());
        TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, 0); // Excel's format
        bool opened = false;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("acEHealthPosts"), [&](QWidget* w) {
                     auto* tuning = qobject_cast<reports::TZvitTuning*>(w);
                     QVERIFY2(tuning, w->metaObject()->className());
                     opened = true;
                     QVERIFY(QTest::qWaitForWindowExposed(w));
                     const QStringList faults = test::WindowFitFaults(w);
                     QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
                     QCOMPARE(w->windowTitle(), QStringLiteral("Штатний розпис до НСЗУ"));
                     // the conditions offered: the institutions, the subdivisions, the financing
                     for (const char* shown : {"DBEdit4", "DBEdit7", "DBEdit2", "sbPodrazd", "RxDBCB_Shtat"})
                         QVERIFY2(apptest::Find<QWidget>(w, QString::fromLatin1(shown))->isVisible(), shown);
                     for (const char* hidden : {"DateEdit1", "dbeTip_Ustan", "dbeTip_Zakladu", "lcbSubdivisionType", "dbePost", "DBEdit3",
                                                "RxDBLookupCombo9", "cbConsiderInterns"})
                         QVERIFY2(!apptest::Find<QWidget>(w, QString::fromLatin1(hidden))->isVisible(), hidden);
                     tuning->SetInstitutionLevel(m_inst);
                     tuning->MarkAll(false);
                     auto* financing = apptest::Find<QComboBox>(w, QStringLiteral("RxDBCB_Shtat"));
                     auto* run = apptest::Find<QPushButton>(w, QStringLiteral("bOk"));
                     auto* grid = apptest::Find<QTableWidget>(w, QStringLiteral("RxDBGrid2"));
                     // the whole institution, any financing: twice, the same
                     for (int pass = 0; pass < 2; ++pass) {
                         m_program->ClearMessages();
                         QTest::mouseClick(run, Qt::LeftButton);
                         QCOMPARE(m_program->Errors(), QStringList());
                         QVERIFY(m_program->Messages().value(0).text.startsWith(QStringLiteral("Зверніть увагу")));
                         const reports::TReportTable& t = tuning->Result();
                         QCOMPARE(t.rows.size(), qsizetype(std::size(expected)));
                         QCOMPARE(grid->rowCount(), int(std::size(expected)));
                         QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Посада"));
                         double doctors = 0;
                         for (int i = 0; i < int(t.rows.size()); ++i) {
                             const auto& e = expected[i];
                             QCOMPARE(grid->item(i, 0)->text(), e.name);
                             QCOMPARE(t.Value(i, QStringLiteral("nom_str")).toString(), e.nomStr);
                             const QPair<double, double> f = e.kind.isEmpty() ? QPair<double, double>{0, 0} : expectedFigures(e.kind);
                             QVERIFY2(std::abs(t.Value(i, QStringLiteral("fcount")).toDouble() - f.first) < 1e-6, qPrintable(e.name));
                             QVERIFY2(std::abs(t.Value(i, QStringLiteral("ecount")).toDouble() - f.second) < 1e-6, qPrintable(e.name));
                             if (e.nomStr == QLatin1String("1"))
                                 doctors = f.first;
                         }
                         QVERIFY(doctors > 0); // the demo institution has doctors on its staff
                     }
                     // the planted subdivision picked from the list
                     apptest::Find<QCheckBox>(w, QStringLiteral("isSubdivisionGrid"))->setChecked(true);
                     QTableWidget* subdivisions = tuning->SubdivisionList();
                     int at = -1;
                     for (int r = 0; r < subdivisions->rowCount(); ++r)
                         if (subdivisions->item(r, 2)->text() == subName)
                             at = r;
                     QVERIFY(at >= 0);
                     tuning->ToggleSubdivision(at);
                     QCOMPARE(apptest::Find<QLineEdit>(w, QStringLiteral("DBEdit2"))->text(), subName);
                     for (const auto& p : planted) {
                         const QString fin = QString::fromUtf8(p.financing);
                         financing->setCurrentIndex(financing->findText(fin));
                         QCOMPARE(financing->currentText(), fin);
                         m_program->ClearMessages();
                         QTest::mouseClick(run, Qt::LeftButton);
                         QCOMPARE(m_program->Errors(), QStringList());
                         const reports::TReportTable& t = tuning->Result();
                         QCOMPARE(t.rows.size(), qsizetype(std::size(expected)));
                         for (int i = 0; i < int(t.rows.size()); ++i) {
                             const double head = i == 2 ? p.doctors : i == 3 ? p.juniors : 0;
                             const double rates = i == 2 ? p.doctorRates : i == 3 ? p.juniorRates : 0;
                             QVERIFY2(std::abs(t.Value(i, QStringLiteral("fcount")).toDouble() - head) < 1e-6, qPrintable(fin));
                             QVERIFY2(std::abs(t.Value(i, QStringLiteral("ecount")).toDouble() - rates) < 1e-6, qPrintable(fin));
                         }
                         if (fin != QStringLiteral("бюджет"))
                             continue;
                         // "Роз'яснення звіту" of the doctors: the three budget rows (one with its
                         // only post discarded) and the five active posts behind them; the
                         // position without a dictionary row: a note
                         auto* explain = apptest::Find<QCheckBox>(w, QStringLiteral("CheckBox1"));
                         QVERIFY(explain->isVisible());
                         grid->setCurrentCell(2, 0);
                         explain->setChecked(true);
                         const reports::TExplainResult& x = tuning->Explained();
                         QCOMPARE(x.posts.rows.size(), 3);
                         double rowsHead = 0, rowsRates = 0, rowsStavka = 0;
                         for (int i = 0; i < 3; ++i) {
                             rowsStavka += x.posts.Value(i, QStringLiteral("STAVKA")).toDouble();
                             rowsHead += x.posts.Value(i, QStringLiteral("fcount")).toDouble();
                             rowsRates += x.posts.Value(i, QStringLiteral("ecount")).toDouble();
                             QCOMPARE(x.posts.Value(i, QStringLiteral("NAZVA")).toString().trimmed(), subName);
                             QCOMPARE(x.posts.Value(i, QStringLiteral("BUD_HOZ")).toString().trimmed(), fin);
                         }
                         QVERIFY(std::abs(rowsStavka - 4.5) < 1e-6 && std::abs(rowsHead - 2.5) < 1e-6 && std::abs(rowsRates - 3.5) < 1e-6);
                         QCOMPARE(x.persons.rows.size(), 5);
                         QCOMPARE(apptest::Find<QTableWidget>(w, QStringLiteral("RxDBGrid4"))->rowCount(), 5);
                         grid->setCurrentCell(0, 0);
                         QVERIFY(!tuning->Explained().note.isEmpty());
                         QVERIFY(tuning->Explained().posts.rows.isEmpty() && tuning->Explained().persons.rows.isEmpty());
                         explain->setChecked(false);
                         // "Друк звіту": the sheet of "staff.xlt" with the heading and the figures
                         const QString last = output::lastStoredDocument();
                         QTest::mouseClick(apptest::Find<QPushButton>(w, QStringLiteral("BitBtn15")), Qt::LeftButton);
                         QCOMPARE(m_program->Errors(), QStringList());
                         const QString stored = output::lastStoredDocument();
                         QVERIFY(stored != last);
                         const test::StoredSheet s = test::readXlsx(stored);
                         QCOMPARE(s.text(1, 2), fullName);
                         QCOMPARE(s.text(0, 2), edrpou);
                         const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
                         QCOMPARE(s.text(1, 3), QStringLiteral("Фактична чисельність станом на %1 року").arg(today));
                         QCOMPARE(s.text(2, 3), QStringLiteral("Чисельність в еквіваленті повної зайнятості станом на %1 року").arg(today));
                         for (int i = 0; i < int(std::size(expected)); ++i) {
                             const int row = 4 + i;
                             QCOMPARE(s.text(0, row), expected[i].name);
                             const double head = i == 2 ? p.doctors : i == 3 ? p.juniors : 0;
                             const double rates = i == 2 ? p.doctorRates : i == 3 ? p.juniorRates : 0;
                             QVERIFY2(s.at(1, row).isNumber && std::abs(s.at(1, row).number - head) < 1e-6, qPrintable(expected[i].name));
                             QVERIFY2(s.at(2, row).isNumber && std::abs(s.at(2, row).number - rates) < 1e-6, qPrintable(expected[i].name));
                         }
                         QVERIFY(s.text(0, 4 + int(std::size(expected))).isEmpty());
                     }
                     // the whole region counted: its one institution heads the sheet; with a
                     // second institution there, none does, and no code is written; that second
                     // one present but only the demo institution marked, the demo institution does
                     financing->setCurrentIndex(financing->findText(QString()));
                     QVariantMap neighbour{{QStringLiteral("r"), m_inst.Region}, {QStringLiteral("g"), m_inst.Group},
                                           {QStringLiteral("t"), m_inst.Territory}};
                     neighbour.insert(QStringLiteral("n"), apptest::Scalar(database(), QStringLiteral("select max(nom_ustan) + 1 from reg_ustan "
                                                                                                      "where dic_oblast_id = :r and gruppa = :g "
                                                                                                      "and territoriy = :t"),
                                                                           neighbour));
                     for (const int step : {0, 1, 2}) {
                         if (step == 1)
                             apptest::Exec(database(), QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                                                      "nazva, povna_nazva, kod_edrpou) values (:r, :g, :t, :n, "
                                                                      "'Сусідня', 'Сусідня лікарня', '38450999')"),
                                           neighbour);
                         tuning->SetInstitutionLevel({m_inst.Region, -1, -1, -1});
                         tuning->MarkAll(false);
                         if (step == 2) {
                             apptest::Find<QCheckBox>(w, QStringLiteral("isUstanGrid"))->setChecked(true);
                             QCOMPARE(tuning->ListedInstitutions().size(), 2);
                             tuning->ToggleInstitution(int(tuning->ListedInstitutions().indexOf(m_inst)));
                             QCOMPARE(tuning->Marked(), QList<TInstitutionKey>{m_inst});
                         }
                         m_program->ClearMessages();
                         QTest::mouseClick(run, Qt::LeftButton);
                         QCOMPARE(m_program->Errors(), QStringList());
                         QCOMPARE(grid->rowCount(), int(std::size(expected)));
                         const QString before = output::lastStoredDocument();
                         QTest::mouseClick(apptest::Find<QPushButton>(w, QStringLiteral("BitBtn15")), Qt::LeftButton);
                         QCOMPARE(m_program->Errors(), QStringList());
                         QVERIFY(output::lastStoredDocument() != before);
                         const test::StoredSheet wide = test::readXlsx(output::lastStoredDocument());
                         QCOMPARE(wide.text(1, 2), step == 1 ? QString() : fullName);
                         QCOMPARE(wide.text(0, 2), step == 1 ? QString() : edrpou);
                         QCOMPARE(wide.text(0, 4), expected[0].name);
                     }
                     apptest::Exec(database(), QStringLiteral("delete from reg_ustan where dic_oblast_id = :r and gruppa = :g and "
                                                              "territoriy = :t and nom_ustan = :n"),
                                   neighbour);
                 }),
                 qPrintable(m_program->LastFailure()));
        QVERIFY(opened);
        apptest::Exec(database(), QStringLiteral("delete from reg_kadr_rabota where reg_kadr_rabota_id between 990001 and 990099 and "
                                                 "dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u"), key());
        apptest::Exec(database(), QStringLiteral("delete from reg_shtat where dic_oblast_id = :r and gruppa = :g and territoriy = :t "
                                                 "and nom_ustan = :u and reg_shtat_id >= :id"), key({{QStringLiteral("id"), firstStaff}}));
        apptest::Exec(database(), QStringLiteral("delete from dic_podrazd where dic_oblast_id = :r and gruppa = :g and territoriy = :t "
                                                 "and nom_ustan = :u and dic_podrazd_id = :sub"), key({{QStringLiteral("sub"), sub}}));
        apptest::Exec(database(), QStringLiteral("delete from dic_zvit where dic_zvit_id = 9941"));
    }

    // The MASTER exchange of the demo institution through the wizard's steps, twice.
    void masterExchange()
    {
        m_master = std::make_unique<webservices::test::MasterTestServer>();
        QVERIFY(m_master->http.ok());
        webservices::SetMasterConfig({3000, m_master->http.certFile()});
        m_master->objects = QJsonArray{QJsonObject{{"ObjectName", "Бухгалтерія лікарні"}, {"ObjectCode", "00001"}},
                                       QJsonObject{{"ObjectName", "Аптека"}, {"ObjectCode", "00002"}}};
        const QList<QVariantList> workers = apptest::Rows(
            database(),
            QStringLiteral("select reg_kadr_pd_id, ident_kod, sex, narodg_date, prizvische, imya, pobatkovi, tab_nom, narodg_misce, "
                           "prin_date, adres, propiska, tel_mob, email from reg_kadr_pd where dic_oblast_id = :r and gruppa = :g and "
                           "territoriy = :t and nom_ustan = :u and dic_stan_zapisi_id <> 9 order by reg_kadr_pd_id"),
            key());
        QVERIFY(workers.size() >= 4);
        const auto iso = [](const QVariant& d) {
            return webservices::TMasterImport::DateToIso(d.toDate());
        };
        // the card of a worker as MASTER would hold it
        const auto card = [&](const QVariantList& w, const QString& id) {
            return QJsonObject{{"Id", id}, {"ObjectCode", "00001"}, {"OldCode", w[7].toString()}, {"LastName", w[4].toString()},
                               {"FirstName", w[5].toString()}, {"MiddleName", w[6].toString()},
                               {"Gender", w[2].toString() == QStringLiteral("чоловіча") ? "1" : "2"}, {"BirthDate", iso(w[3])},
                               {"BirthPlace", w[8].toString()}, {"OrganizationWorkStartDate", iso(w[9])}, {"Address", w[10].toString()},
                               {"RegistrationAddress", w[11].toString()}, {"MobilePhone", w[12].toString()}, {"Email", w[13].toString()},
                               {"TaxNumber", w[1].toString()}, {"PersonalCardNumber", "K-" + id}, {"EmployeeId", "EMP-" + id}};
        };
        int same = -1, changed = -1;
        for (int i = 0; i < workers.size() && (same < 0 || changed < 0); ++i) {
            const QVariantList& w = workers[i];
            if (w[1].toString().isEmpty() || !w[3].isValid() || w[2].toString().isEmpty())
                continue;
            (same < 0 ? same : changed) = i;
        }
        QVERIFY(same >= 0 && changed >= 0);
        QJsonObject changedCard = card(workers[changed], QStringLiteral("CARD-CHANGED"));
        changedCard.insert("Address", QStringLiteral("вул. Стара, 1"));
        changedCard.insert("Email", QStringLiteral("old@example.org"));
        QJsonObject stranger = card(workers[same], QStringLiteral("CARD-STRANGER"));
        stranger.insert("LastName", QStringLiteral("Невідомий"));
        stranger.insert("TaxNumber", QStringLiteral("9999999999"));
        QJsonObject otherObject = card(workers[same], QStringLiteral("CARD-OTHER"));
        otherObject.insert("ObjectCode", "00002");
        m_master->cards = {card(workers[same], QStringLiteral("CARD-SAME")), changedCard, stranger, otherObject};
        const QString changedId = QString::number(workers[changed][0].toInt());

        const auto stateOf = [](webservices::TMasterImport& e, const QString& lastName, const QString& taxNumber) {
            for (const webservices::TMasterRow& r : e.ExportDataset())
                if (r.PRIZVISCHE == lastName && r.IDENT_KOD == taxNumber)
                    return r.RECSTATE;
            return -1;
        };
        const auto sentIds = [&] {
            QStringList ids;
            for (const QJsonArray& p : m_master->kdkPackages)
                for (const QJsonValue& v : p)
                    ids << v.toObject().value("Id").toString();
            return ids;
        };
        const int passportsInDb = apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_pd where dic_oblast_id = :r and "
                                                                            "gruppa = :g and territoriy = :t and nom_ustan = :u and "
                                                                            "dic_stan_zapisi_id <> 9 and (coalesce(pasport_ser, '') <> '' "
                                                                            "or coalesce(pasport_nom, '') <> '')"),
                                                  key()).toInt();

        bool opened = false;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("acExportMaster"), [&](QWidget* w) {
                     auto* form = qobject_cast<webservices::TMasterImportForm*>(w);
                     QVERIFY(form);
                     opened = true;
                     auto* next = apptest::Find<QPushButton>(w, QStringLiteral("btNext"));
                     auto* prev = apptest::Find<QPushButton>(w, QStringLiteral("btPrev"));
                     QVERIFY(!next->isEnabled());
                     apptest::Find<QLineEdit>(w, QStringLiteral("ServerPathEdit"))->setText(m_master->root());
                     apptest::Find<QLineEdit>(w, QStringLiteral("UserNameEdit"))->setText(m_master->user);
                     apptest::Find<QLineEdit>(w, QStringLiteral("PasswordEdit"))->setText(QStringLiteral("wrong"));
                     QVERIFY(next->isEnabled());
                     m_program->ClearMessages();
                     QTest::mouseClick(next, Qt::LeftButton);
                     QCOMPARE(form->State(), webservices::TMasterImportState::slsSelect);
                     QVERIFY(m_program->Errors().value(0).startsWith(QStringLiteral("Не вдалося з'єднатись з сервером.")));
                     apptest::Find<QLineEdit>(w, QStringLiteral("PasswordEdit"))->setText(m_master->password);
                     QTest::mouseClick(next, Qt::LeftButton);
                     QCOMPARE(form->State(), webservices::TMasterImportState::slsSettings);
                     auto* objects = apptest::Find<QComboBox>(w, QStringLiteral("ComboBox1"));
                     QCOMPARE(objects->count(), 2);
                     QCOMPARE(objects->currentData().toString(), QStringLiteral("00001"));
                     form->SetInstitution(m_inst);
                     // first with updating off: the changed worker held back
                     apptest::Find<QCheckBox>(w, QStringLiteral("CheckBox1"))->setChecked(false);
                     QTest::mouseClick(next, Qt::LeftButton);
                     QCOMPARE(form->State(), webservices::TMasterImportState::slsData);
                     webservices::TMasterImport& e = form->Engine();
                     QCOMPARE(e.ExportDataset().size(), workers.size() + 1);
                     int counts[4] = {0, 0, 0, 0};
                     for (const webservices::TMasterRow& r : e.ExportDataset())
                         ++counts[r.RECSTATE];
                     QCOMPARE(counts[webservices::msNew], int(workers.size()) - 2);
                     QCOMPARE(counts[webservices::msChanged], 0);
                     QCOMPARE(counts[webservices::msNotInDatabase], 1);
                     QCOMPARE(counts[webservices::msUnchanged], 2);
                     QCOMPARE(stateOf(e, QStringLiteral("Невідомий"), QStringLiteral("9999999999")), int(webservices::msNotInDatabase));
                     QCOMPARE(apptest::Find<QTableWidget>(w, QStringLiteral("ContentGrid"))->rowCount(), int(workers.size()) + 1);
                     QTest::mouseClick(next, Qt::LeftButton);
                     QCOMPARE(form->State(), webservices::TMasterImportState::slsFinish);
                     QCOMPARE(m_program->Errors().size(), 1);
                     QStringList ids = sentIds();
                     QCOMPARE(ids.size(), int(workers.size()) - 1);
                     QVERIFY(!ids.contains(QStringLiteral("CARD-CHANGED")));
                     QVERIFY(ids.contains(QStringLiteral("CARD-SAME")));
                     QVERIFY(!ids.contains(QStringLiteral("CARD-STRANGER")));
                     QCOMPARE(m_master->cards[1].value("Address").toString(), QStringLiteral("вул. Стара, 1"));
                     // the ids of the new cards are the workers' now
                     QCOMPARE(apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_pd where dic_oblast_id = :r and "
                                                                         "gruppa = :g and territoriy = :t and nom_ustan = :u and "
                                                                         "dic_stan_zapisi_id <> 9 and masterid is not null"),
                                              key())
                                  .toInt(),
                              int(workers.size()) - 1);
                     // the package's objects carry the database's values
                     const QJsonObject sentSame = m_master->kdkPackages[0].at(0).toObject();
                     QCOMPARE(sentSame.size(), 36);
                     // passports of the workers who have them, each issuer sent once
                     int documents = 0;
                     for (const QJsonArray& p : m_master->kdkdPackages)
                         documents += int(p.size());
                     QVERIFY(passportsInDb > 0);
                     QVERIFY2(documents >= passportsInDb - 2 && documents <= passportsInDb, qPrintable(QString::number(documents)));
                     QVERIFY(!m_master->opdPackages.isEmpty());
                     QCOMPARE(apptest::Find<QTableWidget>(w, QStringLiteral("ResultGrid"))->rowCount(), int(workers.size()));

                     // back to the settings, updating on: the changed worker is updated, the rest
                     // resent under their ids (MASTER gains no card)
                     const int cardsBefore = int(m_master->cards.size());
                     const int documentsBefore = documents;
                     m_master->kdkPackages.clear();
                     QTest::mouseClick(prev, Qt::LeftButton);
                     QCOMPARE(form->State(), webservices::TMasterImportState::slsData);
                     QTest::mouseClick(prev, Qt::LeftButton);
                     QCOMPARE(form->State(), webservices::TMasterImportState::slsSettings);
                     apptest::Find<QCheckBox>(w, QStringLiteral("CheckBox1"))->setChecked(true);
                     QTest::mouseClick(next, Qt::LeftButton);
                     QCOMPARE(form->State(), webservices::TMasterImportState::slsData);
                     int changedRows = 0;
                     for (const webservices::TMasterRow& r : e.ExportDataset())
                         if (r.RECSTATE == webservices::msChanged) {
                             ++changedRows;
                             QCOMPARE(r.MASTERID, QStringLiteral("CARD-CHANGED"));
                             QCOMPARE(r.CHANGES, QStringLiteral("Адреса: вул. Стара, 1. Email: old@example.org. "));
                         } else if (r.RECSTATE == webservices::msNew) {
                             QFAIL("a worker sent before is new again");
                         }
                     QCOMPARE(changedRows, 1);
                     QTest::mouseClick(next, Qt::LeftButton);
                     QCOMPARE(form->State(), webservices::TMasterImportState::slsFinish);
                     ids = sentIds();
                     QCOMPARE(ids.size(), int(workers.size()));
                     QCOMPARE(int(m_master->cards.size()), cardsBefore);
                     QCOMPARE(m_master->cards[1].value("Address").toString(), workers[changed][10].toString());
                     int documentsAfter = 0;
                     for (const QJsonArray& p : m_master->kdkdPackages)
                         documentsAfter += int(p.size());
                     QCOMPARE(documentsAfter, documentsBefore);
                     Q_UNUSED(changedId);
                 }),
                 qPrintable(m_program->LastFailure()));
        QVERIFY(opened);
    }

    // The import window of the personnel card's certificates: found by the name, the worker's
    // known certificate marked, the register's form of the name stored after "Імпортувати" and
    // searched with at once the next time.
    void cpdCertificateImport()
    {
        webservices::test::CpdTestServer cpd;
        QVERIFY(cpd.http.ok());
        webservices::SetCpdConfig({cpd.http.root(), cpd.http.root(), cpd.http.root(), 3000, cpd.http.certFile()});
        const QList<QVariantList> w = apptest::Rows(
            database(), QStringLiteral("select first 1 reg_kadr_pd_id, prizvische, imya, pobatkovi, fio from reg_kadr_pd where "
                                       "dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u and "
                                       "coalesce(pobatkovi, '') <> '' order by reg_kadr_pd_id"),
            key());
        QCOMPARE(w.size(), 1);
        cardtabs::TCertificateWorker worker;
        worker.key = {m_inst, w[0][0].toInt()};
        worker.lastName = w[0][1].toString();
        worker.firstName = w[0][2].toString();
        worker.middleName = w[0][3].toString();
        worker.fio = w[0][4].toString();
        // the register writes the name in capitals
        const QString last = worker.lastName.toUpper(), first = worker.firstName.toUpper(), middle = worker.middleName.toUpper();
        cpd.certificates = {{QStringLiteral("Серцево-легенева реанімація"), QStringLiteral("10"), worker.lastName, worker.firstName,
                             worker.middleName, QStringLiteral("AAAA-BBBB-1111111-000001"), QDate(2023, 4, 5)},
                            {QStringLiteral("Курс Б"), QStringLiteral("5"), last, first, middle, QStringLiteral("AAAA-BBBB-1111111-000002"),
                             QDate(2024, 1, 9)}};
        worker.knownNumbers = {QStringLiteral("AAAA-BBBB-1111111-000001")};
        // the card's speciality, the last by name of the medical ones: the list offered stands on it
        const QList<QVariantList> cardSpec = apptest::Rows(
            database(), QStringLiteral("select first 1 dic_spec_id, nazva from dic_spec where dic_med_prac_id is not null order by nazva desc"));
        QCOMPARE(cardSpec.size(), 1);
        worker.speciality = cardSpec[0][0];
        const QVariantMap workerKey = key({{QStringLiteral("w"), worker.key.Worker}});
        apptest::Exec(database(), QStringLiteral("delete from reg_kadr_kval_mapping where dic_oblast_id = :r and gruppa = :g and "
                                                 "territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w"),
                      workerKey);
        const auto& window = cardtabs::certificateRegister().importWindow;
        QVERIFY(window);
        std::optional<QList<cardtabs::TImportedCertificate>> result;
        QVERIFY(apptest::WithNextWindow([&] { result = window(worker, &m_program->MainForm()); }, [&](QWidget* dlg) {
            QCOMPARE(dlg->objectName(), QStringLiteral("TFormImport_Kadr_KvalEd"));
            auto* form = qobject_cast<webservices::TFormImport_Kadr_KvalEd*>(dlg);
            QVERIFY(form);
            const auto& specs = form->Specialities();
            QVERIFY(specs.size() >= 1);
            QCOMPARE(specs.value(form->CurrentSpeciality()).first.toInt(), cardSpec[0][0].toInt());
            auto* grid = apptest::Find<QTableWidget>(dlg, QStringLiteral("DBGrid1"));
            QCOMPARE(grid->rowCount(), 0);
            // the name as the card has it finds the first; the register's capitals the second
            QTest::mouseClick(apptest::Find<QPushButton>(dlg, QStringLiteral("bImport")), Qt::LeftButton);
            QCOMPARE(grid->rowCount(), 1);
            QCOMPARE(grid->item(0, 1)->checkState(), Qt::Checked);
            apptest::Find<QLineEdit>(dlg, QStringLiteral("JvEdit_IMP_KADR_KVAL_FIO"))->setText(last + ' ' + first + ' ' + middle);
            QTest::mouseClick(apptest::Find<QPushButton>(dlg, QStringLiteral("bImport")), Qt::LeftButton);
            QCOMPARE(grid->rowCount(), 2);
            QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("1"));
            QCOMPARE(grid->item(1, 1)->checkState(), Qt::Unchecked);
            QCOMPARE(grid->item(1, 6)->text(), QStringLiteral("09.01.2024"));
            QTest::mouseClick(apptest::Find<QPushButton>(dlg, QStringLiteral("bOk")), Qt::LeftButton);
        }));
        QVERIFY(result);
        QCOMPARE(result->size(), 2);
        QVERIFY(result->at(0).existing);
        QVERIFY(!result->at(1).existing);
        QCOMPARE(result->at(1).certificate.number, QStringLiteral("AAAA-BBBB-1111111-000002"));
        QCOMPARE(result->at(1).certificate.pointsBpr, QStringLiteral("5"));
        QCOMPARE(result->at(1).specialityId.toInt(), cardSpec[0][0].toInt());
        QCOMPARE(result->at(1).specialityName, cardSpec[0][1].toString());
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select fio from reg_kadr_kval_mapping where dic_oblast_id = :r and gruppa = :g "
                                                            "and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w"),
                                 workerKey)
                     .toString(),
                 last + ' ' + first + ' ' + middle);
        // the next showing starts with the register's form and searches at once; Cancel gives nothing
        result.reset();
        const int requestsBefore = int(cpd.http.requests.size());
        QVERIFY(apptest::WithNextWindow([&] { result = window(worker, &m_program->MainForm()); }, [&](QWidget* dlg) {
            // the register's form of the name, and a search of it sent by itself
            QCOMPARE(apptest::Find<QLineEdit>(dlg, QStringLiteral("JvEdit_IMP_KADR_KVAL_FIO"))->text(), last + ' ' + first + ' ' + middle);
            QTRY_COMPARE(cpd.http.requests.size(), requestsBefore + 1);
            QCOMPARE(webservices::test::CpdTestServer::conditionValues(QJsonDocument::fromJson(cpd.http.requests.last().body).object(),
                                                                       QStringLiteral("user_full_name")),
                     QStringList{webservices::test::CpdTestServer::literal(last + ' ' + first + ' ' + middle)});
            QTest::mouseClick(apptest::Find<QPushButton>(dlg, QStringLiteral("bCancel")), Qt::LeftButton);
        }));
        QVERIFY(!result);
    }
};

VC_TEST_RUNNER(TstOutsideServicesE2E, test::RunOnLaptopScreen)
#include "tst_outside_services_e2e.moc"
