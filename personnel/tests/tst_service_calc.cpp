// The arithmetic of the length of service: worked cases of the computation, the 30-day and
// calendar differences, the texts, and the kind lists of book entries.
#include "core/tests/support/TestMain.h"
#include "personnel/workhistory/ExperienceMath.h"

#include <QTest>

using namespace vc::personnel;
using namespace vc::personnel::experience_math;

namespace {
TDay d(const char* text) {
    return DayOf(QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd.MM.yyyy")));
}
TBookPeriodInput counted(const char* from, const char* to = nullptr) {
    return {d(from), to ? d(to) : 0, false};
}
TBookPeriodInput deducted(const char* from, const char* to) {
    return {d(from), d(to), true};
}
TStoredExperienceInput stored(int y, int m, int dd, const char* base) {
    return {true, {y, m, dd}, base ? d(base) : 0};
}
} // namespace

Q_DECLARE_METATYPE(TStoredExperienceInput)
Q_DECLARE_METATYPE(std::vector<TBookPeriodInput>)

class TstServiceCalc : public QObject {
    Q_OBJECT

private slots:
    void computation_data() {
        QTest::addColumn<TStoredExperienceInput>("record");
        QTest::addColumn<std::vector<TBookPeriodInput>>("book");
        QTest::addColumn<int>("limit"); // abdate
        QTest::addColumn<int>("date");
        QTest::addColumn<int>("years");
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("beforeBase");
        using B = std::vector<TBookPeriodInput>;
        const TStoredExperienceInput none;

        // The stored amount and a book period from the base date: the base date merges into it.
        QTest::newRow("base merges with period") << stored(10, 2, 5, "01.03.2015") << B{counted("01.03.2015")} << 0
                                                 << d("01.03.2024") << 19 << 2 << 6 << false;
        // A period from the next day: the base date counts as one day of its own.
        QTest::newRow("base apart from period") << stored(10, 2, 5, "01.03.2015") << B{counted("02.03.2015")} << 0
                                                << d("01.03.2024") << 19 << 2 << 6 << false;
        QTest::newRow("zero base, period from base") << stored(0, 0, 0, "01.03.2015") << B{counted("01.03.2015")} << 0
                                                     << d("01.03.2024") << 9 << 0 << 1 << false;
        QTest::newRow("zero base, period next day") << stored(0, 0, 0, "01.03.2015") << B{counted("02.03.2015")} << 0
                                                    << d("01.03.2024") << 9 << 0 << 0 << false;
        // 30-day months with both ends counted: a full calendar year is a year and a day (kept).
        QTest::newRow("calendar year") << none << B{counted("01.01.2020", "31.12.2020")} << 0 << d("01.03.2024") << 1
                                       << 0 << 1 << false;
        QTest::newRow("leap february") << none << B{counted("01.02.2020", "29.02.2020")} << 0 << d("01.03.2024") << 0
                                       << 0 << 29 << false;
        QTest::newRow("31 days of january") << none << B{counted("01.01.2024", "31.01.2024")} << 0 << d("01.03.2024")
                                            << 0 << 1 << 1 << false;
        // Merging.
        QTest::newRow("overlapping periods") << none << B{counted("01.01.2020", "30.06.2020"), counted("01.06.2020", "31.12.2020")}
                                             << 0 << d("01.03.2024") << 1 << 0 << 1 << false;
        QTest::newRow("same period twice") << none << B{counted("01.03.2024", "20.03.2024"), counted("01.03.2024", "20.03.2024")}
                                           << 0 << d("01.05.2024") << 0 << 0 << 20 << false;
        QTest::newRow("touching periods") << none << B{counted("01.03.2024", "10.03.2024"), counted("10.03.2024", "20.03.2024")}
                                          << 0 << d("01.05.2024") << 0 << 0 << 20 << false;
        QTest::newRow("consecutive periods") << none << B{counted("01.03.2024", "10.03.2024"), counted("11.03.2024", "20.03.2024")}
                                             << 0 << d("01.05.2024") << 0 << 0 << 20 << false;
        // Deductions take out every day they name, their first and last included (mended: the
        // first and last days used to stay counted, so one or two days removed nothing).
        QTest::newRow("three-day deduction") << none << B{counted("01.03.2024", "31.03.2024"), deducted("10.03.2024", "12.03.2024")}
                                             << 0 << d("01.05.2024") << 0 << 0 << 28 << false;
        QTest::newRow("one-day deduction") << none << B{counted("01.03.2024", "31.03.2024"), deducted("15.03.2024", "15.03.2024")}
                                           << 0 << d("01.05.2024") << 0 << 1 << 0 << false;
        QTest::newRow("two-day deduction") << none << B{counted("01.03.2024", "31.03.2024"), deducted("15.03.2024", "16.03.2024")}
                                           << 0 << d("01.05.2024") << 0 << 0 << 29 << false;
        QTest::newRow("two deductions") << none
                                        << B{counted("01.03.2024", "31.03.2024"), deducted("05.03.2024", "06.03.2024"),
                                             deducted("20.03.2024", "21.03.2024")}
                                        << 0 << d("01.05.2024") << 0 << 0 << 27 << false;
        QTest::newRow("deduction covers the end") << none << B{counted("01.03.2024", "31.03.2024"), deducted("21.03.2024", "15.04.2024")}
                                                  << 0 << d("01.05.2024") << 0 << 0 << 20 << false;
        QTest::newRow("deduction covers the start") << none << B{counted("01.03.2024", "31.03.2024"), deducted("15.02.2024", "10.03.2024")}
                                                    << 0 << d("01.05.2024") << 0 << 0 << 21 << false;
        QTest::newRow("period within deduction") << none << B{counted("05.03.2024", "10.03.2024"), deducted("01.03.2024", "31.03.2024")}
                                                 << 0 << d("01.05.2024") << 0 << 0 << 0 << false;
        QTest::newRow("deduction from stored base") << stored(1, 0, 0, "01.01.2024")
                                                    << B{counted("01.01.2024"), deducted("01.02.2024", "29.02.2024")} << 0
                                                    << d("31.03.2024") << 1 << 2 << 2 << false;
        // The calculation date bounds the book.
        QTest::newRow("period after the date not read") << none << B{counted("01.01.2024", "31.01.2024"), counted("01.06.2024")}
                                                        << 0 << d("01.05.2024") << 0 << 1 << 1 << false;
        QTest::newRow("period cut at the date") << none << B{counted("01.01.2024", "31.12.2024")} << 0 << d("31.01.2024")
                                                << 0 << 1 << 1 << false;
        QTest::newRow("open period runs to the date") << none << B{counted("01.01.2024")} << 0 << d("15.01.2024") << 0
                                                      << 0 << 15 << false;
        // Before the base date.
        QTest::newRow("before base") << stored(5, 0, 0, "01.01.2020") << B{counted("01.01.2020")} << 0 << d("01.12.2019")
                                     << 4 << 10 << 29 << true;
        QTest::newRow("before base, all used up") << stored(5, 0, 0, "01.01.2020") << B{} << 0 << d("01.01.2015") << 0
                                                  << 0 << 0 << true;
        QTest::newRow("before base of zero amount") << stored(0, 0, 0, "01.01.2020") << B{counted("01.01.2019", "31.12.2019")}
                                                    << 0 << d("01.06.2019") << 0 << 0 << 0 << false;
        QTest::newRow("book before base collapses") << stored(2, 0, 0, "01.01.2020") << B{counted("01.01.2015", "31.12.2019")}
                                                    << 0 << d("01.01.2021") << 2 << 0 << 0 << false;
        // Only time from the limit date on.
        QTest::newRow("limit cuts the period") << none << B{counted("01.01.2020", "31.12.2020")} << d("01.07.2020")
                                               << d("01.03.2024") << 0 << 6 << 1 << false;
        QTest::newRow("limit after the period") << none << B{counted("01.01.2020", "31.12.2020")} << d("01.06.2021")
                                                << d("01.03.2024") << 0 << 0 << 0 << false;
        QTest::newRow("nothing") << none << B{} << 0 << d("01.03.2024") << 0 << 0 << 0 << false;
        QTest::newRow("stored only") << stored(3, 11, 29, "01.03.2024") << B{} << 0 << d("01.05.2024") << 3 << 11
                                     << 29 << false;
    }

