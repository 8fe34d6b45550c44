#pragma once
// The reports that run through the report settings window ("Настройка звіту"): each tells the
// window which conditions it asks, builds its result from them and prints it.

#include "reports/engine/Form20.h"
#include "reports/lists/InternalLists.h"
#include "reports/ui/ReportSettingsForm.h"

namespace vc::reports {

// "Кількість працівників на неповних ставках": one line per chosen institution (the marked ones,
// or those of the chosen level) with the totals of its territory, group and region when ticked;
// "Роз'яснення звіту" lists the persons a line counts.
TReportProcedure PartialRatesProcedure();

// A table of Form 20: the institutions, subdivision type and subdivision, the financing where
// the table lets the user choose it, the rows, the levels with their styles, only the non-zero
// rows; the result with its breakdown, the protocol, the print into the table's template.
TReportProcedure Form20Procedure(form20::TForm20Table table);

// A table of Forms 46 and 40 of the sanitary service (2013): as Form 20 with the subdivision
// level, the financing of Form 46 or the report date of Form 40, no export.
TReportProcedure Form4640Procedure(int reportId);

// An internal list of "Документи" (`medTypeIds`: the staff group of the attestation,
// not-attested and qualification lists, "1, 4"); the lists that run through the window.
TReportProcedure InternalListProcedure(lists::TListKind kind, const QString& caption, const QString& medTypeIds = QString());
bool InternalListInSettingsWindow(lists::TListKind kind);

// Runs a print of a report; a print that failed without telling why is told
// ("Помилка під час експорту звіту"), one the user cancelled is not.
bool PrintTold(const std::function<bool()>& print);

// Registers the menu commands of these reports (Form 20's and Forms 46 and 40's in place of their
// own windows).
void RegisterSettingsWindowReports();

} // namespace vc::reports
