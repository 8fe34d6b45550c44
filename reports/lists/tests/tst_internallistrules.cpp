// The rules of the internal lists that need no database: the women's retirement age by cohort
// and by report date, who has reached it, the partial rates a person counts at, and the warning
// about cards without the speciality of their main post; the telephone directory's merged phone
// text and its filter patterns.

#include "core/tests/support/TestMain.h"
#include "reports/lists/InternalLists.h"
#include "reports/lists/PhoneDirectory.h"

#include <QTest>

using namespace vc;
using namespace vc::lists;

class TstInternalListRules : public QObject {
    Q_OBJECT
private slots:
    void womenRetireByCohort_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<int>("months");
        QTest::newRow("before the cohorts") << QDate(1956, 9, 30) << 660;
        QTest::newRow("first cohort") << QDate(1956, 10, 1) << 666;
        QTest::newRow("first cohort, last day") << QDate(1957, 3, 31) << 666;
        QTest::newRow("second cohort") << QDate(1957, 4, 1) << 672;
        QTest::newRow("last raised cohort") << QDate(1960, 10, 1) << 714;
        QTest::newRow("sixty years") << QDate(1961, 4, 1) << 720;
        QTest::newRow("later") << QDate(1975, 1, 1) << 720;
    }
    void womenRetireByCohort()
    {
        QFETCH(QDate, birth);
        QFETCH(int, months);
        QCOMPARE(WomanPensionAgeMonths(birth), months);
    }

    void ageOfTheReportDate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("months");
        QTest::newRow("before October 2011") << QDate(2011, 9, 30) << 660;
        QTest::newRow("October 2011: nobody new retires") << QDate(2011, 10, 1) << 660;
        QTest::newRow("June 2015") << QDate(2015, 6, 15) << 684;
        QTest::newRow("October 2015: the age of April holds") << QDate(2015, 10, 1) << 684;
        QTest::newRow("capped") << QDate(2026, 6, 1) << 720;
    }
    void ageOfTheReportDate()
    {
        QFETCH(QDate, date);
        QFETCH(int, months);
        QCOMPARE(PensionAgeMonths(date), months);
    }

    // The latest birth date of a retired woman: moving with the date, held for a fixed half-year.
    void pensionBirthDateLimit_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDate>("limit");
        QTest::newRow("before the reform") << QDate(2011, 9, 15) << QDate(1956, 9, 15);
        QTest::newRow("first fixed half-year") << QDate(2011, 12, 15) << QDate(1956, 9, 30);
        QTest::newRow("moving, 666 months") << QDate(2012, 6, 15) << QDate(1956, 12, 15);
        QTest::newRow("fixed at its end") << QDate(2013, 3, 31) << QDate(1957, 3, 31);
        QTest::newRow("last fixed half-year") << QDate(2021, 1, 10) << QDate(1961, 3, 31);
        QTest::newRow("sixty years") << QDate(2024, 3, 15) << QDate(1964, 3, 15);
    }
    void pensionBirthDateLimit()
    {
        QFETCH(QDate, date);
        QFETCH(QDate, limit);
        QCOMPARE(PensionBirthDateLimit(date), limit);
    }

    void reachedPensionAge_data()
    {
        QTest::addColumn<bool>("woman");
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("reached");
        QTest::newRow("man on his 60th birthday") << false << QDate(1960, 5, 10) << QDate(2020, 5, 10) << true;
        QTest::newRow("man a day before") << false << QDate(1960, 5, 10) << QDate(2020, 5, 9) << false;
        QTest::newRow("woman at 55 before the reform") << true << QDate(1955, 3, 1) << QDate(2010, 3, 1) << true;
        QTest::newRow("woman of 1 October 1956 at 55") << true << QDate(1956, 10, 1) << QDate(2011, 10, 1) << false;
        QTest::newRow("woman of 1 October 1956 at 55.5") << true << QDate(1956, 10, 1) << QDate(2012, 4, 1) << true;
        QTest::newRow("woman of 1961 at 59.9") << true << QDate(1961, 4, 1) << QDate(2021, 3, 31) << false;
        QTest::newRow("woman of 1961 at 60") << true << QDate(1961, 4, 1) << QDate(2021, 4, 1) << true;
        QTest::newRow("no birth date") << false << QDate() << QDate(2021, 4, 1) << false;
    }
    void reachedPensionAge()
    {
        QFETCH(bool, woman);
        QFETCH(QDate, birth);
        QFETCH(QDate, date);
        QFETCH(bool, reached);
        QCOMPARE(ReachedPensionAge(woman, birth, date), reached);
    }

    void partialRates_data()
    {
        QTest::addColumn<double>("chosen");
        QTest::addColumn<double>("all");
        QTest::addColumn<double>("rate");
        QTest::addColumn<bool>("counts");
        QTest::newRow("a quarter") << 0.25 << 0.25 << 0.25 << true;
        QTest::newRow("two quarters at a half") << 0.5 << 0.5 << 0.5 << true;
        QTest::newRow("two quarters not at a quarter") << 0.5 << 0.5 << 0.25 << false;
        QTest::newRow("0.3 nowhere") << 0.3 << 0.3 << 0.25 << false;
        QTest::newRow("budget half of 0.75 in all") << 0.5 << 0.75 << 0.5 << true;
        QTest::newRow("budget half of a full rate") << 0.5 << 1.0 << 0.5 << false;
        QTest::newRow("sums off by a float") << 0.1 + 0.2 + 0.2 << 0.5 << 0.5 << true;
    }
    void partialRates()
    {
        QFETCH(double, chosen);
        QFETCH(double, all);
        QFETCH(double, rate);
        QFETCH(bool, counts);
        QCOMPARE(AtPartialRate(chosen, all, rate), counts);
    }

    void cardsWithoutSpecialityWarning()
    {
        QVERIFY(CardsWithoutSpecialityWarning({}, 0).isEmpty());
        const QString two = CardsWithoutSpecialityWarning({QStringLiteral("Коваль Мар'яна"), QStringLiteral("Дяків Ігор")}, 2);
        QVERIFY(two.startsWith(QStringLiteral("В базі присутні картки (2шт., а саме: ")));
        QVERIFY(two.contains(QStringLiteral("Коваль Мар'яна")));
        QVERIFY(!two.contains(QStringLiteral("...")));
        QVERIFY(CardsWithoutSpecialityWarning({QStringLiteral("a")}, 9).contains(QStringLiteral("a ...)")));
    }

    // The four phones merged: trimmed, empty ones and "-" left out, "; " between, the kind before
    // each when asked.
    void mergedPhones_data()
    {
        QTest::addColumn<QStringList>("phones");
        QTest::addColumn<bool>("showType");
        QTest::addColumn<QString>("merged");
        QTest::newRow("work and mobile with kinds") << QStringList{"123", "", "", "456"} << true
                                                    << QStringLiteral(" роб: 123;  моб: 456");
        QTest::newRow("all four") << QStringList{" 1 ", "2", "3", "4"} << false << QStringLiteral("1; 2; 3; 4");
        QTest::newRow("dash left out") << QStringList{"-", "", "3", " - "} << false << QStringLiteral("3");
        QTest::newRow("none") << QStringList{"", "", "", ""} << true << QString();
    }
    void mergedPhones()
    {
        QFETCH(QStringList, phones);
        QFETCH(bool, showType);
        QFETCH(QString, merged);
        QCOMPARE(MergePhones(phones[0], phones[1], phones[2], phones[3], showType), merged);
    }

    // A typed filter is a prefix whose own wildcards and escape character are plain characters.
    void filterPatterns_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("plain") << QStringLiteral("Кам'янець") << QStringLiteral("Кам'янець%");
        QTest::newRow("percent") << "50%" << "50\\%%";
        QTest::newRow("underscore") << "12_4" << "12\\_4%";
        QTest::newRow("backslash") << "a\\b" << "a\\\\b%";
    }
    void filterPatterns()
    {
        QFETCH(QString, typed);
        QFETCH(QString, pattern);
        QCOMPARE(LikePrefix(typed), pattern);
    }
};

VC_TEST_GUILESS_MAIN(TstInternalListRules)
#include "tst_internallistrules.moc"
