#pragma once

// What a user does to a grid's titles and reads from its cells, for the end-to-end tests.

#include <QHeaderView>
#include <QStringList>
#include <QTableWidget>
#include <QTest>

namespace vc::apptest {

// A click in the middle of a column's title, the column scrolled into view first.
inline void ClickColumnTitle(QTableView* grid, int column)
{
    grid->scrollTo(grid->model()->index(0, column));
    QHeaderView* h = grid->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->height() / 2));
}

// The texts of a column from the first row to the last (empty where a cell has no item).
inline QStringList ColumnTexts(QTableWidget* grid, int column)
{
    QStringList texts;
    for (int r = 0; r < grid->rowCount(); ++r)
        texts << (grid->item(r, column) ? grid->item(r, column)->text() : QString());
    return texts;
}

} // namespace vc::apptest
