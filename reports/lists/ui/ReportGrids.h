#pragma once
// The result grids of the report windows: cells drawn alike (zeros blank, numbers with two
// decimals on the right, subdivision numbers in display form), the grid set up read-only with
// whole-row selection, columns fitted, and the shown columns and rows handed to the office export.

#include "office/office/GridData.h"

#include <QString>
#include <QVariant>

class QTableWidget;
class QTableWidgetItem;

namespace vc::lists {

QTableWidgetItem* cell(const QVariant& v, const QString& field, bool bold);
void setUpGrid(QTableWidget* grid, const char* name);
void fitColumns(QTableWidget* grid);
TMemoryGrid memoryGrid(QTableWidget* grid);

} // namespace vc::lists
