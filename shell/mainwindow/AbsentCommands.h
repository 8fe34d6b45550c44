#pragma once
// The menu items of the statutory forms this program does not build: Form 17's own tables
// (1000, 1001, 1003, 1004, and its Russian table 1000 of allow.ini), Form 20's table 1001 and the
// extended forms of Forms 17 and 20 other than table 1104. Their items stay in the menu tables
// (the command codes keep their numbers) but never show: not in the main menu, whatever the
// settings, nor in the registers' copies of it.
#include <QString>

namespace vc {

bool IsAbsentCommand(const QString& action);

} // namespace vc
