#pragma once
// What the card's record editors ask of the orders: the item linked from a row, the item shown,
// and a new item chosen or made for the row. The order register is not part of the program yet:
// an item is shown read-only (number, date and text) unless the order-point window is installed,
// and no item can be made or chosen (the user is told so).

#include "orders/LinkedOrderItem.h"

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
    // Shows a loaded item modally: in the order-point window when one is installed, otherwise
    // read-only. An item that is not loaded shows nothing.
    static void ShowOrderItem(const TOrderItem& item, QWidget* parent);
    // The read-only view of a loaded item: its order's number and date and its text.
    static void ShowReadOnly(const TOrderItem& item, QWidget* parent);
    // Lets the user choose an existing item, or make one, of the order kinds named in `kinds`,
    // and loads it into `item`; true when one was obtained. Without the order register nothing
    // can be chosen: the user is told so and the answer is false.
    static bool CreateOrderItem(TOrderItem& item, const QStringList& kinds, QWidget* parent);
};

} // namespace vc::orders
