#include "reports/lists/ui/ReportGrids.h"

#include "core/data/SqlText.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>

#include <algorithm>

namespace vc::lists {

// A grid cell as the report grids draw it: zeros blank, numbers with two decimals on the right,
// row numbers of subdivisions in display form.
QTableWidgetItem* cell(const QVariant& v, const QString& field, bool bold)
{
    QString text;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    if (field.compare(QLatin1String("prioritet"), Qt::CaseInsensitive) == 0) {
        text = PriorityToDisplay(v.toString());
        align = Qt::AlignRight | Qt::AlignVCenter;
    } else if (v.typeId() == QMetaType::Double) {
        // amounts in the interface's own decimal sign, without thousands groups ("1234,50")
        QLocale shown;
        shown.setNumberOptions(QLocale::OmitGroupSeparator);
        text = v.toDouble() == 0.0 ? QString() : shown.toString(v.toDouble(), 'f', 2);
        align = Qt::AlignRight | Qt::AlignVCenter;
    } else if (v.typeId() == QMetaType::QDate) {
        text = v.toDate().isValid() ? v.toDate().toString(QStringLiteral("dd.MM.yyyy")) : QString();
    } else if (v.typeId() == QMetaType::Int) {
        text = v.toInt() == 0 ? QString() : QString::number(v.toInt());
        align = Qt::AlignRight | Qt::AlignVCenter;
    } else {
        text = v.toString();
        if (text == QLatin1String("0"))
            text.clear();
    }
    auto* item = new QTableWidgetItem(text);
    item->setData(Qt::UserRole, v);
    item->setTextAlignment(align);
    if (bold) {
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
    }
    return item;
}

void setColumns(QTableWidget* grid, const char* context, const TGridColumn* begin, const TGridColumn* end)
{
    grid->setColumnCount(int(end - begin));
    for (int c = 0; begin + c != end; ++c) {
        auto* h = new QTableWidgetItem(QCoreApplication::translate(context, begin[c].title));
        h->setData(Qt::UserRole, QLatin1String(begin[c].field));
        grid->setHorizontalHeaderItem(c, h);
    }
}

void setUpGrid(QTableWidget* grid, const char* name)
{
    grid->setObjectName(QLatin1String(name));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setAlternatingRowColors(true);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(19);
    grid->horizontalHeader()->setSectionsMovable(false);
    grid->horizontalHeader()->setSectionsClickable(true);
}

void fitColumns(QTableWidget* grid)
{
    grid->resizeColumnsToContents();
    for (int col = 0; col < grid->columnCount(); ++col)
        grid->setColumnWidth(col, std::min(grid->columnWidth(col), 320));
}

// The grid's visible columns and rows for the office export.
TMemoryGrid memoryGrid(QTableWidget* grid)
{
    TMemoryGrid m;
    QList<int> columns;
    for (int c = 0; c < grid->columnCount(); ++c) {
        const QTableWidgetItem* h = grid->horizontalHeaderItem(c);
        const QString field = h ? h->data(Qt::UserRole).toString() : QString();
        TFieldType type = TFieldType::ftString;
        for (int r = 0; r < grid->rowCount(); ++r)
            if (const QTableWidgetItem* it = grid->item(r, c); it && it->data(Qt::UserRole).isValid()) {
                const int id = it->data(Qt::UserRole).typeId();
                type = id == QMetaType::Double  ? TFieldType::ftFloat
                       : id == QMetaType::Int   ? TFieldType::ftInteger
                       : id == QMetaType::QDate ? TFieldType::ftDate
                                                : TFieldType::ftString;
                break;
            }
        m.addField(field.isEmpty() ? QStringLiteral("F%1").arg(c) : field, type, h ? h->text() : QString(),
                   !grid->isColumnHidden(c));
        columns << c;
    }
    for (int r = 0; r < grid->rowCount(); ++r) {
        QVariantList row;
        for (int c : columns) {
            const QTableWidgetItem* it = grid->item(r, c);
            row << (it ? it->data(Qt::UserRole) : QVariant());
        }
        m.rows << row;
    }
    m.current = std::max(0, grid->currentRow());
    return m;
}

} // namespace vc::lists
