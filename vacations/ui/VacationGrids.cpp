#include "vacations/ui/VacationGrids.h"

#include <QHeaderView>
#include <QTableWidget>

namespace vc::vacations {

QTableWidget* VacationGrid(QWidget* parent, const QString& name, const QStringList& captions) {
    auto* g = new QTableWidget(parent);
    g->setObjectName(name);
    g->setColumnCount(int(captions.size()));
    g->setHorizontalHeaderLabels(captions);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    return g;
}

void PutTextCell(QTableWidget* grid, int row, int col, const QString& text, bool bold) {
    auto* item = new QTableWidgetItem(text);
    if (bold) {
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
    }
    grid->setItem(row, col, item);
}

} // namespace vc::vacations
