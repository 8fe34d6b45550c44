#include "office/export/SpreadsheetOutputOffice.h"

#include "office/export/SuiteChoice.h"
#include "office/grid/GridToExcel.h"
#include "office/office/Excel.h"
#include "office/office/OpenOffice.h"

#include "core/hooks/MessageDialog.h"
#include "core/settings/Settings.h"

#include <QCoreApplication>

#include <algorithm>

namespace vc::output {

namespace {

enum class Side { None, Microsoft, OpenOffice };

// The side the settings ask for (0 or 1; other values: nothing), when it is installed; the user
// is told when it is not.
Side chosenSide() {
    TSuiteRule rule;
    rule.otherValues = TSuiteRule::None;
    rule.microsoftPresent = TExcel::IsInstalled();
    rule.openOfficePresent = TOpenOffice::IsInstalled();
    rule.microsoftMissing =
        QCoreApplication::translate("SpreadsheetOutput", "MS Excel в системі не знайдено");
    rule.openOfficeMissing =
        QCoreApplication::translate("SpreadsheetOutput", "OpenOffice.org Calc в системі не знайдено");
    switch (ChooseSuite(rule)) {
    case TSuiteRule::Microsoft: return Side::Microsoft;
    case TSuiteRule::OpenOffice: return Side::OpenOffice;
    default: return Side::None;
    }
}

VariantArray2D arrayOf(const TTextTable& rows) { return VariantArray2D::fromRowsOf(rows); }

} // namespace

TTreeView HeaderTreeOf(const QList<TSheetHeading>& headings) {
    TTreeView tree;
    for (const TSheetHeading& h : headings) {
        THatNode node(h.text, HeaderTreeOf(h.children));
        if (h.angle != 0 || h.width != -1)
            node.withCell(h.angle, h.width);
        tree << node;
    }
    return tree;
}

bool TOfficeSpreadsheetOutput::IsAvailable() {
    switch (TSettings::GetInstance()->intValue(TIniSetting::isPrintApplication)) {
    case 0: return TExcel::IsInstalled();
    case 1: return TOpenOffice::IsInstalled();
    default: return false;
    }
}

bool TOfficeSpreadsheetOutput::PrintBlocks(const QList<TSheetBlock>& blocks, const QString& sheetName) {
    const Side side = chosenSide();
    if (side == Side::None)
        return false;
    QList<VariantArray2D> tables;
    QStringList titles;
    for (const TSheetBlock& b : blocks) {
        tables << arrayOf(b.rows);
        titles << b.title;
    }
    if (side == Side::Microsoft) {
        return ExportArraysToExcel(tables, titles, sheetName);
    }
    TOpenOffice oo;
    return oo.TabGridsToCalc(tables, titles, sheetName);
}

bool TOfficeSpreadsheetOutput::PrintTable(const THeadedTable& table) {
    const Side side = chosenSide();
    if (side == Side::None)
        return false;
    const TTreeView tree = HeaderTreeOf(table.header);
    VariantArray2D data = arrayOf(table.rows);
    if (side == Side::Microsoft) {
        return ExportTableToExcel(data, tree, table.sheetName, table.msOrientation, table.pagesWide);
    }
    TOpenOffice oo;
    QVariant grid = toVariant(data);
    return oo.TabGridsWithHatToCalc(grid, tree, table.sheetName, table.ooLandscape ? opoLandscape : opoPortrait,
                                    table.pagesWide, true);
}

bool TOfficeSpreadsheetOutput::ShowSheet(const TPlainSheet& sheet) {
    std::unique_ptr<TExcel> excel;
    if (!CreateExcelApplication(excel) || !AddExcelWorkBook(*excel) || !AddExcelSheet(*excel, sheet.name))
        return false;
    TExcel& x = *excel;
    x.BeginBulkFormatting();
    for (auto it = sheet.columnWidths().begin(); it != sheet.columnWidths().end(); ++it)
        x.SetColWidth(TExcel::GetRange(it.key(), 1, it.key(), 1), it.value());
    for (auto it = sheet.cells().begin(); it != sheet.cells().end(); ++it)
        x.SetCellValue(it.key().second, it.key().first, it.value());
    for (const TSheetRect& r : sheet.merges())
        x.MergeRange(r.left - 1, r.top - 1, r.right - 1, r.bottom - 1);
    for (const TSheetRect& r : sheet.boldBlocks())
        x.SetFontStyle(TExcel::GetRange(r.left, r.top, r.right, r.bottom), TOpenFS{ofsBold});
    for (const TSheetRect& r : sheet.centredBlocks()) {
        x.SetHorAlignment(TExcel::GetRange(r.left, r.top, r.right, r.bottom), ohaCenter);
        x.SetVerAlignment(TExcel::GetRange(r.left, r.top, r.right, r.bottom), ovaCenter);
    }
    for (const TSheetRect& r : sheet.borderedBlocks())
        x.SetBorders(TExcel::GetRange(r.left, r.top, r.right, r.bottom),
                     TOpenBS{obsLeft, obsTop, obsRight, obsBottom, obsInsideVertical, obsInsideHorizontal}, 0, 1);
    x.EndBulkFormatting();
    return VisibleExcel(x, true);
}

void RegisterOfficeSpreadsheetOutput() { SetSpreadsheetOutput(std::make_shared<TOfficeSpreadsheetOutput>()); }

} // namespace vc::output
