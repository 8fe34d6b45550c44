#include "shell/mainwindow/MenuCopy.h"

#include <QMenu>

namespace vc {

void AddMenuCopy(QMenu* menu, const std::vector<TMenuEntry>& entries, const TMenuCopy& copy)
{
    for (const TMenuEntry& e : entries) {
        if (e.family == TCommandFamily::Separator) {
            menu->addSeparator();
            continue;
        }
        if (copy.leaveOut ? copy.leaveOut(e) : e.hidden)
            continue;
        if (!e.children.empty()) {
            QMenu* sub = menu->addMenu(copy.submenuCaption ? copy.submenuCaption(e) : MenuCaption(e.caption));
            sub->setObjectName(e.action);
            AddMenuCopy(sub, e.children, copy);
            if (copy.submenuFilled)
                copy.submenuFilled(sub, e);
            continue;
        }
        copy.command(menu, e);
    }
}

} // namespace vc
