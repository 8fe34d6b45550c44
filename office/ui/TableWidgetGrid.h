#pragma once
// A table of texts (a QTableWidget) as the exports read a grid: one field per column under the
// names given, titled as the column's header, each cell's text; the fields named whole numbers
// read as numbers.
#include "office/office/GridData.h"

#include <QSet>
#include <QStringList>
#include <QTableWidget>

#include <utility>

namespace vc::output {

class TTableWidgetGrid : public TGridData {
public:
    TTableWidgetGrid(const QTableWidget* table, QStringList fields, QSet<int> wholeNumbers = {})
        : m_table(table), m_fields(std::move(fields)), m_wholeNumbers(std::move(wholeNumbers))
    {
    }
    QList<TGridColumn> columns() const override
    {
        QList<TGridColumn> out;
        for (int c = 0; c < m_fields.size(); ++c)
            out.append({m_fields[c], m_table->horizontalHeaderItem(c)->text(), true, {}});
        return out;
    }
    int recordCount() const override { return m_table->rowCount(); }
    int fieldCount() const override { return int(m_fields.size()); }
    QString fieldName(int field) const override { return m_fields.value(field); }
    int fieldIndex(const QString& name) const override
    {
        for (int i = 0; i < m_fields.size(); ++i)
            if (m_fields[i].compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    TFieldType fieldType(int field) const override
    {
        return m_wholeNumbers.contains(field) ? TFieldType::ftInteger : TFieldType::ftString;
    }
    QVariant value(int row, int field) const override
    {
        return m_wholeNumbers.contains(field) ? QVariant(text(row, field).toInt()) : QVariant(text(row, field));
    }
    QString text(int row, int field) const override
    {
        const QTableWidgetItem* item = m_table->item(row, field);
        return item ? item->text() : QString();
    }
    QString displayText(int row, int field) const override { return text(row, field); }
    int currentRow() const override { return m_current; }
    void setCurrentRow(int row) override { m_current = row; }

private:
    const QTableWidget* m_table;
    QStringList m_fields;
    QSet<int> m_wholeNumbers;
    int m_current = 0;
};

} // namespace vc::output
