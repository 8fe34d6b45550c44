// Pay components in money: one component of a staff row or a post, the type totals of a post and
// of a staff row for its rates or for given rates, and the per-kind list.

#include "core/tests/support/TestMain.h"
#include "core/rules/Money.h"
#include "core/settings/Settings.h"
#include "core/tests/support/RulesFixture.h"
#include "staff/PaymentValues.h"
#include "staff/tests/StaffTestSupport.h"

#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::staff;
using namespace vc::staff::payments;

namespace {
QString text(const db::Decimal& d) { return d.toString(); }
} // namespace

class TstPaymentValues : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RulesFixture> m_f;

    void row(int id, int staffType, int postCode, const char* rates, const char* salary)
    {
        m_f->exec(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                                 "is_percent_chief_salar1, dic_med_prac_id, k4_prof, k_sklad, stavka, oklad_shtat) values "
                                 "(3, 1, 2, 10, %1, 1, %2, %3, '-', %4, %5)")
                      .arg(id).arg(staffType).arg(postCode).arg(QLatin1String(rates), QLatin1String(salary)));
    }
    void staffComponent(int rowId, int id, int kind, const char* percent, int inList)
    {
        m_f->exec(QStringLiteral("insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                                 "reg_shtat_opl_id, dic_opl_id, procent, summa, opl_from, salary_list) values "
                                 "(3, 1, 2, 10, %1, %2, %3, %4, 0, '2025-01-01', %5)")
                      .arg(rowId).arg(id).arg(kind).arg(QLatin1String(percent)).arg(inList));
    }
    void post(int worker, int rowId, const char* rates)
    {
        m_f->exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio) "
                                 "values (3, 1, 2, 10, %1, 'Мар''яна')").arg(worker));
        m_f->exec(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                 "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, "
                                 "reg_shtat_id, dic_tip_sumis_id, stan_zapisi, stavka, priyiom_date_on) values "
                                 "(3, 1, 2, 10, %1, 1, 3, 1, 2, 10, %2, 0, '1', %3, '2025-01-01')")
                      .arg(worker).arg(rowId).arg(QLatin1String(rates)));
    }
    void postComponent(int worker, int id, int kind, const char* percent)
    {
        m_f->exec(QStringLiteral("insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                 "reg_kadr_opl_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, "
                                 "org_reg_kadr_pd_id, reg_kadr_rabota_id, dic_opl_id, procent, summa, opl_from) values "
                                 "(3, 1, 2, 10, %1, %2, 3, 1, 2, 10, %1, 1, %3, %4, 0, '2025-01-01')")
                      .arg(worker).arg(id).arg(kind).arg(QLatin1String(percent)));
    }

