#include "core/tests/support/TestMain.h"
#include "core/db/Decimal.h"

#include <QTest>

using vc::db::Decimal;

class TstDecimal : public QObject {
    Q_OBJECT
private slots:
    void fromDouble_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("text");
        QTest::newRow("half up") << 0.145 << 2 << "0.15";
        QTest::newRow("thousands") << 1234.565 << 2 << "1234.57";
        QTest::newRow("large salary") << 98765.435 << 2 << "98765.44";
        QTest::newRow("negative half") << -2.5 << 0 << "-3";
        QTest::newRow("keeps digits") << 12.3 << 4 << "12.3000";
        QTest::newRow("above 9223") << 15000.125 << 2 << "15000.13";
        QTest::newRow("tiny") << 1e-7 << 2 << "0.00";
        QTest::newRow("big") << 1e15 << 2 << "1000000000000000.00";
    }
    void fromDouble() {
        QFETCH(double, value);
        QFETCH(int, scale);
        QFETCH(QString, text);
        QCOMPARE(Decimal::fromDouble(value, scale).toString(), text);
    }

    void parseAndCompare_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("scale differs") << "1.50" << "1.5" << 0;
        QTest::newRow("comma") << "2,25" << "2.25" << 0;
        QTest::newRow("less") << "-0.01" << "0" << -1;
        QTest::newRow("greater") << "100" << "99.999" << 1;
    }
    void parseAndCompare() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        bool okA = false, okB = false;
        const Decimal x = Decimal::fromString(a, &okA), y = Decimal::fromString(b, &okB);
        QVERIFY(okA && okB);
        QCOMPARE(Decimal::compare(x, y), order);
    }

    void rejectsJunk() {
        for (const char* t : {"", "-", "1.2.3", "12a", "99999999999999999999"}) {
            bool ok = true;
            Decimal::fromString(QString::fromLatin1(t), &ok);
            QVERIFY2(!ok, t);
        }
    }
};

VC_TEST_GUILESS_MAIN(TstDecimal)
#include "tst_decimal.moc"
