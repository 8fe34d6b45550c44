#pragma once
// A chain of modal windows in an end-to-end test: a command that opens one window after another
// (the order register in selection mode, then the kind picker, ...), each handled in turn.
#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace vc::apptest {

// Runs `trigger`; each handler runs, in turn, on the next modal window that opens (a window the
// handler leaves open is rejected). True when every handler ran.
inline bool WithWindows(const std::function<void()>& trigger, QList<std::function<void(QWidget*)>> handlers) {
    QList<QPointer<QWidget>> seen;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            seen << w;
    int next = 0;
    bool running = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (running || next >= handlers.size())
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || seen.contains(modal))
            return;
        seen << modal;
        running = true;
        QPointer<QWidget> guard(modal);
        handlers[next++](modal);
        if (guard && guard->isVisible())
            if (auto* d = qobject_cast<QDialog*>(guard.data()))
                d->reject();
        running = false;
    });
    poll.start();
    trigger();
    return next == handlers.size();
}

} // namespace vc::apptest
