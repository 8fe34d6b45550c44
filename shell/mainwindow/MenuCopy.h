#pragma once
// A window's own copy of the main menu (the registers' menu bars): the entries of the menu table
// walked in order into a QMenu, separators and submenus as the table has them; what a command's
// entry does in the copy, and which entries it leaves out, each window says for itself.
#include "shell/mainwindow/MenuTable.h"

#include <functional>

class QMenu;

namespace vc {

struct TMenuCopy {
    // Whether an entry (a submenu or a command, never a separator) stays out of the copy; empty:
    // the hidden ones do.
    std::function<bool(const TMenuEntry&)> leaveOut;
    // The caption a submenu shows; empty: the table's caption in the interface language.
    std::function<QString(const TMenuEntry&)> submenuCaption;
    // Called once a submenu holds its entries (to hide it or drop it again); may be empty.
    std::function<void(QMenu*, const TMenuEntry&)> submenuFilled;
    // Puts a command's entry into the menu.
    std::function<void(QMenu*, const TMenuEntry&)> command;
};

// Adds `entries` to `menu` as `copy` says, their submenus with the same rules.
void AddMenuCopy(QMenu* menu, const std::vector<TMenuEntry>& entries, const TMenuCopy& copy);

} // namespace vc
