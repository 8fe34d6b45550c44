// The rules of work-time types, of a schedule month's calendar and of filling a post's days,
// without a database: the totals, text and duration of a type; the day types of months before and
// after 24.02.2022 (a holiday on a Sunday moving its rest, a transferred working Saturday); a
// working week filled day by day; duty cycles started afresh and continued from the previous
// month; dismissals and vacations marked; the days a store writes; the P-5 codes and rate minutes.
#include "core/tests/support/TestMain.h"
#include "vacations/VacationCalendar.h"
#include "vacations/schedules/ScheduleDays.h"
#include "vacations/schedules/ScheduleEdit.h"
#include "vacations/schedules/TimeSheet.h"
#include "vacations/schedules/WorkType.h"

#include <QTest>

using namespace vc;
using namespace vc::schedules;

namespace {

// The texts of days 1 … N + 1 of a post, joined by "|".
QString dayTexts(const TScheduleMonth& m, const TSchedulePost& p, int from = 1, int to = -1) {
    QStringList out;
    if (to < 0)
        to = m.Days() + 1;
    for (int d = from; d <= to; ++d)
        out << p.Days[size_t(d)].Text(QStringLiteral("ВХ"));
    return out.join(QLatin1Char('|'));
}

TWorkType dutyType(int before, int after, bool secondDay) {
    TWorkType t = TWorkType::NewDefaults(true);
    t.BeforeDuty = before;
    t.AfterDuty = after;
    if (!secondDay)
        t.Duty2 = {};
    return t;
}

} // namespace

class TstScheduleDays : public QObject {
    Q_OBJECT

    // A post of April 2024 closed (dismissed) on 10.04.2024, its days from the default work type.
    static TSchedulePost postClosedOnTheTenth(TScheduleMonth& m) {
        TSchedulePost p;
        m.FillFromWorkType(p, TWorkType::NewDefaults(false));
        p.PostState = QStringLiteral("2");
        p.CloseDate = QDate(2024, 4, 10);
        m.MarkDismissal(p);
        return p;
    }

private slots:
    void workTypeTotals_data() {
        QTest::addColumn<int>("kind"); // 0 default week, 1 default duty, 2 finish before start, 3 7 h 5 min
        QTest::addColumn<int>("monday");
        QTest::addColumn<int>("all");
        QTest::addColumn<QString>("workDays");
        QTest::addColumn<double>("duration");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("negativeDay");
        QTest::newRow("new working week") << 0 << 480 << 2400 << "Пн.,Вт.,Ср.,Чт.,Пт." << 40.0 << "40г. " << -1;
        QTest::newRow("new duty") << 1 << 0 << 1440 << "Чергування" << 24.0 << "24г. " << -1;
        QTest::newRow("finish before start keeps its sign") << 2 << -120 << 1800 << "Пн.,Вт.,Ср.,Чт.,Пт." << 30.0
                                                           << "30г. " << 0;
        QTest::newRow("7 h 5 min a day, Monday only") << 3 << 425 << 425 << "Пн." << 7.05 << "7г. 5хв." << -1;
    }
    void workTypeTotals() {
        QFETCH(int, kind);
        TWorkType t = TWorkType::NewDefaults(kind == 1);
        if (kind == 2)
            t.Week[0] = {17, 0, 15, 0};
        if (kind == 3) {
            for (int d = 1; d < 7; ++d)
                t.Week[size_t(d)] = {};
            t.Week[0] = {8, 0, 16, 5};
        }
        const auto ticks = DefaultTicks(t);
        const auto totals = RecalcTotals(t, ticks);
        QTEST(t.IsDuty() ? 0 : totals.Day[0], "monday");
        QTEST(totals.All, "all");
        QTEST(MakeWorkDaysText(t, ticks), "workDays");
        QFETCH(double, duration);
        QCOMPARE(DurationValue(totals.All), duration);
        QTEST(DurationText(DurationValue(totals.All)), "shown");
        QTEST(NegativeDay(totals, ticks), "negativeDay");
        // a cleared day counts nothing and leaves the text
        if (kind == 0) {
            auto noFriday = ticks;
            noFriday[4] = false;
            QCOMPARE(RecalcTotals(t, noFriday).All, 1920);
            QCOMPARE(MakeWorkDaysText(t, noFriday), QStringLiteral("Пн.,Вт.,Ср.,Чт."));
        }
    }

