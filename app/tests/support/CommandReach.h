#pragma once
// How an end-to-end test finds a command: the way a user does, in the window's visible menu bar
// (a path of captions from the bar down to the command) or on one of its visible tool bars (the
// button's text or tool tip), or by the key the command answers. A command no visible, enabled
// menu entry or button reaches is not found, and the reason is told.
#include <QString>
#include <QStringList>

class QAction;
class QWidget;

namespace vc::apptest {

// A caption as compared: without '&', blanks at the ends and a closing "..." or "…".
QString PlainCaption(const QString& caption);

// The command under `path` in `window` (its own or a child's menu bar or tool bar): the captions
// from a visible menu bar down to the command ("Документи", "Звіти", "Штатний розпис"), every
// menu and the command visible and enabled; or one text, that of a visible, enabled button of a
// visible tool bar (its text or tool tip). Null when none; `why` then says what stopped.
QAction* ReachCommand(QWidget* window, const QStringList& path, QString* why = nullptr);

// The action named `objectName` that a user reaches in `window` through its menu bars or tool
// bars (see ReachCommand); null when every action of that name is hidden, disabled, under a
// hidden or disabled menu, or on no menu or tool bar at all.
QAction* ReachAction(QWidget* window, const QString& objectName, QString* why = nullptr);

// Whether `action` is reachable in `window` through a menu bar or a tool bar.
bool IsReachable(QWidget* window, QAction* action, QString* why = nullptr);

// Triggers the command ReachCommand finds; false (with `why`) when none.
bool TriggerCommand(QWidget* window, const QStringList& path, QString* why = nullptr);
// Triggers the action ReachAction finds; false (with `why`) when none.
bool TriggerAction(QWidget* window, const QString& objectName, QString* why = nullptr);

// Presses `key` (with `modifiers`) in `window`, on its focused widget (the window itself when
// none), as the keyboard does: the window's shortcuts answer it.
void PressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace vc::apptest
