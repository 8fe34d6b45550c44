// Writing pay rows of worker posts and staff rows: an add tells a written row from a skipped one,
// starts no earlier than the hire date and keeps the order only when it is not older than the
// hire; closing and removing by scope; the supplements' qualifying rules and amounts (the staff
// row's head-of-subdivision supplement is its percentage of the salary, not the salary); an add
// of its own transaction that fails leaves nothing.

#include "core/tests/support/TestMain.h"
#include "core/db/DbError.h"
#include "core/rules/Money.h"
#include "core/rules/PayServices.h"
#include "core/settings/Settings.h"
#include "core/tests/support/RulesFixture.h"
#include "staff/PaymentRows.h"
#include "staff/SalaryRecalc.h"
#include "staff/payments/PaymentVerification.h"
#include "staff/tests/StaffTestSupport.h"

#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::staff;

namespace {
const TWorkerKey kWorker{kTestHospital, 7};
const TPostKey kPost{kWorker, 1};         // on staff row 20 (nurse), hired 2020-03-01
const TPostKey kDriverPost{kWorker, 2};   // on staff row 30 (driver)
const TPostKey kHeadPost{kWorker, 3};     // on staff row 40 (head of department, code 301)
const QDate kHired(2020, 3, 1);
} // namespace

class TstPaymentRows : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RulesFixture> m_f;
    int m_years = 0; // the length of service the experience service answers

    int count(const QString& where)
    {
        return m_f->value(QStringLiteral("select count(*) from reg_kadr_opl where ") + where).toInt();
    }
    int staffCount(const QString& where)
    {
        return m_f->value(QStringLiteral("select count(*) from reg_shtat_opl where ") + where).toInt();
    }
    QString text(const QString& sql) { return m_f->value(sql).toString(); }

