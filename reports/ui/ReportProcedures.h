#pragma once
// The reports that run through the report settings window ("Настройка звіту"): each tells the
// window which conditions it asks, builds its result from them and prints it.

#include "reports/ui/ReportSettingsForm.h"

namespace vc::reports {

// "Кількість працівників на неповних ставках": one line per chosen institution (the marked ones,
// or those of the chosen level) with the totals of its territory, group and region when ticked;
// "Роз'яснення звіту" lists the persons a line counts.
TReportProcedure PartialRatesProcedure();

// Registers the menu commands of these reports.
void RegisterSettingsWindowReports();

} // namespace vc::reports
