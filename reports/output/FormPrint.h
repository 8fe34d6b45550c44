#pragma once
// The statutory forms and the configurable reports printed from their result grid into their
// spreadsheet template through the report export table: the grid from the template's first data
// row, numbers as numbers, the grouping rows in the font of their level, then the header cells
// (institution, print date, report date or period, the conditions). The forms and the
// configurable reports themselves come with their windows; this is the printing they share.

#include "reports/output/ListPrint.h"

#include "office/office/GridData.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QString>

#include <array>
#include <optional>

namespace vc::reports {

struct TFormPrintJob {
    int firstDataRow = 10;     // 1-based sheet row of the first data row
    QString templatePath;      // only its file name counts: a template of the Dot folder; empty: a new document
    int conditionRow = 0;      // 1-based row of the condition text; 0: none
    QString conditionText;
    QString institutionName;   // A1
    bool dateShown = false;    // "Дата звіту: " d1 in C1 (the print date goes to A2)
    bool periodShown = false;  // "Період звіту: з d1 по d2" in C1
    QDate date1, date2;
    QString rowList;           // the chosen report rows ("1,2,3"); with some, lines indented by eight blanks are bold
    bool centre = false;       // the columns from B on centred (the workbook path)
    QDateTime printedAt = QDateTime::currentDateTime();
    std::array<QString, 6> prefixes = ListLevelPrefixes(false);
    std::array<int, 6> levelFonts{lfBold, lfBold, lfBold, lfBold, lfBold, lfBold};
};

// The header cells ("A1", "A2", "C1", ...) of a statutory form. The workbook path writes the
// report date of the hiring and dismissal journals to D1 (`journalDateInD1`).
QMap<QString, QString> FormHeaderCells(const TFormPrintJob& job, bool journalDateInD1 = false);
// The font of a form's line by its first column: the "УСЬОГО ПОСАД" and "вcьoгo:" lines bold, with
// chosen report rows a line indented by eight blanks bold, an institution, territory, group or
// region line its level's font; any other line -1 (left as the template has it).
int FormLineFont(const TFormPrintJob& job, const QString& firstColumn);

// How the workbook path marks a line, by the text of a text column: the rest of the line (from
// that column on) in `font`; `size` 12 for a chosen report row (its next line then 10); `noWrap`:
// the cell itself does not wrap and the next line does.
struct TFormLineStyle {
    int font = -1; // -1: the line is left as the template has it
    bool size12 = false;
    bool noWrap = false;
};
TFormLineStyle FormLineStyle(const TFormPrintJob& job, const QString& text);

// The statutory form's print command: the suite is asked when not given; 1 prints through
// PrintFormReportCalc, 2 through the workbook path (the grid's values in one block, integer
// columns with zeros blank, money columns with two decimals and zeros hidden, the columns from B
// centred when the job asks, the grouping and total lines in their fonts, the sheet named
// "Звіт"); 0 prints nothing. False when nothing was printed.
bool PrintFormReport(TGridData& grid, const TFormPrintJob& job, std::optional<int> suite = std::nullopt);

// Prints the grid with the suite (asked when not given) into the form's template, its page in the
// orientation the template gives. False (after "Помилка під час експорту звіту") when the export
// failed.
bool PrintFormReportCalc(TGridData& grid, const TFormPrintJob& job, std::optional<int> suite = std::nullopt);
// A configurable report: the grid from the first data row, A1 the title, A2 the print date.
// Without a template of its own (`templatePath` empty) the sheet "Звіт" carries the report's
// name (`reportName`) in A1, the print date in A2, the title (the institution) in A3 and the
// columns' titles over the grid, which starts on row 5.
// In Microsoft formats the header follows the report date: "Дата друку: " and the report date in
// A2 under the title in A1, or for the military-registration list (`military`) "станом на " and
// the date in B5 under the title in B3.
bool PrintConfigurableReportCalc(TGridData& grid, int firstDataRow, const QString& templatePath, const QString& title,
                                 std::optional<int> suite = std::nullopt,
                                 const QDateTime& printedAt = QDateTime::currentDateTime(),
                                 const QDate& reportDate = {}, bool military = false, const QString& reportName = {});

} // namespace vc::reports
