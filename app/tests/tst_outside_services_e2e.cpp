// The outside services from the main menu on the demo database, each against a stand-in server on
// this computer (HTTPS with a certificate made for the run): "Штатний розпис до НСЗУ" computed for
// a demo institution, its figures equal to SELECTs written here.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/ui/GridRoutines.h"
#include "webservices/NhsuStaff.h"
#include "webservices/tests/WebTestServer.h"
#include "webservices/ui/NhsuStaffReportForm.h"

#include <QComboBox>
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
    TInstitutionKey m_inst;

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }
    QVariantMap key(QVariantMap p = {}) const
    {
        p.insert({{QStringLiteral("r"), m_inst.Region},
                  {QStringLiteral("g"), m_inst.Group},
                  {QStringLiteral("t"), m_inst.Territory},
                  {QStringLiteral("u"), m_inst.Institution}});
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
        m_home = std::make_unique<apptest::TDemoHome>();
        m_program = std::make_unique<apptest::TTestProgram>(*m_home);
        QVERIFY2(m_program->Start(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        m_server = std::make_unique<webservices::test::WebTestServer>();
        QVERIFY(m_server->ok());
        const QList<QVariantList> inst = apptest::Rows(
            database(), QStringLiteral("select first 1 w.org_dic_oblast_id, w.org_gruppa, w.org_territoriy, w.org_nom_ustan "
                                       "from reg_kadr_rabota w where w.stan_zapisi = '1' and w.reg_shtat_id is not null "
                                       "group by 1, 2, 3, 4 order by count(*) desc"));
        QCOMPARE(inst.size(), 1);
        m_inst = {inst[0][0].toInt(), inst[0][1].toInt(), inst[0][2].toInt(), inst[0][3].toInt()};
    }
    void cleanupTestCase()
    {
        webservices::ResetNhsuConfig();
        webservices::TStaffPositionsService::Reset();
        m_program.reset();
    }

    // The report from the menu: one row per position of the vocabulary, in its order by name; the
    // figures equal the SELECTs; a position without a dictionary row keeps zeros; a row of another
    // report naming a position's identifier is not taken; "Сформувати" runs again in the window.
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
        bool opened = false;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("acEHealthPosts"), [&](QWidget* w) {
                     auto* form = qobject_cast<webservices::TNhsuStaffReportForm*>(w);
                     QVERIFY(form);
                     opened = true;
                     form->SetInstitution(m_inst);
                     auto* run = apptest::Find<QPushButton>(w, QStringLiteral("bbOk"));
                     for (int pass = 0; pass < 2; ++pass) {
                         m_program->ClearMessages();
                         QTest::mouseClick(run, Qt::LeftButton);
                         QCOMPARE(m_program->Errors(), QStringList());
                         QVERIFY(m_program->Messages().value(0).text.startsWith(QStringLiteral("Зверніть увагу")));
                         auto* grid = apptest::Find<QTableWidget>(w, QStringLiteral("RxDBGrid2"));
                         QCOMPARE(grid->rowCount(), int(std::size(expected)));
                         double doctors = 0;
                         for (int i = 0; i < grid->rowCount(); ++i) {
                             const auto& e = expected[i];
                             QCOMPARE(grid->item(i, 0)->text(), e.name);
                             QCOMPARE(form->Rows()[i].nom_str, e.nomStr);
                             const QPair<double, double> f = e.kind.isEmpty() ? QPair<double, double>{0, 0} : expectedFigures(e.kind);
                             QVERIFY2(std::abs(grid->item(i, 1)->data(CellValueRole).toDouble() - f.first) < 1e-6, qPrintable(e.name));
                             QVERIFY2(std::abs(grid->item(i, 2)->data(CellValueRole).toDouble() - f.second) < 1e-6, qPrintable(e.name));
                             if (e.nomStr == QLatin1String("1"))
                                 doctors = f.first;
                         }
                         QVERIFY(doctors > 0); // the demo institution has doctors on its staff
                     }
                     // one subdivision: the figures of its staff rows only
                     auto* sub = apptest::Find<QComboBox>(w, QStringLiteral("cbPodrazd"));
                     QVERIFY(sub->count() > 1);
                     sub->setCurrentIndex(1);
                     QTest::mouseClick(run, Qt::LeftButton);
                     const QPair<double, double> f = expectedFigures(QStringLiteral("s.dic_med_prac_id = 1"), sub->currentData().toInt());
                     QCOMPARE(form->Rows()[2].fcount, f.first);
                     QCOMPARE(form->Rows()[2].ecount, f.second);
                 }),
                 qPrintable(m_program->LastFailure()));
        QVERIFY(opened);
        apptest::Exec(database(), QStringLiteral("delete from dic_zvit where dic_zvit_id = 9941"));
    }
};

VC_TEST_MAIN(TstOutsideServicesE2E)
#include "tst_outside_services_e2e.moc"
