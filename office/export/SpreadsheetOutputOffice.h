#pragma once
// The office behind core's spreadsheet output: the registers' plain tables written by the
// program's office. The printouts follow the setting isPrintApplication: 0 the Microsoft side
// (XLSX through the table exports), 1 the OpenOffice side (ODS through the Calc table writers),
// any other value nothing; a side that is not installed is reported ("MS Excel в системі не
// знайдено", "OpenOffice.org Calc в системі не знайдено"). A described sheet (a protocol) is
// always a Microsoft-side workbook.

#include "core/hooks/SpreadsheetOutput.h"
#include "office/office/HeaderTree.h"

namespace vc::output {

class TOfficeSpreadsheetOutput : public ISpreadsheetOutput {
public:
    bool PrintBlocks(const QList<TSheetBlock>& blocks, const QString& sheetName) override;
    bool PrintTable(const THeadedTable& table) override;
    bool ShowSheet(const TPlainSheet& sheet) override;
    bool IsAvailable() override;
};

// The header tree of the table writers for plain headings.
TTreeView HeaderTreeOf(const QList<TSheetHeading>& headings);

// Registers TOfficeSpreadsheetOutput as core's spreadsheet output (once, at start-up).
void RegisterOfficeSpreadsheetOutput();

} // namespace vc::output