    void computation() {
        QFETCH(TStoredExperienceInput, record);
        QFETCH(std::vector<TBookPeriodInput>, book);
        QFETCH(int, limit);
        QFETCH(int, date);
        QFETCH(bool, beforeBase);
        QFETCH(int, years);
        QFETCH(int, months);
        QFETCH(int, days);
        const TExperienceOutcome out = CalcExperience(record, book, limit, date, 0);
        QCOMPARE(out.beforeBase, beforeBase);
        QCOMPARE(out.amount.years, years);
        QCOMPARE(out.amount.months, months);
        QCOMPARE(out.amount.days, days);
    }

    // A stored record without a base date starts from the working date handed in, not the clock.
    void nullBaseDateIsTheWorkingDate() {
        const TStoredExperienceInput record{true, {3, 2, 1}, 0};
        const TDay working = d("15.06.2021");
        auto out = CalcExperience(record, {}, 0, working, working);
        QVERIFY(!out.beforeBase);
        QCOMPARE(out.amount, (TExperienceAmount{3, 2, 1}));
        out = CalcExperience(record, {}, 0, d("15.05.2021"), working);
        QVERIFY(out.beforeBase);
        QCOMPARE(out.amount, (TExperienceAmount{3, 1, 0}));
    }

    void differences_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("by30");
        QTest::addColumn<QString>("calendar");
        QTest::newRow("end of january to march") << d("31.01.2020") << d("01.03.2020") << "0 1 0" << "0 1 1";
        QTest::newRow("within a year") << d("01.01.2020") << d("31.12.2020") << "0 11 30" << "0 11 30";
        QTest::newRow("protocol row") << d("01.03.2015") << d("15.04.2024") << "9 1 14" << "9 1 14";
        QTest::newRow("reversed order") << d("15.04.2024") << d("01.03.2015") << "9 1 14" << "9 1 14";
        QTest::newRow("day borrow") << d("20.01.2023") << d("05.03.2023") << "0 1 15" << "0 1 16";
        QTest::newRow("year borrow") << d("20.12.2022") << d("05.01.2023") << "0 0 15" << "0 0 16";
    }
    void differences() {
        QFETCH(int, from);
        QFETCH(int, to);
        const auto text = [](const TExperienceAmount& a) {
            return QStringLiteral("%1 %2 %3").arg(a.years).arg(a.months).arg(a.days);
        };
        QFETCH(QString, by30);
        QFETCH(QString, calendar);
        QCOMPARE(text(DiffDateValues30(from, to)), by30);
        QCOMPARE(text(GetExperienceByDate(from, to)), calendar);
    }

