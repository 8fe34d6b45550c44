#pragma once
// What the record editors and the worker windows ask of the orders: the item linked from a row,
// the item shown in the item editor, an existing item chosen or a new one made for a record in
// the order register, and the order items of one worker.

#include "orders/LinkedOrderItem.h"

#include <QVariantMap>

class QWidget;

namespace vc::orders {

class TOrderUtil {
public:
    // Loads the item linked from the current row of `ds` within `institution`; `suffix` follows
    // each of the four link column names.
    static bool GetOrder(TOrderItem& item, const db::DataSet& ds, const TInstitutionKey& institution,
                         const QString& suffix = {}) {
        return item.LoadFromRow(ds, institution, suffix);
    }
    // Shows a loaded item modally in the item editor. An item that is not loaded shows nothing.
    static void ShowOrderItem(const TOrderItem& item, QWidget* parent);
    // The read-only view of a loaded item: its order's number and date and its text.
    static void ShowReadOnly(const TOrderItem& item, QWidget* parent);
    // Opens the order register in selection mode over the item's institution, offering the
    // groups whose kinds name one of `kinds`. An existing item chosen there is loaded into `item`
    // (Existing set). An order chosen there gets a new item of a kind picked next (starting from
    // the item's own kind), stored at once in the created state. True when `item` then holds a
    // stored item.
    static bool CreateOrderItem(TOrderItem& item, const QStringList& kinds, QWidget* parent);
    // An item made by "Створити" in a record's editor belongs to the record: once the editor
    // is accepted (the record stored with it), the item's text is generated; left without
    // storing, the item is deleted again unless it existed before. Any other item is left alone.
    static void SettleCreatedItem(TOrderItem& item, bool accepted);
    // "Наказ": the order items of the worker; an empty list for a worker without any.
    static void ShowWorkerOrders(db::Database& db, const TWorkerKey& worker, QWidget* parent);

    // A post's order item in its row (REG_KADR_RABOTA columns, every name followed by `suffix`:
    // "" for the hiring order, "0" for the dismissal one): a loaded item gives the link ids, the
    // order's number (without the item part) and date; a hand-typed one clears the link ids and
    // leaves the number and date as typed; the kind's group, type and kind follow (empty for -1).
    static void SetPostOrder(const TOrderItem& item, QVariantMap& row, const QString& suffix);
    // Both: the hiring item without a suffix, the dismissal item with "0".
    static void SetPostOrders(const TOrderItem& accede, const TOrderItem& discard, QVariantMap& row);
    // The reverse, for each item not loaded yet: the item the row's link names within the
    // worker's institution; when there is none (and the item is not being made), a hand-typed
    // item of the row's number, date and kind.
    static void LoadManualPostOrders(db::Database& db, TOrderItem& accede, TOrderItem& discard, const QVariantMap& row);
};

} // namespace vc::orders
