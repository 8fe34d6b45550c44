#pragma once

#include "core/hooks/MessageDialog.h"

class QMessageBox;
class QWidget;

namespace vc::ui {

// The program's message box: a modal QMessageBox named "MessageDialog" with the title and icon
// of its kind, the Ukrainian button captions, the plain message text and the default button
// focused. Returns the chosen button's modal result; mrCancel when closed without a choice
// (a Yes/No box closed with Esc or its title-bar button answers No).
int execMessageBox(const MessageRequest &request);

// The box for a request, not shown yet (execMessageBox shows it). The caller owns it.
QMessageBox *createMessageBox(const MessageRequest &request, QWidget *parent = nullptr);

// Makes execMessageBox the handler of vc::MessageDialog; called once at start-up.
void installMessageBoxes();

} // namespace vc::ui
