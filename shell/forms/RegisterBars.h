#pragma once
// The top of a register window: the window's layout (narrow margins), its menu bar
// (ActionMainMenuBar1) and below it the tool bar (ActionToolBar1) with the pictures at the
// program's small size. The caller adds the window's body to the layout answered.
#include "shell/widgets/WidgetClasses.h"

#include <QList>
#include <QString>

namespace vc {

struct TRegisterBars {
    QVBoxLayout* layout = nullptr;
    QMenuBar* menuBar = nullptr;
    QToolBar* toolBar = nullptr;
};

TRegisterBars AddRegisterBars(QWidget* window);

// A menu added to `bar` under `caption`, named `objectName`, holding `actions` in order.
QMenu* AddBarMenu(QMenuBar* bar, const QString& caption, const QString& objectName, const QList<QAction*>& actions);

} // namespace vc
