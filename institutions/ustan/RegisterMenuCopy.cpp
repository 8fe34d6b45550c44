#include "institutions/ustan/RegisterMenuCopy.h"

#include "core/state/RegisterState.h"
#include "institutions/ustan/UstanMenu.h"
#include "shell/mainwindow/AbsentCommands.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/mainwindow/MenuCopy.h"
#include "shell/mainwindow/MenuTable.h"
#include "shell/widgets/HelpWindows.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>

#include <functional>

namespace vc::ustan {

namespace {

// The register code an entry opens; 0 for any other entry.
int registerCodeOf(const QString& action)
{
    const TMenuEntry* entry = FindMenuEntry(action);
    return entry && entry->family == TCommandFamily::Register ? entry->argument.toInt() : 0;
}

void runEntry(const QString& action, QDialog* window, int ownRegisterCode)
{
    // a manual of the main menu's help opens the manual its caption names (the institution
    // register's own help names other manuals by some of the same actions)
    if (const TMenuEntry* entry = FindMenuEntry(action); entry && entry->family == TCommandFamily::Manual) {
        TFormHelpPage::ShowPage({entry->target, QString()}, window);
        return;
    }
    const int code = registerCodeOf(action);
    if (code != 0 && code == ownRegisterCode)
        return;
    if (code == int(TRegisterCode::Institutions)) {
        // the institution register's own table takes this entry for itself
        TRegisterState::instance().NextRegisterCode = std::uint8_t(code);
        window->close();
        return;
    }
    RunUstanMenuCommand(action, window);
}

bool enabledAsInMainMenu(const QString& action, int ownRegisterCode)
{
    const TUstanMenuCommand c = UstanMenuCommand(action);
    const int code = registerCodeOf(action);
    if (code != 0 && code == ownRegisterCode)
        return true;
    if (c.kind == TUstanMenuKind::Manual || c.kind == TUstanMenuKind::Exit || c.kind == TUstanMenuKind::HomePage ||
        (c.kind == TUstanMenuKind::Nothing && code == 0))
        return true;
    if (TFMain* main = TFMain::Instance())
        if (QAction* mainAction = main->Action(action))
            return mainAction->isEnabled();
    return TCommandDispatcher::instance().IsAvailable(c.kind == TUstanMenuKind::Forward ? c.target : action);
}

void addEntries(QMenu* menu, const std::vector<TMenuEntry>& entries, QDialog* window, int ownRegisterCode)
{
    TMenuCopy copy;
    copy.submenuFilled = [](QMenu* sub, const TMenuEntry& e) { sub->menuAction()->setVisible(!IsAbsentSubmenu(e)); };
    copy.command = [window, ownRegisterCode](QMenu* menu, const TMenuEntry& e) {
        QAction* a = menu->addAction(MenuCaption(e.caption));
        const QString name = e.action;
        a->setObjectName(name);
        a->setEnabled(enabledAsInMainMenu(name, ownRegisterCode));
        a->setVisible(!IsAbsentCommand(name));
        const int code = registerCodeOf(name);
        if (code != 0 && code == ownRegisterCode) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        QObject::connect(a, &QAction::triggered, window, [name, window, ownRegisterCode] {
            runEntry(name, window, ownRegisterCode);
        });
    };
    AddMenuCopy(menu, entries, copy);
}

void addOwn(QMenu* m, const QList<QAction*>& actions)
{
    for (QAction* a : actions) {
        if (a)
            m->addAction(a);
        else
            m->addSeparator();
    }
}

} // namespace

void BuildRegisterMenuCopy(QMenuBar* bar, QDialog* window, int ownRegisterCode, const TRegisterMenuCopyOwn& own)
{
    QMenu* edit = bar->addMenu(QObject::tr("Правка"));
    edit->setObjectName(QStringLiteral("mnEdit"));
    addOwn(edit, own.edit);
    if (!own.institution.isEmpty()) {
        edit->addSeparator();
        QMenu* institution = edit->addMenu(QObject::tr("Медичний заклад"));
        institution->setObjectName(QStringLiteral("InstitutionMenu"));
        addOwn(institution, own.institution);
    }
    if (!own.department.isEmpty()) {
        if (own.institution.isEmpty())
            edit->addSeparator();
        QMenu* department = edit->addMenu(QObject::tr("Підрозділ"));
        department->setObjectName(QStringLiteral("DepartmentMenu"));
        addOwn(department, own.department);
    }
    for (const TMenuEntry& top : FullMenuBar()) {
        if (top.children.empty())
            continue;
        const QString caption = QString(top.caption).remove(QLatin1Char('&'));
        if (caption == QStringLiteral("ADMIN"))
            continue; // the main window's role gating keeps it
        QMenu* m = bar->addMenu(MenuCaption(top.caption));
        m->setObjectName(caption == QStringLiteral("Реєстр")      ? QStringLiteral("mnRegister")
                         : caption == QStringLiteral("Документи") ? QStringLiteral("mnDocuments")
                         : caption == QStringLiteral("Сервіс")    ? QStringLiteral("mnService")
                                                                  : top.action);
        std::vector<TMenuEntry> entries = top.children;
        if (caption == QStringLiteral("Сервіс") && !own.service.isEmpty()) {
            // The window's own command of a caption takes the place of the main menu's (the
            // register's own "Перевірка" runs over its own rows): the menu shows one of each.
            QStringList ownCaptions;
            for (const QAction* a : own.service)
                if (a)
                    ownCaptions << QString(a->text()).remove(QLatin1Char('&'));
            std::erase_if(entries, [&](const TMenuEntry& e) {
                return e.children.empty() && ownCaptions.contains(QString(MenuCaption(e.caption)).remove(QLatin1Char('&')));
            });
        }
        addEntries(m, entries, window, ownRegisterCode);
        if (caption == QStringLiteral("Документи")) {
            if (!own.documents.isEmpty()) {
                m->addSeparator();
                addOwn(m, own.documents);
            }
            QMenu* view = bar->addMenu(QObject::tr("Вид"));
            view->setObjectName(QStringLiteral("mnView"));
            addOwn(view, own.view);
        } else if (caption == QStringLiteral("Сервіс") && !own.service.isEmpty()) {
            m->addSeparator();
            addOwn(m, own.service);
        }
    }
    QAction* exit = bar->addAction(QObject::tr("Вихід"));
    exit->setObjectName(QStringLiteral("ExitZ"));
    QObject::connect(exit, &QAction::triggered, window, [window] { RunUstanMenuCommand(QStringLiteral("ExitZ"), window); });
}

void BuildSchedulerRegisterMenu(QMenuBar* bar, QDialog* window, int ownRegisterCode)
{
    // the schedule-only main menu without the register entries (and the separators they leave)
    std::function<std::vector<TMenuEntry>(const std::vector<TMenuEntry>&)> withoutRegisters =
        [&](const std::vector<TMenuEntry>& entries) {
            std::vector<TMenuEntry> kept;
            for (const TMenuEntry& e : entries) {
                if (e.family == TCommandFamily::Register)
                    continue;
                if (e.family == TCommandFamily::Separator && (kept.empty() || kept.back().family == TCommandFamily::Separator))
                    continue;
                TMenuEntry copy = e;
                copy.children = withoutRegisters(e.children);
                kept.push_back(copy);
            }
            while (!kept.empty() && kept.back().family == TCommandFamily::Separator)
                kept.pop_back();
            return kept;
        };
    for (const TMenuEntry& top : withoutRegisters(SchedulerMenuBar())) {
        if (top.children.empty()) {
            if (top.family == TCommandFamily::Separator)
                continue;
            QAction* a = bar->addAction(MenuCaption(top.caption));
            const QString name = top.action;
            a->setObjectName(name);
            QObject::connect(a, &QAction::triggered, window, [name, window] { RunUstanMenuCommand(name, window); });
            continue;
        }
        QMenu* m = bar->addMenu(MenuCaption(top.caption));
        m->setObjectName(top.action);
        addEntries(m, top.children, window, ownRegisterCode);
    }
}

void SetRegisterMenuCopyPickMode(QMenuBar* bar, bool picking)
{
    for (QAction* a : bar->actions())
        if (QMenu* m = a->menu(); m && (m->objectName() == QLatin1String("mnRegister") ||
                                        m->objectName() == QLatin1String("mnDocuments") ||
                                        m->objectName() == QLatin1String("mnService")))
            a->setVisible(!picking);
}

} // namespace vc::ustan
