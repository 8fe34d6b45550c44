#include "shell/framework/ListCommands.h"

#include "shell/framework/WindowCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>

namespace vc {

namespace {

struct TListCommandRow {
    QAction* TListCommands::*action;
    std::function<void()> TListCommandRuns::*run; // none for the view switches
    const char* name;
    const char* caption;
    int key;
    const char* picture;
};

const TListCommandRow kListCommands[] = {
    {&TListCommands::select, &TListCommandRuns::select, "SelectZ", QT_TRANSLATE_NOOP("vc::TListCommands", "Вибрати"), 0,
     "bt_select"},
    {&TListCommands::add, &TListCommandRuns::add, "NewZ", QT_TRANSLATE_NOOP("vc::TListCommands", "Новий"), Qt::Key_F7,
     "bt_new"},
    {&TListCommands::copy, &TListCommandRuns::copy, "CopyZ", QT_TRANSLATE_NOOP("vc::TListCommands", "Копія"), Qt::Key_F5,
     "bt_copy"},
    {&TListCommands::edit, &TListCommandRuns::edit, "EditZ", QT_TRANSLATE_NOOP("vc::TListCommands", "Змінити"), Qt::Key_F4,
     "bt_edit"},
    {&TListCommands::remove, &TListCommandRuns::remove, "DeleteZ", QT_TRANSLATE_NOOP("vc::TListCommands", "Вилучити"),
     Qt::Key_F8, "bt_delete"},
    {&TListCommands::filter, &TListCommandRuns::filter, "FilterZ", QT_TRANSLATE_NOOP("vc::TListCommands", "Фiльтр"),
     Qt::Key_F12, "bt_filter"},
    {&TListCommands::cancelFilter, &TListCommandRuns::cancelFilter, "CancelFilterZ",
     QT_TRANSLATE_NOOP("vc::TListCommands", "Скасувати фільтр"), Qt::Key_F9, "bt_kill_filter"},
    {&TListCommands::print, &TListCommandRuns::print, "PrintZ", QT_TRANSLATE_NOOP("vc::TListCommands", "Друк"), Qt::Key_F11,
     "bt_print"},
    {&TListCommands::panel, nullptr, "VidPanelZ", QT_TRANSLATE_NOOP("vc::TListCommands", "Панель інструментів"), 0, ""},
    {&TListCommands::vidFilter, nullptr, "VidFilterZ", QT_TRANSLATE_NOOP("vc::TListCommands", "Фільтрація записів"), 0, ""},
    {&TListCommands::fit, &TListCommandRuns::fit, "AutoGridZ",
     QT_TRANSLATE_NOOP("vc::TListCommands", "Автопідбір ширини колонок"), Qt::Key_F10, "bt_auto_grid"},
    {&TListCommands::fitOne, &TListCommandRuns::fitOne, "AutoGridColZ",
     QT_TRANSLATE_NOOP("vc::TListCommands", "Автопідбір ширини поточної колонки"), 0, ""},
};

} // namespace

QList<QAction*> TListCommands::all() const
{
    QList<QAction*> actions;
    for (const TListCommandRow& row : kListCommands)
        actions.append(this->*row.action);
    return actions;
}

TListCommands AddListCommands(QWidget* window, const TListCommandRuns& runs)
{
    TListCommands c;
    for (const TListCommandRow& row : kListCommands) {
        QAction* a = AddPictureCommand(window, QString::fromLatin1(row.name),
                                       QCoreApplication::translate("vc::TListCommands", row.caption), QKeySequence(row.key),
                                       QString::fromLatin1(row.picture), row.run ? runs.*row.run : std::function<void()>());
        if (!row.run) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        c.*row.action = a;
    }
    c.select->setVisible(false);
    return c;
}

} // namespace vc
