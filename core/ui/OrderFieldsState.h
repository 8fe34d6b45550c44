#pragma once
#include <QString>
#include <QVariant>

class QWidget;

namespace vc {

// The order link of a card record (a post, a vacation...), shown by the card's order number and
// date edits and its "show order" button:
// - a record not linked to an order (REG_NAKAZ_ID + suffix is 0 or less) keeps the number and date
//   edits and the extra controls enabled and the button disabled; a linked one the reverse;
// - while an order-point window is open (the record is being made from an order) the button is
//   disabled;
// - when auto_hand is "1" or "2" (the order data came from an order) both edits are read-only and
//   skipped by Tab, otherwise editable and reached by Tab.
void SetOrderFieldsState(const QVariant& orderId, const QVariant& autoHand, QWidget* numberEdit,
                         QWidget* dateEdit, QWidget* showOrderButton, QWidget* extraControl1 = nullptr,
                         QWidget* extraControl2 = nullptr);

// The same from the current row of a data set (columns "REG_NAKAZ_ID" + suffix and "auto_hand").
template <class Row>
void SetOrderFieldsState(const Row& dataSet, QWidget* numberEdit, QWidget* dateEdit, const QString& suffix,
                         QWidget* showOrderButton, QWidget* extraControl1 = nullptr,
                         QWidget* extraControl2 = nullptr) {
    SetOrderFieldsState(dataSet.value(QStringLiteral("REG_NAKAZ_ID") + suffix),
                        dataSet.value(QStringLiteral("auto_hand")), numberEdit, dateEdit, showOrderButton,
                        extraControl1, extraControl2);
}

} // namespace vc
