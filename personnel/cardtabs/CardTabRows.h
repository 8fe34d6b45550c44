#pragma once
// What the tab windows of the card do to their rows, without widgets: a new row or a copy keyed
// to the worker with its next own id, the order-link test, and a deletion in one transaction.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "personnel/cardtabs/CardTabDef.h"

#include <QDate>
#include <functional>
#include <QVariantMap>

namespace vc::cardtabs {

// The worker key as the parameters :r, :g, :t, :n (the institution) and :w (the worker).
QVariantMap WorkerKeyParams(const TWorkerKey& worker);
// Binds the worker key to those parameters.
void BindWorkerKey(db::Query& q, const TWorkerKey& worker);

// Inserts a row into `ds` for `worker`: the worker key, the description's defaults, then the
// values of `copied` (a copy), and the own id as the next one of the worker's rows, read in the
// data set's update transaction (started when needed), which is the one that will insert it.
// The description's working-date columns take `workingDate`.
void InsertCardRow(db::DataSet& ds, const TCardTabDef& def, const TWorkerKey& worker, const QDate& workingDate,
                   const QVariantMap& copied = {});

// The values of the description's copied columns in the current row.
QVariantMap CopiedValues(const db::DataSet& ds, const TCardTabDef& def);

// The current row was made by a personnel order: its four order-link columns hold an order
// (set, and not the -1 of "no order").
bool IsRowLinkedToOrder(const db::DataSet& ds);

// Deletes the current row in one transaction of its own: committed, or rolled back with the data
// set's pending changes cancelled and the error raised.
// `further` runs after the deletion in the same transaction (a raise rolls both back).
void DeleteCardRow(db::DataSet& ds, const std::function<void(db::Transaction&)>& further = {});

} // namespace vc::cardtabs
