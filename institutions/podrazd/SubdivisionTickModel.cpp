#include "institutions/podrazd/SubdivisionTickModel.h"

#include "core/data/SqlText.h"

#include <QBrush>
#include <QColor>

namespace vc::podrazd {

TSubdivisionTickModel::TSubdivisionTickModel(QObject* parent) : QIdentityProxyModel(parent) {}

void TSubdivisionTickModel::refreshTicks() {
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, columnCount() - 1), {Qt::CheckStateRole, Qt::ForegroundRole});
}

QVariant TSubdivisionTickModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const bool ticked = m_ticked && m_ticked(index.row());
    if (index.column() == m_checkColumn) {
        if (role == Qt::CheckStateRole)
            return ticked ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return {};
    }
    if (role == Qt::ForegroundRole && ticked)
        return QBrush(QColor(Qt::red));
    if (index.column() == m_codeColumn && role == Qt::DisplayRole)
        return PriorityToDisplay(QIdentityProxyModel::data(index, role).toString());
    if (index.column() == m_codeColumn && role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return QIdentityProxyModel::data(index, role);
}

Qt::ItemFlags TSubdivisionTickModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QIdentityProxyModel::flags(index);
    if (index.isValid() && index.column() == m_checkColumn)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

} // namespace vc::podrazd

#include "moc_SubdivisionTickModel.cpp"
