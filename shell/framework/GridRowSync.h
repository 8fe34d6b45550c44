#pragma once
// A list window's grid and its data set kept on the same row. The grid's current cell goes to
// the data set's row (the current column kept, `firstColumn` at least: a check column before it
// is left alone); a row chosen in the grid becomes the data set's current one, only while the
// data set browses (moving off a row being edited would post it). `syncing` is the window's own
// flag that keeps each move from echoing back.
class QTableView;

namespace vc::db {
class DataSet;
}

namespace vc {

void MoveGridToDataSetRow(QTableView* grid, const db::DataSet& ds, bool& syncing, int firstColumn);
void MoveDataSetToGridRow(const QTableView* grid, db::DataSet& ds, bool& syncing);

} // namespace vc
