#include "app/tests/support/CommandReach.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QWidget>

#include <functional>

namespace vc::apptest {

namespace {

// The menu bars and tool bars of `window` a user sees (its own and its children's).
QList<QMenuBar*> visibleBars(QWidget* window)
{
    QList<QMenuBar*> out;
    if (auto* own = qobject_cast<QMenuBar*>(window))
        out << own;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        if (bar->isVisible())
            out << bar;
    return out;
}

QList<QToolBar*> visibleToolBars(QWidget* window)
{
    QList<QToolBar*> out;
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        if (bar->isVisible())
            out << bar;
    return out;
}

bool usable(const QAction* a) { return a && a->isVisible() && a->isEnabled() && !a->isSeparator(); }

// Walks the menus under `actions`, entering only visible, enabled submenus; `visit` returns true
// to stop.
bool walkMenus(const QList<QAction*>& actions, const std::function<bool(QAction*)>& visit)
{
    for (QAction* a : actions) {
        if (a->isSeparator())
            continue;
        if (visit(a))
            return true;
        if (QMenu* m = a->menu(); m && usable(a) && m->isEnabled())
            if (walkMenus(m->actions(), visit))
                return true;
    }
    return false;
}

// The visible, enabled button of `action` on a visible tool bar of `window`.
bool onToolBar(QWidget* window, QAction* action)
{
    for (QToolBar* bar : visibleToolBars(window)) {
        if (!bar->isEnabled() || !bar->actions().contains(action))
            continue;
        QWidget* button = bar->widgetForAction(action);
        if (button && button->isVisible() && button->isEnabled() && action->isEnabled())
            return true;
    }
    return false;
}

QString captionOf(const QAction* a) { return PlainCaption(a->text()); }

} // namespace

QString PlainCaption(const QString& caption)
{
    QString c = caption;
    c.remove(QLatin1Char('&'));
    c = c.trimmed();
    if (c.endsWith(QStringLiteral("...")))
        c.chop(3);
    else if (c.endsWith(QChar(0x2026)))
        c.chop(1);
    return c.trimmed();
}

QAction* ReachCommand(QWidget* window, const QStringList& path, QString* why)
{
    QString reason;
    const auto fail = [&](const QString& text) -> QAction* {
        if (why)
            *why = text;
        return nullptr;
    };
    if (!window || !window->isVisible())
        return fail(QStringLiteral("the window is not shown"));
    if (path.isEmpty())
        return fail(QStringLiteral("no command named"));
    // the menu path
    for (QMenuBar* bar : visibleBars(window)) {
        if (!bar->isEnabled()) {
            reason = QStringLiteral("the menu bar %1 is disabled").arg(bar->objectName());
            continue;
        }
        QList<QAction*> level = bar->actions();
        QAction* found = nullptr;
        for (int i = 0; i < path.size(); ++i) {
            const QString wanted = PlainCaption(path.at(i));
            QAction* step = nullptr;
            QAction* seen = nullptr;
            for (QAction* a : level) {
                if (a->isSeparator() || captionOf(a) != wanted)
                    continue;
                seen = a;
                const bool last = i == path.size() - 1;
                if (usable(a) && (last || (a->menu() && a->menu()->isEnabled()))) {
                    step = a;
                    break;
                }
            }
            if (!step) {
                reason = seen ? QStringLiteral("\"%1\" is there but hidden or disabled").arg(wanted)
                              : QStringLiteral("no \"%1\" under \"%2\"").arg(wanted, path.mid(0, i).join(QStringLiteral(" / ")));
                break;
            }
            if (i == path.size() - 1) {
                found = step;
                break;
            }
            level = step->menu()->actions();
        }
        if (found)
            return found;
    }
    // a tool bar's button
    if (path.size() == 1) {
        const QString wanted = PlainCaption(path.first());
        for (QToolBar* bar : visibleToolBars(window))
            for (QAction* a : bar->actions())
                if (!a->isSeparator() && (captionOf(a) == wanted || PlainCaption(a->toolTip()) == wanted)) {
                    if (onToolBar(window, a))
                        return a;
                    reason = QStringLiteral("the tool bar's \"%1\" is hidden or disabled").arg(wanted);
                }
    }
    return fail(reason.isEmpty() ? QStringLiteral("no menu bar or tool bar reaches \"%1\"").arg(path.join(QStringLiteral(" / ")))
                                 : reason);
}

bool IsReachable(QWidget* window, QAction* action, QString* why)
{
    const auto fail = [&](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    if (!action)
        return fail(QStringLiteral("no such action"));
    if (!window || !window->isVisible())
        return fail(QStringLiteral("the window is not shown"));
    for (QMenuBar* bar : visibleBars(window)) {
        if (!bar->isEnabled())
            continue;
        const bool reached = walkMenus(bar->actions(), [action](QAction* a) { return a == action && usable(a); });
        if (reached)
            return true;
    }
    if (onToolBar(window, action))
        return true;
    return fail(QStringLiteral("\"%1\" (%2) is on no visible, enabled menu or tool bar")
                    .arg(PlainCaption(action->text()), action->objectName()));
}

QAction* ReachAction(QWidget* window, const QString& objectName, QString* why)
{
    if (!window)
        return nullptr;
    QString reason = QStringLiteral("no action %1").arg(objectName);
    for (QAction* a : window->findChildren<QAction*>(objectName)) {
        if (IsReachable(window, a, &reason))
            return a;
    }
    // actions added to the window without a parent among its children (a menu's own actions)
    for (QMenuBar* bar : visibleBars(window)) {
        QAction* hit = nullptr;
        walkMenus(bar->actions(), [&](QAction* a) {
            if (a->objectName() == objectName && IsReachable(window, a, nullptr))
                hit = a;
            return hit != nullptr;
        });
        if (hit)
            return hit;
    }
    if (why)
        *why = reason;
    return nullptr;
}

namespace {

// Triggers the action a user reached; false when none was reached.
bool triggerReached(QAction* a)
{
    if (!a)
        return false;
    a->trigger();
    return true;
}

} // namespace

bool TriggerCommand(QWidget* window, const QStringList& path, QString* why)
{
    return triggerReached(ReachCommand(window, path, why));
}

bool TriggerAction(QWidget* window, const QString& objectName, QString* why)
{
    return triggerReached(ReachAction(window, objectName, why));
}

void PressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers)
{
    if (!window)
        return;
    // the keys go to the active window, whose shortcuts answer them
    window->window()->activateWindow();
    QTest::qWaitForWindowActive(window->window());
    QWidget* target = window->focusWidget();
    if (!target || target->window() != window->window())
        target = window;
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

} // namespace vc::apptest
