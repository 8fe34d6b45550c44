#pragma once
// Grids sorted by a click on a column's header: the sort column clicked again turns its order
// round, another column sorts ascending, and the header shows the column and its order.

class QTableView;

namespace vc {

// The order a click on `column` asks for: `sortColumn` becomes `column`, `ascending` turns round
// when it already was the sort column and is true otherwise.
void NextHeaderSort(int column, int& sortColumn, bool& ascending);

// The header of `grid` shows `column` as the sort column, in that order.
void ShowHeaderSort(QTableView* grid, int column, bool ascending);

} // namespace vc
