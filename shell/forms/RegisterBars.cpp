#include "shell/forms/RegisterBars.h"

#include "shell/forms/Glyphs.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace vc {

TRegisterBars AddRegisterBars(QWidget* window)
{
    TRegisterBars bars;
    bars.layout = new QVBoxLayout(window);
    bars.layout->setContentsMargins(2, 2, 2, 2);
    bars.menuBar = new QMenuBar(window);
    bars.menuBar->setObjectName(QStringLiteral("ActionMainMenuBar1"));
    bars.layout->setMenuBar(bars.menuBar);
    bars.toolBar = new QToolBar(window);
    bars.toolBar->setObjectName(QStringLiteral("ActionToolBar1"));
    FitToolBarPictures(bars.toolBar);
    bars.layout->addWidget(bars.toolBar);
    return bars;
}

QMenu* AddBarMenu(QMenuBar* bar, const QString& caption, const QString& objectName, const QList<QAction*>& actions)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(objectName);
    menu->addActions(actions);
    return menu;
}

} // namespace vc
