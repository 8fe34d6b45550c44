#pragma once
// A field whose value is chosen with a button beside it ("...", "Вибрати", "Запис в труд.к."),
// and the two keyboard rules every such pair keeps:
//  - Ctrl+F1 in the field presses its button;
//  - a field that is only shown (read-only) hands the focus on to its button: a click or the
//    program entering it lands on the button; Tab and Shift+Tab land on the button when it lies
//    the way they go, else go on past the field, so that the focus never rests in a box nobody can
//    type in and never bounces between the box and its button.
#include "shell/widgets/WidgetClasses.h"

#include <functional>

namespace vc {

// Ctrl+F1 in `field` (or in the line edit of an editable combo box) runs `pick`; the key goes no
// further, so the window's own Ctrl+F1 does not run as well.
void PickerKey(QWidget* field, const std::function<void()>& pick);
// Ctrl+F1 in `field` clicks `button` while the button is enabled.
void PickerKey(QWidget* field, QAbstractButton* button);

// Entering `field` moves the focus on to `button` (or, tabbing away from the button, on past the
// field) while the button is enabled and shown; while it is disabled or hidden the field keeps the
// focus. The field's focus policy stays as it is.
void PassFocusToButton(QWidget* field, QAbstractButton* button);

// Both rules for a read-only field and its button; Ctrl+F1 on the button itself presses it as
// well (the window's own Ctrl+F1 does not run there).
void PickerField(QWidget* field, QAbstractButton* button);

} // namespace vc
