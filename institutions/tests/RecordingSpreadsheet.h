#pragma once
// A spreadsheet output that only remembers what it was given, registered for the life of the
// object (the previous output comes back afterwards).
#include "core/hooks/SpreadsheetOutput.h"

#include <QStringList>

namespace vc::test {

class RecordingSpreadsheet : public ISpreadsheetOutput {
public:
    struct Blocks {
        QList<TSheetBlock> blocks;
        QString sheetName;
    };
    QList<Blocks> blockCalls;
    QList<THeadedTable> tableCalls;
    QList<TPlainSheet> sheetCalls;
    int calls() const { return int(blockCalls.size() + tableCalls.size() + sheetCalls.size()); }

    bool PrintBlocks(const QList<TSheetBlock>& blocks, const QString& sheetName) override {
        blockCalls << Blocks{blocks, sheetName};
        return true;
    }
    bool PrintTable(const THeadedTable& table) override {
        tableCalls << table;
        return true;
    }
    bool ShowSheet(const TPlainSheet& sheet) override {
        sheetCalls << sheet;
        return true;
    }
};

// Registers a recorder while in scope.
class RecordingScope {
public:
    RecordingScope() : recorder(std::make_shared<RecordingSpreadsheet>()) { m_previous = SetSpreadsheetOutput(recorder); }
    ~RecordingScope() { SetSpreadsheetOutput(m_previous); }
    RecordingSpreadsheet* operator->() const { return recorder.get(); }
    std::shared_ptr<RecordingSpreadsheet> recorder;

private:
    std::shared_ptr<ISpreadsheetOutput> m_previous;
};

// The rows of a described sheet as "A|B|C" lines, from row 1 to its last row.
inline QStringList SheetLines(const TPlainSheet& sheet, int columns = 3) {
    QStringList out;
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        QStringList cells;
        for (int c = 1; c <= columns; ++c)
            cells << sheet.text(r, c);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace vc::test
