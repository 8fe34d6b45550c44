#pragma once
// The details panel of the institution register: everything about one institution as
// name–value lines in titled sections (headings are keys of four spaces and the heading text).

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QList>
#include <QPair>
#include <QString>

namespace vc::ustan {

using TInfoLine = QPair<QString, QString>;

// The registered address of an institution as one text; empty when it has no settlement region.
QString ComposeAddress(db::Database& db, db::Transaction& tr, const TInstitutionKey& key);
// The panel's lines for the data set's current row (a register row).
QList<TInfoLine> InstitutionInfo(db::Database& db, db::Transaction& tr, const db::DataSet& row);

} // namespace vc::ustan
