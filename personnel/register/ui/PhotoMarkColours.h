#pragma once
// The personnel register's rows in the colours of the photo marks: a card whose photo could not
// be processed on the warning colour, a card found with a photo on the photo colour. The marks
// are those the photo operations left (verification/PhotoMarks.h); the selected row keeps the
// grid's own painting.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QColor>

class QTableView;

namespace vc::personnel {

// The colour of a worker's rows; invalid when the worker carries no mark.
QColor PhotoMarkColour(const TWorkerKey& worker);
// Makes the grid over `list` (a data set with the worker's key columns) paint the marked rows.
void PaintPhotoMarks(QTableView* grid, db::DataSet* list);

} // namespace vc::personnel