    // Months before the cut-off take holidays and transfers from the calendar; later ones only
    // the weekends.
    void calendarOfMonth() {
        const vacations::TVacationCalendar calendar(
            {{QDate(2000, 1, 1), QStringLiteral("Новий рік"), {}, {}},
             {QDate(2000, 3, 8), QStringLiteral("Міжнародний жіночий день"), {}, {}},
             {QDate(2000, 5, 9), QStringLiteral("День перемоги"), {}, {}}},
            {{QDate(2021, 1, 8), QDate(2021, 1, 16)}});
        // March 2020: the 8th is a Sunday, so Monday the 9th rests; the 6th is the day before
        // a weekend, not before a holiday
        auto m = ScheduleDayTypes(calendar, 2020, 3);
        QCOMPARE(m.size(), 32);
        QVERIFY(m[7] & dtHoliday);
        QVERIFY(m[7] & dtWeekEnd);
        QVERIFY(!(m[8] & dtWorkDay));
        QVERIFY(m[8] & dtDayOff);
        QVERIFY(m[6] & dtBeforeHoliday); // Saturday the 7th
        QVERIFY(m[9] & dtWorkDay);
        // January 2021: Friday the 8th is a transferred rest day, Saturday the 16th works as a Friday
        m = ScheduleDayTypes(calendar, 2021, 1);
        QCOMPARE(m[7], TDayType(dtDayOff));
        QVERIFY(m[15] & dtWorkDay);
        QCOMPARE(WeekdayIndex(m[15]), 4);
        QVERIFY(!(m[15] & dtWeekEnd));
        // December 2020: the day after the month is New Year, so the 31st comes before a holiday
        m = ScheduleDayTypes(calendar, 2020, 12);
        QVERIFY(m[31] & dtHoliday);
        QVERIFY(m[30] & dtBeforeHoliday);
        // March 2024: no holiday and no before-holiday day any more
        m = ScheduleDayTypes(calendar, 2024, 3);
        QVERIFY(!(m[7] & (dtHoliday | dtDayOff)));
        QVERIFY(m[7] & dtWorkDay);
        for (auto t : m)
            QVERIFY(!(t & dtBeforeHoliday));
    }

