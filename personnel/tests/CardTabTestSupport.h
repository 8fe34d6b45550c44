#pragma once
// Helpers of the card-tab tests: act in the next record editor once it is open.
#include "shell/framework/TableEditForm.h"

#include <QApplication>
#include <QTimer>
#include <functional>

namespace vc::test {

// Runs `action` with the next record editor as soon as it is the active modal window. The list
// windows are modal themselves, so the wait is for an editor, not for any modal window.
inline void OnNextEditor(std::function<void(TTableEditForm*)> action) {
    auto* timer = new QTimer();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto* editor = qobject_cast<TTableEditForm*>(QApplication::activeModalWidget());
        if (!editor || !editor->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(editor);
    });
    timer->start();
}

} // namespace vc::test
