#include "core/tests/support/TestMain.h"
#include "core/rules/Formatting.h"
#include "core/rules/Money.h"
#include "core/settings/Settings.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/WorkFolderTest.h"

#include <QTemporaryDir>
#include <memory>
#include <QTest>

using namespace vc;

class TstFormatting : public test::WorkFolderTest {
    Q_OBJECT
    std::unique_ptr<test::ScratchDatabase> m_scratch; // the district rule's SQL form runs here
    std::unique_ptr<db::Database> m_db;

private slots:
    void initTestCase() {
        QVERIFY(useWorkFolder());
    }
    void cleanupTestCase() {
        m_db.reset();
        m_scratch.reset();
        TSettings::Destroy();
    }

    // ---- report layout

    void groupPrefixes() {
        const auto plain = ReportGroupPrefixes(false);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(plain[size_t(i)], QString(2 * i + 1, u' '));
        const auto grouped = ReportGroupPrefixes(true);
        // the captions keep their Latin look-alike letters: O, a, c / p, a / e, p, o, p, i
        QCOMPARE(grouped[0], QStringLiteral(" O\u0431\u043bac\u0442\u044c - "));
        QCOMPARE(grouped[1], QStringLiteral("   \u0413p\u0443\u043fa - "));
        QCOMPARE(grouped[2], QStringLiteral("     \u0422ep\u0438\u0442opi\u044f - "));
        QCOMPARE(grouped[3], QStringLiteral("       Заклад - "));
        QCOMPARE(grouped[4], QString(9, u' '));
        QCOMPARE(grouped[5], QString(11, u' '));
    }

    void groupPrefixesFollowTheSetting() {
        QString l1, l2, l3, l4, l5, l6;
        TSettings::GetInstance()->SetValue(TIniSetting::isPrintGrouping, false);
        GetReportGroupPrefixes(l1, l2, l3, l4, l5, l6);
        QCOMPARE(l1, QStringLiteral(" "));
        QCOMPARE(l4, QString(7, u' '));
        TSettings::GetInstance()->SetValue(TIniSetting::isPrintGrouping, true);
        GetReportGroupPrefixes(l1, l2, l3, l4, l5, l6);
        QVERIFY(l4.endsWith(QStringLiteral("Заклад - ")));
        QCOMPARE(l6, QString(11, u' '));
    }

    void fontLetters_data() {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<int>("style");
        const int B = int(TFontStyle::fsBold), I = int(TFontStyle::fsItalic), U = int(TFontStyle::fsUnderline);
        QTest::newRow("Ж") << "Ж" << B;
        QTest::newRow("К") << "К" << I;
        QTest::newRow("П") << "П" << U;
        QTest::newRow("жк small") << "жк" << (B | I);
        QTest::newRow("ЖП") << "ЖП" << (B | U);
        QTest::newRow("КП") << "КП" << (I | U);
        QTest::newRow("ЖКП") << "ЖКП" << (B | I | U);
        QTest::newRow("З") << "З" << 0;
        QTest::newRow("order matters") << "КЖ" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void fontLetters() {
        QFETCH(QString, letters);
        QFETCH(int, style);
        QCOMPARE(int(LettersToFontStyle(letters)), style);
    }

    void codeBounds() {
        int from = 0, to = 0;
        ParseCodeBounds(from, to, QString(), QStringLiteral("*"));
        QCOMPARE(from, -1);
        QCOMPARE(to, -1);
        ParseCodeBounds(from, to, QStringLiteral("10"), QStringLiteral("250"));
        QCOMPARE(from, 10);
        QCOMPARE(to, 250);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ParseCodeBounds(from, to, QStringLiteral("1x"), QString()));
    }

    // ---- text