private slots:
    void initTestCase()
    {
        m_f = FixtureOnTestDate();
        m_f->exec({"insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, 10, 'Лікарня')",
                   "update dic_tarif set oklad = 3000 where dic_tarif_id = 1",
                   "update dic_opl set calculation_method = '150' where dic_opl_id = 210"});
        row(30, 2, 2103, "1.5", "5000");
        row(31, 3, 1118, "1", "3000");
        row(32, 1, 1118, "1", "9000");
        staffComponent(30, 1, 120, "10", 1);  // increase
        staffComponent(30, 2, 305, "20", 1);  // allowance
        staffComponent(30, 3, 206, "5", 0);   // surcharge, not in the tariff list
        post(7, 30, "1.5");
        postComponent(7, 1, 120, "10");
        postComponent(7, 2, 305, "20");
        post(8, 31, "1");
        post(9, 32, "1");
    }
    void cleanupTestCase() { m_f.reset(); }
    void init()
    {
        UseSettings({{TIniSetting::vlRoundBonusesMethod, 2},
                     {TIniSetting::vlRoundSalaryMethod, 0}});
    }

    void staffComponent_data()
    {
        QTest::addColumn<int>("rowId");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("expected");
        QTest::newRow("percent of the salary") << 30 << 120 << 10.0 << "500.00";
        QTest::newRow("list without the salary, nothing selected") << 30 << 210 << 50.0 << "0.00";
        QTest::newRow("category on a junior row: the row's salary") << 31 << 101 << 24.1 << "723.00";
        QTest::newRow("category on a doctor's row: the minimum wage") << 32 << 101 << 24.1 << "836.27";
    }
    void staffComponent()
    {
        QFETCH(int, rowId);
        QFETCH(int, kind);
        QFETCH(double, percent);
        QFETCH(QString, expected);
        QCOMPARE(text(GetStaffPaymentValue({kTestHospital, rowId}, kind, percent)), expected);
    }

    void postComponent_data()
    {
        QTest::addColumn<int>("worker");
        QTest::addColumn<int>("rowId");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("category of a junior post: stored grade-1 salary") << 8 << 31 << 101 << "723.00";
        QTest::newRow("category of a doctor's post: the minimum wage") << 9 << 32 << 101 << "836.27";
        QTest::newRow("other kind: the salary") << 9 << 32 << 120 << "2169.00";
    }
    void postComponent()
    {
        QFETCH(int, worker);
        QFETCH(int, rowId);
        QFETCH(int, kind);
        QFETCH(QString, expected);
        QCOMPARE(text(CalcPostPaymentAmount(QStringLiteral("1"), {{kTestHospital, worker}, 1}, true, kTestDate, 24.1, kind, 0,
                                            rowId, 99)),
                 expected);
    }

    void staffTotals_data()
    {
        QTest::addColumn<double>("rates");
        QTest::addColumn<QString>("increase");
        QTest::addColumn<QString>("increaseOnRate");
        QTest::addColumn<QString>("allowance");
        QTest::newRow("the row's own 1.5 rates") << -1.0 << "750.00" << "500.00" << "1500.00";
        QTest::newRow("two rates") << 2.0 << "1000.00" << "500.00" << "2000.00";
    }
    void staffTotals()
    {
        QFETCH(double, rates);
        QFETCH(QString, increase);
        QFETCH(QString, increaseOnRate);
        QFETCH(QString, allowance);
        const TPaymentTotals t = GetStaffPaymentValues({kTestHospital, 30}, kTestDate, true, rates);
        QCOMPARE(text(t.Increase), increase);
        QCOMPARE(text(t.IncreaseOnRate), increaseOnRate);
        QCOMPARE(text(t.Allowance), allowance);
        QCOMPARE(text(t.Surcharge), QStringLiteral("0.00")); // not shown in the tariff list
        QVERIFY(t.Values);
        QCOMPARE(t.Values->Count(), 2);
        QCOMPARE(t.Values->GetValue({120, 305}), DecimalAdd(t.Increase, t.Allowance));
    }

    void postTotals()
    {
        const TPaymentTotals t = GetPaymentValues({{kTestHospital, 7}, 1}, kTestDate, true, true);
        QCOMPARE(text(t.Increase), QStringLiteral("750.00"));
        QCOMPARE(text(t.IncreaseOnRate), QStringLiteral("500.00"));
        QCOMPARE(text(t.Allowance), QStringLiteral("1500.00"));
        QCOMPARE(text(t.Values->GetValue({120})), QStringLiteral("750.00"));
        QCOMPARE(text(GetTypeSum({{kTestHospital, 7}, 1}, kTestDate, 4)), QStringLiteral("1000.00"));
        QCOMPARE(text(GetTypeSum({{kTestHospital, 7}, 1}, kTestDate, 3)), QStringLiteral("0.00"));
    }

    void valueList()
    {
        TPaymentValueList l;
        QCOMPARE(l.AddValue(120, db::Decimal(1000, 2)), 0);
        QCOMPARE(l.AddValue(305, db::Decimal(500, 2)), 1);
        QCOMPARE(l.AddValue(120, db::Decimal(250, 2)), 0);
        QCOMPARE(l.Count(), 2);
        QCOMPARE(text(l.Item(0).Value), QStringLiteral("12.50"));
        TPaymentValueList m;
        m.Append(l);
        m.Append(l);
        QCOMPARE(text(m.GetValue({120, 305})), QStringLiteral("35.00"));
    }
};

VC_TEST_GUILESS_MAIN(TstPaymentValues)
#include "tst_paymentvalues.moc"
