#pragma once
// Work-time types (DIC_WORK_TYPE): a working week with a start, finish and break per weekday and
// the shortened days before a holiday, or a duty that starts on one day and ends on the next with
// days off before and after it. Hours are 0 to 24, minutes 0 to 59; a day not worked is stored
// as 0:00-0:00.
#include "core/db/Forward.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace vc::schedules {

// A time span of one day: start and finish as hour and minute.
struct TDaySpan {
    int StartH = 0;
    int StartM = 0;
    int FinishH = 0;
    int FinishM = 0;
    // Finish less start in minutes; negative when the finish comes first.
    int Minutes() const { return (FinishH - StartH) * 60 + FinishM - StartM; }
    bool IsEmpty() const { return StartH == 0 && StartM == 0 && FinishH == 0 && FinishM == 0; }
};

// Which kinds of types a list or picker shows.
enum class TWorkTypeKind { All = 0, WorkWeek = 1, Duty = 2 };

struct TWorkType {
    int Id = 0;
    QString Name;
    int RecType = 0; // 0 working week, 1 duty
    std::array<TDaySpan, 7> Week{}; // Monday … Sunday
    int BreakH = 0;
    int BreakM = 0;
    TDaySpan BeforeHoliday;       // Monday to Thursday (and the weekend) before a holiday
    TDaySpan BeforeHolidayFriday; // a Friday before a holiday
    int BeforeDuty = 0;
    int AfterDuty = 0;
    TDaySpan Duty1;
    int Duty1BreakH = 0;
    int Duty1BreakM = 0;
    TDaySpan Duty2;
    int Duty2BreakH = 0;
    int Duty2BreakM = 0;
    QString WorkDays;
    double Duration = 0;

    bool IsDuty() const { return RecType == 1; }
    int BreakMinutes() const { return BreakH * 60 + BreakM; }
    // The duty has a second day (the part after midnight).
    bool HasSecondDutyDay() const {
        return Duty2.StartH > 0 || Duty2.StartM > 0 || Duty2.FinishH > 0 || Duty2.FinishM > 0;
    }

    // A new type as the list makes it: Monday to Friday 8:00-17:00 with a 1:00 break, the weekend
    // not worked, before a holiday 8:00-17:08 (Friday 8:00-17:00), one day off before and after a
    // duty of 8:00-24:00 and 0:00-8:00.
    static TWorkType NewDefaults(bool duty);
    // The current row of a "select * from dic_work_type" query.
    static TWorkType FromQuery(const db::Query& q);
    // The times and breaks of a type from values named as the dictionary's columns: `number`
    // gives one ("break_h"); a span is the four of its prefix ("<p>_s_h", "<p>_s_m", "<p>_f_h",
    // "<p>_f_m"), the days' prefixes "mo" to "su".
    static TWorkType FromColumns(const std::function<int(const QString&)>& number);
    // The type of the code; nullopt when the dictionary has none.
    static std::optional<TWorkType> Read(db::Database& db, db::Transaction& tr, int id);
};

// The totals of the type's editor, in minutes. A weekday or duty day counts only when ticked.
struct TWorkTypeTotals {
    std::array<int, 7> Day{}; // finish less start, less the break when the length is above zero
    int BeforeHoliday = 0;    // finish less start less the break, whatever the sign
    int BeforeHolidayFriday = 0;
    int Duty1 = 0; // finish less start less that day's own break
    int Duty2 = 0;
    int DutyBreak = 0; // both duty breaks
    int All = 0;       // the week (working week) or the whole duty
};

// Ticks of the editor: Monday … Sunday, then the first and the second duty day.
using TWorkTypeTicks = std::array<bool, 9>;

// A weekday is ticked when it has a start or finish; a duty day likewise.
TWorkTypeTicks DefaultTicks(const TWorkType& type);
TWorkTypeTotals RecalcTotals(const TWorkType& type, const TWorkTypeTicks& ticks);

// "Чергування" for a duty; else the ticked weekdays' abbreviations joined by commas
// ("Пн.,Вт.,Ср.,Чт.,Пт."); empty when none is ticked.
QString MakeWorkDaysText(const TWorkType& type, const TWorkTypeTicks& ticks);
// A total in minutes as the stored duration: hours + minutes / 100 (38 h 30 min is 38.30).
double DurationValue(int minutes);
// The list's display of a duration: "38г. 30хв." for 38.30, "40г. " for 40.
QString DurationText(double duration);
// The first weekday whose ticked length is negative, -1 when none: saving stops with "Тривалість
// робочого дня не може бути від'ємною".
int NegativeDay(const TWorkTypeTotals& totals, const TWorkTypeTicks& ticks);

} // namespace vc::schedules
