// The rule of typed numbers: either decimal separator, blanks between digits, a leading minus;
// the refusals name the field; a range whose upper bound is below its lower is refused.

#include "core/tests/support/TestMain.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Numbers.h"

#include <QTest>

using namespace vc;

class TstNumbers : public QObject {
    Q_OBJECT
    QStringList m_messages;

private slots:
    void initTestCase()
    {
        SetMessageHandler([this](const MessageRequest& r) {
            m_messages << r.text;
            return mrOk;
        });
    }
    void init() { m_messages.clear(); }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("prefix");
        QTest::newRow("point") << "0.75" << true << 0.75 << true;
        QTest::newRow("comma") << "0,75" << true << 0.75 << true;
        QTest::newRow("whole") << "12" << true << 12.0 << true;
        QTest::newRow("blanks") << " 1 234,5 " << true << 1234.5 << true;
        QTest::newRow("no-break space") << QString::fromUtf8("1\u00a0234") << true << 1234.0 << true;
        QTest::newRow("minus") << "-0.5" << true << -0.5 << true;
        QTest::newRow("separator first") << ",5" << true << 0.5 << true;
        QTest::newRow("separator last") << "5." << true << 5.0 << true;
        QTest::newRow("empty") << "" << false << 0.0 << true;
        QTest::newRow("lone minus") << "-" << false << 0.0 << true;
        QTest::newRow("lone separator") << "." << false << 0.0 << true;
        QTest::newRow("two separators") << "1.2.3" << false << 0.0 << false;
        QTest::newRow("point and comma") << "1,2.3" << false << 0.0 << false;
        QTest::newRow("letter") << "0,7a" << false << 0.0 << false;
        QTest::newRow("inner minus") << "1-2" << false << 0.0 << false;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QFETCH(double, value);
        QFETCH(bool, prefix);
        const std::optional<double> v = ParseTypedNumber(text);
        QCOMPARE(v.has_value(), number);
        if (number)
            QCOMPARE(*v, value);
        QCOMPARE(IsTypedNumberPrefix(text), prefix);
    }

    void decimals()
    {
        QCOMPARE(TypedDecimals(QStringLiteral("0.755")), 3);
        QCOMPARE(TypedDecimals(QStringLiteral("0,7")), 1);
        QCOMPARE(TypedDecimals(QStringLiteral("12")), 0);
    }

    void refusalNamesTheField()
    {
        QVERIFY(AcceptTypedNumber(QStringLiteral("0.75"), QStringLiteral("Ставка з")));
        QVERIFY(AcceptTypedNumber(QString(), QStringLiteral("Ставка з")));
        QVERIFY(m_messages.isEmpty());
        QVERIFY(!AcceptTypedNumber(QString(), QStringLiteral("Ставка з"), false));
        QVERIFY(!AcceptTypedNumber(QStringLiteral("0,7а"), QStringLiteral("Ставка по:")));
        QCOMPARE(m_messages, (QStringList{QStringLiteral("Некоректне число: \"Ставка з\""),
                                          QStringLiteral("Некоректне число: \"Ставка по\": 0,7а")}));
    }

    void order()
    {
        QVERIFY(CheckNumbersOrder(QStringLiteral("Ставка з"), QStringLiteral("Ставка по"), 0.5, 0.5));
        QVERIFY(m_messages.isEmpty());
        QVERIFY(!CheckNumbersOrder(QStringLiteral("Ставка з"), QStringLiteral("Ставка по"), 0.75, 0.5));
        QCOMPARE(m_messages, QStringList{QStringLiteral("Помилка при вводі числа:\r\nзначення поля \"Ставка з\" повинно бути "
                                                        "не більше за \"Ставка по\"")});
    }
};

VC_TEST_GUILESS_MAIN(TstNumbers)
#include "tst_numbers.moc"