    void carrying() {
        int days = 25, months = 11, years = 1;
        IncDateValues(days, months, years, 10, 0, 0);
        QCOMPARE(days, 5);
        QCOMPARE(months, 0);
        QCOMPARE(years, 2);
        // held values beyond range are carried only with a non-zero increment
        days = 45;
        months = 3;
        years = 0;
        IncDateValues(days, months, years, 0, 0, 1);
        QCOMPARE(days, 45);
        QCOMPARE(years, 1);
    }

    void mergeKeepsInvertedApart() {
        // an inverted period beginning inside an earlier one vanishes into it
        auto merged = MergePeriods({{d("01.03.2024"), d("20.03.2024")}, {d("10.03.2024"), d("05.03.2024")}});
        QCOMPARE(merged.size(), size_t(1));
        QCOMPARE(merged[0], (TExperiencePeriod{d("01.03.2024"), d("20.03.2024")}));
        // one beginning after it stays apart and adds nothing
        merged = MergePeriods({{d("01.03.2024"), d("20.03.2024")}, {d("25.03.2024"), d("22.03.2024")}});
        QCOMPARE(merged.size(), size_t(2));
        QCOMPARE(SumPeriods(merged, {}), (TExperienceAmount{0, 0, 20}));
    }

    void texts() {
        QCOMPARE(GetExperienceText(19, 2, 6), QStringLiteral("років:19  міс:2  дн:6"));
        const TExperienceAmount a{19, 2, 6};
        QCOMPARE(FormatExperience(QString::fromUtf8("років: %d  місяців: %d  днів: %d"), a),
                 QStringLiteral("років: 19  місяців: 2  днів: 6"));
        QCOMPARE(FormatExperience(QStringLiteral("%d%% %d/%d"), a), QStringLiteral("19% 2/6"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, FormatExperience(QStringLiteral("%s"), a));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, FormatExperience(QStringLiteral("%d %d %d %d"), a));
        TExperienceOutcome before{{4, 10, 29}, true};
        QCOMPARE(ExperienceOutcomeText(before, QStringLiteral("%d")),
                 QStringLiteral("Дата розрахунку менша за дату початку відліку"));
        QCOMPARE(ExperienceOutcomeText({{1, 0, 1}, false}, QString()), QStringLiteral("років:1  міс:0  дн:1"));
    }

    void kindLists_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("contains");
        QTest::addColumn<QString>("without");
        QTest::newRow("last item") << "загальний, медичний" << "медичний" << true << "загальний";
        QTest::newRow("first item") << "загальний, медичний" << "загальний" << true << "медичний";
        QTest::newRow("only item") << "медичний" << "медичний" << true << "";
        QTest::newRow("part of another") << "медичний, загальний" << "мед" << false << "медичний, загальний";
        QTest::newRow("no blank after comma") << "водій,медичний" << "медичний" << true << "водій";
        QTest::newRow("apostrophe") << "сім'я, інше" << "сім'я" << true << "інше";
        QTest::newRow("empty list") << "" << "медичний" << false << "";
    }
    void kindLists() {
        QFETCH(QString, list);
        QFETCH(QString, kind);
        QFETCH(bool, contains);
        QFETCH(QString, without);
        QCOMPARE(KindListContains(list, kind), contains);
        QCOMPARE(RemoveKindFromList(list, kind), without);
    }
};

VC_TEST_GUILESS_MAIN(TstServiceCalc)
#include "tst_service_calc.moc"
