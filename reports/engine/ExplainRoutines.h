#pragma once
// The report window's "Роз'яснення звіту" over the drill-down engine: for every report number the
// engine breaks down, a routine that turns the window's request (the current line and column,
// the run's conditions, the marked institutions, the financing) into the engine's request and
// its staff posts and workers into the two grids' tables.

#include "reports/engine/DrillDown.h"
#include "reports/engine/ReportDrillDown.h"

namespace vc::reports {

// The engine's request for the window's: the line's NOM_STR, the column, the conditions with the
// marks and the financing, the report date and the drill-down settings.
TDrillDownRequest DrillDownRequestOfExplain(const TExplainRequest& request, TDrillDownSource source);

// The engine's result as the two grids' tables (the fields of DrillDownPostFields and
// DrillDownPersonFields the breakdown shows, the workers' keys as hidden fields), its protocol
// as the note.
TExplainResult ExplainResultOfDrillDown(const TDrillDownResult& result);

// The breakdown of the request's line; a line the engine lists the persons of a wider set for
// (a level's total among several lines of one row number, every column of table 1101) comes back
// with rowBound false and a note saying what is listed. Database errors are raised.
TExplainResult ExplainByDrillDown(db::Database& database, const TExplainRequest& request);

// Registers ExplainByDrillDown for every report number the engine knows.
void RegisterDrillDownRoutines();

} // namespace vc::reports
