#pragma once
// Connects the Print action of the program's grids (core's grid export) to the office layer.
// The program calls this once at start-up; until then the action refuses with a message.

#include "core/db/Forward.h"
#include "office/office/GridData.h"

class QTableView;

namespace vc::output {

void RegisterOfficeGridExport();

// A plain table view (a QTableWidget, a standard item model) as the exports read a grid: one
// field per model column, named by its number ("0", "1", ...) and titled as its header; the
// rows the view shows, in its order. A column whose filled cells all hold dates is a date
// column, one whose filled cells all hold numbers a number column (whole or not), any other
// a text column of the cells' shown texts.
class TTableViewGrid : public TGridData {
public:
    explicit TTableViewGrid(QTableView* view);

    QList<TGridColumn> columns() const override { return m_columns; }
    int recordCount() const override { return int(m_rows.size()); }
    int fieldCount() const override { return int(m_types.size()); }
    QString fieldName(int field) const override { return QString::number(field); }
    int fieldIndex(const QString& name) const override;
    TFieldType fieldType(int field) const override { return m_types.value(field, TFieldType::ftString); }
    QVariant value(int row, int field) const override;
    QString text(int row, int field) const override;
    QString displayText(int row, int field) const override;
    int currentRow() const override;
    void setCurrentRow(int row) override;

private:
    QVariant cell(int row, int field) const;

    QTableView* m_view;
    QList<int> m_rows; // the model rows the view shows
    QList<TFieldType> m_types;
    QList<TGridColumn> m_columns;
};

// The columns of a grid as the exports read them: visual order, titles, field, visibility.
QList<TGridColumn> GridColumnsOf(const QTableView* grid);

} // namespace vc::output
