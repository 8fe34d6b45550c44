#pragma once
// The two export interfaces through which every document and spreadsheet of the program is
// written: a report is coded once against them and runs with either suite choice.
//
// Calling order: CreateDocumentFromTemplate or OpenDocumentFile first, then editing
// operations on that document, DocumentVisible last. DocumentVisible hands the document to the
// user (it is stored in the documents folder and opened with the desktop's program) and lets
// go of it; a further document starts again with CreateDocumentFromTemplate.
//
// A result of false means: the office reported an error (caught, and for most operations
// written to the program log), the addressed object (table, bookmark, document) does not
// exist, or the implementation does nothing for the operation. Operations whose error reaches
// the caller raise vc::output::OfficeError. Colours are TColor values (0x00BBGGRR). Paths are
// ordinary file paths.

#include "office/office/OfficeTypes.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

namespace vc {

class IOfficeSpreadSheetDocumentExport {
public:
    virtual ~IOfficeSpreadSheetDocumentExport() = default;
    // Cells are 0-based (column, row) on the document's active sheet; ranges are inclusive.
    virtual bool CreateDocumentFromTemplate(const QString& FileUrl) = 0;
    virtual bool OpenDocumentFile(const QString& FileUrl, bool Visible) = 0;
    virtual bool DocumentVisible() = 0;
    virtual bool InsertIntoCell(int col, int row, const QVariant& data) = 0;
    virtual bool InsertFormulaIntoCell(int col, int row, const QString& formula) = 0;
    virtual bool InsertRow(int row, int count) = 0;
    virtual bool DeleteRow(int row, int count) = 0;
    virtual bool DeleteColumn(int col, int count) = 0;
    virtual bool CopyRange(int srcLeft, int srcTop, int srcRight, int srcBottom, int dstLeft, int dstTop) = 0;
    virtual bool ClearRange(int left, int top, int right, int bottom) = 0;
    virtual bool MergeRange(int left, int top, int right, int bottom) = 0;
    // `data` holds a VariantArray2D indexed [row, column].
    virtual bool FillRange(int left, int top, QVariant& data) = 0;
    virtual bool FormatRange(int left, int top, int right, int bottom, TOpenOfficeCF& format) = 0;
    virtual bool SetBGColor(int left, int top, int right, int bottom, int color) = 0;
    virtual bool SetBorder(int left, int top, int right, int bottom, TOpenBS border) = 0;
    virtual bool ResetPageBreaks(int bottom, int column) = 0;
    virtual bool RowOptimalHeight(int left, int top, int right, int bottom) = 0;
    // A number format code in the office's own notation ("0.00": two decimals shown with the
    // user's decimal separator; "@": text) on the range. It is stored with the document (a cell
    // style of the ODS, a number format of the XLSX).
    virtual bool SetNumberFormat(int left, int top, int right, int bottom, const QString& format) = 0;
    // The rows first..last (0-based) of the active sheet repeated at the top of every printed
    // page; first < 0 repeats none. Rows inserted or deleted above them later move them along.
    virtual bool SetRepeatRows(int first, int last) = 0;
};

class IOfficeTextDocumentExport {
public:
    virtual ~IOfficeTextDocumentExport() = default;
    // Tables are addressed by their 0-based index among the document's text tables; table
    // rows and columns are 0-based.
    virtual bool CreateDocumentFromTemplate(const QString& FileUrl) = 0;
    virtual bool OpenDocumentFile(const QString& FileUrl, bool Visible) = 0;
    virtual bool DocumentVisible() = 0;
    virtual bool ReplaceBookmark(const QString& bookmark, const QString& text, double fntSize, TOpenFS fntStyle) = 0;
    virtual bool ReplaceText(const QString& search, const QString& replace, int fntSize, TOpenFS fntStyle) = 0;
    // `TableValues` holds a VariantArray2D indexed [row, column], or one value.
    virtual bool FillTextTable(QVariant& TableValues, int TableIndex, const QList<TOpenHA>& Alignments, int fntSize,
                               TOpenFS fntStyle, int HatRowsCount, bool isNeedRowCount) = 0;
    virtual bool DeleteTableColumn(int tableindex, int colindex) = 0;
    virtual bool DeleteTableRows(int tableindex, int rowindex, int rowcount) = 0;
    virtual bool InsertIntoTextTableCell(const QString& data, int index, int col, int row, TOpenHA alignment,
                                         bool displayZero, double fntSize, TOpenFS fntStyle) = 0;
};

} // namespace vc
