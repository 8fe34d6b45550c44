#pragma once
// Printing a list into its spreadsheet template: the print date, the names of the chosen
// region, group, territory and institution, the staff type, the conditions, the report date or
// period, then the list's shown columns from the first data row, numbers as numbers with their
// format, the total rows in the font chosen for their level.

#include "reports/output/ListTable.h"

#include "office/office/OfficeTypes.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>

namespace vc::reports {

// The font of a printed line: a sum of these.
enum TLineFont { lfRegular = 0, lfBold = 1, lfItalic = 2, lfUnderline = 4 };
// The office's font styles of a line font.
TOpenFS LineFontStyles(int font);
// "Ж" bold, "К" italic, "П" underline and their combinations; "З" and anything else regular.
int LineFontOfLetters(const QString& letters);

struct TListPrintJob {
    const TReportTable* table = nullptr;
    int firstDataRow = 15;     // 1-based sheet row of the first line
    int headerOffset = 5;      // the post or speciality caption goes to column B of firstDataRow - headerOffset
    QString templateName;      // "ukompl.xlt": a template of the Dot folder
    QString staffTypeText;     // A6/B6; empty: no staff-type line
    int conditionRow = 9;
    QString conditionText;
    double baseAge = 0;        // the women's pension age in years (the working-pensioners lists)
    QString regionName, groupName, territoryName, institutionName;
    bool postCaption = true;   // the post/speciality caption is written
    bool post = false, speciality = false;
    bool dateShown = false;    // "Дата звіту:" d1
    bool periodShown = false;  // "Період звіту: з d1 по d2"
    QDate date1, date2;
    QDateTime printedAt = QDateTime::currentDateTime();
    std::array<QString, 6> prefixes = ListLevelPrefixes(false);
    // the font of the levels (region ... staff type) and of the post lines
    std::array<int, 6> levelFonts{lfBold, lfBold, lfBold, lfBold, lfBold, lfBold};
    int postFont = lfRegular;
};

// The texts of the header cells ("A1", "B2", ..., "D12") as PrintListReport writes them.
QMap<QString, QString> ListHeaderCells(const TListPrintJob& job);

// The line's font by the beginning of its first column: the total row's "вcьoгo:" and a text
// without level prefix bold, a level's prefix its level's style, an empty text the post style.
int ListLineFont(const TListPrintJob& job, const QString& firstColumn);

// Prints into the template with the suite (1 OpenDocument, 2 Microsoft formats; anything else
// prints nothing). False when nothing was printed (an empty table, no template, an office error).
bool PrintListReport(const TListPrintJob& job, int suite);

} // namespace vc::reports
