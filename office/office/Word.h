#pragma once
// TWord: the Microsoft Office choice for text documents. It keeps the behaviour the reports
// were written against in Word — a selection that moves through the document, the first
// placeholder from the selection replaced and typed in the given font, rows appended at the
// end of a table, alignment per cell — and writes DOCX through the program's own office.

#include "office/office/OfficeExport.h"
#include "office/office/TextCursor.h"

#include <memory>

namespace vc {

class TWord : public IOfficeTextDocumentExport {
public:
    TWord();
    ~TWord() override;
    TWord(const TWord&) = delete;
    TWord& operator=(const TWord&) = delete;

    static bool IsInstalled();

    // A new document based on the template (or file); errors are logged, false.
    bool CreateDocumentFromTemplate(const QString& FileUrl) override;
    bool OpenDocumentFile(const QString& FileUrl, bool Visible) override;
    // Selection to the start, the document stored as DOCX in the documents folder and opened.
    bool DocumentVisible() override;
    // Spelling marks are a matter of the program that shows the document: nothing to do here.
    void Spelling(bool aIsNeed);

    // The selection as a cursor of the layer: what Find, TypeText and the moves act on.
    TTextCursor Selected();
    // The document being made, as far as the reports use it: its whole content.
    struct TWordDocument {
        TTextCursor Content; // a cursor over the whole text of the document
    };
    TWordDocument ActiveDocument();
    // The program the document is made in, as far as the reports use it: its selection (where
    // order printing puts the content of a head or signature file) and its document.
    struct TWordApplication {
        TTextCursor Selection;
        TWordDocument ActiveDocument;
    };
    TWordApplication Application();

    // --- selection editing (errors raise OfficeError)
    // Finds the text from the selection on (wrapping to the start), not case-sensitive; the
    // occurrence is removed and the selection left at its place.
    bool Find(const QString& aText);
    void FontBold(int aBold);
    void FontItalic(int aItalic);
    void FontSize(int aSize);
    // Types at the selection (replacing it) in the selection's font settings.
    void TypeText(const QString& aText);
    void DeleteChar(int aCharCount);
    void TypeBackspace();
    void MoveRight(int aCount);
    void MoveUp(int aCount);
    void MoveDown(int aCount);
    void HomeKey();
    void Collapse();
    void AlignmentLeft();
    void AlignmentCenter();
    void AlignmentRight();
    // Table rows and columns at the selection.
    void InsertRows(int aCount);
    void DeleteRow();
    void DeleteColumn();
    void SelectTable();
    void DeleteTable();
    void SelectShapes(int aItem);
    // Embeds the picture at the selection.
    bool InlineShapesAddPicture(const QString& FileUrl);

    // --- the text-document interface
    bool ReplaceBookmark(const QString& bookmark, const QString& text, double fntSize, TOpenFS fntStyle) override;
    bool ReplaceText(const QString& search, const QString& replace, int fntSize, TOpenFS fntStyle) override;
    bool FillTextTable(QVariant& TableValues, int TableIndex, const QList<TOpenHA>& Alignments, int fntSize,
                       TOpenFS fntStyle, int HatRowsCount, bool isNeedRowCount) override;
    bool DeleteTableColumn(int tableindex, int colindex) override;
    bool DeleteTableRows(int tableindex, int rowindex, int rowcount) override;
    bool InsertIntoTextTableCell(const QString& data, int index, int col, int row, TOpenHA alignment, bool displayZero,
                                 double fntSize, TOpenFS fntStyle) override;

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

} // namespace vc
