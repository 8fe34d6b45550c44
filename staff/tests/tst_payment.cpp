// The salary calculator of one date: its own salary rules (head rows, averaging by the settings
// fixed at creation, whole-hryvnia rounding), amounts of components of vacant rows and of worker
// posts from their calculation lists, computed or stored, and cycles of calculation lists.

#include "core/tests/support/TestMain.h"
#include "core/settings/Settings.h"
#include "core/tests/support/RulesFixture.h"
#include "staff/Payment.h"
#include "staff/tests/StaffTestSupport.h"

#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::staff;

class TstPayment : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RulesFixture> m_f;

    void row(int id, int calcType, const char* percent, int grade, int staffType, int postCode, const char* head,
             const char* s0, const char* s2, const char* s1, const char* sv)
    {
        m_f->exec(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                                 "is_percent_chief_salar1, percent_chief_salary, dic_tarif_id, dic_med_prac_id, k4_prof, "
                                 "k_sklad, oklad_shtat, oklad_shtat_2, oklad_shtat_1, oklad_shtat_v, stavka, addpayment) "
                                 "values (3, 1, 2, 10, %1, %2, %3, %4, %5, %6, '%7', %8, %9, %10, %11, 1, 1234.5)")
                      .arg(id).arg(calcType).arg(QLatin1String(percent)).arg(grade).arg(staffType).arg(postCode)
                      .arg(QString::fromUtf8(head))
                      .arg(QLatin1String(s0), QLatin1String(s2), QLatin1String(s1), QLatin1String(sv)));
    }
    void staffComponent(int rowId, int id, int kind, const char* percent, const char* amount)
    {
        m_f->exec(QStringLiteral("insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                                 "reg_shtat_opl_id, dic_opl_id, procent, summa, opl_from, salary_list) values "
                                 "(3, 1, 2, 10, %1, %2, %3, %4, %5, '2025-01-01', 1)")
                      .arg(rowId).arg(id).arg(kind).arg(QLatin1String(percent), QLatin1String(amount)));
    }
    void postComponent(int id, int kind, const char* percent, const char* amount)
    {
        m_f->exec(QStringLiteral("insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                 "reg_kadr_opl_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, "
                                 "org_reg_kadr_pd_id, reg_kadr_rabota_id, dic_opl_id, procent, summa, opl_from) values "
                                 "(3, 1, 2, 10, 7, %1, 3, 1, 2, 10, 7, 1, %2, %3, %4, '2025-01-01')")
                      .arg(id).arg(kind).arg(QLatin1String(percent), QLatin1String(amount)));
    }
    void settings(int salaryMethod, int bonusMethod, int vacancies)
    {
        UseSettings({{TIniSetting::vlRoundSalaryMethod, salaryMethod},
                     {TIniSetting::vlRoundBonusesMethod, bonusMethod},
                     {TIniSetting::vlVacanciesCalculatingMethod, vacancies},
                     {TIniSetting::vl4OthersVacanciesCalculatingMethod, 0}});
    }

