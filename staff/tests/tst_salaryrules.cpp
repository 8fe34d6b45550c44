// Salary rules of staff-schedule rows: grade salaries, the tariff list and the built-in amounts,
// the five calculation types, averages for vacant rates, the yearly fund, the worker's category
// and the stored tariff grid.

#include "core/tests/support/TestMain.h"
#include "core/db/DbError.h"
#include "core/rules/Money.h"
#include "core/settings/Settings.h"
#include "core/tests/support/RulesFixture.h"
#include "staff/Payment.h"
#include "staff/SalaryRules.h"
#include "staff/tests/StaffTestSupport.h"

#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::staff;

namespace {

db::Decimal money(const char* text) { return db::Decimal::fromString(QString::fromLatin1(text)).rescaled(2); }
const TInstitutionKey kLooped{3, 1, 2, 11};

} // namespace

class TstSalaryRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RulesFixture> m_f;

    void setMethod(int m) { TSettings::GetInstance()->SetValue(TIniSetting::vlRoundSalaryMethod, m); }

    // calcType, percent, grade, staffType, postCode, salaries (null allowed)
    void row(const TInstitutionKey& inst, int id, int calcType, const char* percent, int grade, int staffType,
             int postCode, const char* s0, const char* s2, const char* s1, const char* sv, int specId = 0)
    {
        m_f->exec(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                                 "nazva, is_percent_chief_salar1, percent_chief_salary, dic_tarif_id, dic_med_prac_id, "
                                 "k4_prof, oklad_shtat, oklad_shtat_2, oklad_shtat_1, oklad_shtat_v, stavka, dic_spec_id) "
                                 "values (%1, %2, %3, %4, %5, 'Посада М''ятна', %6, %7, %8, %9, %10, %11, %12, %13, %14, 1, %15)")
                      .arg(inst.Region).arg(inst.Group).arg(inst.Territory).arg(inst.Institution).arg(id)
                      .arg(calcType).arg(QLatin1String(percent)).arg(grade).arg(staffType).arg(postCode)
                      .arg(QLatin1String(s0), QLatin1String(s2), QLatin1String(s1), QLatin1String(sv))
                      .arg(specId ? QString::number(specId) : QStringLiteral("null")));
    }

