#pragma once
// TOpenOffice: the OpenOffice-format implementation of both export interfaces, writing ODF
// (text documents .odt, spreadsheets .ods) through the program's own office. Besides the
// interfaces it offers the Writer cursor and table helpers, the Calc range routines and the
// table writers that reports use directly.
//
// Every document is made hidden, as a rule from a template (the user later sees a new,
// untitled document; the template file is never changed). DocumentVisible stores it in the
// documents folder and opens it with the desktop's program.

#include "office/office/GridData.h"
#include "office/office/HeaderTree.h"
#include "office/office/OfficeExport.h"
#include "office/office/TextCursor.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace vc {

// A block of cells on the active sheet, 0-based and inclusive.
struct TCellRange {
    int left = 0, top = 0, right = 0, bottom = 0;
};

class TOpenOffice : public IOfficeSpreadSheetDocumentExport, public IOfficeTextDocumentExport {
public:
    TOpenOffice();
    ~TOpenOffice() override; // lets go of a document never shown (it is closed)
    TOpenOffice(const TOpenOffice&) = delete;
    TOpenOffice& operator=(const TOpenOffice&) = delete;

    // --- document life
    // The office (and its Writer and Calc) is installed here.
    static bool IsInstalled();
    // Loads the document at the URL (a file URL, or "private:factory/scalc|swriter") hidden and
    // as a template; when Visible, shows it at once (and lets go of it).
    bool OpenDocument(const QString& FileUrl, bool Visible);
    bool CreateDocumentCalc();
    bool CreateDocumentWriter();
    bool CreateDocumentFromTemplate(const QString& FileUrl) override;
    bool OpenDocumentFile(const QString& FileUrl, bool Visible) override;
    bool DocumentVisible() override;
    // Closes our document without showing it. The office itself goes on (it serves the whole
    // program; other documents are not touched).
    bool CloseDocument();
    // The office's major version number; 3 when it cannot be read.
    int GetVerion();
    bool HasDocument() const;
    // Name of the stored file of DocumentVisible (the template's name by default).
    void setDocumentName(const QString& stem);

    // --- character formats of a cell range of the active sheet (errors raise OfficeError)
    void SetFontSize(const TCellRange& range, double value);
    void SetFontName(const TCellRange& range, const QString& value);
    void SetFontColor(const TCellRange& range, int value);
    void SetFontStyle(const TCellRange& range, TOpenFS value);
    void SetHorAlignment(const TCellRange& range, TOpenHA value);
    void SetVerAlignment(const TCellRange& range, TOpenVA value);

    // --- text cursor and search (Writer)
    bool CreateTextPointer();
    bool CreateCursorPointer();
    bool MoveCursorPointer(TMoveDirection direction);
    bool InsertTextToEnd(const QString& text);
    bool GotoTop();
    // Puts the text cursor on the first whole-word, case-insensitive match; false when none.
    bool Search(const QString& atext);
    // The document's text: a cursor over all of it.
    TTextCursor GetTextPointer();
    // The object's text cursor (made when there is none): the one Search, MoveCursorPointer and
    // InsertTextToEnd move. Every handle follows it.
    TTextCursor GetCursorPointer();
    bool CreateReplaceDescriptor();
    bool ReplaceAll(const QString& search, const QString& replace);
    bool ReplaceText(const QString& search, const QString& replace, int fntSize, TOpenFS fntStyle) override;
    bool ReplaceBookmark(const QString& bookmark, const QString& text, double fntSize, TOpenFS fntStyle) override;

    // --- text tables and frames
    bool FillWriterTable(QVariant& TableValues, int TableIndex, int CharHeight, int HatRowsCount, bool isNeedRowCount);
    bool FillTextTable(QVariant& TableValues, int TableIndex, const QList<TOpenHA>& Alignments, int fntSize,
                       TOpenFS fntStyle, int HatRowsCount, bool isNeedRowCount) override;
    bool DeleteWriterTable(int TableIndex);
    bool DeleteWriterTableColumn(int TableIndex, int ColumnIndex);
    bool DeleteTableColumn(int tableindex, int colindex) override;
    bool DeleteTableRows(int tableindex, int rowindex, int rowcount) override;
    bool ClearWriterTable(int TableIndex, int HatRowsCount);
    bool InsertIntoTextTableCell(const QString& data, int index, int col, int row, TOpenHA alignment, bool displayZero,
                                 double fntSize, TOpenFS fntStyle) override;
    bool InsertImageToTextFrame(int TextFrameIndex, const QString& FileName);

    // --- spreadsheet: range routines (errors raise OfficeError)
    int GetSheetsCount();
    // width/height in 1/100 mm; below 0 = fit to contents.
    void SetColWidth(const TCellRange& range, double width);
    void SetRowHeight(const TCellRange& range, double height);
    void SetCellsTextWrap(const TCellRange& range, bool on);
    // sides: left 1, top 2, right 4, bottom 8; width in the office's line units; TColor.
    void SetBorders(const TCellRange& range, int sides, int width, int colour);
    void ScaleToPage(int pages);

    // --- spreadsheet interface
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
    // Inserts the used rows of the first sheet of another spreadsheet file into the active
    // sheet at (left, top): values and character formats, 64 columns wide.
    bool InsertFromFile(int left, int top, const QString& filename);

    // --- table writers
    bool GridToCalc(TGridData& SenderGrid, const QStringList& Fields_Sel, int ReportNum, const QString& SheetName,
                    TOpenPO PaperOrientation, int XPageCount);
    bool GridToCalc(TGridData& SenderGrid, const QStringList& Fields_Sel, int startrow, int startcol, int ReportNum,
                    const QString& SheetName, TOpenPO PaperOrientation, int XPageCount);
    bool TabGridsWithHatToCalc(QVariant& TabGrid, const TTreeView& TableHat, const QString& SheetName,
                               TOpenPO PaperOrientation, int XPageCount, bool IsVisible);
    bool TableToCalc(QVariant& TabGrid, const TTreeView* TableHat, const QList<TCellFormat>* CellFormatList,
                     int SheetIndex, const QString& SheetName, TOpenPO PaperOrientation, int XPageCount,
                     bool IsVisible, int startrow, int startcol, double tableFontSize);
    // TabGrid: one VariantArray2D [row, column] per block; SectionHat: their titles.
    bool TabGridsToCalc(const QList<VariantArray2D>& TabGrid, const QStringList& SectionHat, const QString& SheetName);
    // TabGrid already [column, row].
    bool TabGridToCalc(QVariant& TabGrid, const QString& SheetName);

    struct Impl;

private:
    bool exportToNewCalc(bool show, const std::function<void()>& fill);

    std::unique_ptr<Impl> d;
};

} // namespace vc
