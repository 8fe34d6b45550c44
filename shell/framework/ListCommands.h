#pragma once
// The standard commands of a list window: Вибрати (hidden until the window picks), Новий, Копія,
// Змінити, Вилучити, Фiльтр, Скасувати фільтр, Друк, the two view switches (Панель інструментів,
// Фільтрація записів: checkable, on, left for the window to connect) and the two column fits,
// each with the name, key and picture every list window gives it.
#include "shell/widgets/WidgetClasses.h"

#include <QList>

#include <functional>

namespace vc {

// What each command runs (guarded, as a window command); an empty one does nothing.
struct TListCommandRuns {
    std::function<void()> select, add, copy, edit, remove, filter, cancelFilter, print, fit, fitOne;
};

struct TListCommands {
    QAction* select = nullptr;
    QAction* add = nullptr;
    QAction* copy = nullptr;
    QAction* edit = nullptr;
    QAction* remove = nullptr;
    QAction* filter = nullptr;
    QAction* cancelFilter = nullptr;
    QAction* print = nullptr;
    QAction* panel = nullptr;
    QAction* vidFilter = nullptr;
    QAction* fit = nullptr;
    QAction* fitOne = nullptr;

    QList<QAction*> all() const;
    // The five record commands, as the Правка menu lists them.
    QList<QAction*> records() const { return {select, add, copy, edit, remove}; }
};

// Adds the commands to `window` (see AddPictureCommand).
TListCommands AddListCommands(QWidget* window, const TListCommandRuns& runs);

// The record commands, the filter commands and Друк, in three groups, on a tool bar or in a
// pop-up menu.
template <class Bar>
void AddListBarCommands(Bar* bar, const TListCommands& c)
{
    bar->addActions(c.records());
    bar->addSeparator();
    bar->addActions({c.filter, c.cancelFilter});
    bar->addSeparator();
    bar->addAction(c.print);
}

} // namespace vc
