#pragma once
// A text cursor of the office layer: a place or a selection in a text document held by
// TOpenOffice (GetTextPointer, GetCursorPointer) or TWord (Selected, ActiveDocument). Reports
// that fill a template step by step — find a marker, read its format, type paragraphs there —
// work through it; the office's own objects never leave the layer.
//
// A cursor is valid while its document is held: DocumentVisible (or a new document) lets go of
// it, and so does the end of the object that made it. Its operations raise
// vc::output::OfficeError on failure (no document, the office lost — told to the user once).

#include "office/office/OfficeTypes.h"

#include <QString>

#include <memory>
#include <optional>

namespace vc {

enum class TParaAlign : std::uint8_t { Left, Right, Justify, Center };

// Character and paragraph format of a place. Each part applies only when set.
struct TTextFormat {
    std::optional<double> size;      // points
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<TParaAlign> alignment;
    std::optional<double> firstLineIndent; // millimetres
    std::optional<double> spaceBefore;     // millimetres
    std::optional<double> spaceAfter;      // millimetres
    std::optional<int> lineSpacing;        // proportional, percent (100 single)
};

class TTextCursor {
public:
    TTextCursor();
    ~TTextCursor();
    TTextCursor(const TTextCursor&);
    TTextCursor& operator=(const TTextCursor&);

    // The cursor's document is still held.
    bool isValid() const;

    // Searches from the end of the cursor on, then from the start of the document: the cursor
    // selects the first match. False (the cursor unchanged) when there is none.
    bool Search(const QString& text, bool caseSensitive = false, bool wholeWords = false);
    // Types the text over the selection, in the typing format (SetFormat); the cursor ends up
    // after it. A carriage return or line feed in the text starts a new paragraph.
    void TypeText(const QString& text);
    // A new paragraph at the cursor (over the selection); the cursor ends up in it.
    void TypeParagraph();
    // The selected text.
    QString Text() const;
    void GotoStart(bool select = false);
    void GotoEnd(bool select = false);
    void Collapse(bool toStart = true);
    void MoveLeft(int count, bool select = false);
    void MoveRight(int count, bool select = false);
    // The format at the start of the selection.
    TTextFormat Format() const;
    // Applies the set parts: character parts to the selection and to what is typed next,
    // paragraph parts to the paragraphs of the selection (and so to new ones made from them).
    void SetFormat(const TTextFormat& format);
    // Puts the content of another document (its text with its formats) over the selection.
    // False when the file cannot be read.
    bool InsertFile(const QString& path);

    struct Impl;
    explicit TTextCursor(std::shared_ptr<Impl> impl);

private:
    std::shared_ptr<Impl> d;
};

} // namespace vc
