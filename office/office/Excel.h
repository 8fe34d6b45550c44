#pragma once
// TExcel: the Microsoft Office choice for spreadsheets. It keeps the behaviour the reports were
// written against in Excel — 1-based cell addressing in its own routines, widths in characters
// and heights in 25-point units, the multi-level table writer TableToExcel, merged-row height
// fitting, page breaks moved to bordered blocks — and writes XLSX through the program's own
// office.
//
// Values go into cells as their types (CellValue.h): texts stay texts (never read as numbers,
// dates or formulas the way typing them would be; a leading apostrophe is kept), dates are
// dates shown dd.MM.yyyy, exact numbers show their scale.

#include "office/office/HeaderTree.h"
#include "office/office/OfficeExport.h"

#include <memory>
#include <optional>

namespace vc {

// A block of cells on the active sheet, Excel's 1-based columns and rows, inclusive.
struct TExcelRange {
    int left = 1, top = 1, right = 1, bottom = 1;
};

class TExcel : public IOfficeSpreadSheetDocumentExport {
public:
    TExcel();
    ~TExcel() override;
    TExcel(const TExcel&) = delete;
    TExcel& operator=(const TExcel&) = delete;

    static bool IsInstalled();

    // --- workbook (errors logged, false)
    bool CreateDocument();                   // an empty workbook
    bool OpenTemplate(const QString& FileUrl); // a new workbook from the template
    bool OpenDocument(const QString& FileUrl, bool Visible); // the file itself
    bool CreateDocumentFromTemplate(const QString& FileUrl) override;
    bool OpenDocumentFile(const QString& FileUrl, bool Visible) override;
    // Stored as XLSX in the documents folder and opened; the object lets go of it.
    bool DocumentVisible() override;
    // Closes the workbook without saving (errors raise OfficeError).
    bool CloseDocument();
    int GetSheetsCount();
    // Selects sheet aindex (1-based); false when there is none.
    bool SetActiveSheet(int aindex);
    bool HasDocument() const;

    // --- ranges and cells, 1-based (errors raise OfficeError)
    static TExcelRange GetRange(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }
    static TExcelRange GetCell(int left, int top) { return {left, top, left, top}; }
    // Whole columns by Excel's letters ("B" or "B:D").
    static TExcelRange GetColumns(const QString& aname);
    void SetCellValue(int left, int top, const QVariant& value);
    QVariant GetCellValue(int left, int top);
    void SetFontSize(const TExcelRange& range, double value);
    void SetFontColor(const TExcelRange& range, int value);
    void SetFontStyle(const TExcelRange& range, TExcelFontStyles value);
    void SetFontStyle(const TExcelRange& range, TOpenFS value);
    void SetHorAlignment(const TExcelRange& range, TOpenHA value);
    void SetVerAlignment(const TExcelRange& range, TOpenVA value);
    // Characters; below 0 fits the contents.
    void SetColWidth(const TExcelRange& range, double value);
    // 25-point units; below 0 fits the contents.
    void SetRowHeight(const TExcelRange& range, double value);
    // Continuous lines on the chosen edges, none on the others (Width is the line style; the
    // colour is not used).
    void SetBorders(const TExcelRange& range, TOpenBS border, int color, int width);
    void SetCellsTextWrap(const TExcelRange& range, bool value);
    // The text made smaller until it fits the cell's width.
    void SetShrinkToFit(const TExcelRange& range, bool value);
    TExcelRange SetMergeAndWrap(const TExcelRange& range);
    void SetPaperOrientation(TOpenPO value);
    void ScaleToPage(int count);
    void SetNumberFormat(const TExcelRange& range, const QString& format);
    // The decimal separator of the office's locale.
    QString DecimalSeparator();
    // Values [row, column] from (left, top), 1-based, in one call.
    void SetValues(int left, int top, const VariantArray2D& values);
    // Bold (or not) for the given rows (1-based) between two columns, in one call.
    void SetRowsBold(const QList<int>& rows, int left, int right, bool bold = true);
    // Cells whose value equals one of `values` are shown in white (zeros that should not show).
    void AddHiddenValueCondition(const TExcelRange& range, const QStringList& values);
    // Thick lines on the chosen outer sides of the range (inner lines kept).
    void SetOuterFrame(const TExcelRange& range, TOpenBS sides);
    // Sorts the rows of the range ascending on one sheet column (1-based).
    void SortRows(const TExcelRange& range, int keyColumn);
    // Text turned by the angle (degrees).
    void SetTextOrientation(const TExcelRange& range, int degrees);
    // A page of the active sheet starts at each of the rows (1-based).
    void SetRowPageBreaks(const QList<int>& rows);
    // Names the active sheet.
    void SetSheetName(const QString& name);
    // Many formats in a row: row heights are fitted once at the end instead of after each.
    void BeginBulkFormatting();
    void EndBulkFormatting();

    // --- the spreadsheet interface (0-based)
    bool InsertIntoCell(int col, int row, const QVariant& data) override;
    bool InsertFormulaIntoCell(int col, int row, const QString& formula) override;
    bool InsertRow(int row, int count) override;
    bool DeleteRow(int row, int count) override;
    bool DeleteColumn(int col, int count) override;
    bool CopyRange(int srcLeft, int srcTop, int srcRight, int srcBottom, int dstLeft, int dstTop) override;
    bool ClearRange(int left, int top, int right, int bottom) override;
    bool MergeRange(int left, int top, int right, int bottom) override;
    bool FillRange(int left, int top, QVariant& data) override;
    bool FormatRange(int left, int top, int right, int bottom, TOpenOfficeCF& format) override;
    bool SetBGColor(int left, int top, int right, int bottom, int color) override;
    bool SetBorder(int left, int top, int right, int bottom, TOpenBS border) override;
    bool ResetPageBreaks(int bottom, int column) override;
    bool RowOptimalHeight(int left, int top, int right, int bottom) override;
    bool SetNumberFormat(int left, int top, int right, int bottom, const QString& format) override;
    bool SetRepeatRows(int first, int last) override;

    // A table under a multi-level header on the active sheet. startrow and startcol are
    // 1-based; startrow comes back as the row after the table. ColumnsWidth: fixed widths of
    // sheet columns 1..n (characters), or none.
    bool TableToExcel(QVariant& TabGrid, const TTreeView* TableHat, const QList<TCellFormat>* CellFormatList,
                      const std::optional<QList<double>>& ColumnsWidth, int& startrow, int& startcol, int SheetIndex,
                      const QString& SheetName, TOpenPO PaperOrientation, int XPageCount, bool IsVisible,
                      double tableFontSize);
    // Inserts the used block of another workbook's active sheet at (left, top), 0-based.
    bool InsertFromFile(int left, int top, const QString& filename);

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

} // namespace vc
