#pragma once
// Dates as the program's date boxes, vacation periods and holiday rule use them.
//
// Dates are QDate values; an invalid QDate is "no date" (an empty date box). Where a time of
// day may come along (QDateTime), the checks look at the whole day only.
//
// Date texts are day, month and year separated by "." ("dd.MM.yyyy"); the checks never change
// any program-wide format.
//
// The holiday rule: a public holiday of the dictionary DIC_SVYATA lengthens a vacation by one
// day, but only for holidays before 24.02.2022 (martial law ended the rule); see
// GetEndDateWithHolidays.

#include "core/keys/Keys.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace vc {

// Holidays on or after this day no longer lengthen periods and are not counted.
inline QDate HolidayCutoffDate() { return QDate(2022, 2, 24); }
// The bounds a date box accepts (both included).
inline QDate MinimumBoxDate() { return QDate(1900, 1, 1); }
inline QDate MaximumBoxDate() { return QDate(3029, 1, 1); }

// Reads the system's time zone once for the whole run. Every date and time value the program
// makes (a row read from the database or from an exchange file) asks for the local offset; with no
// TZ set, the C library looks at /etc/localtime again on each of them. Called first thing at
// start; an explicit TZ is left as it is.
void PinLocalTimeZone();

// The program's date text "dd.MM.yyyy"; empty for no date.
QString DateText(const QDate& date);

// The text as a date, day, month and year separated by "." (one or two digits for the day and
// the month, four or two for the year; two-digit years fall within fifty years of today). A day
// and month without a year take the current year. Leading and trailing blanks are ignored.
// nullopt when the text is no valid date.
std::optional<QDate> ParseDateDots(const QString& text);
// The same; a text that is no valid date throws std::invalid_argument.
QDate StrToDateDots(const QString& text);

// What a date box's text holds.
enum class TDateBoxCheck {
    Empty,     // nothing typed (blanks and separators only): accepted
    Valid,     // a date within the bounds: accepted
    Malformed, // "Некоректна дата"
    TooLarge,  // after 01.01.3029: "Недопустимо велика дата"
    TooSmall,  // before 01.01.1900: "Недопустимо мала дата"
};
// Checks a date box's text; the date goes to *date when it is valid.
TDateBoxCheck CheckDateBoxText(const QString& text, QDate* date = nullptr);
// The message of a refused check; empty for Empty and Valid.
QString DateBoxCheckMessage(TDateBoxCheck check);
// The text is empty apart from blanks and date separators.
bool IsEmptyDateText(const QString& text);

// The second date of a pair is empty or, by whole days, not earlier than the first: true.
// Otherwise the error box "Помилка при вводі дати:" CR LF "значення поля "<name1>" повинно
// бути не більше за "<name2>"" and false.
bool CheckDatesOrder(const QString& name1, const QString& name2, const QDate& date1, const QDate& date2);
bool CheckDatesOrder(const QString& name1, const QString& name2, const QDateTime& date1, const QDateTime& date2);
QString DatesOrderMessage(const QString& name1, const QString& name2);

// The Ukrainian word for "days" agreeing with a number written as text: "днів" for an empty
// text and when the last two characters form 10 to 20; otherwise by the last digit: 1 "день",
// 2 to 4 "дні", any other "днів". A text that does not end in a number throws
// std::invalid_argument.
QString GetDaysWord(const QString& numberText);

// "січня" … "грудня" for 1 to 12; empty otherwise.
QString GetMonthNameGenitive(int month);

// The date itself when it is a Monday, else the next Monday (a time of day is kept).
QDate GetNextMonday(const QDate& date);
QDateTime GetNextMonday(const QDateTime& date);

// Whole years between a birth date and a date: year difference, less one when the month and
// day of `date` come before those of `birthDate`.
int FullYearsBetween(const QDate& date, const QDate& birthDate);

// "dd.MM.yy"; empty for no date.
QString FormatShortDate(const QDate& date);

// One row of the holiday dictionary DIC_SVYATA: only the day and month of `date` count; the
// validity bounds may be empty (invalid).
struct THoliday {
    QDate date;
    QString name;
    QDate dieFrom;
    QDate dieTo;
};

// The name of the holiday that applies to `day`: the first holiday with the day's day and
// month whose bounds, when set, lie strictly before and after the day. nullopt when none.
std::optional<QString> HolidayOn(const QList<THoliday>& holidays, const QDate& day);

// The holiday dictionary, in the order of its identifiers. Database errors are logged and
// raised (a failed read is never taken for "no holidays").
QList<THoliday> ReadHolidays();

