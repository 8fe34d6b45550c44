// The statutory retirement age: the women's age by half-year cohort of birth from 1 October 2011,
// the birth-date limit and the age in force on a date (the published tables), the day an age is
// reached, and the flat rule of the neighbouring-country edition.

#include "core/rules/RetirementAge.h"
#include "core/settings/SettingsFiles.h"
#include "core/tests/support/TestMain.h"

#include <QTest>

using namespace vc;

class TstRetirementAge : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SetAllowConterminalFeatures(false); }

    // Calendar-month arithmetic: a day the target month lacks becomes its last day.
    void ageReached_data()
    {
        QTest::addColumn<int>("months");
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QDate>("on");
        QTest::addColumn<bool>("reached");
        QTest::newRow("on the day") << 720 << QDate(1952, 6, 15) << QDate(2012, 6, 15) << true;
        QTest::newRow("the day before") << 720 << QDate(1952, 6, 15) << QDate(2012, 6, 14) << false;
        QTest::newRow("29 February, 60 years") << 720 << QDate(1952, 2, 29) << QDate(2012, 2, 29) << true;
        QTest::newRow("31 March + 6 months = 30 September") << 666 << QDate(1957, 3, 31) << QDate(2012, 9, 30) << true;
        QTest::newRow("no birth date") << 660 << QDate() << QDate(2012, 9, 30) << false;
    }
    void ageReached()
    {
        QFETCH(int, months);
        QFETCH(QDate, birth);
        QFETCH(QDate, on);
        QFETCH(bool, reached);
        QCOMPARE(AgeReached(months, on, birth), reached);
    }

    // The cohort table: every bound of every half-year, both sides.
    void cohortMonths()
    {
        QCOMPARE(WomanCohortMonths(QDate(1956, 9, 30)), 660);
        int months = 666;
        for (QDate from(1956, 10, 1); from < QDate(1961, 4, 1); from = from.addMonths(6), months += 6) {
            QCOMPARE(WomanCohortMonths(from), months);
            QCOMPARE(WomanCohortMonths(from.addMonths(6).addDays(-1)), months);
        }
        QCOMPARE(months, 720);
        QCOMPARE(WomanCohortMonths(QDate(1961, 4, 1)), 720);
    }

    void reachedPensionAge_data()
    {
        QTest::addColumn<bool>("woman");
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QDate>("on");
        QTest::addColumn<bool>("reached");
        QTest::newRow("man born 15.06.1952 on 15.06.2012") << false << QDate(1952, 6, 15) << QDate(2012, 6, 15) << true;
        QTest::newRow("man born 15.06.1952 on 14.06.2012") << false << QDate(1952, 6, 15) << QDate(2012, 6, 14) << false;
        QTest::newRow("man at 55") << false << QDate(1952, 6, 15) << QDate(2008, 6, 15) << false;
        QTest::newRow("woman of 31.03.1957 on 30.09.2012") << true << QDate(1957, 3, 31) << QDate(2012, 9, 30) << true;
        QTest::newRow("woman of 31.03.1957 on 29.09.2012") << true << QDate(1957, 3, 31) << QDate(2012, 9, 29) << false;
        QTest::newRow("woman of 10.05.1955 before October 2011") << true << QDate(1955, 5, 10) << QDate(2011, 5, 1) << true;
        QTest::newRow("woman of 10.05.1961 on 09.05.2021") << true << QDate(1961, 5, 10) << QDate(2021, 5, 9) << false;
        QTest::newRow("woman of 10.05.1961 on 10.05.2021") << true << QDate(1961, 5, 10) << QDate(2021, 5, 10) << true;
        QTest::newRow("woman of 30.09.1956 at 55") << true << QDate(1956, 9, 30) << QDate(2011, 9, 30) << true;
        QTest::newRow("woman of 01.10.1956 at 55") << true << QDate(1956, 10, 1) << QDate(2011, 10, 1) << false;
        QTest::newRow("woman of 01.10.1956 at 55.5") << true << QDate(1956, 10, 1) << QDate(2012, 4, 1) << true;
        QTest::newRow("woman of 01.10.1960 at 59.5") << true << QDate(1960, 10, 1) << QDate(2020, 4, 1) << true;
        QTest::newRow("woman of 01.10.1960 a day before 59.5") << true << QDate(1960, 10, 1) << QDate(2020, 3, 31) << false;
    }
    void reachedPensionAge()
    {
        QFETCH(bool, woman);
        QFETCH(QDate, birth);
        QFETCH(QDate, on);
        QFETCH(bool, reached);
        QCOMPARE(ReachedPensionAge(woman, birth, on), reached);
    }

    // The limit table: each half-year's first and last day.
    void birthDateLimit_data()
    {
        QTest::addColumn<QDate>("on");
        QTest::addColumn<QDate>("limit");
        QTest::newRow("30.09.2011: D - 660") << QDate(2011, 9, 30) << QDate(1956, 9, 30);
        QTest::newRow("01.10.2011 fixed") << QDate(2011, 10, 1) << QDate(1956, 9, 30);
        QTest::newRow("15.12.2011 fixed") << QDate(2011, 12, 15) << QDate(1956, 9, 30);
        QTest::newRow("31.03.2012 fixed") << QDate(2012, 3, 31) << QDate(1956, 9, 30);
        QTest::newRow("01.04.2012: D - 666") << QDate(2012, 4, 1) << QDate(1956, 10, 1);
        QTest::newRow("15.06.2012: D - 666") << QDate(2012, 6, 15) << QDate(1956, 12, 15);
        QTest::newRow("30.09.2012: D - 666") << QDate(2012, 9, 30) << QDate(1957, 3, 30);
        QTest::newRow("01.10.2012 fixed") << QDate(2012, 10, 1) << QDate(1957, 3, 31);
        QTest::newRow("01.04.2013: D - 672") << QDate(2013, 4, 1) << QDate(1957, 4, 1);
        QTest::newRow("31.03.2014 fixed") << QDate(2014, 3, 31) << QDate(1957, 9, 30);
        QTest::newRow("30.09.2014: D - 678") << QDate(2014, 9, 30) << QDate(1958, 3, 30);
        QTest::newRow("01.10.2015 fixed") << QDate(2015, 10, 1) << QDate(1958, 9, 30);
        QTest::newRow("01.10.2016 fixed") << QDate(2016, 10, 1) << QDate(1959, 3, 31);
        QTest::newRow("01.04.2017: D - 696") << QDate(2017, 4, 1) << QDate(1959, 4, 1);
        QTest::newRow("01.10.2017 fixed") << QDate(2017, 10, 1) << QDate(1959, 9, 30);
        QTest::newRow("01.10.2018 fixed") << QDate(2018, 10, 1) << QDate(1960, 3, 31);
        QTest::newRow("01.10.2019 fixed") << QDate(2019, 10, 1) << QDate(1960, 9, 30);
        QTest::newRow("30.09.2020: D - 714") << QDate(2020, 9, 30) << QDate(1961, 3, 30);
        QTest::newRow("31.03.2021 fixed") << QDate(2021, 3, 31) << QDate(1961, 3, 31);
        QTest::newRow("01.04.2021: D - 720") << QDate(2021, 4, 1) << QDate(1961, 4, 1);
    }
    void birthDateLimit()
    {
        QFETCH(QDate, on);
        QFETCH(QDate, limit);
        QCOMPARE(PensionBirthDateLimit(on), limit);
    }

    // The age in force: 660 up to 31.03.2012, then six months more each 1 April, 720 from 2021.
    void ageInForce()
    {
        QCOMPARE(PensionAgeMonths(QDate(2011, 9, 30)), 660);
        QCOMPARE(PensionAgeMonths(QDate(2011, 12, 15)), 660);
        QCOMPARE(PensionAgeMonths(QDate(2012, 3, 31)), 660);
        int months = 666;
        for (int year = 2012; year <= 2020; ++year, months += 6) {
            QCOMPARE(PensionAgeMonths(QDate(year, 4, 1)), months);
            QCOMPARE(PensionAgeMonths(QDate(year, 6, 15)), months);
            QCOMPARE(PensionAgeMonths(QDate(year, 10, 1)), months);
            QCOMPARE(PensionAgeMonths(QDate(year + 1, 3, 31)), months);
        }
        QCOMPARE(PensionAgeMonths(QDate(2021, 4, 1)), 720);
        QCOMPARE(PensionAgeMonths(QDate(2030, 1, 1)), 720);
    }

    // The neighbouring-country edition: men 60, women 55, whatever the date.
    void flatRule()
    {
        SetAllowConterminalFeatures(true);
        QVERIFY(ReachedPensionAge(true, QDate(1958, 1, 1), QDate(2013, 1, 1)));
        QVERIFY(!ReachedPensionAge(true, QDate(1958, 1, 1), QDate(2012, 12, 31)));
        QVERIFY(!ReachedPensionAge(false, QDate(1958, 1, 1), QDate(2013, 1, 1)));
        QCOMPARE(PensionAgeMonths(QDate(2013, 1, 1)), 660);
        QCOMPARE(PensionAgeMonths(QDate(2025, 6, 1)), 660);
        QCOMPARE(PensionBirthDateLimit(QDate(2013, 1, 1)), QDate(1958, 1, 1));
        SetAllowConterminalFeatures(false);
        QVERIFY(!ReachedPensionAge(true, QDate(1958, 1, 1), QDate(2013, 1, 1)));
    }
};

VC_TEST_GUILESS_MAIN(TstRetirementAge)
#include "tst_retirementage.moc"
