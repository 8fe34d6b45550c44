#pragma once
// The print of the P-5 time sheet into its spreadsheet template "р5.xlt" through the office
// layer, in either suite: the head, the legend of the codes (its rows removed when not asked
// for), a block of four rows per worker (days 1 to 15 and 16 to 31, each as its code and, for a
// worked day, its hours), a subdivision line for each subdivision, the worker's days and hours
// worked and absences (code and days pairs), the totals row of sum formulas, the days off coloured.
#include "vacations/schedules/TimeSheet.h"

#include <array>
#include <utility>

namespace vc {
class IOfficeSpreadSheetDocumentExport;
}

namespace vc::schedules {

struct TSheetPrintHead {
    QString InstitutionName;
    QString SubdivisionNames;
    QString Edrpou;
    QString DocumentNumber;
    QDate ReportDate;
    QString DayOffCaption = QStringLiteral("ВХ");
    bool Legend = true;
    int DayOffColor = 12763842; // -1: no fill
    // the responsible person, the head of the subdivision, the worker of the personnel service:
    // each a post and a name (both empty: the date line left blank for the hand)
    std::array<std::pair<QString, QString>, 3> Signers;
};

// Row numbers (from 0) of the print.
struct TSheetPrintLayout {
    int FirstRow = 0;  // the first worker block
    int TotalsRow = 0; // the totals row
};

// The letter code of a day in the print: "Р" for a worked day, "X" for a day not employed or after
// the period, the sheet's code otherwise.
QString PrintDayCode(const TSheetRow& row, int day, int daysInPeriod, const QString& dayOffCaption);

// The absences of a row as the blank lists them: each code in the order it first appears, with
// the number of its days.
QList<std::pair<QString, int>> AbsencePairs(const TSheetRow& row, int daysInPeriod);

// Writes the sheet into a new document of `doc` made from the template "р5.xlt" (our
// Dot/p5.fods; not shown yet);
// false when there is nothing to print or the office refused a step.
bool PrintTimeSheet(IOfficeSpreadSheetDocumentExport& doc, const TTimeSheet& sheet, const TSheetPrintHead& head,
                    TSheetPrintLayout* layout = nullptr);
// Into the spreadsheet program the user chooses (Calc or Excel), shown; false when nothing was
// printed (none chosen, or the office refused: said in an error box).
bool PrintTimeSheet(const TTimeSheet& sheet, const TSheetPrintHead& head);

} // namespace vc::schedules