private slots:
    void initTestCase()
    {
        m_f = FixtureOnTestDate();
        UseSettings({{TIniSetting::vlRoundBonusesMethod, 2},
                     {TIniSetting::vlDriverBonusEx3, 10},
                     {TIniSetting::vlDriverBonusEx10, 20},
                     {TIniSetting::vlDriverBonusEx20, 30}});
        payServices().experience = [this](const TWorkerKey&, int, const QDate&) {
            return std::optional<TExperience>(TExperience{m_years, 0, 0});
        };
        m_f->exec({"insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values "
                   "(3, 1, 2, 10, 'Лікарня')",
                   "insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva, "
                   "prioritet) values (3, 1, 2, 10, 1, 'Терапевтичне відділення', '1')",
                   "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                   "dic_med_prac_id, k4_prof, k_sklad, is_percent_chief_salar1, oklad_shtat, oklad_shtat_2, "
                   "oklad_shtat_1, oklad_shtat_v, stavka, nazva) values (3, 1, 2, 10, 20, 1, 2, 2103, '-', 0, 5000, 5000, "
                   "5000, 5000, 2, 'Сестра медична')",
                   "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                   "dic_med_prac_id, k4_prof, k_sklad, is_percent_chief_salar1, oklad_shtat, oklad_shtat_2, "
                   "oklad_shtat_1, oklad_shtat_v, stavka, nazva) values (3, 1, 2, 10, 30, 1, 6, 6017, '-', 0, 8000, 8000, "
                   "8000, 8000, 1, 'Водій')",
                   "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                   "dic_med_prac_id, k4_prof, k_sklad, is_percent_chief_salar1, oklad_shtat, oklad_shtat_2, "
                   "oklad_shtat_1, oklad_shtat_v, stavka, nazva) values (3, 1, 2, 10, 40, 1, 1, 301, 'керівник', 0, "
                   "12345, 12345, 12345, 12345, 1, 'Завідувач відділення')",
                   "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio) values "
                   "(3, 1, 2, 10, 7, 'Мар''яна Кам''янська')",
                   "insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                   "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
                   "dic_tip_sumis_id, stan_zapisi, stavka, priyiom_date_on) values (3, 1, 2, 10, 7, 1, 3, 1, 2, 10, 20, "
                   "0, '1', 1, '2020-03-01')",
                   "insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                   "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
                   "dic_tip_sumis_id, stan_zapisi, stavka, priyiom_date_on) values (3, 1, 2, 10, 7, 2, 3, 1, 2, 10, 30, "
                   "1, '1', 0.5, '2021-01-01')",
                   "insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                   "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
                   "dic_tip_sumis_id, stan_zapisi, stavka, priyiom_date_on) values (3, 1, 2, 10, 7, 3, 3, 1, 2, 10, 40, "
                   "2, '1', 0.5, '2022-01-01')"});
    }
    void cleanupTestCase()
    {
        payServices().experience = nullptr;
        m_f.reset();
    }
    void init() { m_f->exec({"delete from reg_kadr_opl", "delete from reg_shtat_opl", "delete from reg_kadr_obraz"}); }

    void addToPost_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("orderNumber");
        QTest::addColumn<QDate>("orderDate");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QString>("storedOrder");
        QTest::newRow("before hire: starts at hire") << QDate(2019, 1, 1) << QString() << QDate() << kHired << QString();
        QTest::newRow("order older than the hire: left out")
            << QDate(2024, 1, 1) << QStringLiteral("12-к") << QDate(2020, 2, 29) << QDate(2024, 1, 1) << QString();
        QTest::newRow("order kept") << QDate(2024, 1, 1) << QStringLiteral("12-к") << QDate(2024, 1, 2)
                                    << QDate(2024, 1, 1) << QStringLiteral("12-к");
        QTest::newRow("number without date: left out")
            << QDate(2024, 1, 1) << QStringLiteral("12-к") << QDate() << QDate(2024, 1, 1) << QString();
    }
    void addToPost()
    {
        QFETCH(QDate, date);
        QFETCH(QString, orderNumber);
        QFETCH(QDate, orderDate);
        QFETCH(QDate, from);
        QFETCH(QString, storedOrder);
        QCOMPARE(TPaymentRows::SetPayment(nullptr, kPost, 120, date, QDate(), 10, Kopecks(500.5), orderNumber, orderDate),
                 TWriteOutcome::Written);
        QCOMPARE(m_f->value(QStringLiteral("select opl_from from reg_kadr_opl")).toDate(), from);
        QCOMPARE(text(QStringLiteral("select coalesce(nakaz_nom, '') from reg_kadr_opl")), storedOrder);
        QCOMPARE(text(QStringLiteral("select cast(summa as varchar(20)) from reg_kadr_opl")), QStringLiteral("500.50"));
        QCOMPARE(count(QStringLiteral("org_reg_kadr_pd_id = 7 and reg_kadr_rabota_id = 1 and org_nom_ustan = 10")), 1);
    }

    void blockingRows_data()
    {
        QTest::addColumn<QString>("existingEnd");
        QTest::addColumn<bool>("written");
        QTest::newRow("open row blocks") << QStringLiteral("null") << false;
        QTest::newRow("row ending on the date blocks") << QStringLiteral("'2025-01-01'") << false;
        QTest::newRow("row ended the day before does not") << QStringLiteral("'2024-12-31'") << true;
    }
    void blockingRows()
    {
        QFETCH(QString, existingEnd);
        QFETCH(bool, written);
        m_f->exec(QStringLiteral("insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                 "reg_kadr_opl_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, "
                                 "org_reg_kadr_pd_id, reg_kadr_rabota_id, dic_opl_id, procent, summa, opl_from, opl_to) "
                                 "values (3, 1, 2, 10, 7, 5, 3, 1, 2, 10, 7, 1, 120, 10, 500, '2024-01-01', %1)")
                      .arg(existingEnd));
        m_f->exec(QStringLiteral("insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                                 "reg_shtat_opl_id, dic_opl_id, procent, summa, opl_from, opl_to, salary_list) values "
                                 "(3, 1, 2, 10, 20, 1, 120, 10, 500, '2024-01-01', %1, 1)")
                      .arg(existingEnd));
        const QDate date(2025, 1, 1);
        const TWriteOutcome expected = written ? TWriteOutcome::Written : TWriteOutcome::Skipped;
        QCOMPARE(TPaymentRows::SetPayment(nullptr, kPost, 120, date, QDate(), 10, Kopecks(500)), expected);
        QCOMPARE(TPaymentRows::SetStaffPayment(nullptr, {kTestHospital, 20}, 120, date, QDate(), 10, Kopecks(500)),
                 expected);
        QCOMPARE(count(QStringLiteral("dic_opl_id = 120")), written ? 2 : 1);
        QCOMPARE(staffCount(QStringLiteral("dic_opl_id = 120")), written ? 2 : 1);
        if (written) // the next id of the worker and of the staff row
            QCOMPARE(m_f->value(QStringLiteral("select max(reg_shtat_opl_id) from reg_shtat_opl")).toInt(), 2);
    }

    void closeAndRemove_data()
    {
        QTest::addColumn<int>("action"); // -1 close, else the remove scope
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("closedOnDate");
        QTest::newRow("close the open rows") << -1 << 3 << 1;
        QTest::newRow("remove the open rows") << 0 << 2 << 0;
        QTest::newRow("remove the rows in force on the date") << 1 << 1 << 0;
        QTest::newRow("remove every row of the kind") << 2 << 0 << 0;
    }
    void closeAndRemove()
    {
        QFETCH(int, action);
        QFETCH(int, left);
        QFETCH(int, closedOnDate);
        // one open row, one ending after the date, one ended before; and a row of another kind
        const char* ends[] = {"null", "'2026-12-31'", "'2025-01-31'"};
        for (int i = 0; i < 3; ++i) {
            m_f->exec(QStringLiteral("insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                     "reg_kadr_pd_id, reg_kadr_opl_id, org_dic_oblast_id, org_gruppa, org_territoriy, "
                                     "org_nom_ustan, org_reg_kadr_pd_id, reg_kadr_rabota_id, dic_opl_id, procent, summa, "
                                     "opl_from, opl_to) values (3, 1, 2, 10, 7, %1, 3, 1, 2, 10, 7, 1, 120, 10, 500, "
                                     "'2024-01-01', %2)")
                          .arg(i + 1)
                          .arg(QLatin1String(ends[i])));
            m_f->exec(QStringLiteral("insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                     "reg_shtat_id, reg_shtat_opl_id, dic_opl_id, procent, summa, opl_from, opl_to, "
                                     "salary_list) values (3, 1, 2, 10, 20, %1, 120, 10, 500, '2024-01-01', %2, 1)")
                          .arg(i + 1)
                          .arg(QLatin1String(ends[i])));
        }
        m_f->exec({"insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                   "reg_kadr_opl_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, org_reg_kadr_pd_id, "
                   "reg_kadr_rabota_id, dic_opl_id, procent, summa, opl_from) values (3, 1, 2, 10, 7, 9, 3, 1, 2, 10, 7, "
                   "1, 140, 5, 250, '2024-01-01')"});
        const QDate date(2026, 6, 1);
        db::Transaction tr(m_f->database());
        tr.start();
        if (action < 0) {
            QCOMPARE(TPaymentRows::ClosePayment(tr, kPost, 120, date, QStringLiteral("7-к"), QDate(2026, 5, 30)), 1);
            QCOMPARE(TPaymentRows::CloseStaffPayment(tr, {kTestHospital, 20}, 120, date), 1);
        } else {
            const auto scope = TRemoveScope(action);
            TPaymentRows::RemovePayment(tr, kPost, 120, date, scope);
            TPaymentRows::RemoveStaffPayment(tr, {kTestHospital, 20}, 120, date, scope);
        }
        tr.commit();
        QCOMPARE(count(QStringLiteral("dic_opl_id = 120")), left);
        QCOMPARE(staffCount(QStringLiteral("dic_opl_id = 120")), left);
        QCOMPARE(count(QStringLiteral("opl_to = '2026-06-01' and nakaz_nom0 = '7-к'")), closedOnDate);
        QCOMPARE(staffCount(QStringLiteral("opl_to = '2026-06-01'")), closedOnDate);
        QCOMPARE(count(QStringLiteral("dic_opl_id = 140")), 1);
    }

    void diploma_data()
    {
        QTest::addColumn<QDate>("issued");
        QTest::addColumn<bool>("applies");
        QTest::newRow("issued 60 months before") << QDate(2019, 5, 10) << true;
        QTest::newRow("a day earlier") << QDate(2019, 5, 9) << false;
    }
    void diploma()
    {
        QFETCH(QDate, issued);
        QFETCH(bool, applies);
        m_f->exec(QStringLiteral("insert into reg_kadr_obraz (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                 "reg_kadr_pd_id, reg_kadr_obraz_id, diplom_vidznaka, dic_riven_osvit_id, med_not, "
                                 "diplom_vid_date) values (3, 1, 2, 10, 7, 1, 'так', 1, 'медична', :d)"),
                  {{QStringLiteral("d"), issued}});
        const TSupplement s = TPaymentRows::SetDiplomPayment(nullptr, kPost, QDate(2024, 5, 10), 0, false);
        QCOMPARE(s.Applies, applies);
        if (!applies) {
            QCOMPARE(s.Value, Kopecks(0));
            QCOMPARE(count(QStringLiteral("1 = 1")), 0);
            return;
        }
        QCOMPARE(s.Outcome, TWriteOutcome::Written);
        QCOMPARE(s.Value, Kopecks(500)); // 10 % of 5000
        // from the diploma, but not before the hire
        QCOMPARE(m_f->value(QStringLiteral("select opl_from from reg_kadr_opl where dic_opl_id = 103")).toDate(),
                 qMax(issued, kHired));
        QCOMPARE(m_f->value(QStringLiteral("select opl_to from reg_kadr_opl where dic_opl_id = 103")).toDate(),
                 QDate(2024, 5, 10));
    }

    void driver_data()
    {
        QTest::addColumn<int>("years");
        QTest::addColumn<bool>("applies");
        QTest::addColumn<QString>("amount");
        QTest::newRow("2 years: none") << 2 << false << QStringLiteral("0.00");
        QTest::newRow("3 years") << 3 << true << QStringLiteral("800.00");
        QTest::newRow("6 years: the 5-year step") << 6 << true << QStringLiteral("1600.00");
        QTest::newRow("7 years") << 7 << true << QStringLiteral("2400.00");
    }
    void driver()
    {
        QFETCH(int, years);
        QFETCH(bool, applies);
        QFETCH(QString, amount);
        m_years = years;
        const TSupplement s = TPaymentRows::SetExperienceDriverPayment(nullptr, kDriverPost, QDate(2026, 6, 1), 0);
        QCOMPARE(s.Applies, applies);
        QCOMPARE(s.Value.toString(), amount);
        QCOMPARE(count(QStringLiteral("dic_opl_id = 301 and reg_kadr_rabota_id = 2 and opl_from = '2021-01-01'")),
                 applies ? 1 : 0);
    }

    void headRows()
    {
        // a nurse's row is not a head's row; the department head's row is
        QVERIFY(!TPaymentRows::SetHeadPayment(nullptr, kPost, QDate(2026, 6, 1), 0, true).Applies);
        QVERIFY(!TPaymentRows::SetHeadSubdivisionPayment(nullptr, kPost, QDate(2026, 6, 1), 0, true).Applies);
        QCOMPARE(count(QStringLiteral("1 = 1")), 0);
    }

    void headOfSubdivisionStaffRow()
    {
        // one rate of doctors in the department (the head's own row): 10 %
        const TSupplement computed =
            TPaymentRows::SetHeadSubdivisionStaffPayment(nullptr, {kTestHospital, 40}, QDate(2026, 6, 1), 0, true);
        QVERIFY(computed.Applies);
        QCOMPARE(computed.Percent, 10.0);
        QCOMPARE(staffCount(QStringLiteral("1 = 1")), 0);
        const TSupplement s =
            TPaymentRows::SetHeadSubdivisionStaffPayment(nullptr, {kTestHospital, 40}, QDate(2026, 6, 1), 0, false);
        QCOMPARE(s.Outcome, TWriteOutcome::Written);
        // the amount is 10 % of 12345, not the salary
        QCOMPARE(text(QStringLiteral("select cast(summa as varchar(20)) from reg_shtat_opl where dic_opl_id = 105")),
                 QStringLiteral("1234.50"));
        QCOMPARE(s.Value, Kopecks(1234.5));
        // a second run finds the row in force
        QCOMPARE(TPaymentRows::SetHeadSubdivisionStaffPayment(nullptr, {kTestHospital, 40}, QDate(2026, 6, 1), 0, false)
                     .Outcome,
                 TWriteOutcome::Skipped);
        QCOMPARE(staffCount(QStringLiteral("dic_opl_id = 105")), 1);
    }

    // The worker modes of the recalculation touch only the kinds chosen, and "no save" keeps nothing.
    void workerRecalculation()
    {
        UseSettings({{TIniSetting::vlSeniorityBonus3, 10},
                     {TIniSetting::vlSeniorityBonus10, 20},
                     {TIniSetting::vlSeniorityBonus20, 30}});
        m_years = 12;
        m_f->exec({"insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                   "reg_kadr_opl_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, org_reg_kadr_pd_id, "
                   "reg_kadr_rabota_id, dic_opl_id, procent, summa, opl_from) values (3, 1, 2, 10, 7, 1, 3, 1, 2, 10, 7, "
                   "1, 320, 5, 250, '2024-01-01')",
                   "insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                   "reg_kadr_opl_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, org_reg_kadr_pd_id, "
                   "reg_kadr_rabota_id, dic_opl_id, procent, summa, opl_from) values (3, 1, 2, 10, 7, 2, 3, 1, 2, 10, 7, "
                   "1, 101, 24.1, 1205, '2024-01-01')"});
        const auto percents = [&] {
            return text(QStringLiteral("select list(cast(procent as numeric(9, 2)), ';') from (select procent from "
                                       "reg_kadr_opl order by reg_kadr_opl_id)"));
        };
        const QString before = percents();
        TRecalcOptions o;
        o.Institution = kTestHospital;
        o.Date = QDate(2026, 6, 1);
        o.StaffSalaries = false;
        o.StaffPayments = false;
        o.WorkerPercents = true;
        o.Pay320 = true; // the category supplement (101) is not chosen
        o.SaveMode = TSaveMode::NoSave;
        TRecalcResult r = RunSalaryRecalc(o);
        QCOMPARE(percents(), before);
        QCOMPARE(r.Lines.size(), 1);
        QCOMPARE(r.Lines.first().SalaryNew, Kopecks(20));
        QCOMPARE(r.Lines.first().PostName, QString());
        o.SaveMode = TSaveMode::SaveChanges;
        r = RunSalaryRecalc(o);
        QVERIFY(r.Committed);
        QCOMPARE(percents(), QStringLiteral("20.00;24.10"));

        // mode 4 adds the seniority supplement the department head lacks: not under "no save"
        o.WorkerPercents = false;
        o.WorkerAmounts = true;
        o.SaveMode = TSaveMode::NoSave;
        r = RunSalaryRecalc(o);
        bool listed = false;
        for (const TRecalcLine& l : r.Lines)
            listed = listed || (l.Worker.Worker == 7 && l.Notes == QStringLiteral("буде додано"));
        QVERIFY(listed);
        QCOMPARE(count(QStringLiteral("reg_kadr_rabota_id = 3")), 0);
        QCOMPARE(percents(), QStringLiteral("20.00;24.10"));
        o.SaveMode = TSaveMode::SaveChanges;
        r = RunSalaryRecalc(o);
        QCOMPARE(r.Added, 1);
        QCOMPARE(count(QStringLiteral("reg_kadr_rabota_id = 3 and dic_opl_id = 320 and procent = 20")), 1);
        // the category supplement kept its percent, its amount follows the salary
        QCOMPARE(percents(), QStringLiteral("20.00;24.10;20.00"));
    }

    // The check against the staff schedule: matching kinds side by side, a kind of the staff row the
    // worker lacks, a row on a given amount, and a computed entitlement; nothing written.
    void verification()
    {
        TSettings::GetInstance()->SetValue(TIniSetting::vlSeniorityBonus10, 20);
        m_years = 12;
        m_f->exec({"insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                   "reg_shtat_opl_id, dic_opl_id, procent, summa, opl_from, salary_list) values (3, 1, 2, 10, 20, 1, 105, "
                   "10, 700, '2025-01-01', 1)",
                   "insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                   "reg_shtat_opl_id, dic_opl_id, procent, summa, opl_from, salary_list) values (3, 1, 2, 10, 20, 2, 301, "
                   "10, 300, '2025-01-01', 1)",
                   // ended before the date: not counted
                   "insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                   "reg_shtat_opl_id, dic_opl_id, procent, summa, opl_from, opl_to, salary_list) values (3, 1, 2, 10, 20, "
                   "3, 140, 10, 300, '2025-01-01', '2026-01-01', 1)",
                   "insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                   "reg_kadr_opl_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, org_reg_kadr_pd_id, "
                   "reg_kadr_rabota_id, dic_opl_id, procent, summa, opl_from) values (3, 1, 2, 10, 7, 1, 3, 1, 2, 10, 7, "
                   "1, 105, 10, 650, '2025-01-01')",
                   "insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                   "reg_kadr_opl_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, org_reg_kadr_pd_id, "
                   "reg_kadr_rabota_id, dic_opl_id, procent, summa, opl_from) values (3, 1, 2, 10, 7, 2, 3, 1, 2, 10, 7, "
                   "1, 120, 0, 100, '2025-01-01')"});
        const QList<TVerifyLine> lines = VerifyPayments(kTestHospital, 0, QDate(2026, 6, 1));
        QStringList got;
        for (const TVerifyLine& l : lines) {
            if (l.Header) {
                got << QStringLiteral("[%1]%2").arg(l.Priority, l.Post);
                continue;
            }
            got << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(l.Number)
                       .arg(l.Kind)
                       .arg(l.WorkerAmount ? l.WorkerAmount->toString() : QStringLiteral("-"))
                       .arg(l.StaffAmount ? l.StaffAmount->toString() : QStringLiteral("-"))
                       .arg(l.Notes);
        }
        QCOMPARE(got, QStringList({
                          QStringLiteral("[1]    Терапевтичне відділення"),
                          QStringLiteral("1 105 650.00 700.00 "),
                          QStringLiteral("2 120 100.00 - На вказаний відсоток"),
                          QStringLiteral("3 301 - 300.00 у штатному розписі"),
                          // the department head lacks the seniority supplement: 20 % of 12345
                          QStringLiteral("4 320 - 2469.00 розраховано"),
                      }));
        QCOMPARE(count(QStringLiteral("1 = 1")), 2);
    }

    void failedAddLeavesNothing()
    {
        // a kind the dictionary does not have: the insert fails, the failure is raised
        QVERIFY_THROWS_EXCEPTION(db::DbError, TPaymentRows::SetPayment(nullptr, kPost, 99999, QDate(2025, 1, 1), QDate(),
                                                                       10, Kopecks(1)));
        QCOMPARE(count(QStringLiteral("1 = 1")), 0);
    }
};

VC_TEST_GUILESS_MAIN(TstPaymentRows)
#include "tst_paymentrows.moc"
