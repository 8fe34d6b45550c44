// The pay of the register's view with pay: the row values from a pay summary (nothing shown at 0
// or below, the wage fund rounded half away from zero to kopecks), the page's filter on them and
// the totals' text.
#include "personnel/register/PaymentView.h"

#include <QtTest>

using namespace vc;
using namespace vc::personnel;
using db::Decimal;

namespace {
Decimal d(const char* text) { return Decimal::fromString(QString::fromLatin1(text)); }
QString shown(const std::optional<Decimal>& v) { return v ? v->toString() : QStringLiteral("null"); }
} // namespace

class TestPaymentView : public QObject {
    Q_OBJECT
private slots:
    void values_data()
    {
        QTest::addColumn<QString>("salary");
        QTest::addColumn<QString>("increase");
        QTest::addColumn<QString>("surcharge");
        QTest::addColumn<QString>("perks");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("salaryIncrease");
        QTest::addColumn<QString>("wageFund");
        QTest::newRow("salary only") << "5000.00" << "0" << "0" << "0" << "5000.00" << "5000.00" << "60000.00";
        QTest::newRow("every part") << "4200.50" << "420.05" << "300.00" << "1000.00" << "5920.55" << "4620.55" << "71046.60";
        QTest::newRow("wage fund rounded up") << "1000.0005" << "0" << "0" << "0" << "1000.0005" << "1000.0005" << "12000.01";
        QTest::newRow("nothing") << "0" << "0" << "0" << "0" << "null" << "null" << "null";
    }
    void values()
    {
        QFETCH(QString, salary);
        QFETCH(QString, increase);
        QFETCH(QString, surcharge);
        QFETCH(QString, perks);
        QFETCH(QString, rate);
        QFETCH(QString, salaryIncrease);
        QFETCH(QString, wageFund);
        TPaySummary s;
        s.salary = Decimal::fromString(salary);
        s.increase = Decimal::fromString(increase);
        s.surcharge = Decimal::fromString(surcharge);
        s.perks = Decimal::fromString(perks);
        const TPaymentValues v = PaymentValues(s);
        QCOMPARE(shown(v.rate), rate);
        QCOMPARE(shown(v.salaryIncrease), salaryIncrease);
        QCOMPARE(shown(v.wageFund), wageFund);
        QCOMPARE(v.increase.has_value(), s.increase.units > 0);
        QCOMPARE(v.surcharge.has_value(), s.surcharge.units > 0);
        QCOMPARE(v.perks.has_value(), s.perks.units > 0);
        QVERIFY(!v.grade);
    }

    void filter_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("salaryFrom");
        QTest::addColumn<QString>("salaryTo");
        QTest::addColumn<QString>("monthFrom");
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("passes");
        // the row: grade 12, salary 5000, monthly total 6200.50, category "перша"
        QTest::newRow("no condition") << "" << "" << "" << "" << "" << true;
        QTest::newRow("its grade") << "12" << "" << "" << "" << "" << true;
        QTest::newRow("another grade") << "1" << "" << "" << "" << "" << false;
        QTest::newRow("salary within") << "" << "5000" << "5000" << "" << "" << true;
        QTest::newRow("salary below the bound") << "" << "5001" << "" << "" << "" << false;
        QTest::newRow("salary above the bound") << "" << "" << "4999" << "" << "" << false;
        QTest::newRow("month total from") << "" << "" << "" << "6201" << "" << false;
        QTest::newRow("its category") << "" << "" << "" << "" << "перша" << true;
        QTest::newRow("another category") << "" << "" << "" << "" << "вища" << false;
    }
    void filter()
    {
        QFETCH(QString, grade);
        QFETCH(QString, salaryFrom);
        QFETCH(QString, salaryTo);
        QFETCH(QString, monthFrom);
        QFETCH(QString, category);
        QFETCH(bool, passes);
        TPaymentFilter f;
        f.grade = grade;
        f.salaryFrom = salaryFrom;
        f.salaryTo = salaryTo;
        f.monthFrom = monthFrom;
        f.category = category;
        QCOMPARE(PassesPaymentFilter(f, d("5000.00"), d("6200.50"), 12, QStringLiteral("перша")), passes);
        // a row without pay passes only a filter without pay bounds
        QCOMPARE(PassesPaymentFilter(f, std::nullopt, std::nullopt, std::nullopt, QString()), f.IsEmpty());
    }

    void totalText()
    {
        QCOMPARE(TotalText(d("60000.00")), QStringLiteral("60000"));
        QCOMPARE(TotalText(d("12000.01")), QStringLiteral("12000.01"));
        QCOMPARE(TotalText(d("71046.60")), QStringLiteral("71046.6"));
        QCOMPARE(TotalText(Decimal()), QStringLiteral("0"));
    }
};

QTEST_GUILESS_MAIN(TestPaymentView)
#include "tst_paymentview.moc"
