#include "office/ui/GridExportRegistration.h"

#include "office/export/SuiteChoice.h"
#include "office/grid/GridToExcel.h"
#include "office/office/OpenOffice.h"

#include "core/db/DataSetModel.h"
#include "core/ui/GridRoutines.h"

#include <QAbstractProxyModel>
#include <QHeaderView>
#include <QTableView>

namespace vc::output {

QList<TGridColumn> GridColumnsOf(const QTableView* grid) {
    QList<TGridColumn> cols;
    const db::DataSetModel* model = grid ? GridDataSetModel(grid) : nullptr;
    if (!grid || !model || !grid->model())
        return cols;
    const QHeaderView* header = grid->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical < 0)
            continue;
        // The column of the data-set model behind any proxies.
        QModelIndex index = grid->model()->index(0, logical);
        const QAbstractItemModel* m = grid->model();
        int sourceColumn = logical;
        while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(m)) {
            index = proxy->mapToSource(index);
            m = proxy->sourceModel();
            sourceColumn = index.isValid() ? index.column() : sourceColumn;
        }
        const db::DataSetColumn c = model->column(sourceColumn);
        TGridColumn col;
        col.fieldName = c.field;
        col.title = grid->model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
        col.visible = !grid->isColumnHidden(logical);
        col.format = c.format;
        cols << col;
    }
    return cols;
}

void RegisterOfficeGridExport() {
    SetGridExportHandler([](const TGridExportRequest& r) {
        if (!r.dataSet)
            return false;
        TDataSetGrid grid(*r.dataSet, GridColumnsOf(r.grid));
        return ExportGridToSpreadsheet(grid, &r.fields, r.reportNumber, r.sheetName);
    });
}

} // namespace vc::output
