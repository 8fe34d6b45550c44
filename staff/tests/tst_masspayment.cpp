// Giving one pay kind to many places: the checks of the request in their order (a removal that
// takes no date needs none), adding to staff rows and their workers' posts with skipped places
// counted, the automatic percent of kind 320, closing on both, removing by scope, dismissed posts
// left out, and a failure part-way that leaves nothing written.

#include "core/tests/support/TestMain.h"
#include "core/db/DbError.h"
#include "core/rules/Money.h"
#include "core/rules/PayServices.h"
#include "core/settings/Settings.h"
#include "core/tests/support/RulesFixture.h"
#include "staff/payments/MassPayment.h"
#include "staff/tests/StaffTestSupport.h"

#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::staff;

namespace {
const QList<TStaffKey> kRows{{kTestHospital, 20}, {kTestHospital, 21}};
} // namespace

class TstMassPayment : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RulesFixture> m_f;

    int count(const char* table, const QString& where)
    {
        return m_f->value(QStringLiteral("select count(*) from %1 where ").arg(QLatin1String(table)) + where).toInt();
    }
    static TMassPaymentRequest request(TMassAction action)
    {
        TMassPaymentRequest r;
        r.Action = action;
        r.Kind = 120;
        r.Percent = 10;
        r.Date = QDate(2026, 6, 1);
        return r;
    }

