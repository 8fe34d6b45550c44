#include "institutions/podrazd/PodrazdMenu.h"

#include "core/state/RegisterState.h"
#include "institutions/ustan/UstanMenu.h"
#include "shell/forms/RegisterBars.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/mainwindow/MenuCopy.h"
#include "shell/mainwindow/MenuTable.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>

namespace vc {

TPodrazdMenuCommand PodrazdMenuCommand(const QString& action) {
    // The institution register's table, with the two registers swapped: here "Підрозділ" is the
    // register itself and "Медичний заклад" another one.
    if (action == QLatin1String("N11z"))
        return {0, 0, {}};
    if (action == QLatin1String("N6z"))
        return {1, int(TRegisterCode::Institutions), {}};
    const ustan::TUstanMenuCommand c = ustan::UstanMenuCommand(action);
    switch (c.kind) {
    case ustan::TUstanMenuKind::Nothing: return {0, 0, {}};
    case ustan::TUstanMenuKind::Register: return {1, c.code, {}};
    case ustan::TUstanMenuKind::Command: return {2, c.code, {}};
    case ustan::TUstanMenuKind::Manual: return {3, 0, c.target};
    case ustan::TUstanMenuKind::Forward: return {4, 0, c.target};
    case ustan::TUstanMenuKind::Exit: return {5, 0, {}};
    case ustan::TUstanMenuKind::HomePage: return {6, 0, {}};
    }
    return {};
}

void RunPodrazdMenuCommand(const QString& action, QDialog* window) {
    const TPodrazdMenuCommand c = PodrazdMenuCommand(action);
    if (c.kind == 0)
        return;
    if (c.kind == 1) {
        TRegisterState::instance().NextRegisterCode = std::uint8_t(c.code);
        if (window)
            window->close();
        return;
    }
    ustan::RunUstanMenuCommand(action, window);
}

namespace {

void addEntries(QMenu* menu, const std::vector<TMenuEntry>& entries, QDialog* window) {
    TMenuCopy copy;
    copy.submenuCaption = [](const TMenuEntry& e) { return e.caption; };
    copy.command = [window](QMenu* menu, const TMenuEntry& e) {
        QAction* a = menu->addAction(e.caption);
        a->setObjectName(e.action);
        const QString name = e.action;
        if (PodrazdMenuCommand(name).kind == 4)
            a->setEnabled(TCommandDispatcher::instance().IsAvailable(name));
        if (name == QLatin1String("N11z")) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        QObject::connect(a, &QAction::triggered, window, [name, window] { RunPodrazdMenuCommand(name, window); });
    };
    AddMenuCopy(menu, entries, copy);
}

// The help menu: the manuals of the folder "Doc" under the register's own captions.
void addHelp(QMenu* menu, QDialog* window) {
    const struct {
        const char* action;
        const char* caption;
    } items[] = {
        {"AboutZ", "Про програму"},
        {nullptr, nullptr},
        {"actReleaseNotes", "Зміни в програмі"},
        {nullptr, nullptr},
        {"actInstalManual", "Посібник: Встановлення та оновлення"},
        {"actNetworkManual", "Посібник: Встановлення мережевої версії"},
        {nullptr, nullptr},
        {"actUserGuide", "Посібник користувача"},
        {"actReportGuide", "Посібник з формування звітів"},
        {"actReportsOperationalManual", "Посібник: Звіти - оперативна інформація"},
        {"actOrdersManual", "Посібник: Реєстр наказів"},
        {"actScheduleManual", "Посібник: Графік роботи та форма П-5"},
        {"actPersonalDocsManual", "Посібник: Особові документи"},
        {"actRecordOfServiceManual", "Посібник: Ведення стажів - Трудова книжка"},
        {"actPayment", "Посібник: Оплата праці. Тарифікація"},
        {nullptr, nullptr},
        {"actHomePage", "Веб-сторінка програми"},
        {"actNewVersionExist", "Перевірити наявність нової версії"},
    };
    for (const auto& i : items) {
        if (!i.action) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(QObject::tr(i.caption));
        const QString name = QLatin1String(i.action);
        a->setObjectName(name);
        if (PodrazdMenuCommand(name).kind == 4)
            a->setEnabled(TCommandDispatcher::instance().IsAvailable(name));
        QObject::connect(a, &QAction::triggered, window, [name, window] { RunPodrazdMenuCommand(name, window); });
    }
}

const char* const kCommandMenus[] = {"RegisterMenu", "DocumentsMenu", "ServiceMenu"};

} // namespace

void BuildPodrazdMenu(QMenuBar* bar, QDialog* window, const TPodrazdMenuOwn& own) {
    AddBarMenu(bar, QObject::tr("Правка"), QStringLiteral("EditMenu"), own.edit);
    for (const TMenuEntry& top : FullMenuBar()) {
        if (top.children.empty())
            continue;
        const QString caption = QString(top.caption).remove(QLatin1Char('&'));
        QMenu* m = AddBarMenu(bar, top.caption, top.action, {});
        if (caption == QStringLiteral("Допомога")) {
            m->setObjectName(QStringLiteral("HelpMenu"));
            addHelp(m, window);
            continue;
        }
        addEntries(m, top.children, window);
        if (caption == QStringLiteral("Реєстр")) {
            m->setObjectName(QStringLiteral("RegisterMenu"));
        } else if (caption == QStringLiteral("Документи")) {
            m->setObjectName(QStringLiteral("DocumentsMenu"));
            m->addSeparator();
            if (own.print)
                m->addAction(own.print);
            // "Вид" follows the documents.
            QMenu* view = AddBarMenu(bar, QObject::tr("Вид"), QStringLiteral("ViewMenu"), {});
            for (QAction* a : own.view) {
                if (a)
                    view->addAction(a);
                else
                    view->addSeparator();
            }
        } else if (caption == QStringLiteral("Сервіс")) {
            m->setObjectName(QStringLiteral("ServiceMenu"));
            m->addSeparator();
            if (own.renumber)
                m->addAction(own.renumber);
        } else if (caption == QStringLiteral("ADMIN")) {
            m->setObjectName(QStringLiteral("AdminMenu"));
            m->menuAction()->setVisible(false); // the main window's role gating decides at showing
        }
    }
    QAction* exit = bar->addAction(QObject::tr("Вихід"));
    exit->setObjectName(QStringLiteral("ExitZ"));
    exit->setToolTip(QObject::tr("Вихід з програми"));
    QObject::connect(exit, &QAction::triggered, window, [window] { RunPodrazdMenuCommand(QStringLiteral("ExitZ"), window); });
}

void MirrorPodrazdAdminMenu(QMenuBar* bar) {
    const TFMain* main = TFMain::Instance();
    auto shownInMain = [main](const char* name) {
        const QAction* a = main ? main->Action(QLatin1String(name)) : nullptr;
        return a && a->isVisible();
    };
    const bool reports = shownInMain("N91z");
    const bool tables = shownInMain("N110z");
    if (QMenu* m = bar->findChild<QMenu*>(QStringLiteral("N91z")))
        m->menuAction()->setVisible(reports);
    if (QMenu* m = bar->findChild<QMenu*>(QStringLiteral("N110z")))
        m->menuAction()->setVisible(tables);
    if (QMenu* m = bar->findChild<QMenu*>(QStringLiteral("AdminMenu")))
        m->menuAction()->setVisible(tables);
}

void ShowPodrazdCommandMenus(QMenuBar* bar, bool on) {
    for (const char* name : kCommandMenus)
        if (QMenu* m = bar->findChild<QMenu*>(QLatin1String(name)))
            m->menuAction()->setVisible(on);
}

} // namespace vc
