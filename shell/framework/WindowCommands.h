#pragma once
// A window's own command: a QAction named `name` (the name the role gating, the stored layout and
// the tests find it by) with the caption `caption`, its key working anywhere in the window and
// nowhere else, added to the window. `run`, when given, runs guarded: a fault is shown to the user
// and the window stays.
#include "shell/widgets/WidgetClasses.h"

#include <QKeySequence>
#include <QString>

#include <functional>

namespace vc {

QAction* AddWindowCommand(QWidget* window, const QString& name, const QString& caption, const QKeySequence& key = {},
                          const std::function<void()>& run = {});

// The same for a list window's tool bar: the caption is also its tool tip, and `picture` (a glyph's
// name, none when empty) its picture.
QAction* AddPictureCommand(QWidget* window, const QString& name, const QString& caption, const QKeySequence& key,
                           const QString& picture, const std::function<void()>& run = {});

} // namespace vc
