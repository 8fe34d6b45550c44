#pragma once
// The subdivision grid's model: the rows of the subdivision data set, whose first column (the
// data set's ISSELECT) shows a check box for the rows the window counts as ticked, and whose
// code column shows the code in display form.
#include <QIdentityProxyModel>
#include <functional>

namespace vc::podrazd {

class TSubdivisionTickModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    explicit TSubdivisionTickModel(QObject* parent = nullptr);

    // Which row is ticked; unset: none.
    void setTicked(std::function<bool(int row)> ticked) { m_ticked = std::move(ticked); }
    void setCheckColumn(int column) { m_checkColumn = column; }
    int checkColumn() const { return m_checkColumn; }
    void setCodeColumn(int column) { m_codeColumn = column; }
    // Repaints the check boxes after the ticks changed.
    void refreshTicks();

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::function<bool(int)> m_ticked;
    int m_checkColumn = 0;
    int m_codeColumn = -1;
};

} // namespace vc::podrazd