// One row of the day-transfer schedule DIC_DAY_TRANSFER: the working day `dayOff` (DATE_FROM)
// made a day off, and the day off `workDay` (DATE_TO) made a working day in its place; either may
// be empty.
struct TDayTransfer {
    QDate dayOff;
    QDate workDay;
};

// The day-transfer schedule, in the order of its identifiers. Errors as ReadHolidays.
QList<TDayTransfer> ReadDayTransfers();

// The working days from `from` to `to` inclusive: Monday to Friday on which no holiday applies
// and that no transfer made a day off, and every day a transfer made a working day (each day
// counted once). 0 when a date is missing or the last day is before the first.
int CountWorkingDays(const QList<THoliday>& holidays, const QList<TDayTransfer>& transfers, const QDate& from,
                     const QDate& to);

// With flagText "так": one line "dd.MM.yyyy: name" CR LF for every day from `from` to `to` on
// which a holiday applies (whatever the cut-off); otherwise empty.
QString ListHolidaysInPeriod(const QString& flagText, const QDate& from, const QDate& to);
QString ListHolidaysInPeriod(const QList<THoliday>& holidays, const QString& flagText, const QDate& from,
                             const QDate& to);

// The end of a period of `days` days from `start` (start + days), pushed one day further by
// every holiday from `start` onwards that applies before the cut-off, the search following the
// moving end; `list` receives the holidays found (lines as above). With days < 1 the result is
// `start`; with a flag other than "так" no lengthening and an empty list.
QDate GetEndDateWithHolidays(QString& list, const QString& flagText, int days, const QDate& start);
QDate GetEndDateWithHolidays(const QList<THoliday>& holidays, QString& list, const QString& flagText, int days,
                             const QDate& start);

// With flagText "так": the number of days from `from` to `to` that are before the cut-off and
// on which a holiday applies, with their list; otherwise 0 and an empty list.
int CountHolidaysInPeriod(QString& list, const QString& flagText, const QDate& from, const QDate& to);
int CountHolidaysInPeriod(const QList<THoliday>& holidays, QString& list, const QString& flagText,
                          const QDate& from, const QDate& to);

// Vacation kinds of HasPeriodOverlap.
namespace overlap {
inline constexpr int AnyVacationKind = -1;       // no condition on the kind
inline constexpr int ExceptKinds51And74 = -7;    // every kind but 51 and 74 (so do 51 and 74)
} // namespace overlap

struct TPeriodOverlapQuery {
    QString table;      // REG_KADR_VIDP, REG_KADR_NEPRAC…
    QString idColumn;   // the table's own number
    QString fromColumn; // the period's columns
    QString toColumn;
    QDate dateFrom;     // the period being entered; an empty end overlaps only periods that
    QDate dateTo;       // contain its start
    int region = 0, group = 0, territory = 0, institution = 0, worker = 0;
    int excludeId = -1; // the record being edited (>= 0), left out
    // Vacations only (table REG_KADR_VIDP): the kind condition (overlap:: values or one kind)
    // and whether only vacations the worker was not recalled from count.
    int vacationKind = overlap::AnyVacationKind;
    bool onlyNotRecalled = false;
    int postId = -1; // >= 0: only rows of that post
};

// The query for a row of one of the worker's own tables (absences, vacations, courses...): the
// table, its number and period columns, the period being entered and the row being edited (-1:
// a new row); the vacation conditions stay at "any".
TPeriodOverlapQuery WorkerPeriodOverlap(const TWorkerKey& worker, const QString& table, const QString& idColumn,
                                        const QString& fromColumn, const QString& toColumn, const QDate& dateFrom,
                                        const QDate& dateTo, int excludeId);

// The worker has another row in the table whose period overlaps [dateFrom, dateTo]: a stored
// period that contains the start, contains the end, or lies within. The table and column names
// are the program's own identifiers (anything else throws std::invalid_argument); every value
// is a bound parameter. Database errors are logged and raised.
bool HasPeriodOverlap(const TPeriodOverlapQuery& q);
bool HasPeriodOverlap(const QString& table, const QString& idColumn, const QString& fromColumn,
                      const QString& toColumn, const QDate& dateFrom, const QDate& dateTo, int region, int group,
                      int territory, int institution, int worker, int excludeId, int vacationKind,
                      bool onlyNotRecalled, int postId);
// The statement and parameters HasPeriodOverlap runs.
QString PeriodOverlapSql(const TPeriodOverlapQuery& q);

} // namespace vc
