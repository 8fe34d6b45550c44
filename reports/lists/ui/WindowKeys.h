#pragma once
// The keys of a report window that run one of its commands (F2 "Сформувати", F11 the print,
// Ctrl+F1 the picker of the focused condition…).
#include <Qt>

#include <functional>
#include <initializer_list>

class QKeyEvent;
class QObject;

namespace vc::lists {

// A key with exactly these modifiers (of Shift, Ctrl and Alt) and the command it runs.
struct TWindowKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    std::function<void()> run;
};

// Whether `e` is one of `keys`: its command run through RunGuarded on `window` and the event
// taken. The caller passes any other key on.
bool RunWindowKey(QObject* window, QKeyEvent* e, std::initializer_list<TWindowKey> keys);

} // namespace vc::lists
