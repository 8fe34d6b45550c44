#pragma once
// The one calendar of vacations, absences and schedules: which day is a holiday, how many days a
// vacation uses, where a vacation of so many days ends, and how many working days a period has.
//
// The rules, the same for every window:
// - A holiday of DIC_SVYATA repeats every year on its day and month and applies on a day that lies
//   strictly after DIE_FROM and strictly before DIE_TO (either bound may be empty).
// - A holiday lengthens a vacation of a kind marked "так" (and is not counted as a vacation day)
//   only on days before 24.02.2022. This holds for the days used, the end of a vacation entered by
//   its days, the recount from the dates, recalls and schedule entries alike.
// - Lists of holidays shown to the user name every holiday of a period, whatever the date.
// - The working days of a period (absences, time sheets) are Monday to Friday that are no holiday
//   and no transferred day off, plus the transferred working days.
#include "core/db/Forward.h"
#include "core/rules/Dates.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace vc::vacations {

// The last day before which holidays lengthen vacations.
inline QDate HolidayCutoff() { return HolidayCutoffDate(); }

class TVacationCalendar {
public:
    TVacationCalendar() = default;
    TVacationCalendar(QList<THoliday> holidays, QList<TDayTransfer> transfers)
        : m_holidays(std::move(holidays)), m_transfers(std::move(transfers)) {
        markHolidays();
    }

    // The holidays and the day transfers of the database (errors are raised).
    static TVacationCalendar Read();
    // The same through a connection and transaction of the caller's.
    static TVacationCalendar Read(db::Database& db, db::Transaction& tr);

    const QList<THoliday>& Holidays() const { return m_holidays; }
    const QList<TDayTransfer>& Transfers() const { return m_transfers; }

    // The name of the holiday that applies on the day; empty when none.
    QString HolidayName(const QDate& day) const;
    bool IsHoliday(const QDate& day) const;
    // The day is a holiday that lengthens a vacation (before the cut-off).
    bool LengthensVacation(const QDate& day) const;

    // The holidays from `from` to `to` that lengthen a vacation of a kind counting holidays
    // (`countsHolidays`); 0 for other kinds and for an empty or reversed period.
    int VacationHolidays(bool countsHolidays, const QDate& from, const QDate& to) const;
    // The days a vacation from `from` to `to` uses: calendar days less VacationHolidays; 0 for an
    // empty or reversed period.
    int VacationDays(bool countsHolidays, const QDate& from, const QDate& to) const;
    // The last day of a vacation of `days` days from `start`, lengthened by the holidays met;
    // `start` itself for days < 1; invalid without a start.
    QDate VacationEnd(bool countsHolidays, int days, const QDate& start) const;
    // One line "dd.MM.yyyy: name" per holiday from `from` to `to` (every holiday, for a kind
    // counting holidays; nothing otherwise).
    QStringList HolidayLines(bool countsHolidays, const QDate& from, const QDate& to) const;
    // The day numbers of the month of `month` on which a holiday applies (bold in a calendar).
    QList<int> HolidayDaysOfMonth(const QDate& month) const;

    // The working days from `from` to `to` inclusive; 0 for an empty or reversed period.
    int WorkDays(const QDate& from, const QDate& to) const;

private:
    // The holidays as numbers, for the day-by-day walks over long periods: day and month as
    // month * 100 + day, the bounds as Julian days (open when not set).
    struct THolidayMark {
        int monthDay = 0;
        qint64 after = 0;
        qint64 before = 0;
    };
    void markHolidays();
    QList<THoliday> m_holidays;
    QList<TDayTransfer> m_transfers;
    QList<THolidayMark> m_marks;
};

// The vacation kind marks "так" counts holidays.
bool CountsHolidays(const QString& holidayFlag);

} // namespace vc::vacations
