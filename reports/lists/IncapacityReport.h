#pragma once
// "Звіт з непрацездатності": the absences the personnel card records (temporary incapacity, sick
// leave and the other absence reasons) with their stored total and working days, per worker,
// per worker and reason, or one row per absence, under institution and subdivision headers; and
// the sick-leave protocol: one row per sick leave (reasons 5 and 6) with its document number and
// entry date. Both printed into their spreadsheet templates.
//
// A worker is counted once however many current posts he holds: his row shows the current post
// of the lowest record number (the first entered), and the post's subdivision and funding are
// that post's.

#include "core/db/Forward.h"
#include "reports/lists/MilitaryPersons.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace vc::lists {

// The reasons of the sick-leave protocol.
constexpr int kSickLeaveReason = 5;
constexpr int kSickLeaveDocumentReason = 6;

// What the rows cover: the report's dates, or the worker's working year (or two) counted from his
// main vacations.
enum class TIncapacityPeriod { ReportDates, WorkingPeriod, TwoWorkingPeriods };

// The working period of a worker on the working date `today`: from his latest main vacation
// record (the year after a used-up one; the record's own period while days remain; with two
// periods from the one before), without one the year before from his hire day and month (without
// a hire date from the first of the month a year back); never after `today`. A hire day of
// 29 February is taken as 28 February in a common year.
struct TWorkingPeriod {
    QDate first, last;
};
TWorkingPeriod WorkingPeriodOf(db::Database& database, const TWorkerKey& worker, const QDate& today, bool twoPeriods);

struct TIncapacityConditions {
    TInstitutionScope scope;
    int variant = 1;              // 1 the incapacity report, 2 the sick-leave protocol
    bool detailed = false;        // one row per absence (the protocol always)
    bool byReason = false;        // one row per worker and reason
    bool bySubdivision = true;    // subdivision headers, rows in subdivision order
    bool numberBySubdivision = false;
    bool byStaffType = false;     // staff-type headers, rows in staff-type order
    int minDays = 0;              // rows with fewer days are left out (0: none)
    bool minAlsoWorkDays = false; // ... also with fewer working days
    QDate firstFrom, firstTo;     // bounds on the absence's first day
    QDate lastFrom, lastTo;       // bounds on its last day
    QDate entryFrom, entryTo;     // bounds on the sick leave's entry date (protocol)
    QList<int> reasons;           // reasons of the report (empty: every reason)
    QList<int> statuses;          // the workers' record statuses (empty: every status)
    QList<int> staffTypes;        // the workers' staff types (empty: every type)
    int subdivision = 0;          // the post's subdivision and those nested under it (0: any)
    QString subdivisionPriority;  // its stored code
    QString funding;              // "бюджет" or "госпрозрахунок"; empty: any
    TIncapacityPeriod period = TIncapacityPeriod::ReportDates; // the four bounds count only for ReportDates
    QDate workingDate;            // the program's working date (period modes)
};

struct TIncapacityRow {
    int style = 0;       // 1 a header row
    QString nomPP;       // running number, or the subdivision's code on its header
    QString name;        // the worker or the header's text
    QString tabNumber;
    QString postname;
    QString reason;
    QDate begin, end;
    int days = 0;
    int workDays = 0;
    QString docNumber;
    QDateTime docDate;
    int recId = 0;       // order of building
    TWorkerKey worker;   // zero on header rows
};

// Builds the rows in one read-only transaction; every condition is a bound value. A database
// error is thrown. The wait window (when one shows) gets a gauge over the rows and its cancel
// button; a cancel gives no rows and sets `cancelled`.
QList<TIncapacityRow> BuildIncapacityReport(db::Database& database, const TIncapacityConditions& c,
                                            bool* cancelled = nullptr);

// The header-text prefixes of the rows.
QString IncapacityInstitutionHeader(const QString& name);
QString IncapacitySubdivisionHeader(const QString& name);
QString IncapacityStaffTypeHeader(const QString& name);

// Prints the rows into "zvit_neprac.xlt" (variant 1: №, name, personnel number, post, then the
// reason when shown, the dates when shown, total and working days; data from row 7) or into
// "likarn_prot.xlt" (variant 2: №, name, empty, document, entry date, reason, period; data from
// row 8); A1 the institution's full name (when one), A2 the print date. False when nothing was
// made (a failure is told).
bool PrintIncapacityReport(const QList<TIncapacityRow>& rows, const TIncapacityConditions& c,
                           const QString& institutionName, const QDate& printDate);

} // namespace vc::lists
