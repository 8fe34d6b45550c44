#pragma once
// Plain tables handed to a spreadsheet by code that does not link the office layer. The
// registers build their printouts as texts (titled blocks, one table under a multi-level
// header, or a free sheet of cells with merges, bold, centred and bordered blocks) and give them
// to the output registered here; the report-output library registers the office at start-up.
// Without it every call refuses with a message to the user and returns false.

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

namespace vc {

// Rows of cell texts.
using TTextTable = QList<QStringList>;

// A block with its title (the title may be empty).
struct TSheetBlock {
    QString title;
    TTextTable rows;
};

// A caption of a multi-level table head: sub-captions below it, the caption's rotation in
// degrees and its column width in characters (-1 = fitted to the contents).
struct TSheetHeading {
    QString text;
    int angle = 0;
    double width = -1;
    QList<TSheetHeading> children;

    TSheetHeading() = default;
    explicit TSheetHeading(QString caption, double w = -1, int a = 0, QList<TSheetHeading> kids = {})
        : text(std::move(caption)), angle(a), width(w), children(std::move(kids)) {}
};

// One table under a multi-level head on a sheet of its own.
struct THeadedTable {
    QList<TSheetHeading> header;
    TTextTable rows;
    QString sheetName;
    int msOrientation = 1;  // Microsoft side: 1 portrait, 2 landscape
    bool ooLandscape = true; // OpenOffice side
    int pagesWide = 1;
};

// A block of cells, 1-based and inclusive.
struct TSheetRect {
    int top = 1, left = 1, bottom = 1, right = 1;
    bool contains(int row, int col) const { return row >= top && row <= bottom && col >= left && col <= right; }
    bool intersects(const TSheetRect& o) const {
        return !(o.bottom < top || o.top > bottom || o.right < left || o.left > right);
    }
    friend bool operator==(const TSheetRect&, const TSheetRect&) = default;
};

// A sheet described cell by cell: texts, merged blocks, bold and centred blocks, blocks with
// continuous borders around every cell, column widths (characters). Rows and columns are 1-based.
class TPlainSheet {
public:
    QString name;

    void setText(int row, int col, const QString& text) { m_cells[{row, col}] = text; }
    QString text(int row, int col) const { return m_cells.value({row, col}); }
    void merge(const TSheetRect& r) { m_merges << r; }
    void setBold(const TSheetRect& r) { m_bold << r; }
    void setCentred(const TSheetRect& r) { m_centred << r; }
    void setBorders(const TSheetRect& r) { m_borders << r; }
    void setColumnWidth(int col, double width) { m_widths[col] = width; }

    // Forgets texts, merges and formats that touch the block (column widths stay).
    void clear(const TSheetRect& r);

    bool isMerged(const TSheetRect& r) const { return m_merges.contains(r); }
    bool isBold(int row, int col) const { return covered(m_bold, row, col); }
    bool isCentred(int row, int col) const { return covered(m_centred, row, col); }
    bool hasBorders(int row, int col) const { return covered(m_borders, row, col); }

    const QMap<QPair<int, int>, QString>& cells() const { return m_cells; } // (row, col) → text
    const QList<TSheetRect>& merges() const { return m_merges; }
    const QList<TSheetRect>& boldBlocks() const { return m_bold; }
    const QList<TSheetRect>& centredBlocks() const { return m_centred; }
    const QList<TSheetRect>& borderedBlocks() const { return m_borders; }
    const QMap<int, double>& columnWidths() const { return m_widths; }
    // The last row holding a text (0 for none).
    int lastRow() const;
    bool isEmpty() const { return m_cells.isEmpty(); }

private:
    static bool covered(const QList<TSheetRect>& list, int row, int col);
    QMap<QPair<int, int>, QString> m_cells;
    QList<TSheetRect> m_merges, m_bold, m_centred, m_borders;
    QMap<int, double> m_widths;
};

class ISpreadsheetOutput {
public:
    virtual ~ISpreadsheetOutput() = default;
    // Titled blocks one under another on one sheet. False when nothing was shown (the user has
    // been told why, or the settings ask for no office).
    virtual bool PrintBlocks(const QList<TSheetBlock>& blocks, const QString& sheetName) = 0;
    virtual bool PrintTable(const THeadedTable& table) = 0;
    // A sheet described cell by cell, shown to the user.
    virtual bool ShowSheet(const TPlainSheet& sheet) = 0;
    // Whether blocks and tables can be shown at all (the office the settings choose is there),
    // asked before work whose protocol goes to a spreadsheet; nothing is told.
    virtual bool IsAvailable() { return true; }
};

// Sets the output (none: back to the refusing default) and returns the previous one.
std::shared_ptr<ISpreadsheetOutput> SetSpreadsheetOutput(std::shared_ptr<ISpreadsheetOutput> output);
// The registered output, or the default that refuses with a message (never null).
std::shared_ptr<ISpreadsheetOutput> SpreadsheetOutput();

} // namespace vc
