#pragma once
// Vacation schedules of an institution for a report year (reg_vacation) and their planned
// vacations (reg_vacation_details): the rows formed from the personnel and staff registers or read
// back as stored, the snapping of dates to half months in a schedule by months, the end of a
// planned vacation by the one vacation calendar, and storing a schedule in one transaction.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "vacations/VacationCalendar.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace vc::vacations {

// How a schedule plans: start and end months, or dates.
enum class TPlanKind { Months = 0, Dates = 1 };
// The order of the rows within a subdivision.
enum class TPlanSort { StaffRow = 0, PersonnelNumber = 1, Name = 2 };

// One of the three persons who sign a schedule.
struct TPlanSigner {
    TWorkerKey worker; // Worker 0: none picked
    QString name;
    QString post;
    bool IsEmpty() const { return name.trimmed().isEmpty() && post.trimmed().isEmpty(); }
};

struct TVacationPlanHeader {
    TInstitutionKey institution;
    int id = 0; // REG_VACATION_ID; 0 until stored
    QString institutionName; // POVNA_NAZVA of the institution
    QDate repDate;
    int year = 0;
    TPlanKind kind = TPlanKind::Months;
    TPlanSort sort = TPlanSort::StaffRow;
    QString statuses;        // the names of the chosen worker statuses, as the status dialog spells them
    QList<int> statusCodes;  // their codes (DIC_STAN_ZAPISI_ID) the forming lists; empty: every status
    int subdivisionId = -1; // -1: the whole institution
    QString subdivisionName;
    TPlanSigner responsible, head, hr;
    // P_DATE as read or last stored (every store of the header sets it): the schedule as this
    // workstation knows it. Invalid for a header never changed since it was made.
    QDateTime changedAt;
};

// One row of a schedule: a subdivision heading or one planned vacation (part) of a post.
struct TVacationPlanRow {
    bool heading = false;
    int group = 0; // a heading and its rows share consecutive numbers: the heading k, its rows k + 1
    TWorkerKey worker;
    int postId = 0;
    int staffId = 0;
    int subdivisionId = 0;
    QString priority;
    QString tabNumber;
    int tabDigits = 0;
    QString sex;      // "ж" or "ч"
    QString name;     // the worker's full name, or the heading's text
    QString postName;
    double rate = 0;
    QString postType;
    int days = 0;
    QDate periodFrom, periodTill, transferFrom, transferTill;
    int periodFromM = 0, periodTillM = 0, transferFromM = 0, transferTillM = 0;
    QString reasonOrder;
    QDate reasonOrderDate;
    TWorkerKey substitute; // Worker 0: none
    QString substituteName;
    int detailsId = 0; // 0: not stored yet
    bool changed = false;
};

// The month names "Січень" .. "Грудень" for 1 .. 12; empty for any other value.
QString MonthName(int month);

// A date moved into a schedule by months: a start on day d of a month of n days goes to the 1st
// of the next month when d > n - 3, else to the 1st (d < 12) or the 15th; an end on the 3rd or
// before goes to the 15th of the previous month, from the 4th to the 18th to the 1st, later to
// the 15th. The day and month are taken into `year` first (29 February into a common year is the
// 28th).
QDate SnapStart(const QDate& date, int year);
QDate SnapEnd(const QDate& date, int year);
// The day and month of `date` in `year` (29 February into a common year: 28 February).
QDate InYear(const QDate& date, int year);

// The dates stored for the months of a schedule by months: the first of the start month in the
// report year; the first of the end month in the report year, or in the next one when it is
// smaller than the start month. Null (invalid) for a month not chosen.
QDate StartMonthDate(int month, int year);
QDate EndMonthDate(int startMonth, int endMonth, int year);

// The end of a planned vacation of `days` days from `start`, by the one vacation calendar (a
// holiday lengthens the main vacation only before the cut-off); invalid without a start or days.
QDate PlannedEnd(const TVacationCalendar& calendar, bool countsHolidays, const QDate& start, int days);

// Puts the month fields of a row in line with its dates.
void SetMonthsFromDates(TVacationPlanRow& row);
// Puts the dates of a row in line with its months (a schedule by months).
void SetDatesFromMonths(TVacationPlanRow& row, int year);

// The row planned from the registers: the days of the staff row, the start carried from the last
// main vacation (its day and month in the report year when it began in an earlier year, snapped
// in a schedule by months) and its end by the calendar.
void PlanFromLastVacation(TVacationPlanRow& row, const QDate& lastVacation, const TVacationPlanHeader& header,
                          const TVacationCalendar& calendar, bool countsHolidays);

// Numbers the rows: a heading before every subdivision, none when the schedule has one
// subdivision; the rows are put in the schedule's order first.
QList<TVacationPlanRow> WithHeadings(QList<TVacationPlanRow> workerRows, TPlanSort sort);

// The running numbers printed in the first column: from 1, again from 1 after every heading;
// 0 for a heading.
QList<int> RunningNumbers(const QList<TVacationPlanRow>& rows);

// ---- the database

// A new schedule of the institution: its name, the date of drawing up `today` and the report
// year of the date one month later.
TVacationPlanHeader NewPlanHeader(db::Database& db, db::Transaction& tr, const TInstitutionKey& institution,
                                  const QDate& today);
TVacationPlanHeader ReadPlanHeader(db::Database& db, db::Transaction& tr, const TInstitutionKey& institution, int id);

// The schedule's rows formed from the registers: every main post (not dismissed, not an external
// post of another kind) of a worker with a staff row in the chosen subdivision or below it (any
// subdivision of the institution when none is chosen), once each, planned from the worker's last
// main vacation.
QList<TVacationPlanRow> FormPlan(db::Database& db, db::Transaction& tr, const TVacationPlanHeader& header);
// The stored rows of a schedule (a split vacation as several rows).
QList<TVacationPlanRow> ReadPlanRows(db::Database& db, db::Transaction& tr, const TVacationPlanHeader& header);

// Stores the header and every changed row in one transaction, committed at the end: a new
// schedule and new rows get their numbers from the generators. On any error nothing is stored,
// the header and the rows keep what they had and the error is raised. A stored schedule that
// another workstation deleted, or stored again, since its header was read is refused with a
// DbError for the user before anything is written.
void SavePlan(db::Database& db, TVacationPlanHeader& header, QList<TVacationPlanRow>& rows);
// Deletes a schedule with its rows, in one transaction.
void DeletePlan(db::Database& db, const TInstitutionKey& institution, int id);

// A worker's planned vacation on a post as a schedule of `year` or of the next year holds it (the
// later year first), with the schedule's header; nullopt when no schedule plans a start for it.
struct TWorkerPlanEntry {
    TVacationPlanHeader header;
    TVacationPlanRow row;
};
std::optional<TWorkerPlanEntry> ReadWorkerPlanEntry(db::Database& db, db::Transaction& tr, const TWorkerKey& worker,
                                                    int postId, int year);

} // namespace vc::vacations
