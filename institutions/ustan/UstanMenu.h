#pragma once
// The institution register's copy of the main menu. An entry that opens another register or runs
// a report or service command stores its register or command code and closes the register (the
// dispatcher then runs it); dictionaries and other main-window commands run on top of the
// register; manuals open from the folder "Doc".

#include <QString>

class QDialog;
class QMenuBar;

namespace vc::ustan {

// What an entry of the menu copy does.
enum class TUstanMenuKind { Nothing, Register, Command, Manual, Forward, Exit };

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
// Adds the main menu's registers, documents, dictionaries, service and help entries to `bar`.
void BuildUstanMenu(QMenuBar* bar, QDialog* window);

} // namespace vc::ustan
