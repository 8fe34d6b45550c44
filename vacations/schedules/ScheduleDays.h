#pragma once
// The days of a monthly work schedule: the calendar of the month (the type of every day), the
// cells of a post's days with their marks, and the filling of a post's days from a work-time type,
// from a duty cycle that continues the previous month, from dismissals and granted vacations.
//
// Day numbers: 0 is the post's default working day, 1 … N the days of the month (N days), N + 1
// the first day of the next month, 33 the last day of the previous month (shown only).
#include "core/keys/Keys.h"
#include "vacations/schedules/WorkType.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <array>

namespace vc::vacations {
class TVacationCalendar;
}

namespace vc::schedules {

// The type of a day: a set of these flags.
enum TDayFlag : quint32 {
    dtWorkDay = 1u << 0,
    dtWeekEnd = 1u << 1,
    dtHoliday = 1u << 2,
    dtBeforeWeekEnd = 1u << 3,
    dtBeforeHoliday = 1u << 4,
    dtMonday = 1u << 5,
    dtTuesday = 1u << 6,
    dtWednesday = 1u << 7,
    dtThursday = 1u << 8,
    dtFriday = 1u << 9,
    dtSaturday = 1u << 10,
    dtSunday = 1u << 11,
    dtDayOff = 1u << 12,
};
using TDayType = quint32;

// The weekday flag of a date (Monday … Sunday).
TDayType WeekdayFlag(const QDate& date);
// 0 for Monday … 6 for Sunday, by the weekday flag of the type; -1 when it has none.
int WeekdayIndex(TDayType type);
// A calendar day off: a weekend day or a day off (holiday, transferred rest day).
inline bool IsCalendarDayOff(TDayType type) { return (type & (dtWeekEnd | dtDayOff)) != 0; }

// The calendar of a month for the schedules: N + 1 types, element d − 1 for day d and element N
// for the first day of the next month. Holidays and day transfers come from the one calendar of
// the program and shape only months that begin before 24.02.2022: a holiday is a day off, the day
// before it a before-holiday day, a holiday on a weekend moves its rest to the next working day,
// a transferred rest day is a day off and a transferred working day works as the weekday whose
// rest it took.
QList<TDayType> ScheduleDayTypes(const vacations::TVacationCalendar& calendar, int year, int month);

// Marks carried in the start hour instead of an hour.
enum TScheduleMark {
    MarkVacation = 25,
    MarkDayOff = 26,
    MarkBlank = 103,
    MarkNotEmployed = 104,
    MarkNoData = 105,
};
bool IsScheduleMark(int startH);

// One day of a post: a working time (start, finish, break) or a mark; or nothing yet.
struct TScheduleCell {
    bool Empty = true;
    int StartH = 0;
    int StartM = 0;
    int FinishH = 0;
    int FinishM = 0;
    int BreakH = 0;
    int BreakM = 0;

    static TScheduleCell Time(int sh, int sm, int fh, int fm, int bh = 0, int bm = 0) {
        return {false, sh, sm, fh, fm, bh, bm};
    }
    static TScheduleCell Mark(int mark) { return {false, mark, 0, 0, 0, 0, 0}; }
    bool IsMark() const { return !Empty && IsScheduleMark(StartH); }
    bool IsMark(int mark) const { return !Empty && StartH == mark; }
    bool IsWorkTime() const { return !Empty && !IsScheduleMark(StartH); }
    // Worked minutes of a working time: finish less start less the break; 0 for a mark.
    int Minutes() const;
    // "8:00-17:00" for a working time, the mark's text for a mark (the day-off caption for a day
    // off, "В", "X", "н/д", nothing for a blank), empty when empty.
    QString Text(const QString& dayOffCaption) const;
    friend bool operator==(const TScheduleCell&, const TScheduleCell&) = default;
};

// "167:30" for 167 h 30 min, "168:0" for 168 h.
QString MinutesTotalText(int minutes);

// A post of a schedule with its days.
struct TSchedulePost {
    TPostKey Post;
    int StaffId = 0;
    int SubdivisionId = 0;
    QString SubdivisionPriority;
    QString SubdivisionName;
    QString TabNumber;
    QString Name;
    QString PostName;
    QString Sex;      // "ж" or "ч"
    int PostKind = 0; // 0 main post, 1 outside combination, 2 combination
    double Rate = 0;
    int WorkTypeId = 0; // the post's own type, 0 for none
    int WorkerStatus = 0;
    QString PostState; // "1", "2" closed, "3"
    QDate CloseDate;
    std::array<TScheduleCell, 34> Days{};
    bool IsChanged = false;
    int MinutesTotal = 0; // days 1 … N

