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
        if (!r.dataSet) {
            if (!r.grid || !r.grid->model())
                return false;
            TTableViewGrid grid(r.grid);
            return ExportGridToSpreadsheet(grid, &r.fields, r.reportNumber, r.sheetName);
        }
        TDataSetGrid grid(*r.dataSet, GridColumnsOf(r.grid));
        return ExportGridToSpreadsheet(grid, &r.fields, r.reportNumber, r.sheetName);
    });
}

namespace {

bool isNumberValue(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

bool isWholeValue(const QVariant& v) { return v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float; }

bool isDateValue(const QVariant& v) { return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime; }

bool isBlank(const QVariant& v) {
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

} // namespace

TTableViewGrid::TTableViewGrid(QTableView* view) : m_view(view) {
    const QAbstractItemModel* m = view->model();
    for (int r = 0; r < m->rowCount(); ++r)
        if (!view->isRowHidden(r))
            m_rows << r;
    const QHeaderView* header = view->horizontalHeader();
    for (int c = 0; c < m->columnCount(); ++c) {
        bool dates = true, numbers = true, whole = true, filled = false;
        for (int r : std::as_const(m_rows)) {
            const QModelIndex index = m->index(r, c);
            const QVariant kept = index.data(CellValueRole);
            const QVariant v = kept.isValid() ? kept : index.data(Qt::EditRole);
            if (isBlank(v))
                continue;
            filled = true;
            dates = dates && isDateValue(v);
            numbers = numbers && isNumberValue(v);
            whole = whole && isWholeValue(v);
        }
        m_types << (!filled                ? TFieldType::ftString
                    : dates                ? TFieldType::ftDateTime
                    : numbers && whole     ? TFieldType::ftInteger
                    : numbers              ? TFieldType::ftFloat
                                           : TFieldType::ftString);
    }
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical < 0)
            continue;
        TGridColumn col;
        col.fieldName = QString::number(logical);
        col.title = m->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
        col.visible = !view->isColumnHidden(logical);
        m_columns << col;
    }
}

int TTableViewGrid::fieldIndex(const QString& name) const {
    bool ok = false;
    const int f = name.toInt(&ok);
    return ok && f >= 0 && f < m_types.size() ? f : -1;
}

QVariant TTableViewGrid::cell(int row, int field) const {
    const QModelIndex index = m_view->model()->index(m_rows.value(row, -1), field);
    const QVariant kept = index.data(CellValueRole);
    return kept.isValid() ? kept : index.data(Qt::EditRole);
}

QVariant TTableViewGrid::value(int row, int field) const {
    const QVariant v = cell(row, field);
    if (isBlank(v))
        return {};
    // a text column gives the text shown
    if (fieldType(field) == TFieldType::ftString)
        return displayText(row, field);
    return v;
}

QString TTableViewGrid::text(int row, int field) const {
    const QVariant v = cell(row, field);
    if (isBlank(v))
        return {};
    if (fieldType(field) == TFieldType::ftDateTime)
        return shortDateText(v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate());
    if (fieldType(field) == TFieldType::ftString)
        return displayText(row, field);
    return v.toString();
}

QString TTableViewGrid::displayText(int row, int field) const {
    const QAbstractItemModel* m = m_view->model();
    return m->index(m_rows.value(row, -1), field).data(Qt::DisplayRole).toString();
}

int TTableViewGrid::currentRow() const { return int(m_rows.indexOf(m_view->currentIndex().row())); }

void TTableViewGrid::setCurrentRow(int row) {
    if (row < 0 || row >= m_rows.size())
        return;
    const int column = std::max(m_view->currentIndex().column(), 0);
    m_view->setCurrentIndex(m_view->model()->index(m_rows[row], column));
}

} // namespace vc::output
