#pragma once
// The copy and delete commands of the licence and certificate lists of institutions and
// subdivisions, over a data set whose changes are stored at once.

#include "core/db/Forward.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace vc::ustan {

// The current row's `columns` go into a new row, which `setKey` then gives its key. Nothing
// happens without a current row; false then.
bool AppendCopyOfCurrentRow(db::DataSet& ds, const QStringList& columns, const std::function<void()>& setKey);

// What an editor did not store is dropped: its edit or insertion is cancelled, and the changes
// kept for storing with it.
void DropUnstoredChanges(db::DataSet& ds);

// `question` (default No), then the current row is removed and the removal stored. A database
// error leaves the data set as the database holds it and is raised. True after a removal.
bool DeleteCurrentRowAsked(db::DataSet& ds, const QString& question);

} // namespace vc::ustan
