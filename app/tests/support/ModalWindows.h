#pragma once
// A chain of modal windows in an end-to-end test: a command that opens one window after another
// (the order register in selection mode, then the kind picker, ...), each handled in turn.
#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace vc::apptest {

// Runs `whileOpen` on `window`; the window is closed afterwards when still open (a dialog
// rejected, any other window closed).
inline void RunThenClose(QWidget* window, const std::function<void(QWidget*)>& whileOpen) {
    QPointer<QWidget> guard(window);
    whileOpen(window);
    if (guard && guard->isVisible()) {
        if (auto* dialog = qobject_cast<QDialog*>(guard.data()))
            dialog->reject();
        else
            guard->close();
    }
}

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

// Answers the modal windows that open while it lives, each once, by its object name: the handler
// of that name runs on it. seen(): the names answered, in turn. A window answered is known by a
// guarded pointer, so that a later window made where a closed one lay is answered too.
class ModalHandlers {
public:
    explicit ModalHandlers(QHash<QString, std::function<void(QWidget*)>> handlers) : m_handlers(std::move(handlers))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || m_done.contains(w) || !m_handlers.contains(w->objectName()))
                return;
            m_done << w;
            m_seen << w->objectName();
            m_handlers.value(w->objectName())(w);
        });
        m_timer.start();
    }
    QStringList seen() const { return m_seen; }
    // Answers no more windows: a later window of the same name is left to the next handlers.
    void stop() { m_timer.stop(); }

private:
    QHash<QString, std::function<void(QWidget*)>> m_handlers;
    QList<QPointer<QWidget>> m_done;
    QStringList m_seen;
    QTimer m_timer;
};

} // namespace vc::apptest
