#pragma once
// A vacation schedule printed into a spreadsheet from the template "vacation_schedule.xlt".
#include "vacations/VacationPlan.h"

#include <QVariant>

namespace vc {
class IOfficeSpreadSheetDocumentExport;
}

namespace vc::vacations {

// The values of one schedule row as printed from column 0 (number, personnel number, sex, name
// and post, days) and from column 6 (by dates: the four dates and the basis; by months: the
// planned months, the transfer months and the basis); `number` is the running number.
QVariantList PrintedLeft(const TVacationPlanRow& row, int number);
QVariantList PrintedPeriod(const TVacationPlanRow& row, TPlanKind kind);
// "Наказ №12 від 01.02.2025"; empty without a number and a date.
QString BasisText(const QString& orderNumber, const QDate& orderDate);

// Writes the schedule into `doc` (not shown yet); false when the office refused.
bool WriteVacationPlan(IOfficeSpreadSheetDocumentExport& doc, const TVacationPlanHeader& header,
                       const QList<TVacationPlanRow>& rows);
// Into the spreadsheet program the user chooses, shown; false when nothing was printed.
bool PrintVacationPlan(const TVacationPlanHeader& header, const QList<TVacationPlanRow>& rows);

} // namespace vc::vacations
