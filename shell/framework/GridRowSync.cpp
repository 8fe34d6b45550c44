#include "shell/framework/GridRowSync.h"

#include "core/db/DataSet.h"

#include <QTableView>

#include <algorithm>

namespace vc {

void MoveGridToDataSetRow(QTableView* grid, const db::DataSet& ds, bool& syncing, int firstColumn) {
    if (syncing || !grid->model())
        return;
    syncing = true;
    const int row = ds.isOpen() ? ds.currentRow() : -1;
    QAbstractItemModel* model = grid->model();
    if (row >= 0 && row < model->rowCount()) {
        const int column = std::max(grid->currentIndex().column(), firstColumn);
        const QModelIndex index = model->index(row, std::min(column, model->columnCount() - 1));
        if (grid->currentIndex() != index) {
            grid->setCurrentIndex(index);
            grid->scrollTo(index);
        }
    }
    syncing = false;
}

void MoveDataSetToGridRow(const QTableView* grid, db::DataSet& ds, bool& syncing) {
    if (syncing || !ds.isOpen() || ds.state() != db::DataSetState::Browse)
        return;
    const int row = grid->currentIndex().row();
    if (row < 0 || row == ds.currentRow())
        return;
    syncing = true;
    try {
        ds.setCurrentRow(row);
    } catch (...) {
        syncing = false;
        throw;
    }
    syncing = false;
}

} // namespace vc
