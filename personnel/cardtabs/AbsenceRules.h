#pragma once
// The day counts and the checks of an absence, without widgets or a database.
#include "core/rules/Dates.h"
#include "personnel/cardtabs/CardChecks.h"

#include <QDate>
#include <QList>

namespace vc::cardtabs {

// The days of an absence from `from` to `to` inclusive, and its working days by the working
// calendar (CountWorkingDays: the holidays and the day transfers). Both 0 when the last day is
// before the first.
struct TAbsenceDays {
    int days = 0;
    int workDays = 0;
};
TAbsenceDays CountAbsenceDays(const QDate& from, const QDate& to, const QList<THoliday>& holidays,
                              const QList<TDayTransfer>& transfers);

// The two month calendars of the editor: the first shows the first day's month with the period's
// days in it; when the period ends in another month, the second shows the last day's month with
// its days from the 1st (months in between are not shown). A last day before the first (or none)
// shows the first day alone; no first day shows nothing.
struct TAbsenceCalendars {
    QDate firstMonth; // the 1st of the month shown; invalid: nothing to show
    QDate from1, to1;
    bool second = false;
    QDate secondMonth;
    QDate from2, to2;
};
TAbsenceCalendars AbsenceCalendarMonths(const QDate& first, const QDate& last);

struct TAbsenceCheckInput {
    QDate from, to;
    int days = 0;
    int workDays = 0;
    bool overlapsAbsence = false;  // another absence of the worker shares a day
    bool overlapsVacation = false; // a vacation of the worker shares a day
};
// Every finding in order (the first error ends the list).
QList<TCheckFinding> CheckAbsenceRow(const TAbsenceCheckInput& in);

} // namespace vc::cardtabs