private slots:
    void initTestCase()
    {
        m_f = FixtureOnTestDate();
        m_f->exec({"insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, nach_dic_oblast_id, "
                   "nach_gruppa, nach_territoriy, nach_nom_ustan, nach_reg_shtat_id) values "
                   "(3, 1, 2, 10, 'Лікарня', 3, 1, 2, 10, 1)",
                   "insert into dic_head_salary (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_head_salary_id, "
                   "begindate, salary) values (3, 1, 2, 10, 1, '2026-01-01', 24000)",
                   "insert into dic_head_salary (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_head_salary_id, "
                   "begindate, salary) values (3, 1, 2, 10, 2, '2026-01-01', 25000)",
                   // two kinds whose calculation lists name each other
                   "update dic_opl set calculation_method = '1,310' where dic_opl_id = 220",
                   "update dic_opl set calculation_method = '1,220' where dic_opl_id = 310"});
        row(1, 4, "null", 0, 1, 1, "керівник", "20000", "null", "null", "null");
        row(2, 2, "33.33", 0, 1, 1118, "-", "1", "null", "null", "null");
        row(10, 0, "null", 10, 1, 1118, "керівник", "6000", "null", "null", "null");
        row(11, 0, "null", 10, 1, 1118, "-", "6000", "6100", "6200", "6300");
        row(12, 0, "null", 3, 2, 2103, "-", "4000", "4100", "4200", "null");
        row(13, 0, "null", 3, 3, 1118, "-", "3000", "null", "null", "null");
        row(20, 0, "null", 5, 1, 1118, "-", "4719", "null", "null", "null");
        row(21, 1, "null", 0, 6, 2100, "-", "1000", "null", "null", "null");
        staffComponent(20, 1, 120, "10", "400");
        staffComponent(20, 2, 302, "20", "0");
        staffComponent(20, 3, 101, "24.1", "0");
        staffComponent(21, 1, 220, "10", "0");
        staffComponent(21, 2, 310, "10", "0");
        // a worker on row 20
        m_f->exec({"insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio) values "
                   "(3, 1, 2, 10, 7, 'Мар''яна Кам''янська')",
                   "insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                   "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
                   "dic_tip_sumis_id, stan_zapisi, stavka) values (3, 1, 2, 10, 7, 1, 3, 1, 2, 10, 20, 0, '1', 1)"});
        postComponent(1, 120, "10", "400");
        postComponent(2, 302, "20", "0");
    }
    void cleanupTestCase() { m_f.reset(); }

    void staffSalary_data()
    {
        QTest::addColumn<int>("rowId");
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("vacant");
        QTest::addColumn<bool>("calculate");
        QTest::addColumn<int>("salaryMethod");
        QTest::addColumn<int>("vacancies");
        QTest::addColumn<QString>("expected");
        QTest::newRow("head row: no raise for the highest category") << 10 << 4 << false << true << 0 << 0 << "6315.00";
        // 2.27 × 3470 = 7876.9
        QTest::newRow("other row: grade 10 + 3") << 11 << 4 << false << true << 0 << 0 << "7877.00";
        // (4095 + 4407 + 4719 + 5032) / 4 = 4563.25
        QTest::newRow("vacant nurses averaged") << 12 << 0 << true << true << 0 << 0 << "4563.00";
        QTest::newRow("vacant nurses by own grade") << 12 << 0 << true << true << 0 << 1 << "4095.00";
        QTest::newRow("vacant junior by own grade") << 13 << 0 << true << true << 0 << 0 << "4095.00";
        QTest::newRow("stored, first category") << 12 << 3 << false << false << 0 << 0 << "4200.00";
        QTest::newRow("stored, vacant averaged") << 12 << 0 << true << false << 0 << 0 << "4100.00";
        QTest::newRow("head salary: latest id on equal dates") << 1 << 0 << false << true << 0 << 0 << "25000.00";
        QTest::newRow("head salary stored") << 1 << 0 << false << false << 0 << 0 << "20000.00";
        // 33.33 % of 25000 = 8332.50: whole hryvnias even with the kopeck method
        QTest::newRow("percent row, kopeck method") << 2 << 0 << false << true << 2 << 0 << "8333.00";
        QTest::newRow("percent row, tens") << 2 << 0 << false << true << 1 << 0 << "8330.00";
        QTest::newRow("missing row") << 99 << 0 << false << true << 0 << 0 << "0.00";
    }
    void staffSalary()
    {
        QFETCH(int, rowId);
        QFETCH(int, category);
        QFETCH(bool, vacant);
        QFETCH(bool, calculate);
        QFETCH(int, salaryMethod);
        QFETCH(int, vacancies);
        QFETCH(QString, expected);
        settings(salaryMethod, 2, vacancies);
        TPayment p;
        p.SetDate(kTestDate);
        p.SetCalculateSalary(calculate);
        QCOMPARE(p.StaffSalary({kTestHospital, rowId}, category, vacant).toString(), expected);
        // a calculator keeping its reads: the same the first time and from what it kept
        TPayment kept;
        kept.SetDate(kTestDate);
        kept.SetCalculateSalary(calculate);
        kept.SetKeepReads(true);
        for (int pass = 0; pass < 2; ++pass)
            QCOMPARE(kept.StaffSalary({kTestHospital, rowId}, category, vacant).toString(), expected);
    }

    void vacantPayment_data()
    {
        QTest::addColumn<int>("rowId");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("percent");
        QTest::addColumn<bool>("calculate");
        QTest::addColumn<int>("bonusMethod");
        QTest::addColumn<QString>("expected");
        // salary 4719 (grade 5, own grade for vacant rates)
        QTest::newRow("percent of the salary") << 20 << 120 << 10.0 << true << 2 << "471.90";
        // "1,1%": (471.90 of kind 120 + 836.27 of kind 101, both computed, + 4719) × 20 % = 1205.434
        QTest::newRow("computed components in the base") << 20 << 302 << 20.0 << true << 2 << "1205.43";
        // (400 + 0 stored + 4719) × 20 %
        QTest::newRow("stored component in the base") << 20 << 302 << 20.0 << false << 2 << "1023.80";
        QTest::newRow("bonus rounded to hryvnias") << 20 << 302 << 20.0 << true << 0 << "1205.00";
        // category supplement of a doctor's row: the calculation minimum wage 3470
        QTest::newRow("category from the minimum wage") << 20 << 101 << 24.1 << true << 2 << "836.27";
        // 310 of 220 of 310 …: the inner 220 counts 0, 310 = 100, 220 = (100 + 1000) × 10 %
        QTest::newRow("lists naming each other") << 21 << 220 << 10.0 << true << 2 << "110.00";
        QTest::newRow("kind without a list") << 20 << 9999 << 10.0 << true << 2 << "0.00";
    }
    void vacantPayment()
    {
        QFETCH(int, rowId);
        QFETCH(int, kind);
        QFETCH(double, percent);
        QFETCH(bool, calculate);
        QFETCH(int, bonusMethod);
        QFETCH(QString, expected);
        settings(0, bonusMethod, 1);
        TPayment p;
        p.SetDate(kTestDate);
        p.SetCalculateSalary(calculate);
        QCOMPARE(p.CalculateVacantPayment({kTestHospital, rowId}, 0, kind, percent).toString(), expected);
        TPayment kept;
        kept.SetDate(kTestDate);
        kept.SetCalculateSalary(calculate);
        kept.SetKeepReads(true);
        for (int pass = 0; pass < 2; ++pass)
            QCOMPARE(kept.CalculateVacantPayment({kTestHospital, rowId}, 0, kind, percent).toString(), expected);
    }

    void postPayment_data()
    {
        QTest::addColumn<int>("componentId");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("percent");
        QTest::addColumn<bool>("calculate");
        QTest::addColumn<QString>("expected");
        // highest category: grade 5 + 3 = 8, 1.64 × 3470 = 5690.8 → 5691
        QTest::newRow("percent of the raised salary") << 1 << 120 << 10.0 << true << "569.10";
        QTest::newRow("computed component in the base") << 2 << 302 << 20.0 << true << "1252.02";
        // stored: salary 4719 from the row (category ignored), 400 stored
        QTest::newRow("stored salary and component") << 2 << 302 << 20.0 << false << "1023.80";
    }
    void postPayment()
    {
        QFETCH(int, componentId);
        QFETCH(int, kind);
        QFETCH(double, percent);
        QFETCH(bool, calculate);
        QFETCH(QString, expected);
        settings(0, 2, 0);
        TPayment p;
        p.SetDate(kTestDate);
        p.SetCalculateSalary(calculate);
        QCOMPARE(p.CalculatePayment({{kTestHospital, 7}, 1}, componentId, calculate ? 4 : 0, kind, percent).toString(),
                 expected);
        TPayment kept;
        kept.SetDate(kTestDate);
        kept.SetCalculateSalary(calculate);
        kept.SetKeepReads(true);
        for (int pass = 0; pass < 2; ++pass)
            QCOMPARE(kept.CalculatePayment({{kTestHospital, 7}, 1}, componentId, calculate ? 4 : 0, kind, percent)
                         .toString(),
                     expected);
    }

    void minimalSalaryAndHeadDictionary()
    {
        settings(0, 2, 0);
        TPayment p;
        QCOMPARE(p.StaffMinimalSalary({kTestHospital, 20}).toString(), QStringLiteral("1235.00"));
        QVERIFY(TPayment::EqualHeadSalary(kTestDate, {kTestHospital, 1}, db::Decimal(2500000, 2)));
        QVERIFY(!TPayment::EqualHeadSalary(kTestDate, {kTestHospital, 1}, db::Decimal(2500001, 2)));
        {
            db::Transaction tr(m_f->database());
            TPayment::SetHeadSalaryIntoDictionary(QDate(2026, 7, 1), kTestHospital, db::Decimal(2600000, 2), tr);
            tr.commit();
        }
        QVERIFY(TPayment::EqualHeadSalary(QDate(2026, 7, 1), {kTestHospital, 1}, db::Decimal(2600000, 2)));
        QCOMPARE(m_f->value(QStringLiteral("select max(dic_head_salary_id) from dic_head_salary")).toInt(), 3);
    }
};

VC_TEST_GUILESS_MAIN(TstPayment)
#include "tst_payment.moc"
