#include "core/ui/OrderFieldsState.h"
#include "core/objects/CustomObject.h"
#include "core/state/RegisterNavigation.h"

#include <QWidget>

namespace vc {

namespace {

void setEnabled(QWidget* w, bool on) {
    if (w)
        w->setEnabled(on);
}

// Read-only where the widget knows the state (line, date and text edits), and out of the Tab
// order; a mouse click still focuses it.
void setFromOrder(QWidget* w, bool fromOrder) {
    if (!w)
        return;
    if (w->metaObject()->indexOfProperty("readOnly") >= 0)
        w->setProperty("readOnly", fromOrder);
    w->setFocusPolicy(fromOrder ? Qt::ClickFocus : Qt::StrongFocus);
}

} // namespace

void SetOrderFieldsState(const QVariant& orderId, const QVariant& autoHand, QWidget* numberEdit,
                         QWidget* dateEdit, QWidget* showOrderButton, QWidget* extraControl1,
                         QWidget* extraControl2) {
    const bool linked = TCustomObject::IntValue(orderId) > 0;
    for (QWidget* w : {numberEdit, dateEdit, extraControl1, extraControl2})
        setEnabled(w, !linked);
    bool buttonOn = linked;
    if (const auto& open = registerNavigationHooks().orderPointWindowOpen; open && open())
        buttonOn = false;
    setEnabled(showOrderButton, buttonOn);

    const QString hand = TCustomObject::StrValue(autoHand).trimmed();
    const bool fromOrder = hand == QLatin1String("1") || hand == QLatin1String("2");
    setFromOrder(numberEdit, fromOrder);
    setFromOrder(dateEdit, fromOrder);
}

} // namespace vc