    // "осн. м. роб.", "зов. сум." or "сумісництво".
    QString PostKindText() const;
};

// A granted vacation of a worker as the schedule marks it.
struct TScheduleVacation {
    QDate From;
    QDate Till;
    int Kind = 0;
};

// The month of a schedule being formed, loaded or edited.
class TScheduleMonth {
public:
    TScheduleMonth(int year, int month, QList<TDayType> dayTypes, bool isNew);

    int Year() const { return m_year; }
    int Month() const { return m_month; }
    int Days() const { return m_days; }
    QDate From() const { return m_from; }
    QDate Till() const { return m_till; }
    const QList<TDayType>& DayTypes() const { return m_dayTypes; }
    // The type of day d (1 … N + 1).
    TDayType DayType(int day) const { return m_dayTypes.value(day - 1); }
    bool IsNew() const { return m_isNew; }
    void SetStored() { m_isNew = false; m_needSave = false; for (auto& p : Posts) p.IsChanged = false; }
    // A cell was changed since forming, loading or storing.
    bool NeedSave() const { return m_needSave; }

    QList<TSchedulePost> Posts;

    // Writes a day; with `changed` a cell that now differs marks the post changed and the month
    // unsaved (writing the value a cell already holds changes nothing).
    void SetCell(TSchedulePost& post, int day, const TScheduleCell& cell, bool changed);
    // Writes a mark; a blank leaves a day-off mark in place.
    void SetCellMark(TSchedulePost& post, int day, int mark, bool changed);

    // The type of a post by its rate: 0.75, 0.5 and 0.25 take their own types, any other rate
    // above zero the full-rate type; a rate of 0 (none) the post's own type.
    static int TypeForRate(double rate, int ownType, const std::array<int, 4>& rateTypes);

    // Fills day 0 and days 1 … N + 1 of a working-week post from its type (an empty type for a
    // post without one). A duty type goes to FillDutyCycle instead.
    void FillFromWorkType(TSchedulePost& post, const TWorkType& type);
    // Fills days 1 … N + 1 of a duty post, continuing its duties of the previous month: `previous`
    // holds the post's stored days of the previous month of the same schedule (L days).
    void FillDutyCycle(TSchedulePost& post, const TWorkType& type, const QMap<int, TScheduleCell>& previous,
                       int previousDays);

    // The post's own state: a closed post marks the days after its close date as not employed.
    void MarkDismissal(TSchedulePost& post);
    // Granted vacations mark working and weekend days from the 1st to day N + 1 as vacation; for a
    // worker on maternity leave (status 6) kinds 51 and 74 mark nothing unless the post's state is 3.
    void MarkVacations(TSchedulePost& post, const QList<TScheduleVacation>& vacations);
    // Completes the post's empty days (a calendar day off takes the day-off mark, any other day
    // day 0's working time; a missing first day of the next month and a missing last day of the
    // previous month show "н/д") and its total. Completing changes nothing to be stored.
    void CompleteRow(TSchedulePost& post);
    void RecalcRowTotal(TSchedulePost& post) const;

    // The days of a post a store writes: day 0, days N and N + 1, every day that is no calendar
    // working day, and every working day that differs from day 0 in any of its six values (the
    // last day of the previous month is shown only).
    QList<int> DaysToStore(const TSchedulePost& post) const;

private:
    void fillWeekDay(TSchedulePost& post, int day, const TWorkType& type, bool changed);

    int m_year = 0;
    int m_month = 0;
    int m_days = 0;
    QDate m_from;
    QDate m_till;
    QList<TDayType> m_dayTypes;
    bool m_isNew = true;
    bool m_needSave = false;
};

} // namespace vc::schedules
