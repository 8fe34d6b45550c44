#pragma once
// The refresh of the attributes statistical form 17 counts workers by (staff type, speciality,
// category, post code, research flag), kept on each worker's personnel record, and a few small
// record helpers.

#include "core/data/SqlText.h"
#include "core/db/Forward.h"
#include "core/rules/RulesHooks.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace vc {

// -1 gives the null value, anything else the integer.
QVariant IntToVariantOrNull(int value);

// Statements of a form 17 refresh are committed in batches of this many.
inline constexpr int Form17CommitBatch = 500;

// What a refresh did.
struct TForm17RefreshResult {
    int records = 0;    // workers looked at
    int statements = 0; // updates written
};

// Refreshes the form 17 attributes at `date` of the workers of REG_KADR_PD (alias p) that
// `condition` selects (a where clause beginning with "where", e.g. "where 0 = 0 and
// p.nom_ustan = :nom_ustan", with its parameters), among those of staff type (dic_med_prac_id2)
// 1, 2 or 4. The attributes come from the personnel register's computations (hook
// computeForm17): staff type 2 from table 1001, 4 from table 1000, 1 from table 1001 when the
// worker's current education is non-medical at a base level and the main post stands on a staff
// row of staff type 1, else from table 1000. A changed staff type is written at once; speciality,
// category, post code and research flag are written together when one differs and either the
// setting isConsiderManualConfiguration is off or the record is maintained automatically
// (is_auto = '1').
//
// The work runs in a transaction of its own, committed after every Form17CommitBatch statements
// (between workers) and at the end. An error (of a read, an update or a commit) rolls back what
// was not committed and is raised, ending the run; the workers of the batches committed before
// keep their refreshed attributes, and running the refresh again finishes the work. Progress:
// begin(number of workers), then step() before each; without them the first gauge of the wait
// window (which the caller shows) gets the range and a step per worker.
TForm17RefreshResult RecalcWorkerF17Attributes(const SqlCondition& condition, const QDate& date,
                                               const TRulesProgress& progress = {});

// One sort field of a result grid.
struct TMemSortField {
    QString name;
    bool ascending = true;
};
// Sorts a result data set on the fields, every field in the direction of the last one, texts
// without regard to letter case (the user sort of result grids).
void SortMemDataOnFields(db::DataSet& dataSet, const QList<TMemSortField>& fields);

// Intern staff post codes.
inline constexpr int InternPostCodes[] = {1035, 4006};
// Whether the staff row's post code (REG_SHTAT.K4_PROF) is an intern post; false when the row is
// missing or has no code.
bool IsInternStaffPost(const TStaffKey& staff);

// The address with its region (+ " обл., ") and district (+ " р-н., ") put in front, each only
// when it has a name and the address does not already name it.
QString AddRegionToAddress(int regionId, int districtId, const QString& address);

// The date of a date box typed with two year digits: when the box's trimmed text has at most 8
// characters and the date is set, a year yy (the date's year less 2000 or 1900) becomes 20yy
// when yy is at most T and 19yy otherwise, T being the working date's year less 1999 (plus 100
// before 2000). Other dates come back unchanged.
QDate FixTwoDigitYearCentury(const QDate& date, const QString& text, const QDate& workingDate);

} // namespace vc
