#pragma once
// The result grids of the report windows: cells drawn alike (zeros blank, numbers with two
// decimals on the right, subdivision numbers in display form), the grid set up read-only with
// whole-row selection, columns fitted, and the shown columns and rows handed to the office export.

#include "office/office/GridData.h"
#include "shell/widgets/WidgetClasses.h"

#include <QString>
#include <QVariant>

namespace vc::lists {

// A grid column: the builder's field (kept in the header item's UserRole, which sorting and the
// export read) and its title, translated in the window's context.
struct TGridColumn {
    const char* field;
    const char* title;
};
void setColumns(QTableWidget* grid, const char* context, const TGridColumn* begin, const TGridColumn* end);

QTableWidgetItem* cell(const QVariant& v, const QString& field, bool bold);
void setUpGrid(QTableWidget* grid, const char* name);
void fitColumns(QTableWidget* grid);
TMemoryGrid memoryGrid(QTableWidget* grid);

} // namespace vc::lists
