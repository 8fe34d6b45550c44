#pragma once
// The subdivision register's copy of the main menu: the window's own commands ("Правка", "Вид",
// printing, renumbering) and the main menu's dictionaries, registers, documents, service and
// help entries. A register entry stores its register code and closes the window, a report or
// service entry its command code; dictionaries and manuals run on top of the window.
#include "shell/widgets/WidgetClasses.h"

#include <QList>
#include <QString>

namespace vc {

// What an entry does (the institution register's kinds).
struct TPodrazdMenuCommand {
    int kind = 0;   // 0 nothing, 1 register code, 2 command code, 3 manual, 4 forwarded, 5 exit, 6 home page
    int code = 0;
    QString target;
};
TPodrazdMenuCommand PodrazdMenuCommand(const QString& action);
// Runs an entry for the window (closed for a register or command code).
void RunPodrazdMenuCommand(const QString& action, QDialog* window);

// The window's own actions placed into the menu (nullptr in `view`: a separator).
struct TPodrazdMenuOwn {
    QList<QAction*> edit;
    QList<QAction*> view;
    QAction* print = nullptr;
    QAction* renumber = nullptr;
};
void BuildPodrazdMenu(QMenuBar* bar, QDialog* window, const TPodrazdMenuOwn& own);
// Shows or hides the menus whose commands close the window ("Реєстр", "Документи", "Сервіс").
void ShowPodrazdCommandMenus(QMenuBar* bar, bool on);
// The "&ADMIN" menu as the main window shows it: "Звіти" (N91z) and "Таблиці" (N110z) take the
// visibility of the main window's entries, and the menu is visible exactly when "Таблиці" is.
// Without a main window everything stays hidden.
void MirrorPodrazdAdminMenu(QMenuBar* bar);

} // namespace vc
