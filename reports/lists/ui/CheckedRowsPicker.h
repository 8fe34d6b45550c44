#pragma once
// A modal list of dictionary rows, each with a tick box, for the user to tick some of them (the
// institution types of the report settings, the absence reasons of the incapacity report).
#include "core/db/Forward.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace vc::lists {

// The ids and names of the rows ticked, in the order of the list.
struct TCheckedRows {
    QList<int> ids;
    QStringList names;
};

// The window of the list: its title, the object names of the window (empty: none) and of the
// list, and its size (invalid: what its layout asks for).
struct TCheckedRowsWindow {
    QString caption;
    QString dialogName;
    QString listName;
    QSize size;
};

// The rows of `sql` (id, name) in a list, those whose id is in `current` ticked; what the user has
// ticked when the window is closed with OK, nothing when it is cancelled.
std::optional<TCheckedRows> PickCheckedRows(QWidget* parent, db::Database& database, const TCheckedRowsWindow& window,
                                            const QString& sql, const QList<int>& current);

} // namespace vc::lists
