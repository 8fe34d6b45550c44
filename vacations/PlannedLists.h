#pragma once
// The planned-vacation lists built from the vacation schedules: the workers with their planned
// vacations by half-months (or with their dates), the counts of planned vacations by subdivision
// and medical-personnel type, the totals of the subdivision headings, and the vacation notices.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

namespace vc::vacations {

// A half-month code: month k counted from the month of the period start (1 for that month) times
// 10, plus 1 for the first half and 2 for the second. The list shows the codes 11 to 132.
inline constexpr int FirstHalfCode = 11;
inline constexpr int LastHalfCode = 132;

// The half of a vacation's start (`isStart`) or end on `date`, with `rounding` days: a start whose
// day plus the rounding passes the month's end goes to the first half of the next month, one past
// the 15th (the 14th in February) to the second half; an end on a day not above the rounding goes
// to the second half of the previous month, one more than the rounding past the 15th to the second
// half.
int HalfMonthCode(const QDate& date, const QDate& periodStart, int rounding, bool isStart);
// The half after `code`.
int NextHalf(int code);

// One planned vacation part as the lists read it.
struct TPlannedVacation {
    TWorkerKey worker;
    int subdivisionId = 0;
    QString priority;
    QString subdivisionName;
    QString tabNumber;
    int tabDigits = 0;
    QString name;     // the worker's full name
    QString sex;      // "ж" or "ч"
    QString postName;
    int medTypeId = 0;
    QString medTypeName;
    int days = 0;
    QDate dateFrom, dateTill, transferFrom, transferTill;
    int scheduleKind = 0; // 0 by months, 1 by dates
    int scheduleYear = 0;
};

// The halves (codes 11 to 132) a planned vacation marks, in order. A transferred vacation counts
// by its transfer dates. A part of a schedule by months of at most 32 days across the turn of a
// month marks the half after its start half and the one after that; any other part marks from its
// start half to its end half (the end taken as the start plus its days when missing or equal to
// the start). No start: nothing.
QList<int> VacationHalves(const TPlannedVacation& v, const QDate& periodStart, int rounding);

struct TPlannedListRow {
    bool header = false; // a subdivision heading or the total
    bool total = false;
    QString name;        // worker, type, heading or "Всього"
    QString priority;
    int subdivisionId = 0;
    int number = 0;      // running number, from 1 after every heading; 0 for headings
    TWorkerKey worker;
    QString tabNumber;
    int tabDigits = 0;
    QString sex;
    QString postName;
    int medTypeId = 0;
    QHash<int, int> halves; // code -> -1 (a planned half of a worker) or a count
    int vacationCount = 0;
    int generalCount = 0;
    QDate dateFrom, dateTill;
    int days = 0;
    int scheduleYear = 0;
};

// The list by workers: one line per worker (his parts' halves together), headings by subdivision
// (none when there is one subdivision), with totals (the number of workers planned in each half)
// unless `byDates`.
QList<TPlannedListRow> BuildWorkerList(const QList<TPlannedVacation>& parts, const QDate& periodStart, int rounding,
                                       bool byDates);
// The list by medical-personnel type: per subdivision and type the vacations planned in each half,
// the number of vacations and the number of workers (`workers(subdivisionId, medTypeId)`), with
// totals.
QList<TPlannedListRow> BuildTypeList(const QList<TPlannedVacation>& parts, const QDate& periodStart, int rounding,
                                     const std::function<int(int subdivisionId, int medTypeId)>& workers);
// The headings' sums of the rows under them; a nested subdivision's heading adds into its parent's
// heading when that is listed, the others into the closing row "Всього".
void AddTotals(QList<TPlannedListRow>& rows);

// The text a half field shows: "+" for a planned half of a worker, the count, or its percentage
// of `generalCount` rounded (nothing below one worker); nothing for 0.
QString HalfText(int value, bool percent, int generalCount);

// The notice of one worker's vacation: "<name> повідомляємо, що згідно із Ст.79 КзПП України та з
// графіком відпусток на <year> рік вам буде надано щорічну основну відпустку тривалістю <n>
// календарних днів з <from> по <till>", the days word agreeing with the number.
QString NoticeText(const QString& fullName, int year, int days, const QDate& from, const QDate& till);
// "\"5\" червня 2025" (the month in the genitive).
QString NoticeDate(const QDate& date);

// The planned vacation parts of the schedules of an institution (a subdivision with those under
// it when `subdivisionId` > 0) that begin (by dates) or begin or end (otherwise) in the period; a
// transferred one by its transfer dates. Values bound.
// Only the workers of `statuses` (dic_stan_zapisi_id) when it is not empty.
QList<TPlannedVacation> ReadPlannedVacations(db::Database& db, db::Transaction& tr, const TInstitutionKey& institution,
                                             int subdivisionId, const QDate& from, const QDate& till, bool startInPeriod,
                                             const QList<int>& statuses = {});
// The workers (main and part-time posts, not dismissed) of a subdivision's staff rows of a
// medical-personnel type.
int WorkersOfType(db::Database& db, db::Transaction& tr, const TInstitutionKey& institution, int subdivisionId, int medTypeId);

} // namespace vc::vacations

namespace vc {
class IOfficeTextDocumentExport;
}

namespace vc::vacations {

// The notices of the workers of a list into `doc` from the template "vidpustka.dot": the
// institution, the subdivision names, one notice line per worker, the date and the head of the
// personnel service; false when the office refused.
struct TNoticeHead {
    QString institution;
    QString subdivisions;
    QDate date;
    QString personnelHead;
};
bool WriteVacationNotices(IOfficeTextDocumentExport& doc, const TNoticeHead& head, const QStringList& lines);
// Into the text program the user chooses, shown.
bool PrintVacationNotices(const TNoticeHead& head, const QStringList& lines);
// The notice lines of a worker list (its worker rows with a start date); `fullName` gives a
// worker's full name (the row's name when it answers empty).
QStringList NoticeLines(const QList<TPlannedListRow>& rows, const std::function<QString(const TWorkerKey&)>& fullName);

} // namespace vc::vacations

namespace vc {
class IOfficeSpreadSheetDocumentExport;
}

namespace vc::vacations {

// The printed planned-vacation lists: by workers and half-months ("vacation_list.xlt"), by workers
// with their dates ("vacation_list_p_date.xlt"), by medical-personnel type ("vacation_list_mt.xlt").
enum class TPlannedListKind { Workers, WorkersByDates, Types };
struct TPlannedListHead {
    QString institution;
    QString subdivisions; // empty: the whole institution
    QDate periodFrom, periodTill;
    bool percent = false; // the type list's counts as percentages of its workers
};
// The months a list shows: from the month of the period start while not after the period end,
// at most 13.
int ShownMonths(const QDate& from, const QDate& till);
// "січень 2031 - грудень 2031".
QString ListPeriodText(const QDate& from, const QDate& till);
// Writes a list into `doc` from its template (not shown yet): the head, the month names, one row
// per list row from row 8 (cells counted from 0), the headings and the total bold across the row.
// False when the office refused.
bool WritePlannedList(IOfficeSpreadSheetDocumentExport& doc, TPlannedListKind kind, const TPlannedListHead& head,
                      const QList<TPlannedListRow>& rows);
// Into the spreadsheet program the user chooses, shown; false when nothing was printed.
bool PrintPlannedList(TPlannedListKind kind, const TPlannedListHead& head, const QList<TPlannedListRow>& rows);

} // namespace vc::vacations
