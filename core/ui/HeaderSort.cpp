#include "core/ui/HeaderSort.h"

#include <QHeaderView>
#include <QTableView>

namespace vc {

void NextHeaderSort(int column, int& sortColumn, bool& ascending) {
    ascending = column == sortColumn ? !ascending : true;
    sortColumn = column;
}

void ShowHeaderSort(QTableView* grid, int column, bool ascending) {
    grid->horizontalHeader()->setSortIndicatorShown(true);
    grid->horizontalHeader()->setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

} // namespace vc
