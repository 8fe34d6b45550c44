#pragma once
// Spreadsheet and text helpers over UNO shared by the implementations (TOpenOffice, TExcel,
// the spreadsheet layer's engines). Internal to the office layer.

#include "office/engine/Uno.h"
#include "office/office/HeaderTree.h"

#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>

namespace vc::output::uno {

// The document's active sheet (the controller's; the first sheet when there is no controller).
Reference<css::sheet::XSpreadsheet> activeSheet(const Reference<css::lang::XComponent>& doc);
Reference<css::sheet::XSpreadsheet> sheetAt(const Reference<css::lang::XComponent>& doc, int index);
int sheetCount(const Reference<css::lang::XComponent>& doc);
Reference<css::table::XCellRange> range(const Reference<css::sheet::XSpreadsheet>& sheet, int l, int t, int r, int b);
Reference<css::table::XCell> cell(const Reference<css::sheet::XSpreadsheet>& sheet, int col, int row);

// Bulk values: `a` [row, column] (or, with columnMajor, [column, row]) into the block whose
// top-left cell is (left, top), in one call; every value written as its type (CellValue.h),
// and the cells of dates and exact numbers given their number format in one call per format.
void writeBlock(const Reference<css::lang::XComponent>& doc, const Reference<css::sheet::XSpreadsheet>& sheet, int left,
                int top, const VariantArray2D& a, bool columnMajor);
// One value into one cell, as writeBlock writes it.
void writeCell(const Reference<css::lang::XComponent>& doc, const Reference<css::sheet::XSpreadsheet>& sheet, int col,
               int row, const QVariant& v);
// The key of a number format code in the document (added when missing).
sal_Int32 numberFormatKey(const Reference<css::lang::XComponent>& doc, const QString& format);
// One property on many rows of a sheet at once: the rows (0-based) between two columns.
void setRowsProperty(const Reference<css::lang::XComponent>& doc, const Reference<css::sheet::XSpreadsheet>& sheet,
                     const QList<int>& rows, int left, int right, const char* name, const Any& value);

// Character and cell properties on a cell, a range, or a text range.
void setFontStyle(const Reference<css::uno::XInterface>& obj, TOpenFS style);
void setCharHeight(const Reference<css::uno::XInterface>& obj, double points);
void setCharColor(const Reference<css::uno::XInterface>& obj, int tcolor);
void setHoriJustify(const Reference<css::uno::XInterface>& obj, int ordinal);
void setVertJustify(const Reference<css::uno::XInterface>& obj, int ordinal);
// Column widths and row heights in 1/100 mm; below 0: fit to contents.
void setColWidth(const Reference<css::table::XCellRange>& r, double width);
void setRowHeight(const Reference<css::table::XCellRange>& r, double height);
void setWrap(const Reference<css::table::XCellRange>& r, bool on);
// The font colour, the alignments and the wrapping a cell format names, each only when its flag
// is set.
void setNamedLook(const Reference<css::table::XCellRange>& r, const TOpenOfficeCF& format);
void merge(const Reference<css::table::XCellRange>& r);
void unmerge(const Reference<css::table::XCellRange>& r);
bool isMerged(const Reference<css::table::XCellRange>& r);
// Thin lines (sides: left 1, top 2, right 4, bottom 8) on every cell of the range.
void setCellBorders(const Reference<css::table::XCellRange>& r, int sides, int width, int tcolor);
// Continuous lines on the chosen sides of the block and inside it; the others none.
void setBlockBorder(const Reference<css::table::XCellRange>& r, TOpenBS sides);
// The cell has a line on its top (its own, or the bottom line of the cell above).
bool hasTopBorder(const Reference<css::sheet::XSpreadsheet>& sheet, int col, int row);
// Moves each automatic page break up to the nearest row at or above it whose cell in `column`
// has a top line, so that no bordered block is cut. Returns the breaks moved.
int moveBreaksToBorders(const Reference<css::lang::XComponent>& doc, const Reference<css::sheet::XSpreadsheet>& sheet,
                        int column);
// A page starts at each of the rows (0-based).
void setRowBreaks(const Reference<css::sheet::XSpreadsheet>& sheet, const QList<int>& rows);
void setNumberFormat(const Reference<css::lang::XComponent>& doc, const Reference<css::uno::XInterface>& obj,
                     const QString& format);
void setRotation(const Reference<css::uno::XInterface>& obj, int degrees);
// The rows (0-based, inclusive) printed at the top of every page of the sheet; first < 0 prints
// none. The office moves them with rows inserted or deleted above them.
void setRepeatRows(const Reference<css::sheet::XSpreadsheet>& sheet, int first, int last);

// Page style of a sheet (the sheet's own style name) and of "Default".
Reference<css::beans::XPropertySet> pageStyleOf(const Reference<css::lang::XComponent>& doc,
                                                const Reference<css::sheet::XSpreadsheet>& sheet);
Reference<css::beans::XPropertySet> pageStyle(const Reference<css::lang::XComponent>& doc, const QString& name);
void setOrientation(const Reference<css::beans::XPropertySet>& style, bool landscape);
// Every sheet whose print names no scale of its own is printed one page across, as many pages
// down as it takes (a list or a form is read across its whole width on paper).
void fitSheetsToPageWidth(const Reference<css::lang::XComponent>& doc);
// A page style's header or footer that is on but says nothing (no text in any of its three parts)
// is switched off. A template's own page style that names no header gets one, empty, from the
// office; stored as ODF and opened again, such a page prints blank, the sheet's cells and all.
void dropSilentHeaders(const Reference<css::lang::XComponent>& doc);
// The pages of the office's own page style ("Default", which a sheet gets when its template
// names no page style of its own) print no header and "Сторінка <n>" at the foot, centred:
// the office's default header (the sheet's name) and footer ("Page <n>" in the office's own
// language) say nothing the print does not say itself. A template's own page style keeps its
// header and footer.
void numberDefaultPages(const Reference<css::lang::XComponent>& doc);

// Many formats in a row: row heights fitted once at the end instead of after each change.
class BulkFormatting {
public:
    explicit BulkFormatting(const Reference<css::lang::XComponent>& doc);
    ~BulkFormatting();
    BulkFormatting(const BulkFormatting&) = delete;
    BulkFormatting& operator=(const BulkFormatting&) = delete;

private:
    Reference<css::lang::XComponent> m_doc;
};

// The header layout shared by the table writers. `kind` picks the rules of the writer:
// GridHat (TabGridsWithHatToCalc: header-cell records, a leaf on the deepest level is not
// merged down), TableHat (TableToCalc: TOpenOfficeCF, captions trimmed). Returns the depth and
// fills the columns of automatic width; `nextCol` gets the column after the header.
enum class HatKind { GridHat, TableHat };
int fillHat(const Reference<css::sheet::XSpreadsheet>& sheet, const TTreeView& hat, int top, int firstCol, HatKind kind,
            QList<int>* autoCols, int* nextCol);
// The cell formats of a table writer over its data block (firstCol..lastCol, firstRow..lastRow):
// each entry picks one cell, the column's data cells (row -1) or the row's (column -1) and applies
// its descriptor. Widths are in 2 mm units; a height unit is `heightUnitHmm` (1/100 mm); with
// numberFormats a data type gives its number format ("@", "0", "0.00", "m/d/yyyy").
void applyCellFormats(const Reference<css::lang::XComponent>& doc, const Reference<css::sheet::XSpreadsheet>& sheet,
                      const QList<TCellFormat>& list, int firstCol, int firstRow, int lastCol, int lastRow,
                      double heightUnitHmm, bool numberFormats);

// The column pass: columns of automatic width fit their contents, the others wrap.
void columnPass(const Reference<css::sheet::XSpreadsheet>& sheet, int fromCol, int toCol, int top, int bottom,
                const QList<int>& autoCols);

} // namespace vc::output::uno
