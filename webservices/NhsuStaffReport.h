#pragma once
// The staff-schedule report for the national health service: for every position of its
// vocabulary, the actual headcount and the full-time equivalent of the staff rows of the chosen
// institution (and subdivision) that belong to it. Which staff rows belong to a position is the
// report dictionary's data: the rows of report 41 in dic_zvit, each holding in `prim` the SELECT
// of its staff rows.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "reports/engine/ReportDrillDown.h"
#include "reports/output/ReportConditions.h"

#include <QDate>
#include <QList>
#include <QVariant>
#include <QString>
#include <QStringList>

#include <optional>

namespace vc::webservices {

constexpr int kNhsuReportId = 41;

struct TNhsuReportRow {
    QString name;   // the position's name (at most 256 characters)
    double fcount = 0; // actual headcount
    double ecount = 0; // full-time equivalent
    QString nom_str;   // the report dictionary row's number; empty when none was found
};

// The conditions of the report settings window: the institution level and the marked
// institutions (on the subdivision alias "podr"), the picked subdivisions with those below them
// (or, none picked, the typed beginning of their names) and the subdivision type (on "podr"),
// and the financing source of the staff rows (SHTAT_BUD_HOZ: "бюджет", "госпрозрахунок"; empty:
// any).
struct TNhsuReportConditions {
    reports::TConditionRecord record;
};

// The rows, one per line of `positions` ("id=name", in their order). The dictionary's statements
// run only as one SELECT each, in a read-only transaction; the conditions are bound. A staff row
// of another financing source than the chosen one counts for neither figure. Positions without a
// dictionary row keep zeros (their lines go to the log). Database errors are raised.
QList<TNhsuReportRow> ComputeNhsuStaffReport(db::Database& database, const QStringList& positions,
                                            const TNhsuReportConditions& conditions);

// "Роз'яснення звіту" of a result line (by its dictionary row's number `nomStr`): the staff rows
// it counts under the same conditions, each with its subdivision, post, rates, headcount,
// full-time equivalent and financing source, and the workers on their active posts. A line
// without a dictionary row gets a note only. Database errors are raised.
reports::TExplainResult NhsuStaffRowBreakdown(db::Database& database, const QString& nomStr, const TNhsuReportConditions& conditions);

// The printout into "staff.xlt": the cells above the table (0-based column and row) and the rows
// of the table from its first data row on (name, headcount, full-time equivalent).
constexpr int kNhsuPrintFirstRow = 5; // the sheet's row 5 (1-based)

struct TNhsuPrintCell {
    int col;
    int row;
    QString text;
};

struct TNhsuPrintSheet {
    QList<TNhsuPrintCell> cells;
    QList<QVariantList> rows;
};

// B3 the institution's full name and, with a name, A3 its EDRPOU code; B4 and C4 the column
// headings dated with the report date in the short date format.
TNhsuPrintSheet NhsuStaffPrintSheet(const QList<TNhsuReportRow>& rows, const QString& institutionName,
                                    const QString& edrpou, const QDate& reportDate);

// The institution a printout names: the one institution whose staff the conditions count (the
// chosen institution, the only marked one under "only marked", or the only one of a chosen level),
// with its full name and EDRPOU code. When the conditions count several institutions, or none, no
// single institution stands for the figures and both are empty. Database errors are raised.
struct TNhsuHeading {
    QString name;
    QString edrpou;
};
TNhsuHeading NhsuHeadingInstitution(db::Database& database, const reports::TConditionRecord& conditions);

} // namespace vc::webservices
