// Grade salaries from a minimum wage: fixed salaries of grades 1 to 14 from 1 July 2011, the
// coefficient rule otherwise, raised to the wage before 2017, rounded by the setting; and the
// tariff grid recalculated from a minimum-wage row in one transaction.
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "dictionaries/SalaryGrades.h"
#include "dictionaries/tests/DictFixture.h"

#include <QTest>

using namespace vc;
using namespace vc::dictionaries;

class TstSalaryGrades : public QObject {
    Q_OBJECT
    QTemporaryDir home;

private slots:
    void initTestCase() { qputenv("VELLUMCARE_HOME", QFile::encodeName(home.path())); }

    void gradeSalary_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("grade");
        QTest::addColumn<double>("koef");
        QTest::addColumn<int>("rounding");
        QTest::addColumn<double>("salary");
        // 1450 wage, 1335 calculation value; grade 3 has the fixed salary 1500.
        QTest::newRow("2016: raised to the wage, tens") << QDate(2016, 9, 1) << 15 << 1.02 << 1 << 1450.0;
        QTest::newRow("2016: raised to the wage, hryvnias") << QDate(2016, 9, 1) << 15 << 1.02 << 0 << 1450.0;
        QTest::newRow("2017: no raise, tens") << QDate(2017, 1, 1) << 15 << 1.02 << 1 << 1360.0;
        QTest::newRow("2017: no raise, hryvnias") << QDate(2017, 1, 1) << 15 << 1.02 << 0 << 1362.0;
        QTest::newRow("fixed salary of grade 3") << QDate(2016, 9, 1) << 3 << 1.0 << 0 << 1500.0;
        QTest::newRow("grade 4 without a fixed one") << QDate(2017, 1, 1) << 4 << 1.2 << 0 << 1602.0;
        QTest::newRow("before July 2011 the coefficient rule") << QDate(2011, 6, 30) << 3 << 1.2 << 0 << 1602.0;
        QTest::newRow("before July 2011, below the wage") << QDate(2011, 6, 30) << 3 << 1.0 << 0 << 1450.0;
        QTest::newRow("half rounds away from zero") << QDate(2017, 1, 1) << 20 << 1.5 << 1 << 2000.0; // 2002.5
    }
    void gradeSalary() {
        QFETCH(QDate, date);
        QFETCH(int, grade);
        QFETCH(double, koef);
        QFETCH(int, rounding);
        QFETCH(double, salary);
        const TMinimalSalaryRow row{date, 1450, 1335};
        const TFixedSalary fixed = [](int g, const QDate&) -> std::optional<double> {
            return g == 3 ? std::optional<double>(1500) : std::nullopt;
        };
        QCOMPARE(GradeSalary(grade, koef, row, fixed, rounding), salary);
    }

    void tariffGridRecalculatedFromARow() {
        test::DictFixture f;
        f.create();
        f.exec("delete from dic_minimal_salary");
        f.exec("delete from dic_tarif");
        f.exec("insert into dic_minimal_salary (dic_minimal_salary_id, begindate, minimal_salary, minimal_salary_calc, salary1, salary2) "
               "values (1, '2016-09-01', 1450, 1335, 1450, 1480)");
        f.exec("insert into dic_tarif (dic_tarif_id, koef) values (1, 1.0)");
        f.exec("insert into dic_tarif (dic_tarif_id, koef) values (2, 1.09)");
        f.exec("insert into dic_tarif (dic_tarif_id, koef) values (15, 1.02)");
        int calls = 0;
        QCOMPARE(RecalculateTariffGrid(*f.db, 1, 1, [&](int, int) { ++calls; }), 3);
        QCOMPARE(calls, 3);
        QCOMPARE(test::dumpOn(*f.db, "select dic_tarif_id, cast(oklad as integer) from dic_tarif order by 1"),
                 QStringList({"1|1450", "2|1480", "15|1450"}));
        // An unknown row changes nothing and is raised.
        QVERIFY_THROWS_EXCEPTION(db::DbError, RecalculateTariffGrid(*f.db, 99, 1));
        f.destroy();
    }
};

VC_TEST_GUILESS_MAIN(TstSalaryGrades)
#include "tst_salarygrades.moc"
