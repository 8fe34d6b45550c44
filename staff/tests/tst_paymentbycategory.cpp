// The pay fund by tariff grade: vacant rates at the row's own grade, workers moved up by their
// category only on rows paid by the grid, rows without a grade under 0, a subdivision with those
// below it (not those whose code only begins with the same digits), dismissed posts left out, the
// true count of the progress and a cancel that gives nothing; the totals over subdivision levels.

#include "core/tests/support/TestMain.h"
#include "core/rules/Money.h"
#include "core/rules/PaySupplements.h"
#include "core/settings/Settings.h"
#include "core/tests/support/RulesFixture.h"
#include "staff/PaymentValues.h"
#include "staff/SalaryRules.h"
#include "staff/payments/PaymentByCategory.h"
#include "staff/tests/StaffTestSupport.h"

#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::staff;

class TstPaymentByCategory : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RulesFixture> m_f;

    static db::Decimal grid(int grade)
    {
        return RoundSalaryAmount(TPaymentUtil::GetSalaryByTariff(grade, kTestDate));
    }
    static db::Decimal times(const char* rates, const db::Decimal& salary)
    {
        return RoundDecimal(DecimalMul(db::Decimal::fromString(QLatin1String(rates)), salary), 2).rescaled(2);
    }
    static QStringList lines(const TGradeFundResult& r)
    {
        QStringList out;
        for (const TGradeFund& g : r.Grades)
            out << QStringLiteral("%1: %2 / %3").arg(g.Grade).arg(g.Rates.toString(), g.Fund.rescaled(2).toString());
        return out;
    }

