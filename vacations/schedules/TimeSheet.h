#pragma once
// The monthly time sheet of form P-5: for every post of an institution or of chosen subdivisions,
// each day of the month as worked time or a letter code, the worked days and hours, the absence
// days and their groups. Worked time comes from the standard working day scaled by the rate, or
// from a stored monthly work schedule; granted vacations and absences overwrite days with their
// codes; the program's one calendar decides the working days.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "vacations/schedules/ScheduleDays.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace vc::schedules {

// What a day of the sheet holds.
enum class TSheetDayKind { Empty, Worked, Absence, DayOff, Blank, NotEmployed };

struct TSheetDay {
    TSheetDayKind Kind = TSheetDayKind::Empty;
    int Minutes = 0; // worked minutes (Worked)
    QString Code;    // the letter code of an absence
    int Group = -1;  // the absence group (TSheetGroup), -1 for none
    int NightMinutes = 0;   // of the worked minutes, those between 22:00 and 6:00
    int EveningMinutes = 0; // and those between 18:00 and 22:00
};

// The absence groups counted in their own columns.
enum TSheetGroup { GroupVacation = 0, GroupEducation, GroupWithoutSalary, GroupTempDisability, GroupAssignment };

// The code and group of a vacation kind (DIC_VIDPUSTKA_VID_ID) and of an absence kind
// (DIC_VIDSUTNIST_ID).
std::pair<QString, int> VacationCode(int kind);
std::pair<QString, int> AbsenceCode(int kind);
// The night (22:00 to 6:00) and evening (18:00 to 22:00) minutes of a working time from start to
// finish, both in minutes from the day's midnight (a finish of 24:00 is 1440).
std::pair<int, int> NightEveningMinutes(int start, int finish);
// Worked minutes as the sheet shows them: "8" for whole hours, "7:30" otherwise.
QString FormatSheetMinutes(int minutes);
// The minutes of a standard day scaled by the rate: whole for a rate of 1 or more, else the
// product rounded to the nearest minute with halves to even.
int RateMinutes(int hours, int minutes, double rate);

struct TSheetRow {
    bool IsHeader = false;
    TPostKey Post;
    QString Number; // the running number, or the subdivision's priority for a header
    int SubdivisionId = 0;
    QString TabNumber;
    QString Sex;
    QString Name; // the worker, or the subdivision for a header
    QString PostName;
    int PostKind = 0;
    double Rate = 0;
    int WorkerStatus = 0;
    QString PostState;
    QDate CloseDate;
    int FullMinutes = 0;   // a full working day of the post
    int FridayMinutes = 0; // the shortened Friday
    int FullNightMinutes = 0;   // the night and evening part of the full day (a stored schedule's
    int FullEveningMinutes = 0; // default day)
    std::array<TSheetDay, 32> Day{}; // 1 … 31
    int WorkedDays = 0;
    int WorkedMinutes = 0;
    // the worked minutes by kind, as the form's hour columns split them
    int NightMinutes = 0;
    int EveningMinutes = 0;
    int DayOffMinutes = 0;  // worked on a weekend or a transferred day off
    int HolidayMinutes = 0; // worked on a holiday
    int Absence = 0;
    std::array<int, 5> Groups{};

    // The shown text of day d: worked time, a code, the day-off caption, "X", or empty.
    QString DayText(int day, const QString& dayOffCaption) const;
    QString HoursText() const { return FormatSheetMinutes(WorkedMinutes); }
};

struct TSheetOptions {
    TInstitutionKey Institution;
    // The subdivisions of the sheet (each with those under it); empty: every subdivision.
    QList<TSubdivisionKey> Subdivisions;
    QDate From; // the 1st of a month
    QDate Till; // within the same month
    int FullH = 8;
    int FullM = 0;
    int FridayH = 7;
    int FridayM = 0;
    bool TrimBeforeHoliday = true;
    // The stored schedule whose days give the worked time; none: the standard day.
    std::optional<int> ScheduleId;
    QList<int> Statuses{0, 1, 4, 6, 8};
    QString AccessCondition; // over the alias "sd." (numbers only)
};

// The reasons a sheet cannot be built, with the window's messages.
QString CheckSheetOptions(const TSheetOptions& options);

class TTimeSheet {
public:
    // Builds the sheet (raises database errors).
    static TTimeSheet Build(db::Database& db, const TSheetOptions& options);

    QList<TSheetRow> Rows;
    QList<TDayType> DayTypes; // the days of the period and the day after it
    QDate From;
    QDate Till;
    int Days() const { return Till.day(); }
    bool IsDayOff(int day) const { return IsCalendarDayOff(DayTypes.value(day - 1)); }

private:
    void completeRow(TSheetRow& row, bool scheduleMode, const TSheetOptions& options);
};

} // namespace vc::schedules