private slots:
    void initTestCase()
    {
        m_f = FixtureOnTestDate();
        // tariff-list rows of 2011 and 2012 (the seeded history begins in December 2016)
        m_f->exec({"insert into dic_minimal_salary (dic_minimal_salary_id, begindate, minimal_salary, "
                   "minimal_salary_calc, salary2, salary3) values (101, '2011-07-01', 941, 941, 0, 999)",
                   "insert into dic_minimal_salary (dic_minimal_salary_id, begindate, minimal_salary, "
                   "minimal_salary_calc) values (102, '2012-01-01', 1073, 1073)",
                   "insert into dic_minimal_salary (dic_minimal_salary_id, begindate, minimal_salary, "
                   "minimal_salary_calc) values (103, '2013-01-01', 1147, 1147)"});
        for (const TInstitutionKey& k : {kTestHospital, kLooped})
            m_f->exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values "
                                     "(%1, %2, %3, %4, 'Лікарня ім. Кам''янецького')")
                          .arg(k.Region).arg(k.Group).arg(k.Territory).arg(k.Institution));
        m_f->exec({"update reg_ustan set nach_dic_oblast_id = dic_oblast_id, nach_gruppa = gruppa, "
                   "nach_territoriy = territoriy, nach_nom_ustan = nom_ustan, nach_reg_shtat_id = 1"});
        m_f->exec({"insert into dic_head_salary (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_head_salary_id, "
                   "begindate, salary) values (3, 1, 2, 10, 1, '2026-01-01', 25000)"});
        row(kTestHospital, 1, 4, "null", 0, 1, 1, "20000", "null", "null", "null");
        row(kTestHospital, 2, 2, "50", 0, 1, 1, "1", "null", "null", "null");
        row(kTestHospital, 3, 1, "null", 0, 6, 201, "15000", "null", "null", "null");
        row(kTestHospital, 4, 3, "40", 0, 6, 2100, "1", "null", "null", "null");
        row(kTestHospital, 5, 0, "null", 3, 1, 1118, "4000", "4100", "4200", "4300", 114);
        row(kTestHospital, 6, 0, "null", 9, 1, 1118, "6000", "null", "null", "null");
        row(kTestHospital, 7, 0, "null", 3, 6, 6017, "4000", "4", "6", "null");
        row(kTestHospital, 8, 0, "null", 0, 1, 1118, "5000", "5100", "5200", "null");
        row(kTestHospital, 9, 7, "null", 3, 1, 1118, "5000", "null", "null", "null");
        row(kTestHospital, 10, 2, "33.33", 0, 1, 1118, "1", "null", "null", "null");
        row(kTestHospital, 11, 0, "null", 3, 3, 1118, "3000", "null", "null", "null");
        // the head's row takes a share of the accountant's, the accountant's of the head's
        row(kLooped, 1, 3, "50", 0, 1, 1, "20000", "null", "null", "null");
        row(kLooped, 2, 2, "50", 0, 6, 201, "15000", "null", "null", "null");
        // a worker on row 5 (speciality 114) with attestations
        m_f->exec({"insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio) "
                   "values (3, 1, 2, 10, 7, 'Мар''яна Коваль')",
                   "insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                   "reg_kadr_attest_id, dic_kateg_id, dic_spec_id, attest_nakaz_date, termin_date_to) values "
                   "(3, 1, 2, 10, 7, 1, 3, 114, '2019-05-01', '2024-05-01')",
                   "insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                   "reg_kadr_attest_id, dic_kateg_id, dic_spec_id, attest_nakaz_date, termin_date_to) values "
                   "(3, 1, 2, 10, 7, 2, 4, 114, '2021-06-01', '2026-06-01')",
                   "insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                   "reg_kadr_attest_id, dic_kateg_id, dic_spec_id, attest_nakaz_date, termin_date_to) values "
                   "(3, 1, 2, 10, 7, 3, 2, 505, '2025-01-01', null)"});
    }
    void cleanupTestCase() { m_f.reset(); }
    void init()
    {
        setMethod(0);
        TSettings::GetInstance()->SetValue(TIniSetting::vl4OthersVacanciesCalculatingMethod, 0);
    }

    void salaryByTariff_data()
    {
        QTest::addColumn<int>("grade");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("built-in grade 1 before December 2012") << 1 << QDate(2012, 11, 30) << "1118.00";
        QTest::newRow("built-in grade 1 from December 2012") << 1 << QDate(2012, 12, 1) << "1134.00";
        QTest::newRow("grade 1 from 2013 by coefficient") << 1 << QDate(2013, 1, 1) << "1147.00";
        QTest::newRow("built-in grade 6 at the end of 2011") << 6 << QDate(2011, 12, 31) << "1049.00";
        // 1.45 × 1073 = 1555.85
        QTest::newRow("grade 6 from 2012 by coefficient") << 6 << QDate(2012, 1, 1) << "1556.00";
        QTest::newRow("tariff list value wins over the built-in") << 3 << QDate(2011, 8, 1) << "999.00";
        QTest::newRow("tariff list 0 falls to the built-in") << 2 << QDate(2011, 8, 1) << "965.00";
        QTest::newRow("seeded tariff list of December 2016") << 3 << QDate(2016, 12, 15) << "1615.00";
        // 1.18 × 3470 = 4094.6; 1.45 × 3470 = 5031.5 rounds away from zero
        QTest::newRow("grade 3 in 2026") << 3 << kTestDate << "4095.00";
        QTest::newRow("grade 6 in 2026, half up") << 6 << kTestDate << "5032.00";
        QTest::newRow("grade 25 above the list") << 25 << kTestDate << "15650.00";
        QTest::newRow("before any minimum wage") << 20 << QDate(2010, 1, 1) << "0.00";
    }
    void salaryByTariff()
    {
        QFETCH(int, grade);
        QFETCH(QDate, date);
        QFETCH(QString, expected);
        QCOMPARE(TPaymentUtil::GetSalaryByTariff(grade, date).toString(), expected);
    }

    void tariffSalaryFromCoefficient_data()
    {
        QTest::addColumn<double>("koef");
        QTest::addColumn<QString>("wage");
        QTest::addColumn<QString>("calc");
        QTest::addColumn<bool>("floor");
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("expected");
        QTest::newRow("floor raises to the minimum wage") << 1.5 << "1600" << "1000" << true << 0 << "1600.00";
        QTest::newRow("no floor from 2017") << 1.5 << "1600" << "1000" << false << 0 << "1500.00";
        QTest::newRow("whole hryvnias") << 1.09 << "3200" << "1335" << false << 0 << "1455.00";
        QTest::newRow("tens of hryvnias") << 1.09 << "3200" << "1335" << false << 1 << "1460.00";
        QTest::newRow("kopeck method still whole hryvnias") << 1.09 << "3200" << "1335" << false << 2 << "1455.00";
        QTest::newRow("half away from zero") << 1.45 << "0" << "3470" << false << 0 << "5032.00";
    }
    void tariffSalaryFromCoefficient()
    {
        QFETCH(double, koef);
        QFETCH(QString, wage);
        QFETCH(QString, calc);
        QFETCH(bool, floor);
        QFETCH(int, method);
        QFETCH(QString, expected);
        setMethod(method);
        const TMinimalWage w{money(wage.toLatin1()), money(calc.toLatin1())};
        QCOMPARE(TPaymentUtil::CalcTariffSalary(koef, w, floor).toString(), expected);
    }

    void staffSalary_data()
    {
        QTest::addColumn<int>("institution");
        QTest::addColumn<int>("rowId");
        QTest::addColumn<int>("inc");
        QTest::addColumn<bool>("mvalue");
        QTest::addColumn<bool>("useDic");
        QTest::addColumn<bool>("vacant");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("othersMethod");
        QTest::addColumn<QString>("expected");
        QTest::newRow("head salary from the dictionary") << 10 << 1 << 0 << false << true << false << 0 << 0 << "25000.00";
        QTest::newRow("head salary stored") << 10 << 1 << 0 << false << false << false << 0 << 0 << "20000.00";
        QTest::newRow("half of the head's") << 10 << 2 << 0 << false << true << false << 0 << 0 << "12500.00";
        QTest::newRow("half of the stored head's") << 10 << 2 << 0 << false << false << false << 0 << 0 << "10000.00";
        QTest::newRow("manual") << 10 << 3 << 0 << false << true << false << 0 << 0 << "15000.00";
        QTest::newRow("40% of the accountant's") << 10 << 4 << 0 << false << true << false << 0 << 0 << "6000.00";
        QTest::newRow("accountant's own row is manual") << 10 << 3 << 3 << true << true << true << 0 << 0 << "15000.00";
        QTest::newRow("grade 3 plus 2 grades") << 10 << 5 << 2 << false << true << false << 0 << 0 << "4719.00";
        QTest::newRow("negative grades count 0") << 10 << 5 << -2 << false << true << false << 0 << 0 << "4095.00";
        QTest::newRow("stored salary of the first category") << 10 << 5 << 2 << false << false << false << 0 << 0 << "4200.00";
        QTest::newRow("stored salary of the highest") << 10 << 5 << 5 << false << false << false << 0 << 0 << "4300.00";
        // (4095 + 4407 + 4719 + 5032) / 4 = 4563.25
        QTest::newRow("average of grades 3..6") << 10 << 5 << 2 << true << true << true << 0 << 0 << "4563.00";
        QTest::newRow("average of grades 3..6 in kopecks") << 10 << 5 << 0 << true << true << true << 2 << 0 << "4563.25";
        QTest::newRow("stored average") << 10 << 5 << 0 << true << false << true << 0 << 0 << "4150.00";
        // (6003 + 6315 + 6836 + 7356) / 4 = 6627.5
        QTest::newRow("average of grades 9..12 by coefficient") << 10 << 6 << 0 << true << true << true << 0 << 0 << "6628.00";
        // (4407 + 4719 + 5032) / 3 = 4719.33
        QTest::newRow("vacant other staff over its range") << 10 << 7 << 0 << true << true << true << 0 << 0 << "4719.00";
        QTest::newRow("vacant other staff by its own grade") << 10 << 7 << 0 << true << true << true << 0 << 1 << "4095.00";
        QTest::newRow("no grade, positive average") << 10 << 8 << 0 << true << true << true << 0 << 0 << "5100.00";
        QTest::newRow("no grade, stored") << 10 << 8 << 0 << false << true << false << 0 << 0 << "5000.00";
        QTest::newRow("unknown calculation type") << 10 << 9 << 0 << false << true << false << 0 << 0 << "0.00";
        // 33.33 % of 25000 = 8332.50
        QTest::newRow("percent rounded to hryvnias") << 10 << 10 << 0 << false << true << false << 0 << 0 << "8333.00";
        QTest::newRow("percent in kopecks") << 10 << 10 << 0 << false << true << false << 2 << 0 << "8332.50";
        QTest::newRow("percent to tens") << 10 << 10 << 0 << false << true << false << 1 << 0 << "8330.00";
        QTest::newRow("missing row") << 10 << 99 << 0 << false << true << false << 0 << 0 << "0.00";
        QTest::newRow("cycle of percentage rows") << 11 << 1 << 0 << false << true << false << 0 << 0 << "0.00";
        QTest::newRow("cycle from the other end") << 11 << 2 << 0 << false << true << false << 0 << 0 << "0.00";
    }
    void staffSalary()
    {
        QFETCH(int, institution);
        QFETCH(int, rowId);
        QFETCH(int, inc);
        QFETCH(bool, mvalue);
        QFETCH(bool, useDic);
        QFETCH(bool, vacant);
        QFETCH(int, method);
        QFETCH(int, othersMethod);
        QFETCH(QString, expected);
        setMethod(method);
        TSettings::GetInstance()->SetValue(TIniSetting::vl4OthersVacanciesCalculatingMethod, othersMethod);
        const TStaffKey key{{3, 1, 2, institution}, rowId};
        QCOMPARE(TPaymentUtil::GetStaffSalary(key, kTestDate, inc, mvalue, useDic, vacant).toString(), expected);
    }

    // Two head salaries from the same date: the one entered later (the higher code) is in force,
    // for the salary of a staff row and for the payment calculation alike; a later date still
    // wins over a higher code. Each institution enters its two rows in the other order.
    void headSalaryOnTheSameDateIsTheLaterEntry()
    {
        struct Entry {
            int id;
            const char* begin;
            const char* salary;
        };
        struct Case {
            TInstitutionKey institution;
            QList<Entry> entries;
            const char* expected;
        };
        const QList<Case> cases{
            {{3, 1, 2, 12}, {{41, "2026-01-01", "27000"}, {42, "2026-01-01", "30000"}, {49, "2025-06-01", "50000"}},
             "30000.00"},
            {{3, 1, 2, 13}, {{44, "2026-01-01", "31000"}, {43, "2026-01-01", "28000"}}, "31000.00"},
        };
        for (const Case& c : cases) {
            const TInstitutionKey& k = c.institution;
            m_f->exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, "
                                     "nach_dic_oblast_id, nach_gruppa, nach_territoriy, nach_nom_ustan, "
                                     "nach_reg_shtat_id) values (%1, %2, %3, %4, 'Лікарня', %1, %2, %3, %4, 1)")
                          .arg(k.Region).arg(k.Group).arg(k.Territory).arg(k.Institution));
            row(k, 1, 4, "null", 0, 1, 1, "20000", "null", "null", "null");
            for (const Entry& e : c.entries)
                m_f->exec(QStringLiteral("insert into dic_head_salary (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                         "dic_head_salary_id, begindate, salary) values (%1, %2, %3, %4, %5, '%6', %7)")
                              .arg(k.Region).arg(k.Group).arg(k.Territory).arg(k.Institution).arg(e.id)
                              .arg(QLatin1String(e.begin), QLatin1String(e.salary)));
            const TStaffKey head{k, 1};
            const QString expected = QLatin1String(c.expected);
            QCOMPARE(TPaymentUtil::GetStaffSalary(head, kTestDate, 0, false, true, false).toString(), expected);
            TPayment p;
            p.SetDate(kTestDate);
            p.SetCalculateSalary(true);
            QCOMPARE(p.StaffSalary(head, 0, false).toString(), expected);
            QCOMPARE(TPayment::HeadSalaryInForce(kTestDate, k).toString(), expected);
        }
    }

    void yearlyFundSumsTwelveMonths()
    {
        QCOMPARE(TPaymentUtil::GetStaffSalaryForYear({kTestHospital, 3}, kTestDate, 0, false).toString(),
                 QStringLiteral("180000.00"));
    }

    void averageOverGradeRange()
    {
        QCOMPARE(TPaymentUtil::GetAvgSalary({kTestHospital, 7}, kTestDate).toString(), QStringLiteral("4719.00"));
        // a row whose range is not a range
        QCOMPARE(TPaymentUtil::GetAvgSalary({kTestHospital, 5}, kTestDate).toString(), QStringLiteral("0.00"));
    }

    void qualificationCategory_data()
    {
        QTest::addColumn<int>("staffType");
        QTest::addColumn<int>("postCode");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("name");
        QTest::newRow("valid highest") << 1 << 1118 << QDate(2026, 5, 31) << 4 << QString::fromUtf8("Вища");
        QTest::newRow("expired on the date") << 1 << 1118 << QDate(2026, 6, 1) << -1 << QString::fromUtf8("б/к");
        QTest::newRow("junior staff: no text") << 3 << 1118 << QDate(2026, 5, 31) << 4 << QString();
        QTest::newRow("other staff: no text") << 6 << 6017 << QDate(2026, 5, 31) << 4 << QString();
        QTest::newRow("doctor-like other staff") << 6 << 6006 << QDate(2026, 5, 31) << 4 << QString::fromUtf8("Вища");
        QTest::newRow("post code read from the row") << 1 << -1 << QDate(2026, 5, 31) << 4 << QString::fromUtf8("Вища");
    }
    void qualificationCategory()
    {
        QFETCH(int, staffType);
        QFETCH(int, postCode);
        QFETCH(QDate, date);
        QFETCH(int, category);
        QFETCH(QString, name);
        int got = 0;
        const QString text =
            TPaymentUtil::GetQualificationCategory(got, {kTestHospital, 7}, 5, postCode, staffType, date);
        QCOMPARE(got, category);
        QCOMPARE(text, name);
        // a run keeping the row's speciality and the name of "no category": the same, read or kept
        TPaymentUtil::TCategoryReads kept;
        for (int pass = 0; pass < 2; ++pass) {
            int again = 0;
            QCOMPARE(TPaymentUtil::GetQualificationCategory(again, {kTestHospital, 7}, 5, postCode, staffType,
                                                            date, nullptr, &kept),
                     name);
            QCOMPARE(again, category);
        }
    }

    void categoryWithoutAttestationForTheSpeciality()
    {
        // row 6 has no speciality: no attestation with an empty speciality, category 6 is its name
        int got = 0;
        QCOMPARE(TPaymentUtil::GetQualificationCategory(got, {kTestHospital, 7}, 6, -1, 1, kTestDate), QString::fromUtf8("б/к"));
        QCOMPARE(got, -1);
        // kept reads: the row without a speciality stays without one; row 5's speciality apart
        // (its highest category in force the day before its term ends)
        TPaymentUtil::TCategoryReads kept;
        for (const int row : {6, 5, 6}) {
            got = 0;
            const QString text = TPaymentUtil::GetQualificationCategory(got, {kTestHospital, 7}, row, -1, 1,
                                                                        QDate(2026, 5, 31), nullptr, &kept);
            QCOMPARE(got, row == 6 ? -1 : 4);
            QCOMPARE(text, row == 6 ? QString::fromUtf8("б/к") : QString::fromUtf8("Вища"));
        }
    }

    void tariffGridCheckAndRewrite()
    {
        QVERIFY(TPaymentUtil::ValidTariffScale(kTestDate));
        const QDate old(2024, 6, 1);
        QVERIFY(!TPaymentUtil::ValidTariffScale(old));
        TPaymentUtil::UpdateTariffScale(old);
        QVERIFY(TPaymentUtil::ValidTariffScale(old));
        QCOMPARE(m_f->value(QStringLiteral("select oklad from dic_tarif where dic_tarif_id = 1")).value<db::Decimal>(),
                 money("3028"));
        TPaymentUtil::UpdateTariffScale(kTestDate);
        QVERIFY(TPaymentUtil::ValidTariffScale(kTestDate));
    }
};

VC_TEST_GUILESS_MAIN(TstSalaryRules)
#include "tst_salaryrules.moc"