    void replaceAll_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("result");
        QTest::newRow("replacement not rescanned") << "aaa" << "a" << "aa" << "aaaaaa";
        QTest::newRow("no overlaps") << "aaaa" << "aa" << "b" << "bb";
        QTest::newRow("empty find") << "abc" << "" << "x" << "abc";
        QTest::newRow("apostrophe") << "Мар'яна" << "'" << "''" << "Мар''яна";
    }
    void replaceAll() {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(QString, result);
        QCOMPARE(ReplaceAllText(text, find, replacement), result);
    }

    void smallTextRoutines() {
        QCOMPARE(DropLastChars(QStringLiteral("abc,\r\n"), 3), QStringLiteral("abc"));
        QCOMPARE(DropLastChars(QStringLiteral("ab"), 3), QString());
        QCOMPARE(DropLastChars(QString(), 3), QString());
        QCOMPARE(TrimOrBlank(QStringLiteral("  ")), QStringLiteral(" "));
        QCOMPARE(TrimOrBlank(QStringLiteral(" x ")), QStringLiteral("x"));
        QCOMPARE(StripLeadingMinus(QStringLiteral("-5")), QStringLiteral("5"));
        QCOMPARE(StripLeadingMinus(QStringLiteral("-")), QStringLiteral("-"));
        QCOMPARE(UpperFirstChar(QStringLiteral("їжак")), QStringLiteral("Їжак"));
        QCOMPARE(PadTwoDigits(QStringLiteral("5")), QStringLiteral("05"));
        QCOMPARE(PadTwoDigits(QStringLiteral("12")), QStringLiteral("12"));
        QCOMPARE(ZeroPad(42, 5), QStringLiteral("00042"));
        QCOMPARE(ZeroPad(123456, 3), QStringLiteral("123456"));
    }

    // A district is named once: the sign is added only to a name that does not already say
    // "район" or "р-н" (the dictionaries hold both kinds of name).
    void districtWithSign_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("written");
        QTest::newRow("bare name") << "Барський" << " р-н" << "Барський р-н";
        QTest::newRow("bare name, other sign") << "Барський" << " район" << "Барський район";
        QTest::newRow("name with район") << "Олександрійський район" << " р-н" << "Олександрійський район";
        QTest::newRow("name with район, same sign") << "Олександрійський район" << " район" << "Олександрійський район";
        QTest::newRow("name with р-н") << "Барський р-н" << " р-н" << "Барський р-н";
        QTest::newRow("name with р-н.") << "Барський р-н." << " р-н." << "Барський р-н.";
        QTest::newRow("capital letter") << "Район Дарницький" << " р-н" << "Район Дарницький";
        QTest::newRow("blanks around") << "  Кам'янець-Подільський район " << " р-н" << "Кам'янець-Подільський район";
        QTest::newRow("районний is another word") << "Районний" << " р-н" << "Районний р-н";
        QTest::newRow("empty") << "  " << " р-н" << "";
    }
    void districtWithSign() {
        QFETCH(QString, name);
        QFETCH(QString, sign);
        QTEST(DistrictWithSign(name, sign), "written");
    }
    // The select lists that compose an address in SQL (the universal report's full addresses)
    // write the district as the code does, on the database's own character set.
    void districtWithSignSql_data() { districtWithSign_data(); }
    void districtWithSignSql() {
        QFETCH(QString, name);
        QFETCH(QString, sign);
        if (!m_db) {
            m_db = test::AttachScratch(m_scratch);
            test::ExecuteCommitted(*m_db, QStringLiteral("create table district_names (nazva varchar(60))"));
        }
        test::ExecuteCommitted(*m_db, QStringLiteral("delete from district_names"));
        test::ExecuteCommitted(*m_db, QStringLiteral("insert into district_names (nazva) values (:n)"), {{QStringLiteral("n"), name}});
        const QString sql = QStringLiteral("select %1 from district_names").arg(DistrictWithSignSql(QStringLiteral("nazva"), sign));
        QTEST(test::SelectValue(*m_db, sql).toString(), "written");
        // a NULL name is written as an empty one
        test::ExecuteCommitted(*m_db, QStringLiteral("update district_names set nazva = null"));
        QCOMPARE(test::SelectValue(*m_db, sql).toString(), QString());
    }

    void cleanUpRoutines() {
        QString t = QStringLiteral("  Лікар \t  хірург  ");
        QVERIFY(TrimText(t));
        QVERIFY(!TrimText(t));
        QVERIFY(CollapseSpaces(t));
        QCOMPARE(t, QStringLiteral("Лікар хірург"));
        QVERIFY(!CollapseSpaces(t));
        QString d = QStringLiteral("--Терапевт");
        QVERIFY(StripLeadingDashes(d));
        QCOMPARE(d, QStringLiteral("Терапевт"));
        QString keep = QStringLiteral("-- Терапевт");
        QVERIFY(!StripLeadingDashes(keep));
    }

    void lowerCaseWords_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("lowerFirst");
        QTest::addColumn<bool>("lowerAbbreviations");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("changed");
        QTest::newRow("abbreviation kept") << "Відділення (ВІЛ) Лікарні Обласної" << false << false
                                           << "Відділення (ВІЛ) лікарні обласної" << true;
        QTest::newRow("abbreviation lowered") << "Відділення (ВІЛ) Лікарні" << false << true
                                              << "Відділення (віл) лікарні" << true;
        QTest::newRow("first lowered") << "Лікар Загальної практики" << true << false << "лікар загальної практики"
                                       << true;
        QTest::newRow("first abbreviation stays") << "ЛОР Кабінет" << true << false << "ЛОР кабінет" << true;
        QTest::newRow("no capitals") << "лікар  хірург" << true << true << "лікар  хірург" << false;
        QTest::newRow("Ukrainian capitals") << "відділ Інтенсивної Їжі Єдиної" << false << false
                                            << "відділ інтенсивної їжі єдиної" << true;
    }
    void lowerCaseWords() {
        QFETCH(QString, text);
        QFETCH(bool, lowerFirst);
        QFETCH(bool, lowerAbbreviations);
        QFETCH(QString, result);
        QFETCH(bool, changed);
        QCOMPARE(LowerCaseWords(text, lowerFirst, lowerAbbreviations), changed);
        QCOMPARE(text, result);
    }

    void email_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("plain") << "likar.ivanenko@hospital.kyiv.ua" << true;
        QTest::newRow("upper case") << "INFO@LIKARNIA.UA" << true;
        QTest::newRow("no domain dot") << "likar@hospital" << false;
        QTest::newRow("no at") << "likar.hospital.ua" << false;
        QTest::newRow("inside text") << "пишіть: a@b.cd" << true;
    }
    void email() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(IsEmailValid(text), valid);
    }

    void anonymizeSurname_data() {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("result");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("one") << "Я" << "Я";
        QTest::newRow("two Latin") << "Li" << "Il";
        QTest::newRow("two Latin capitals") << "LI" << "IL";
        QTest::newRow("three") << "Бик" << "Бки";
        QTest::newRow("four Cyrillic") << "Шуба" << "баШу";
        QTest::newRow("four Latin") << "Kobe" << "Beko";
        QTest::newRow("five Cyrillic") << "Бойко" << "Бкоой";
        QTest::newRow("six Cyrillic") << "Коваль" << "Каловь";
        QTest::newRow("five letters") << "abcde" << "adebc";
    }
    void anonymizeSurname() {
        QFETCH(QString, surname);
        QFETCH(QString, result);
        QCOMPARE(AnonymizeSurname(surname), result);
    }

    // ---- numbers

    void roundToDecimals_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<double>("result");
        QTest::newRow("half up") << 1.125 << 2 << 1.13;
        QTest::newRow("half away negative") << -1.125 << 2 << -1.13;
        QTest::newRow("binary noise") << 1.005 << 2 << 1.01;
        QTest::newRow("money noise") << 1234.015 << 2 << 1234.02;
        QTest::newRow("sum noise") << (0.1 + 0.2) << 2 << 0.3;
        QTest::newRow("no digits") << 2.5 << 0 << 3.0;
        QTest::newRow("below half") << 2.4449 << 2 << 2.44;
    }
    void roundToDecimals() {
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(double, result);
        QCOMPARE(RoundToDecimals(value, digits), result);
    }

    void roundToIntAndTens_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("toInt");
        QTest::addColumn<qint64>("toTens");
        QTest::newRow("-0.5") << -0.5 << qint64(-1) << qint64(0);
        QTest::newRow("14.9") << 14.9 << qint64(15) << qint64(10);
        QTest::newRow("15") << 15.0 << qint64(15) << qint64(20);
        QTest::newRow("-25") << -25.0 << qint64(-25) << qint64(-30);
        QTest::newRow("1234.5") << 1234.5 << qint64(1235) << qint64(1230);
    }
    void roundToIntAndTens() {
        QFETCH(double, value);
        QFETCH(qint64, toInt);
        QFETCH(qint64, toTens);
        QCOMPARE(RoundToInt(value), toInt);
        QCOMPARE(RoundToTens(value), toTens);
    }

    void exactMoney() {
        // what the user typed, not the binary neighbour
        QCOMPARE(DecimalOf(24.1, 2), db::Decimal(2410, 2));
        QCOMPARE(DecimalOf(0.145, 2), db::Decimal(15, 2));
        QCOMPARE(DecimalOf(98765.435, 2), db::Decimal(9876544, 2));
        // 31.9 % of 7 533.10 is 2 403.05 (2 403.0589): the product is exact before it rounds
        QCOMPARE(PercentOf(db::Decimal(753310, 2), 31.9, 2), db::Decimal(240306, 2));
        QCOMPARE(PercentOf(db::Decimal(1000, 2), 0.5, 2), db::Decimal(5, 2));
        QVERIFY(SameKopecks(0.1 + 0.2, 0.3));
        QVERIFY(!SameKopecks(10.005, 10.0));
        QCOMPARE(RoundDecimalToTens(db::Decimal(1450, 2)), db::Decimal(1000, 2));
        QCOMPARE(RoundDecimalToTens(db::Decimal(1500, 2)), db::Decimal(2000, 2));
        QCOMPARE(NumberText(db::Decimal(123450, 2)), QStringLiteral("1234.5"));
        QCOMPARE(NumberText(db::Decimal(123500, 2)), QStringLiteral("1235"));
        QCOMPARE(NumberText(24.1), QStringLiteral("24.1"));
        QCOMPARE(NumberText(-1.0), QStringLiteral("-1"));
        QCOMPARE(NumberText(0.0), QStringLiteral("0"));
    }

    void safeDivideAndShift() {
        QCOMPARE(SafeDivide(5, 0), 0.0);
        QCOMPARE(SafeDivide(5, 2), 2.5);
        // items 1..5, the item at 2 moves to 4
        QCOMPARE(GetShiftedPosition(2, 2, 4), 4);
        QCOMPARE(GetShiftedPosition(3, 2, 4), 2);
        QCOMPARE(GetShiftedPosition(4, 2, 4), 3);
        QCOMPARE(GetShiftedPosition(5, 2, 4), 5);
        // the item at 4 moves to 2
        QCOMPARE(GetShiftedPosition(2, 4, 2), 3);
        QCOMPARE(GetShiftedPosition(3, 4, 2), 4);
        QCOMPARE(GetShiftedPosition(1, 4, 2), 1);
    }
};

VC_TEST_GUILESS_MAIN(TstFormatting)
#include "tst_formatting.moc"
