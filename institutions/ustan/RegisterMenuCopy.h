#pragma once
// The copy of the main menu a register window carries, built from the main menu's own command
// table: "Правка" with the register's own commands, then the main menu's dictionaries,
// registers, documents, service and help entries, "Вид" after "Документи", and "Вихід". An entry
// of another register stores that register's code and closes the window; a report or service
// entry stores its command code and closes the window (the dispatcher runs it, checking the
// user's rights); the register's own entry is ticked and does nothing; dictionaries and other
// main-window commands run on top of the register. An entry is enabled as the main window's is.
#include "shell/widgets/WidgetClasses.h"

#include <QList>

namespace vc::ustan {

struct TRegisterMenuCopyOwn {
    QList<QAction*> edit;        // nullptr: a separator
    QList<QAction*> institution; // the submenu "Медичний заклад" of "Правка" (none when empty)
    QList<QAction*> department;  // the submenu "Підрозділ" of "Правка" (none when empty)
    QList<QAction*> view;
    QList<QAction*> documents; // added to "Документи"
    QList<QAction*> service;   // added to "Сервіс" below a separator
};

void BuildRegisterMenuCopy(QMenuBar* bar, QDialog* window, int ownRegisterCode, const TRegisterMenuCopyOwn& own);
// The reduced menu bar a schedule register shows to a user of the schedule-only role instead of
// the copy: the work-time types of "Довідники", the P-5 sheet and the planned-vacation lists of
// "Документи", "Допомога" and "Вихід" (the schedule-only main menu without its registers).
void BuildSchedulerRegisterMenu(QMenuBar* bar, QDialog* window, int ownRegisterCode);
// Picking mode hides "Реєстр", "Документи" and "Сервіс", so that no entry closes a picker with a code.
void SetRegisterMenuCopyPickMode(QMenuBar* bar, bool picking);

} // namespace vc::ustan
