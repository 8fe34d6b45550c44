#include "core/hooks/SpreadsheetOutput.h"

#include "core/hooks/MessageDialog.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

namespace vc {

namespace {

class TRefusingOutput : public ISpreadsheetOutput {
public:
    bool PrintBlocks(const QList<TSheetBlock>&, const QString&) override { return refuse(); }
    bool PrintTable(const THeadedTable&) override { return refuse(); }
    bool ShowSheet(const TPlainSheet&) override { return refuse(); }
    bool IsAvailable() override { return false; }

private:
    static bool refuse() {
        ShowError(QCoreApplication::translate(
            "SpreadsheetOutput",
            "Друк до електронної таблиці неможливий: офісний модуль програми не підключено"));
        return false;
    }
};

QMutex g_mutex;
std::shared_ptr<ISpreadsheetOutput> g_output;

} // namespace

void TPlainSheet::clear(const TSheetRect& r) {
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        if (r.contains(it.key().first, it.key().second))
            it = m_cells.erase(it);
        else
            ++it;
    }
    for (QList<TSheetRect>* list : {&m_merges, &m_bold, &m_centred, &m_borders})
        list->removeIf([&](const TSheetRect& x) { return x.intersects(r); });
}

int TPlainSheet::lastRow() const {
    int last = 0;
    for (auto it = m_cells.begin(); it != m_cells.end(); ++it)
        if (!it.value().isEmpty())
            last = std::max(last, it.key().first);
    return last;
}

bool TPlainSheet::covered(const QList<TSheetRect>& list, int row, int col) {
    for (const TSheetRect& r : list)
        if (r.contains(row, col))
            return true;
    return false;
}

std::shared_ptr<ISpreadsheetOutput> SetSpreadsheetOutput(std::shared_ptr<ISpreadsheetOutput> output) {
    QMutexLocker lock(&g_mutex);
    std::shared_ptr<ISpreadsheetOutput> previous = std::move(g_output);
    g_output = std::move(output);
    return previous;
}

std::shared_ptr<ISpreadsheetOutput> SpreadsheetOutput() {
    static const std::shared_ptr<ISpreadsheetOutput> refusing = std::make_shared<TRefusingOutput>();
    QMutexLocker lock(&g_mutex);
    return g_output ? g_output : refusing;
}

} // namespace vc
