#include "shell/framework/WindowCommands.h"

#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/Glyphs.h"

#include <QAction>
#include <QWidget>

namespace vc {

QAction* AddWindowCommand(QWidget* window, const QString& name, const QString& caption, const QKeySequence& key,
                          const std::function<void()>& run) {
    auto* a = new QAction(caption, window);
    a->setObjectName(name);
    if (!key.isEmpty()) {
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    if (run)
        QObject::connect(a, &QAction::triggered, window, [window, run] { RunGuarded(window, run); });
    window->addAction(a);
    return a;
}

QAction* AddPictureCommand(QWidget* window, const QString& name, const QString& caption, const QKeySequence& key,
                           const QString& picture, const std::function<void()>& run) {
    QAction* a = AddWindowCommand(window, name, caption, key, run);
    a->setToolTip(caption);
    if (!picture.isEmpty())
        a->setIcon(GlyphIcon(picture));
    return a;
}

} // namespace vc
