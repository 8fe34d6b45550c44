#include "personnel/register/ui/RegisterMenu.h"

#include "core/state/RegisterState.h"
#include "institutions/ustan/UstanMenu.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/mainwindow/MenuTable.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>

namespace vc::personnel {

namespace {

using ustan::TUstanMenuKind;

// The institution register's table with the registers seen from here: "Кадри" is this window,
// "Медичний заклад" another register.
void runEntry(const QString& action, QDialog* window)
{
    if (action == QLatin1String("N18z"))
        return;
    if (action == QLatin1String("N6z")) {
        TRegisterState::instance().NextRegisterCode = std::uint8_t(TRegisterCode::Institutions);
        window->close();
        return;
    }
    ustan::RunUstanMenuCommand(action, window);
}

bool enabledAsInMainMenu(const QString& action)
{
    const ustan::TUstanMenuCommand c = ustan::UstanMenuCommand(action);
    if (action == QLatin1String("N6z") || c.kind == TUstanMenuKind::Nothing || c.kind == TUstanMenuKind::Manual ||
        c.kind == TUstanMenuKind::Exit || c.kind == TUstanMenuKind::HomePage)
        return true;
    if (TFMain* main = TFMain::Instance())
        if (QAction* mainAction = main->Action(action))
            return mainAction->isEnabled();
    return TCommandDispatcher::instance().IsAvailable(c.kind == TUstanMenuKind::Forward ? c.target : action);
}

void addEntries(QMenu* menu, const std::vector<TMenuEntry>& entries, QDialog* window)
{
    for (const TMenuEntry& e : entries) {
        if (e.family == TCommandFamily::Separator) {
            menu->addSeparator();
            continue;
        }
        if (e.hidden)
            continue;
        if (!e.children.empty()) {
            QMenu* sub = menu->addMenu(MenuCaption(e.caption));
            sub->setObjectName(e.action);
            addEntries(sub, e.children, window);
            continue;
        }
        QAction* a = menu->addAction(MenuCaption(e.caption));
        const QString name = e.action;
        a->setObjectName(name);
        a->setEnabled(enabledAsInMainMenu(name));
        if (name == QLatin1String("N18z")) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        QObject::connect(a, &QAction::triggered, window, [name, window] { runEntry(name, window); });
    }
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

void BuildRegisterMenu(QMenuBar* bar, QDialog* window, const TRegisterMenuOwn& own)
{
    QMenu* edit = bar->addMenu(QObject::tr("Правка"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    addOwn(edit, own.edit);
    if (!own.institution.isEmpty()) {
        edit->addSeparator();
        QMenu* institution = edit->addMenu(QObject::tr("Медичний заклад"));
        institution->setObjectName(QStringLiteral("InstitutionMenu"));
        addOwn(institution, own.institution);
    }
    for (const TMenuEntry& top : FullMenuBar()) {
        if (top.children.empty())
            continue;
        const QString caption = QString(top.caption).remove(QLatin1Char('&'));
        if (caption == QStringLiteral("ADMIN"))
            continue; // the main window's role gating keeps it
        QMenu* m = bar->addMenu(MenuCaption(top.caption));
        m->setObjectName(top.action);
        addEntries(m, top.children, window);
        if (caption == QStringLiteral("Документи")) {
            m->addSeparator();
            addOwn(m, own.documents);
            QMenu* view = bar->addMenu(QObject::tr("Вид"));
            view->setObjectName(QStringLiteral("ViewMenu"));
            addOwn(view, own.view);
        } else if (caption == QStringLiteral("Сервіс") && !own.admin.isEmpty()) {
            m->addSeparator();
            addOwn(m, own.admin);
        }
    }
    QAction* exit = bar->addAction(QObject::tr("Вихід"));
    exit->setObjectName(QStringLiteral("ExitZ"));
    QObject::connect(exit, &QAction::triggered, window, [window] { ustan::RunUstanMenuCommand(QStringLiteral("ExitZ"), window); });
}

} // namespace vc::personnel
