#include "orders/ui/OrderListGrid.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableWidget>

namespace vc::orders {

QTableWidget* OrderListGrid(const QString& name, const QStringList& titles, QWidget* parent, bool titlesWhole) {
    auto* grid = new QTableWidget(0, int(titles.size()), parent);
    grid->setObjectName(name);
    grid->setHorizontalHeaderLabels(titles);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setWordWrap(false);
    if (titlesWhole)
        for (int i = 0; i < titles.size(); ++i)
            grid->setColumnWidth(i, qMax(grid->horizontalHeader()->defaultSectionSize(),
                                         grid->horizontalHeader()->fontMetrics().horizontalAdvance(titles[i]) + 16));
    return grid;
}

} // namespace vc::orders