    // A working week filled day by day: the expected text of every day worked out here from the
    // weekday and the day types.
    void workingWeekFill_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::newRow("March 2020, holiday on a Sunday") << 2020 << 3;
        QTest::newRow("February 2023, after the cut-off") << 2023 << 2;
        QTest::newRow("December 2020, New Year next") << 2020 << 12;
    }
    void workingWeekFill() {
        QFETCH(int, year);
        QFETCH(int, month);
        const vacations::TVacationCalendar calendar(
            {{QDate(2000, 1, 1), QStringLiteral("Новий рік"), {}, {}},
             {QDate(2000, 3, 8), QStringLiteral("Міжнародний жіночий день"), {}, {}}},
            {});
        TScheduleMonth m(year, month, ScheduleDayTypes(calendar, year, month), true);
        TSchedulePost p;
        TWorkType t = TWorkType::NewDefaults(false);
        t.Week[5] = {9, 0, 13, 0}; // Saturdays worked, Sundays not
        t.BreakH = 0;
        t.BreakM = 30;
        t.BeforeHoliday = {8, 0, 16, 0};
        t.BeforeHolidayFriday = {8, 0, 15, 0};
        m.FillFromWorkType(p, t);
        m.CompleteRow(p);
        QCOMPARE(p.Days[0].Text(QStringLiteral("ВХ")), QStringLiteral("8:00-17:00"));
        const bool before = QDate(year, month, 1) < QDate(2022, 2, 24);
        int expectedMinutes = 0;
        const QDate first(year, month, 1);
        for (int d = 1; d <= m.Days() + 1; ++d) {
            const QDate date = first.addDays(d - 1);
            const bool holiday = before && ((date.day() == 1 && date.month() == 1) || (date.day() == 8 && date.month() == 3));
            const bool mondayAfterSundayHoliday = before && date.dayOfWeek() == 1 && date.addDays(-1).month() == 3 &&
                                                  date.addDays(-1).day() == 8;
            const QDate next = date.addDays(1);
            const bool beforeHoliday = before && ((next.day() == 1 && next.month() == 1) || (next.day() == 8 && next.month() == 3));
            QString expected;
            int minutes = 0;
            if (holiday || mondayAfterSundayHoliday || date.dayOfWeek() == 7) {
                expected = QStringLiteral("ВХ");
            } else if (beforeHoliday) {
                expected = date.dayOfWeek() == 5 ? QStringLiteral("8:00-15:00") : QStringLiteral("8:00-16:00");
                minutes = (date.dayOfWeek() == 5 ? 7 * 60 : 8 * 60) - 30;
            } else if (date.dayOfWeek() == 6) {
                expected = QStringLiteral("9:00-13:00");
                minutes = 4 * 60 - 30;
            } else {
                expected = QStringLiteral("8:00-17:00");
                minutes = 9 * 60 - 30;
            }
            QCOMPARE(p.Days[size_t(d)].Text(QStringLiteral("ВХ")), expected);
            if (d <= m.Days())
                expectedMinutes += minutes;
        }
        QCOMPARE(p.MinutesTotal, expectedMinutes);
        QVERIFY(p.IsChanged);
    }

    // Duty cycles: a fresh start, a month continuing a duty's first day on the previous month's
    // last day, a second day two days before it, and a duty without a second day.
    void dutyCycle_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("secondDay");
        QTest::addColumn<int>("previousLast"); // 0 none, 1 a first day on the last day, 2 a second day 2 days before
        QTest::addColumn<QString>("days1to10");
        const QString d1 = QStringLiteral("8:00-24:00"), d2 = QStringLiteral("0:00-8:00");
        QTest::newRow("fresh, 1 before and 1 after")
            << 1 << 1 << true << 0 << QStringList{d1, d2, "", "", d1, d2, "", "", d1, d2}.join('|');
        QTest::newRow("first day on the previous month's last day")
            << 1 << 1 << true << 1 << QStringList{d2, "", "", d1, d2, "", "", d1, d2, ""}.join('|');
        QTest::newRow("second day two days before the end")
            << 1 << 1 << true << 2 << QStringList{d1, d2, "", "", d1, d2, "", "", d1, d2}.join('|');
        QTest::newRow("no second day, 0 before, 1 after")
            << 0 << 1 << false << 0 << QStringList{d1, "", "0:00-0:00", d1, "", "ВХ", d1, "", "0:00-0:00", d1}.join('|');
    }
    void dutyCycle() {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(bool, secondDay);
        QFETCH(int, previousLast);
        // April 2024 begins on a Monday; weekends are shown only where the cycle leaves a day empty
        TScheduleMonth m(2024, 4, ScheduleDayTypes(vacations::TVacationCalendar(), 2024, 4), true);
        QMap<int, TScheduleCell> previous;
        if (previousLast == 1) {
            previous.insert(30, TScheduleCell::Mark(MarkBlank));
            previous.insert(31, TScheduleCell::Time(8, 0, 24, 0));
        } else if (previousLast == 2) {
            previous.insert(28, TScheduleCell::Time(8, 0, 24, 0));
            previous.insert(29, TScheduleCell::Time(0, 0, 8, 0));
            previous.insert(30, TScheduleCell::Mark(MarkBlank));
            previous.insert(31, TScheduleCell::Mark(MarkBlank));
        }
        TSchedulePost p;
        m.FillDutyCycle(p, dutyType(before, after, secondDay), previous, 31);
        m.CompleteRow(p);
        // days 6 and 7 of April 2024 are a weekend: a day the cycle leaves empty there is a day off,
        // on a working day 0:00-0:00 (a duty post has no default day)
        QTEST(dayTexts(m, p, 1, 10), "days1to10");
        QVERIFY(p.Days[0].Empty); // a duty post has no default day
    }

    // Closing dates and vacations: the close date is the last working day; a vacation marks working
    // and weekend days up to the first day of the next month.
    void dismissalAndVacations() {
        TScheduleMonth m(2024, 4, ScheduleDayTypes(vacations::TVacationCalendar(), 2024, 4), false);
        TSchedulePost p = postClosedOnTheTenth(m);
        QCOMPARE(p.Days[10].Text("ВХ"), QStringLiteral("8:00-17:00"));
        QCOMPARE(p.Days[11].Text("ВХ"), QStringLiteral("X"));
        QCOMPARE(p.Days[30].Text("ВХ"), QStringLiteral("X"));
        QVERIFY(p.IsChanged);

        TSchedulePost q;
        m.FillFromWorkType(q, TWorkType::NewDefaults(false));
        m.MarkVacations(q, {{QDate(2024, 4, 25), QDate(2024, 5, 5), 1}});
        QCOMPARE(dayTexts(m, q, 24, 31), QStringLiteral("8:00-17:00|В|В|В|В|В|В|В"));
        // a maternity-leave worker's kinds 51 and 74 mark nothing unless the post is in state 3
        TSchedulePost r;
        r.WorkerStatus = 6;
        r.PostState = QStringLiteral("1");
        m.FillFromWorkType(r, TWorkType::NewDefaults(false));
        m.MarkVacations(r, {{QDate(2024, 4, 1), QDate(2024, 4, 30), 51}});
        QCOMPARE(r.Days[1].Text("ВХ"), QStringLiteral("8:00-17:00"));
        r.PostState = QStringLiteral("3");
        m.MarkVacations(r, {{QDate(2024, 4, 1), QDate(2024, 4, 30), 51}});
        QCOMPARE(r.Days[1].Text("ВХ"), QStringLiteral("В"));
    }

    // A loaded month completed from day 0 needs no store; the days a store writes.
    void completingIsNoChange() {
        TScheduleMonth m(2024, 4, ScheduleDayTypes(vacations::TVacationCalendar(), 2024, 4), false);
        TSchedulePost p;
        m.SetCell(p, 0, TScheduleCell::Time(8, 0, 17, 0, 1, 0), false);
        m.SetCell(p, 3, TScheduleCell::Time(8, 0, 17, 0, 0, 30), false); // differs in the break only
        m.CompleteRow(p);
        QVERIFY(!m.NeedSave());
        QVERIFY(!p.IsChanged);
        QCOMPARE(p.Days[31].Text("ВХ"), QStringLiteral("н/д"));
        QCOMPARE(p.Days[33].Text("ВХ"), QStringLiteral("н/д"));
        const QList<int> stored = m.DaysToStore(p);
        QVERIFY(stored.contains(0));
        QVERIFY(stored.contains(3));   // a changed break is kept
        QVERIFY(!stored.contains(2));  // like day 0
        QVERIFY(stored.contains(6));   // Saturday
        QVERIFY(stored.contains(30));  // day N
        QVERIFY(!stored.contains(31)); // no data is not stored
        // 21 working days of 8 h less the half-hour kept on the 3rd
        QCOMPARE(p.MinutesTotal, 22 * 480 + 30);
        QCOMPARE(MinutesTotalText(p.MinutesTotal), QStringLiteral("176:30"));
        // writing the same value again changes nothing; a new value does
        m.SetCell(p, 3, TScheduleCell::Time(8, 0, 17, 0, 0, 30), true);
        QVERIFY(!m.NeedSave());
        m.SetCellMark(p, 3, MarkVacation, true);
        QVERIFY(m.NeedSave());
        QVERIFY(p.IsChanged);
        // a blank leaves a day off in place
        m.SetCellMark(p, 6, MarkBlank, true);
        QCOMPARE(p.Days[6].Text("ВХ"), QStringLiteral("ВХ"));
    }


    // The grid's actions over a selection of April 2024 (the 1st a Monday) for two posts filled
    // with a working week, one of them on vacation from the 8th to the 10th.
    void gridActions_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("replaceVacation");
        QTest::addColumn<QString>("days1to14");
        const QString w = QStringLiteral("8:00-17:00"), d1 = QStringLiteral("8:00-24:00"), d2 = QStringLiteral("0:00-8:00");
        const QString m = QStringLiteral("9:00-18:00");
        // a day already marked as a day off keeps its mark where the cycle rests (the 13th)
        QTest::newRow("duty from the 3rd over 3 to 12")
            << "duty" << 3 << 12 << true
            << QStringList{w, "", d1, d2, "", "ВХ", d1, d2, "", "", d1, d2, "ВХ", "ВХ"}.join('|');
        QTest::newRow("duty keeps a vacation when not replaced")
            << "duty" << 3 << 12 << false
            << QStringList{w, "", d1, d2, "", "ВХ", d1, "В", "В", "В", d1, d2, "ВХ", "ВХ"}.join('|');
        QTest::newRow("by hand over a week leaves the weekend")
            << "manual" << 1 << 7 << true << QStringList{m, m, m, m, m, "ВХ", "ВХ", "В", "В", "В", w, w, "ВХ", "ВХ"}.join('|');
        QTest::newRow("by hand on one Saturday")
            << "manual" << 6 << 6 << true << QStringList{w, w, w, w, w, m, "ВХ", "В", "В", "В", w, w, "ВХ", "ВХ"}.join('|');
        QTest::newRow("day off on a Wednesday and a Saturday")
            << "dayoff" << 3 << 6 << true << QStringList{w, w, "", "", "", "ВХ", "ВХ", "В", "В", "В", w, w, "ВХ", "ВХ"}.join('|');
        QTest::newRow("vacation over a weekend")
            << "vacation" << 5 << 7 << true << QStringList{w, w, w, w, "В", "В", "В", "В", "В", "В", w, w, "ВХ", "ВХ"}.join('|');
        QTest::newRow("a vacation cell pasted onto working days")
            << "paste" << 11 << 12 << true << QStringList{w, w, w, w, w, "ВХ", "ВХ", "В", "В", "В", "В", "В", "ВХ", "ВХ"}.join('|');
        QTest::newRow("nothing left of day 1") << "manual" << 0 << 0 << true
                                               << QStringList{w, w, w, w, w, "ВХ", "ВХ", "В", "В", "В", w, w, "ВХ", "ВХ"}.join('|');
    }
    void gridActions() {
        QFETCH(QString, action);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, replaceVacation);
        TScheduleMonth m(2024, 4, ScheduleDayTypes(vacations::TVacationCalendar(), 2024, 4), false);
        for (int i = 0; i < 2; ++i) {
            TSchedulePost p;
            m.FillFromWorkType(p, TWorkType::NewDefaults(false));
            m.CompleteRow(p);
            m.Posts << p;
        }
        for (auto& p : m.Posts)
            m.MarkVacations(p, {{QDate(2024, 4, 8), QDate(2024, 4, 10), 1}});
        TScheduleEditor editor(m);
        int asked = 0;
        TScheduleQuestions ask;
        ask.ReplaceVacation = [&] { ++asked; return replaceVacation; };
        ask.ReplaceDaysOff = [] { return false; };
        const TScheduleSelection sel{{0, 1}, first, last};
        if (action == QLatin1String("duty")) {
            QCOMPARE(editor.SetDuty(sel, dutyType(1, 1, true), ask), QString());
        } else if (action == QLatin1String("manual")) {
            editor.SetManual(sel, TScheduleCell::Time(9, 0, 18, 0, 1, 0), false, ask);
        } else if (action == QLatin1String("dayoff")) {
            editor.SetDayOff(sel, ask);
        } else if (action == QLatin1String("vacation")) {
            editor.SetVacation(sel);
        } else if (action == QLatin1String("paste")) {
            QVERIFY(!editor.Copy(TScheduleSelection{{0}, 8, 9}));
            QVERIFY(editor.Copy(TScheduleSelection{{0}, 8, 8}));
            editor.Paste(sel, ask);
        }
        QFETCH(QString, days1to14);
        QCOMPARE(dayTexts(m, m.Posts[0], 1, 14), days1to14);
        QCOMPARE(dayTexts(m, m.Posts[1], 1, 14), days1to14);
        QVERIFY(asked <= 1); // once per action
        int minutes = 0;
        for (int d = 1; d <= 30; ++d)
            minutes += m.Posts[0].Days[size_t(d)].Minutes();
        QCOMPARE(m.Posts[0].MinutesTotal, minutes);
    }

    // A duty cannot start on a closed post's day; the working-day dialog's checks.
    void dutyOnClosedPostAndDialogChecks() {
        TScheduleMonth m(2024, 4, ScheduleDayTypes(vacations::TVacationCalendar(), 2024, 4), false);
        TSchedulePost p = postClosedOnTheTenth(m);
        m.Posts << p;
        TScheduleEditor editor(m);
        QCOMPARE(editor.SetDuty({{0}, 10, 14}, dutyType(1, 1, true), {}),
                 QStringLiteral("Не можливо встановити Чергування. В даний період працівник звільнений з посади"));
        QCOMPARE(m.Posts[0].Days[10].Text("ВХ"), QStringLiteral("8:00-17:00"));
        QCOMPARE(m.Posts[0].Days[9].Text("ВХ"), QStringLiteral("8:00-17:00"));
        QCOMPARE(TScheduleEditor::CheckManual(TScheduleCell::Time(9, 0, 8, 30)),
                 QStringLiteral("Тривалість робочого дня не може бути від'ємною"));
        QCOMPARE(TScheduleEditor::CheckManual(TScheduleCell::Time(9, 0, 24, 30)),
                 QStringLiteral("Некоректно заповнений час закінчення робочого дня"));
        QCOMPARE(TScheduleEditor::CheckManual(TScheduleCell::Time(8, 0, 24, 0)), QString());
        QCOMPARE(TScheduleEditor::ManualMinutes(TScheduleCell::Time(8, 0, 17, 0, 1, 0)), 480);
    }

    void rateTypes_data() {
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("own");
        QTest::addColumn<int>("type");
        QTest::newRow("1") << 1.0 << 0 << 11;
        QTest::newRow("0.75") << 0.75 << 0 << 12;
        QTest::newRow("0.5") << 0.5 << 0 << 13;
        QTest::newRow("0.25") << 0.25 << 0 << 14;
        QTest::newRow("1.5 takes the full rate") << 1.5 << 0 << 11;
        QTest::newRow("0.3 takes the full rate") << 0.3 << 0 << 11;
        QTest::newRow("the post's own type first") << 0.5 << 8 << 8;
        QTest::newRow("no rate, no type") << 0.0 << 0 << 0;
    }
    void rateTypes() {
        QFETCH(double, rate);
        QFETCH(int, own);
        QTEST(TScheduleMonth::TypeForRate(rate, own, {11, 12, 13, 14}), "type");
    }

    void sheetCodes_data() {
        QTest::addColumn<bool>("vacation");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("group");
        QTest::newRow("annual") << true << 1 << "В" << int(GroupVacation);
        QTest::newRow("additional") << true << 11 << "Д" << int(GroupVacation);
        QTest::newRow("study") << true << 33 << "Н" << int(GroupEducation);
        QTest::newRow("unpaid") << true << 90 << "НА" << int(GroupWithoutSalary);
        QTest::newRow("kind 16 has no group") << true << 16 << "ІВ" << -1;
        QTest::newRow("other vacation") << true << 99 << "І" << -1;
        QTest::newRow("sick leave") << false << 6 << "ТН" << int(GroupTempDisability);
        QTest::newRow("assignment") << false << 11 << "ВД" << int(GroupAssignment);
        QTest::newRow("other absence") << false << 42 << "І" << -1;
    }
    void sheetCodes() {
        QFETCH(bool, vacation);
        QFETCH(int, kind);
        const auto [code, group] = vacation ? VacationCode(kind) : AbsenceCode(kind);
        QTEST(code, "code");
        QTEST(group, "group");
    }

    void rateMinutes_data() {
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("m");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("half of 8 h") << 8 << 0 << 0.5 << 240 << "4";
        QTest::newRow("1.25 takes the whole day") << 8 << 0 << 1.25 << 480 << "8";
        QTest::newRow("half of 481 goes down to even") << 8 << 1 << 0.5 << 240 << "4";
        QTest::newRow("half of 483 goes up to even") << 8 << 3 << 0.5 << 242 << "4:02";
        QTest::newRow("a quarter of 7:30") << 7 << 30 << 0.25 << 112 << "1:52";
    }
    void rateMinutes() {
        QFETCH(int, h);
        QFETCH(int, m);
        QFETCH(double, rate);
        QFETCH(int, minutes);
        QCOMPARE(RateMinutes(h, m, rate), minutes);
        QTEST(FormatSheetMinutes(minutes), "shown");
    }
};

VC_TEST_GUILESS_MAIN(TstScheduleDays)
#include "tst_scheduledays.moc"
