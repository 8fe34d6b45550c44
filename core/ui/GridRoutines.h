#pragma once
// The grids of the list windows: a QTableView over a db::DataSetModel (directly or through
// proxy models). One look (striped rows, a grey current row), one way of fitting column widths,
// column look-up by field name, and the Print action that sends the visible columns to a
// spreadsheet.

#include "core/db/Forward.h"

#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>
#include <functional>

class QAbstractItemView;
class QFont;
class QHeaderView;
class QTableView;

namespace vc {

// The data-set model behind a grid (through proxy models); nullptr when there is none.
db::DataSetModel* GridDataSetModel(const QTableView* grid);
// The data set behind a grid; nullptr when there is none.
db::DataSet* GridDataSet(const QTableView* grid);

// The cell painter of the grids: even rows in the program's stripe colour (when `stripeRows`),
// the data set's current row in grey with black text (when `markCurrentRow`), a selection in the
// system highlight while the grid has the focus and in grey otherwise.
class TGridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TGridCellDelegate(QTableView* grid, bool markCurrentRow, bool stripeRows);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The option a cell is painted with (for tests and custom painters).
    QStyleOptionViewItem cellOption(const QStyleOptionViewItem& option, const QModelIndex& index) const;

private:
    QTableView* m_grid;
    bool m_markCurrentRow;
    bool m_stripeRows;
};
// Installs the painter on a grid (and repaints it when the data set's current row moves).
TGridCellDelegate* DrawGridCell(QTableView* grid, bool markCurrentRow, bool stripeRows);

// One automatic fit of all columns / of the current column to their contents.
void AutoSizeGridColumns(QTableView* grid);
void AutoSizeCurrentColumn(QTableView* grid);
// Measured fit: each column as wide as its title or its widest value, cut to half the grid's
// width, plus 6 pixels; a column of codes then holds its longest code (KeepCodeColumnsWhole).
// Errors are ignored.
void FitCurrentColumnWidth(QTableView* grid);
void FitColumnWidths(QTableView* grid);
int FittedColumnWidth(const QTableView* grid, int column);
// The width that shows a column's title whole (with the header's margins).
int ColumnTitleWidth(const QTableView* grid, int column);
// A width a description gives a column, widened to the column's title when narrower.
void SetDescribedColumnWidth(QTableView* grid, int column, int width);
// Widens every shown column that is narrower than its title: the grids call it once their
// columns and widths are set, so no title is cut on first showing.
void KeepColumnTitlesWhole(QTableView* grid);
// The widths the grid's data-set model gives its columns (when the grid shows that model
// directly), each widened to its title, then KeepColumnTitlesWhole.
void ApplyDescribedColumnWidths(QTableView* grid);

// The header of a list's columns: a table's horizontal header, a tree's header; none otherwise.
QHeaderView* ColumnHeader(const QAbstractItemView* view);

// Codes are seen whole. A code as a list shows it: digits, maybe in groups joined by a point, a
// dash or a slash ("930450001", "2221.2", "01.07.2024"), at most 20 characters.
bool IsCodeText(const QString& text);
// The width a column of `view` needs to show `text` whole in a cell: the text in the view's font
// (the widest digit for every digit, so that any code of the same shape fits), the style's text
// margins on both sides and the grid line.
int CodeTextColumnWidth(const QAbstractItemView* view, const QString& text, int column);
// The same in a cell's own font.
int CodeTextColumnWidth(const QAbstractItemView* view, const QString& text, int column, const QFont& font);
// Widens each shown column of the view's list whose values (of the rows first to last; -1: every
// row) are all codes to hold its longest code; a column already wider (the user's width) stays
// as it is. The list's first level only (the rows of a tree as its top shows them).
void KeepCodeColumnsWhole(QAbstractItemView* view, int firstRow = 0, int lastRow = -1);
// Keeps the view's codes whole from now on, as its rows are loaded, reloaded and changed (once
// per view; the check runs after the events that changed the rows).
void KeepCodesWholeInView(QAbstractItemView* view);
// Every table and tree of the application keeps its codes whole once it is first shown (an
// application-wide watch, installed once).
void KeepCodesWholeInEveryList();

// A read-only list grid: whole rows selected one at a time, no row header, rows 19 pixels high.
void SetupBrowseGrid(QTableView* grid);
// The grid's current row follows the data set's and the other way round (`owner` keeps the
// connections).
void FollowDataSet(QObject* owner, QTableView* grid, db::DataSet* dataSet);

// The index of the first column showing `fieldName` (any letter case); 0 when none.
int GetColumnIndex(const QTableView* grid, const QString& fieldName);
// The same, -1 when none or without a grid.
int FindColumnByField(const QTableView* grid, const QString& fieldName);
int FindUltimColumnByField(const QTableView* grid, const QString& fieldName);
// The field names of the grid's visible columns, in the order the user sees them.
QStringList GridVisibleFields(const QTableView* grid);

// The office side of the Print action: export the data set's rows in the named columns to a new
// sheet "Звіт" with the report number's formats. The office layer registers it; it answers
// false when no office program could take the export. Without a data set the grid is a plain
// table (a QTableWidget or any item model) and its own model's rows go out.
struct TGridExportRequest {
    db::DataSet* dataSet = nullptr; // nullptr: the grid's model itself
    QTableView* grid = nullptr;
    QStringList fields;
    int reportNumber = 0;
    QString sheetName;
};
using GridExportHandler = std::function<bool(const TGridExportRequest& request)>;
// Sets the handler (an empty one: no office layer) and returns the previous one.
GridExportHandler SetGridExportHandler(GridExportHandler handler);
// An office layer is registered.
bool HasGridExportHandler();
// The refusal shown while no office layer is registered.
QString GridExportUnavailableMessage();

// The Print action of list windows: every row of the open data set in the grid's visible columns
// goes to the office program; the data set's controls are held meanwhile and the current row is
// restored. False when nothing was exported.
bool ExportGridToOffice(db::DataSet* dataSet, QTableView* grid, int reportNumber);
// The same onto a sheet of the given name.
bool ExportGridToOffice(db::DataSet* dataSet, QTableView* grid, int reportNumber, const QString& sheetName);
// The same, nothing for an empty data set.
bool ExportGridToOfficeKeepPlace(db::DataSet* dataSet, QTableView* grid, int reportNumber);
// The same for the grid's own data set with report number 0; nothing without rows or visible
// columns.
bool ExportDbGridToOffice(QTableView* grid);
// The role under which a plain table's cell keeps the value it stands for when it shows it as
// formatted text (a date shown "01.07.2024", a number of days): the export writes that value.
constexpr int CellValueRole = Qt::UserRole + 0x5643;
// The Print action of windows that show a plain table (a QTableWidget, a standard item model):
// the rows the table shows, in the order it shows them, in its visible columns under their
// titles; dates and numbers that the cells hold as such reach the sheet as dates and numbers.
// The table's current cell is kept and its repainting held meanwhile. False (nothing asked of
// the office) without rows or visible columns, or when nothing was exported.
bool ExportTableToOffice(QTableView* table, int reportNumber = 0, const QString& sheetName = QStringLiteral("Звіт"));

} // namespace vc
