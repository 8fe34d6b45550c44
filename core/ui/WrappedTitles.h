#pragma once
// Long column titles of a grid read on several lines instead of being cut.

class QRect;
class QTableView;

namespace vc {

// The header wraps its titles at the spaces, each shown column is widened to hold its title's
// longest word, and the header is made as high as the tallest title wraps in its column. Called
// once the columns and their widths are set.
void WrapColumnTitles(QTableView* grid);
// Where a column's title lies when wrapped in its column (the header's font, within its margins).
QRect WrappedTitleRect(const QTableView* grid, int column);

} // namespace vc