private slots:
    void initTestCase()
    {
        m_f = FixtureOnTestDate();
        UseSettings({{TIniSetting::vlRoundSalaryMethod, 0},
                     {TIniSetting::vlRoundBonusesMethod, 2}});
        m_f->exec({"insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, 10, "
                   "'Лікарня')",
                   "insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva, "
                   "prioritet) values (3, 1, 2, 10, 1, 'Терапія', '1')",
                   "insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva, "
                   "prioritet) values (3, 1, 2, 10, 2, 'Кардіологія', '1.1')",
                   "insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva, "
                   "prioritet) values (3, 1, 2, 10, 3, 'Хірургія', '11')",
                   "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                   "dic_med_prac_id, k4_prof, k_sklad, is_percent_chief_salar1, dic_tarif_id, oklad_shtat, stavka, "
                   "stavka_svob) values (3, 1, 2, 10, 1, 1, 1, 1118, '-', 0, 10, 1, 2, 0.5)",
                   "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                   "dic_med_prac_id, k4_prof, k_sklad, is_percent_chief_salar1, dic_tarif_id, oklad_shtat, stavka, "
                   "stavka_svob) values (3, 1, 2, 10, 2, 2, 1, 1118, '-', 1, 10, 7000, 2, 1)",
                   "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                   "dic_med_prac_id, k4_prof, k_sklad, is_percent_chief_salar1, dic_tarif_id, oklad_shtat, stavka, "
                   "stavka_svob) values (3, 1, 2, 10, 3, 3, 1, 1118, '-', 0, 5, 1, 1, 1)",
                   "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                   "dic_med_prac_id, k4_prof, k_sklad, is_percent_chief_salar1, dic_tarif_id, oklad_shtat, stavka, "
                   "stavka_svob) values (3, 1, 2, 10, 4, 1, 6, 6017, '-', 1, null, 3000, 1, 1)",
                   // a row with nothing vacant and nobody on it
                   "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                   "dic_med_prac_id, k4_prof, k_sklad, is_percent_chief_salar1, dic_tarif_id, oklad_shtat, stavka, "
                   "stavka_svob) values (3, 1, 2, 10, 5, 1, 1, 1118, '-', 0, 14, 1, 1, 0)"});
        // workers: A (first category) and B (none) on row 1, C (highest) on the hand-paid row 2, D dismissed
        const char* workers[][4] = {{"1", "1", "1", "1"}, {"2", "1", "0.5", "1"}, {"3", "2", "1", "1"},
                                    {"4", "1", "1", "2"}};
        for (const auto& w : workers) {
            m_f->exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                     "reg_kadr_pd_id, fio) values (3, 1, 2, 10, %1, 'Працівник %1')")
                          .arg(QLatin1String(w[0])));
            m_f->exec(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                     "reg_kadr_pd_id, reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, "
                                     "org_nom_ustan, reg_shtat_id, dic_tip_sumis_id, stan_zapisi, stavka, "
                                     "priyiom_date_on) values (3, 1, 2, 10, %1, 1, 3, 1, 2, 10, %2, 0, '%4', %3, "
                                     "'2020-01-01')")
                          .arg(QLatin1String(w[0]), QLatin1String(w[1]), QLatin1String(w[2]), QLatin1String(w[3])));
        }
        m_f->exec({"insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                   "reg_kadr_attest_id, dic_kateg_id, termin_date_to) values (3, 1, 2, 10, 1, 1, 3, '2030-01-01')",
                   "insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                   "reg_kadr_attest_id, dic_kateg_id, termin_date_to) values (3, 1, 2, 10, 3, 1, 4, '2030-01-01')",
                   // A's supplement for special conditions
                   "insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                   "reg_kadr_opl_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, org_reg_kadr_pd_id, "
                   "reg_kadr_rabota_id, dic_opl_id, procent, summa, opl_from) values (3, 1, 2, 10, 1, 1, 3, 1, 2, 10, 1, "
                   "1, 120, 10, 0, '2025-01-01')"});
    }
    void cleanupTestCase() { m_f.reset(); }

    void subdivisionWithThoseBelowIt()
    {
        const db::Decimal payA = payments::GetCurrentWorkerPaymentByPost({{kTestHospital, 1}, 1}, kTestDate, -1, false, false);
        QVERIFY(payA.units > 0);
        const TGradeFundResult r = PaymentByCategory(kTestHospital, 1, kTestDate);
        QVERIFY(!r.Cancelled);
        const db::Decimal fund10 = DecimalAdd(DecimalAdd(times("0.5", grid(10)), times("0.5", grid(10))),
                                              DecimalAdd(times("1", Kopecks(7000)), times("1", Kopecks(7000))));
        QCOMPARE(lines(r), QStringList({
                               QStringLiteral("0: 1.00 / 3000.00"),
                               QStringLiteral("10: 3.00 / %1").arg(fund10.rescaled(2).toString()),
                               QStringLiteral("12: 1.00 / %1").arg(DecimalAdd(grid(12), payA).rescaled(2).toString()),
                           }));
    }

    void wholeInstitution()
    {
        const TGradeFundResult r = PaymentByCategory(kTestHospital, -1, kTestDate);
        const QStringList l = lines(r);
        QCOMPARE(l.size(), 4);
        QCOMPARE(l.at(1), QStringLiteral("5: 1.00 / %1").arg(grid(5).rescaled(2).toString()));
    }

    void trueCountAndCancel()
    {
        QList<int> totals;
        PaymentByCategory(kTestHospital, 1, kTestDate, [&](int, int total) {
            totals << total;
            return true;
        });
        QCOMPARE(totals, QList<int>({3, 3, 3}));
        int calls = 0;
        const TGradeFundResult r = PaymentByCategory(kTestHospital, 1, kTestDate, [&](int, int) { return ++calls < 2; });
        QVERIFY(r.Cancelled);
        QVERIFY(r.Grades.isEmpty());
        QCOMPARE(calls, 2);
    }

    void totalsOverLevels()
    {
        TSummaryValues summary;
        TValuesByTypes v(TSummaryValues::TypeCount);
        v[1].WorkerType = 2;
        v[1].Values[TValuesByType::Salary] = Kopecks(100.5);
        v[1].Values[TValuesByType::IncreaseDiploma] = Kopecks(10);
        v[1].Values[TValuesByType::IncreaseOther] = Kopecks(0.25);
        summary.SetValues(QStringLiteral("1.2.3.4"), v, 7);
        summary.SetValues(QStringLiteral("1.2"), v);
        QVERIFY(!summary.GetValue(QStringLiteral("1.2.3.4")));
        QCOMPARE(summary.GetValue(QStringLiteral("1.2.3"))->at(1).Values[TValuesByType::Salary], Kopecks(100.5));
        QCOMPARE(summary.GetValue(QStringLiteral("1"))->at(1).Values[TValuesByType::Salary], Kopecks(201));
        QCOMPARE(summary.GetValue(QStringLiteral("1"))->at(1).WorkerType, 2);
        QCOMPARE(summary.GetBookmark(QStringLiteral("1")), 7); // kept from its first entry
        // a code without a point adds into its own entry
        summary.SetValues(QStringLiteral("5"), v);
        summary.SetValues(QStringLiteral("5"), v);
        QCOMPARE(summary.GetValue(QStringLiteral("5"))->at(1).Values[TValuesByType::Salary], Kopecks(201));
        QCOMPARE(TSummaryValues::GetHighLevelPriority(QStringLiteral("1.2.3")), QStringLiteral("1.2"));
        QCOMPARE(TSummaryValues::GetHighLevelPriority(QStringLiteral("1")), QStringLiteral("1"));
        const TValuesByType sum = TSummaryValues::Summary(*summary.GetValue(QStringLiteral("1")), 8);
        QCOMPARE(sum.IncreaseSummary(), Kopecks(20.5));
        QCOMPARE(TSummaryValues::Summary(v, 0).Values[TValuesByType::Salary], Kopecks(0));
    }
};

VC_TEST_GUILESS_MAIN(TstPaymentByCategory)
#include "tst_paymentbycategory.moc"
