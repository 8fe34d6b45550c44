#include "shell/framework/MultiSelectModel.h"

#include "core/db/DataSet.h"

#include <QBrush>

namespace vc {

TMultiSelectModel::TMultiSelectModel(db::DataSet* dataSet, const QString& nameField, QObject* parent)
    : QIdentityProxyModel(parent), m_ds(dataSet), m_nameField(nameField) {}

void TMultiSelectModel::setCheckColumn(int column) {
    beginResetModel();
    m_checkColumn = column;
    endResetModel();
}

void TMultiSelectModel::setSelectedNames(const QStringList& names) {
    m_names = names;
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit selectionChanged();
}

QString TMultiSelectModel::nameAt(int row) const {
    if (!m_ds || !m_ds->isOpen() || row < 0 || row >= m_ds->recordCount())
        return QString();
    const int field = m_ds->fieldIndex(m_nameField);
    return field < 0 ? QString() : m_ds->valueAt(row, field).toString();
}

bool TMultiSelectModel::isSelected(int row) const {
    const QString name = nameAt(row);
    return !name.isEmpty() && m_names.contains(name);
}

void TMultiSelectModel::setSelected(int row, bool on) {
    const QString name = nameAt(row);
    if (name.isEmpty() || on == m_names.contains(name))
        return;
    if (on)
        m_names.append(name);
    else
        m_names.removeAll(name);
    // Rows of the same name change together.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit selectionChanged();
}

bool TMultiSelectModel::isAllSelected() const {
    if (!m_ds || !m_ds->isOpen())
        return false;
    const int rows = m_ds->recordCount();
    for (int r = 0; r < rows; ++r)
        if (!isSelected(r))
            return false;
    return rows > 0;
}

QVariant TMultiSelectModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return QVariant();
    if (index.column() == m_checkColumn) {
        if (role == Qt::CheckStateRole)
            return isSelected(index.row()) ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return QVariant();
        return QIdentityProxyModel::data(index, role);
    }
    if (role == Qt::ForegroundRole && isSelected(index.row()))
        return QBrush(Qt::red);
    return QIdentityProxyModel::data(index, role);
}

bool TMultiSelectModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (index.isValid() && index.column() == m_checkColumn && role == Qt::CheckStateRole) {
        setSelected(index.row(), value.toInt() == Qt::Checked);
        return true;
    }
    return false; // the grid of a list window is read-only
}

Qt::ItemFlags TMultiSelectModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = QIdentityProxyModel::flags(index) & ~Qt::ItemIsEditable;
    if (index.column() == m_checkColumn)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant TMultiSelectModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section == m_checkColumn && role == Qt::DisplayRole)
        return QString();
    return QIdentityProxyModel::headerData(section, orientation, role);
}

void TMultiSelectModel::sort(int column, Qt::SortOrder order) {
    if (column == m_checkColumn)
        return; // sorting on the boxes alone is refused
    QIdentityProxyModel::sort(column, order);
}

} // namespace vc

#include "moc_MultiSelectModel.cpp"
