#pragma once
// "Штатний розпис до НСЗУ" in the report settings window: the institution level (or the marked
// institutions), the subdivisions and the financing source of the staff rows; "Сформувати"
// computes the headcount and the full-time equivalent of every position of the national health
// service's vocabulary, "Роз'яснення звіту" lists the staff rows and workers behind a line, "Друк
// звіту" prints the result into the template "staff.xlt".
#include "reports/ui/ReportSettingsForm.h"
#include "webservices/NhsuStaffReport.h"

namespace vc::webservices {

// What the report tells the settings window.
reports::TReportProcedure NhsuStaffScheduleProcedure();

// The report as its menu command runs it: the settings window until it is closed.
void ReportNSZUStaffSchedule();

// The printout into the template "staff.xlt" by the suite chosen (1 Calc, 2 Excel; anything
// else prints nothing); false when nothing was shown.
bool PrintNSZUStaffSchedule(const TNhsuPrintSheet& sheet, int suite);

} // namespace vc::webservices
