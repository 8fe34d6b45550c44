#include "reports/lists/ui/WindowKeys.h"

#include "shell/errors/ExceptionHandler.h"

#include <QKeyEvent>

namespace vc::lists {

bool RunWindowKey(QObject* window, QKeyEvent* e, std::initializer_list<TWindowKey> keys) {
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    for (const TWindowKey& k : keys)
        if (e->key() == k.key && mods == k.modifiers) {
            RunGuarded(window, k.run);
            e->accept();
            return true;
        }
    return false;
}

} // namespace vc::lists
