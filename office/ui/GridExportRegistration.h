#pragma once
// Connects the Print action of the program's grids (core's grid export) to the office layer.
// The program calls this once at start-up; until then the action refuses with a message.

#include "office/office/GridData.h"

class QTableView;

namespace vc::db {
class DataSet;
}

namespace vc::output {

void RegisterOfficeGridExport();

// The columns of a grid as the exports read them: visual order, titles, field, visibility.
QList<TGridColumn> GridColumnsOf(const QTableView* grid);

} // namespace vc::output