private slots:
    void initTestCase()
    {
        m_f = FixtureOnTestDate();
        UseSettings({{TIniSetting::vlRoundBonusesMethod, 2},
                     {TIniSetting::vlRoundSalaryMethod, 2},
                     {TIniSetting::vlVacanciesCalculatingMethod, 1},
                     {TIniSetting::vlSeniorityBonus10, 20}});
        payServices().experience = [](const TWorkerKey&, int, const QDate&) {
            return std::optional<TExperience>(TExperience{12, 0, 0});
        };
        m_f->exec({"insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, 10, "
                   "'Лікарня')",
                   "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_med_prac_id, "
                   "k4_prof, k_sklad, is_percent_chief_salar1, oklad_shtat, oklad_shtat_2, oklad_shtat_1, oklad_shtat_v, "
                   "stavka, nazva) values (3, 1, 2, 10, 20, 2, 2103, '-', 1, 5000, 5000, 5000, 5000, 2, 'Сестра медична')",
                   "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_med_prac_id, "
                   "k4_prof, k_sklad, is_percent_chief_salar1, oklad_shtat, oklad_shtat_2, oklad_shtat_1, oklad_shtat_v, "
                   "stavka, nazva) values (3, 1, 2, 10, 21, 2, 2103, '-', 1, 6000, 6000, 6000, 6000, 1, 'Сестра старша')"});
        // two workers on row 20 (one dismissed), one on row 21
        for (int w = 1; w <= 3; ++w) {
            m_f->exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                     "reg_kadr_pd_id, fio) values (3, 1, 2, 10, %1, 'Працівник %1')")
                          .arg(w));
            m_f->exec(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                     "reg_kadr_pd_id, reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, "
                                     "org_nom_ustan, reg_shtat_id, dic_tip_sumis_id, stan_zapisi, stavka, "
                                     "priyiom_date_on) values (3, 1, 2, 10, %1, 1, 3, 1, 2, 10, %2, 0, '%3', 1, "
                                     "'2020-01-01')")
                          .arg(w)
                          .arg(w == 3 ? 21 : 20)
                          .arg(w == 2 ? QStringLiteral("2") : QStringLiteral("1")));
        }
    }
    void cleanupTestCase()
    {
        payServices().experience = nullptr;
        m_f.reset();
    }
    void init() { m_f->exec({"delete from reg_kadr_opl", "delete from reg_shtat_opl"}); }

    void checks_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("staffRows");
        QTest::addColumn<bool>("workerPosts");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("percent");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("scope");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QDate>("orderDate");
        QTest::addColumn<QString>("field");
        const QDate d(2026, 6, 1);
        QTest::newRow("no place") << 0 << false << false << 120 << 10.0 << d << 0 << QString() << QDate()
                                  << QStringLiteral("place");
        QTest::newRow("no kind") << 0 << true << false << 0 << 10.0 << d << 0 << QString() << QDate()
                                 << QStringLiteral("kind");
        QTest::newRow("no percent") << 0 << true << false << 120 << 0.0 << d << 0 << QString() << QDate()
                                    << QStringLiteral("percent");
        QTest::newRow("100 passes") << 0 << true << false << 120 << 100.0 << d << 0 << QString() << QDate() << QString();
        QTest::newRow("100.5 refused") << 0 << true << false << 120 << 100.5 << d << 0 << QString() << QDate()
                                       << QStringLiteral("percent");
        QTest::newRow("no date to add") << 0 << true << false << 120 << 10.0 << QDate() << 0 << QString() << QDate()
                                        << QStringLiteral("date");
        QTest::newRow("closing needs no percent, needs a date")
            << 1 << true << false << 120 << 0.0 << QDate() << 0 << QString() << QDate() << QStringLiteral("date");
        QTest::newRow("removing open rows takes no date")
            << 2 << true << false << 120 << 0.0 << QDate() << 0 << QString() << QDate() << QString();
        QTest::newRow("removing all rows takes no date")
            << 2 << true << false << 120 << 0.0 << QDate() << 2 << QString() << QDate() << QString();
        QTest::newRow("removing rows in force needs it")
            << 2 << true << false << 120 << 0.0 << QDate() << 1 << QString() << QDate() << QStringLiteral("date");
        QTest::newRow("order number without date") << 0 << true << true << 120 << 10.0 << d << 0
                                                   << QStringLiteral("5-к") << QDate() << QStringLiteral("order");
        QTest::newRow("order date without number") << 0 << true << true << 120 << 10.0 << d << 0 << QStringLiteral("  ")
                                                   << d << QStringLiteral("order");
        QTest::newRow("order not used on staff rows only")
            << 0 << true << false << 120 << 10.0 << d << 0 << QStringLiteral("5-к") << QDate() << QString();
        QTest::newRow("both order parts empty") << 0 << true << true << 120 << 10.0 << d << 0 << QString() << QDate()
                                                << QString();
    }
    void checks()
    {
        QFETCH(int, action);
        QFETCH(bool, staffRows);
        QFETCH(bool, workerPosts);
        QFETCH(int, kind);
        QFETCH(double, percent);
        QFETCH(QDate, date);
        QFETCH(int, scope);
        QFETCH(QString, order);
        QFETCH(QDate, orderDate);
        QFETCH(QString, field);
        TMassPaymentRequest r = request(TMassAction(action));
        r.StaffRows = staffRows;
        r.WorkerPosts = workerPosts;
        r.Kind = kind;
        r.Percent = percent;
        r.Date = date;
        r.Scope = TRemoveScope(scope);
        r.OrderNumber = order;
        r.OrderDate = orderDate;
        QCOMPARE(CheckMassPayment(r, false).Field, field);
    }

    // Neither target ticked: the message names what was to be done, word for word as the
    // window has always said it.
    void noPlaceMessages_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("text");
        QTest::newRow("add") << int(TMassAction::Add) << QStringLiteral("На вибрано місце для додавання записів про оплату.");
        QTest::newRow("close") << int(TMassAction::Close)
                               << QStringLiteral("На вибрано місце для закривання записів про оплату.");
        QTest::newRow("remove") << int(TMassAction::Remove)
                                << QStringLiteral("На вибрано місце для закривання записів про оплату.");
    }
    void noPlaceMessages()
    {
        QFETCH(int, action);
        QFETCH(QString, text);
        TMassPaymentRequest r = request(TMassAction(action));
        r.StaffRows = false;
        r.WorkerPosts = false;
        const TMassCheck c = CheckMassPayment(r, false);
        QCOMPARE(c.Field, QStringLiteral("place"));
        QCOMPARE(c.Message, text);
    }

    void addToRowsAndTheirPosts()
    {
        // row 21 already holds the kind
        m_f->exec({"insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                   "reg_shtat_opl_id, dic_opl_id, procent, summa, opl_from, salary_list) values (3, 1, 2, 10, 21, 1, 120, "
                   "5, 300, '2025-01-01', 1)"});
        TMassPaymentRequest r = request(TMassAction::Add);
        r.WorkerPosts = true;
        r.OrderNumber = QStringLiteral("15-к");
        r.OrderDate = QDate(2026, 5, 29);
        const TMassResult result = ApplyToStaffRows(r, kRows);
        QCOMPARE(result.Written, 3); // row 20 and the posts of workers 1 and 3
        QCOMPARE(result.Skipped, 1);
        QCOMPARE(count("reg_shtat_opl", QStringLiteral("reg_shtat_id = 20 and dic_opl_id = 120 and summa = 500")), 1);
        QCOMPARE(count("reg_shtat_opl", QStringLiteral("reg_shtat_id = 21 and dic_opl_id = 120")), 1);
        QCOMPARE(count("reg_kadr_opl", QStringLiteral("dic_opl_id = 120 and nakaz_nom = '15-к'")), 2);
        QCOMPARE(count("reg_kadr_opl", QStringLiteral("reg_kadr_pd_id = 1 and summa = 500")), 1);
        QCOMPARE(count("reg_kadr_opl", QStringLiteral("reg_kadr_pd_id = 3 and summa = 600")), 1);
        QCOMPARE(count("reg_kadr_opl", QStringLiteral("reg_kadr_pd_id = 2")), 0); // dismissed
    }

    void automaticPercentOfSeniority()
    {
        TMassPaymentRequest r = request(TMassAction::Add);
        r.Kind = 320;
        r.Percent = 7;
        const TMassResult result =
            ApplyToWorkers(r, {{kTestHospital, 1}, {kTestHospital, 2}, {kTestHospital, 3}});
        QCOMPARE(result.Written, 2);
        // 12 years: the setting's 20 %, not the typed 7 %
        QCOMPARE(count("reg_kadr_opl", QStringLiteral("dic_opl_id = 320 and procent = 20")), 2);
    }

    void closeAndRemove()
    {
        ApplyToStaffRows([] {
            TMassPaymentRequest r = request(TMassAction::Add);
            r.WorkerPosts = true;
            return r;
        }(), kRows);
        // a row of worker 1 already ended stays as it is
        m_f->exec({"insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                   "reg_kadr_opl_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, org_reg_kadr_pd_id, "
                   "reg_kadr_rabota_id, dic_opl_id, procent, summa, opl_from, opl_to) values (3, 1, 2, 10, 1, 9, 3, 1, "
                   "2, 10, 1, 1, 120, 5, 250, '2020-01-01', '2024-01-01')"});
        TMassPaymentRequest close = request(TMassAction::Close);
        close.WorkerPosts = true;
        close.Date = QDate(2026, 7, 1);
        TMassResult result = ApplyToStaffRows(close, kRows);
        QCOMPARE(result.Changed, 4);
        QCOMPARE(count("reg_shtat_opl", QStringLiteral("opl_to = '2026-07-01'")), 2);
        QCOMPARE(count("reg_kadr_opl", QStringLiteral("opl_to = '2026-07-01'")), 2);
        // removing rows without an end date finds none now
        TMassPaymentRequest remove = request(TMassAction::Remove);
        remove.WorkerPosts = true;
        remove.Date = QDate();
        QCOMPARE(ApplyToStaffRows(remove, kRows).Changed, 0);
        remove.Scope = TRemoveScope::All;
        QCOMPARE(ApplyToStaffRows(remove, kRows).Changed, 5);
        QCOMPARE(count("reg_kadr_opl", QStringLiteral("1 = 1")) + count("reg_shtat_opl", QStringLiteral("1 = 1")), 0);
    }

    void failurePartWayLeavesNothing()
    {
        m_f->exec({"create exception e_mass_test 'provoked'",
                   "create trigger tst_mass_fail for reg_kadr_opl before insert as begin "
                   "if (new.reg_kadr_pd_id = 3) then exception e_mass_test; end"});
        TMassPaymentRequest r = request(TMassAction::Add);
        r.WorkerPosts = true;
        QVERIFY_THROWS_EXCEPTION(db::DbError, ApplyToStaffRows(r, kRows));
        m_f->exec({"drop trigger tst_mass_fail", "drop exception e_mass_test"});
        QCOMPARE(count("reg_kadr_opl", QStringLiteral("1 = 1")) + count("reg_shtat_opl", QStringLiteral("1 = 1")), 0);
    }
};

VC_TEST_GUILESS_MAIN(TstMassPayment)
#include "tst_masspayment.moc"
