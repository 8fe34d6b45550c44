#pragma once
// The personnel register's copy of the main menu: its own menus ("Правка", "Вид", the documents
// and the administrator's entry) and the main menu's dictionaries, registers, documents, service
// and help entries. A register entry stores its register code and closes the window, a report or
// service entry its command code (the dispatcher runs it); dictionaries run on top of it.
#include "shell/widgets/WidgetClasses.h"

#include <QList>

namespace vc::personnel {

struct TRegisterMenuOwn {
    QList<QAction*> edit;      // nullptr: a separator
    QList<QAction*> institution; // the submenu "Медичний заклад" of "Правка"
    QList<QAction*> view;
    QList<QAction*> documents; // added to "Документи"
    QList<QAction*> admin;     // added to "Сервіс" below a separator
};

void BuildRegisterMenu(QMenuBar* bar, QDialog* window, const TRegisterMenuOwn& own);

} // namespace vc::personnel
