#pragma once
// The report export table: the one object through which a report writes its result into a
// spreadsheet, whichever suite the user has. The report is collected as an in-memory table (its
// columns from a header tree, a grid or a list of names), with cell, row and column formats;
// DoExport writes the table into the template's sheet (or a new document), table after table,
// numbers as numbers; ShowReport shows the document.

#include "office/office/GridData.h"
#include "office/office/HeaderTree.h"
#include "office/office/OfficeTypes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace vc {
class TOpenOffice;
class TExcel;
}

namespace vc::reports {

class TReportExport {
public:
    // With `isNeedExport` the suite is asked (ChooseExportApplication), else Calc is taken without
    // asking; `suite` (1 Calc, 2 Excel) takes that suite without asking.
    explicit TReportExport(bool isNeedExport, std::optional<int> suite = std::nullopt);
    ~TReportExport();
    TReportExport(const TReportExport&) = delete;
    TReportExport& operator=(const TReportExport&) = delete;

    bool IsCanExport() const { return m_suite != 0; }
    int ExportAplication() const { return m_suite; }
    bool IsNeedExport() const { return m_isNeedExport; }

    // ---- columns
    // The leaves of the header become the columns, in tree order; a leaf's format with a data
    // type gives the column's type, else a text column. Starts an empty table (formats dropped).
    bool AssignHat(const TTreeView& hat);
    // One text column per name.
    bool AddMDFields(const QStringList& names);
    // The grid's visible columns with their types and every record (`additional` empty text
    // columns "TmpAdditional<n>" in front of the visible column at `additionalStart`).
    bool AssignGrid(TGridData& grid, int additionalCount = 0, int additionalStart = 0);
    void ClearHead() { m_hat.reset(); }
    void ClearAll();
    int ColumnCount() const { return int(m_table.fields.size()); }
    QStringList FieldNames() const;

    // ---- rows
    bool AddMDRecord(const QVariantList& values);
    void AssignData(const QList<QVariantList>& rows);
    // the row being built, one value per column
    QVariantList CurrentRow;
    bool CurrentRowPost();
    bool EditMDRecord(int row, int fieldIndex, const QVariant& value);
    int RecordCount() const { return int(m_table.rows.size()); }
    bool AssignColumnsWidth(const QList<double>& widths);

    // ---- formats (row and column counted from the first data cell)
    bool AddCellFormat(const TOpenOfficeCF& f, int rowIndex, int colIndex);
    bool AddRowFormat(const TOpenOfficeCF& f, int rowIndex) { return AddCellFormat(f, rowIndex, -1); }
    bool AddColFormat(const TOpenOfficeCF& f, int colIndex) { return AddCellFormat(f, -1, colIndex); }
    bool AddRangeFormat(const TOpenOfficeCF& f, int top, int left, int bottom, int right);
    void CurrentRowSetFormat(const TOpenOfficeCF& f) { AddCellFormat(f, RecordCount(), -1); }
    void CurrentRowSetFormat(const TOpenOfficeCF& f, int colIndex) { AddCellFormat(f, RecordCount(), colIndex); }
    const QList<TCellFormat>& CellFormatList() const { return m_formats; }

    // ---- output
    QString Template;        // a template of the Dot folder; empty: a new document
    int StartRow = 0;        // the table's top-left place as the suite's writer counts it
    int StartCol = 0;
    double TableFontSize = 10;
    bool IsMultiSheet = true;
    bool IsReplaceZero = true; // numeric zeros as empty cells
    TOpenPO PaperOrientation = opoPortrait;
    void SetSheetName(const QString& name) { m_sheetName = name; }
    // Writes the table; true at once (nothing opened) without export or without rows. Office
    // errors are raised.
    bool DoExport(int scaleToPageWidth);
    bool CanShow() const { return m_sheetIndex > 0; }
    bool ShowReport();
    bool CloseDocument();
    // The open document's cell writer (after the first DoExport): for the header cells.
    bool InsertIntoCell(int col, int row, const QVariant& value);
    int SheetIndex() const { return m_sheetIndex; }

private:
    bool addField(const QString& name, TFieldType type);
    bool m_isNeedExport = false;
    int m_suite = 0;
    TMemoryGrid m_table;
    std::optional<TTreeView> m_hat;
    QList<TCellFormat> m_formats;
    std::optional<QList<double>> m_widths;
    int m_sheetIndex = 0;
    QString m_sheetName;
    std::unique_ptr<TOpenOffice> m_oo;
    std::unique_ptr<TExcel> m_excel;
};

} // namespace vc::reports
