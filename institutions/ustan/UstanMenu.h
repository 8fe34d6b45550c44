#pragma once
// The institution register's copy of the main menu. An entry that opens another register or runs
// a report or service command stores its register or command code and closes the register (the
// dispatcher then runs it); dictionaries and other main-window commands run on top of the
// register; manuals open from the folder "Doc"; the register's own actions (Правка, Вид, the
// printouts, the checks, the bulk deletions) stand in the menu as they are.

#include "shell/widgets/WidgetClasses.h"

#include <QString>

namespace vc::ustan {

// What an entry of the menu copy does.
enum class TUstanMenuKind { Nothing, Register, Command, Manual, Forward, Exit, HomePage };

struct TUstanMenuCommand {
    TUstanMenuKind kind = TUstanMenuKind::Nothing;
    int code = 0;      // register or command code
    QString target;    // manual file or main-window command
};

TUstanMenuCommand UstanMenuCommand(const QString& action);
// Runs an entry for `window` (closed for a register or command code).
void RunUstanMenuCommand(const QString& action, QDialog* window);
// The manual file of a help entry ("" when the entry has none).
QString UstanManualFile(const QString& action);
// Builds the menu bar of the register: Правка, Довідники, Реєстр, Документи, Вид, Сервіс,
// Допомога, Вихід and &ADMIN. Entries named like one of `window`'s own actions show that action.
void BuildUstanMenu(QMenuBar* bar, QDialog* window);
// Picking mode hides "Реєстр", "Документи" and "Сервіс".
void SetUstanMenuPickMode(QMenuBar* bar, bool picking);
// The ADMIN entries follow the main window: "Звіти" (N91z) and "Таблиці" (N110z); the whole
// "&ADMIN" menu is visible exactly when "Таблиці" is.
void ApplyUstanAdminVisibility(QMenuBar* bar, bool reports, bool tables);

} // namespace vc::ustan
