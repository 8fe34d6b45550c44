#pragma once
// The menu items of the statutory forms this program does not build: Form 17's own tables
// (1000, 1001, 1003, 1004, and its Russian table 1000 of allow.ini), Form 20's table 1001, the
// extended forms of Forms 17 and 20 other than table 1104, Forms 22, 24, 25 and 44, and the
// editions of Forms 40 and 46 before 2013. Their items stay in the menu tables (the command codes
// keep their numbers) but never show: not in the main menu, whatever the settings, nor in the
// registers' copies of it; a submenu of such items alone does not show either.
#include <QString>

namespace vc {

bool IsAbsentCommand(const QString& action);

struct TMenuEntry;
// Every item of the submenu (and of its submenus) is an absent command.
bool IsAbsentSubmenu(const TMenuEntry& submenu);

} // namespace vc
