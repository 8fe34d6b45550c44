#pragma once
// What the report settings window asks of the routines behind its result: the breakdown of a
// result line into the staff posts and the persons it counts ("Роз'яснення звіту"), and the export
// of a statutory result into the statistics office's dBase tables. The window knows neither; the
// routines register themselves here by the report's number, and a report without one offers
// neither command.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "reports/output/ListTable.h"
#include "reports/output/ReportConditions.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>

class QWidget;

namespace vc::reports {

// The result line to explain, with the conditions the result was built with.
struct TExplainRequest {
    int reportId = -1;             // the running report's number (CurrentReportId)
    int subReportId = 0;           // the report's own variant (171003, 171004), else 0
    QString resultName;            // the name of the result table the window shows
    const TReportTable* result = nullptr;
    int row = -1;                  // the current line of the result
    int column = -1;               // the current column of the result
    TConditionRecord conditions;   // the conditions of the run
    QList<TInstitutionKey> marked; // the institutions marked for the run (the user's own)
    QString rowNumbers;            // NOM_STR: the chosen rows, "1,27"; empty for all
    QString financing;             // SHTAT_BUD_HOZ
    QDate reportDate;              // the report date of the forms that ask one (null: none)
};

// The staff posts (REG_SHTAT_ID, PRIORITET, NAZVA, STAVKA, ...) and the persons (tab_nom, fio,
// stavka, ...) behind the line; either may be left without fields. `note` tells why a line
// cannot be broken down (shown above the grids); `rowBound` is false where the routine cannot
// tell the line's persons from the others' and lists those of the whole report. Both carry
// their institution's key in hidden fields DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, so that
// the window opens the staff schedule on a post and the personnel card of a person.
struct TExplainResult {
    TReportTable posts;
    TReportTable persons;
    QString note;
    bool rowBound = true;
};

// The fields of the two explanation grids with their standing captions, in their order: the staff
// posts (REG_SHTAT_ID hidden, PRIORITET, NAZVA, STAVKA, STAVKA_ZAN hidden, stavka_zan_all,
// STAVKA_FIZ, STAVKA_FIZ_20, povna_nazva, nazva1, ST_POL, BUD_HOZ, nazva2) and the persons (tab_nom,
// fio, stavka, ...). A routine fills the rows of those it knows, one value per field, and may
// drop fields it has no values for. The window shows ST_POL and BUD_HOZ codes in words.
QList<TListField> DrillDownPostFields();
QList<TListField> DrillDownPersonFields();

using TExplainRoutine = std::function<TExplainResult(db::Database&, const TExplainRequest&)>;

// Registers the breakdown of a report's results (a later one for the same number replaces it).
void RegisterDrillDown(int reportId, TExplainRoutine routine);
bool HasDrillDown(int reportId);
// Runs the registered breakdown; without one, an empty result whose note says so. Database
// errors are raised.
TExplainResult DecryptReport(db::Database& database, const TExplainRequest& request);

} // namespace vc::reports
