#pragma once
// The pickers of the personnel register's filter controls, shared by the register's panel and its
// "Фільтр-умови" dialog: the "..." button beside a control (hint "Вибрати (Ctrl+F1)"; Ctrl+F1 in
// the control presses it) and what each picker puts into its control.
#include "shell/widgets/WidgetClasses.h"

#include <functional>

namespace vc::personnel {

// A "..." button named `name` for `field`; Ctrl+F1 in the field (or in its line edit) clicks it
// while it is enabled. The caller places the button.
QToolButton* FilterPickerButton(QWidget* field, const char* name, const std::function<void()>& pick);

// Each opens its picker on the control's text and is true when the control took a choice; without
// one the control keeps its text.
// Record statuses ("Статус працівника"): the chosen names text joins the box's list and is chosen.
bool PickStatusInto(QComboBox* box, QWidget* parent);
// Kinds of medical staff ("Тип мед. персоналу"): the same with the kinds chosen.
bool PickMedTypesInto(QComboBox* box, QWidget* parent);
// The speciality dictionary: the name of the speciality chosen.
bool PickSpecialityInto(QLineEdit* edit, QWidget* parent);
// The posts dictionary: the name of the post chosen.
bool PickPostInto(QLineEdit* edit, QWidget* parent);
// The full institution types: the box's list is read again from the dictionary (an empty item
// first), then it shows the type chosen, or its old text without a choice.
bool PickFullTypeInto(QComboBox* box, QWidget* parent);

} // namespace vc::personnel
