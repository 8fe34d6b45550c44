#pragma once
// The grid model of a list window in multi-select mode: the ISSELECT column shows a check box per
// row, ticked when the row's name is in the list of chosen names; the other cells of a chosen row
// are drawn in red. Ticking a box adds the row's name to the list or removes it.
#include <QIdentityProxyModel>
#include <QPointer>
#include <QStringList>

namespace vc::db {
class DataSet;
}

namespace vc {

class TMultiSelectModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    // `checkColumn`: the column of the source model that shows the boxes; `nameField`: the data
    // set's field whose values are chosen.
    TMultiSelectModel(db::DataSet* dataSet, const QString& nameField, QObject* parent = nullptr);

    void setCheckColumn(int column);
    int checkColumn() const { return m_checkColumn; }

    const QStringList& selectedNames() const { return m_names; }
    void setSelectedNames(const QStringList& names);
    bool isSelected(int row) const;
    void setSelected(int row, bool on);
    void toggle(int row) { setSelected(row, !isSelected(row)); }
    QString nameAt(int row) const;
    // Every row is chosen.
    bool isAllSelected() const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    void selectionChanged();

private:
    QPointer<db::DataSet> m_ds;
    QString m_nameField;
    int m_checkColumn = -1;
    QStringList m_names;
};

} // namespace vc
