#include "institutions/ustan/UstanMenu.h"

#include "core/files/WorkFolder.h"
#include "core/state/RegisterState.h"
#include "core/ui/SystemDialogs.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/MenuTable.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

namespace vc::ustan {

namespace {

// The manuals of the register's help menu (the letter i in "Посiбник", "звiтiв", "Змiни",
// "програмi" and "Iнсталяцiя мережевоi" is the Latin one).
const struct {
    const char* action;
    const char* file;
} kManuals[] = {
    {"actUserGuide", "Посiбник користувача.doc"},
    {"actReportGuide", "Посiбник з формування звiтiв.doc"},
    {"actReleaseNotes", "Змiни в програмi.doc"},
    {"actReportsOperationalManual", "Звіти - оперативна інформація.doc"},
    {"actOrdersManual", "Реєстр наказів.doc"},
    {"actScheduleManual", "Графік роботи та форма П-5.doc"},
    {"actRecordOfServiceManual", "Ведення стажів - Трудова книжка.doc"},
    {"actPersonalDocsManual", "Особові документи.doc"},
    {"actPayment", "Оплата праці. Тарифікація.doc"},
    {"actInstalManual", "Інструкція з встановлення та оновлення.doc"},
    {"actNetworkManual", "Iнсталяцiя мережевоi версiї.doc"},
};

} // namespace

QString UstanManualFile(const QString& action) {
    for (const auto& m : kManuals)
        if (action == QLatin1String(m.action))
            return QString::fromUtf8(m.file);
    return {};
}

TUstanMenuCommand UstanMenuCommand(const QString& action) {
    if (action == QLatin1String("ExitZ"))
        return {TUstanMenuKind::Exit, 0, {}};
    const QString manual = UstanManualFile(action);
    if (!manual.isEmpty())
        return {TUstanMenuKind::Manual, 0, manual};
    const TMenuEntry* entry = FindMenuEntry(action);
    if (entry && entry->family == TCommandFamily::Register) {
        const int code = entry->argument.toInt();
        if (code == int(TRegisterCode::Institutions))
            return {TUstanMenuKind::Nothing, 0, {}}; // the register itself
        return {TUstanMenuKind::Register, code, {}};
    }
    const QString command = CommandNameOf(action);
    for (const TCommandCodeInfo& c : CommandCodeTable())
        if (command == QLatin1String(c.component) || action == QLatin1String(c.component))
            return {TUstanMenuKind::Command, c.code, {}};
    if (entry && (entry->family == TCommandFamily::Submenu || entry->family == TCommandFamily::Separator))
        return {TUstanMenuKind::Nothing, 0, {}};
    return {TUstanMenuKind::Forward, 0, action};
}

void RunUstanMenuCommand(const QString& action, QDialog* window) {
    const TUstanMenuCommand c = UstanMenuCommand(action);
    TRegisterState& s = TRegisterState::instance();
    switch (c.kind) {
    case TUstanMenuKind::Nothing:
        return;
    case TUstanMenuKind::Register:
        s.NextRegisterCode = std::uint8_t(c.code);
        if (window)
            window->close();
        return;
    case TUstanMenuKind::Command:
        s.NextCommandCode = c.code;
        if (window)
            window->close();
        return;
    case TUstanMenuKind::Manual:
        OpenDocument(QDir(dataFolder(QStringLiteral("Doc"))).filePath(c.target));
        return;
    case TUstanMenuKind::Forward:
        TCommandDispatcher::instance().Run(c.target, window);
        return;
    case TUstanMenuKind::Exit:
        if (window)
            window->close();
        QApplication::closeAllWindows();
        QApplication::quit();
        return;
    }
}

namespace {

void addEntries(QMenu* menu, const std::vector<TMenuEntry>& entries, QDialog* window) {
    for (const TMenuEntry& e : entries) {
        if (e.family == TCommandFamily::Separator) {
            menu->addSeparator();
            continue;
        }
        if (e.hidden)
            continue;
        if (!e.children.empty()) {
            QMenu* sub = menu->addMenu(e.caption);
            sub->setObjectName(e.action);
            addEntries(sub, e.children, window);
            continue;
        }
        QAction* a = menu->addAction(e.caption);
        a->setObjectName(e.action);
        const QString name = e.action;
        const TUstanMenuCommand c = UstanMenuCommand(name);
        if (c.kind == TUstanMenuKind::Forward)
            a->setEnabled(TCommandDispatcher::instance().IsAvailable(name));
        if (name == QLatin1String("N6z")) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        QObject::connect(a, &QAction::triggered, window, [name, window] { RunUstanMenuCommand(name, window); });
    }
}

} // namespace

void BuildUstanMenu(QMenuBar* bar, QDialog* window) {
    for (const TMenuEntry& top : FullMenuBar()) {
        if (top.children.empty())
            continue;
        QMenu* m = bar->addMenu(top.caption);
        m->setObjectName(top.action);
        addEntries(m, top.children, window);
    }
    // The register's own manuals.
    QMenu* help = bar->addMenu(QObject::tr("Посібники"));
    help->setObjectName(QStringLiteral("mManuals"));
    const struct {
        const char* action;
        const char* caption;
    } manuals[] = {
        {"actUserGuide", "Посібник користувача"},
        {"actReportGuide", "Посібник з формування звітів"},
        {"actReleaseNotes", "Зміни в програмі"},
        {"actReportsOperationalManual", "Посібник: Звіти - оперативна інформація"},
        {"actOrdersManual", "Посібник: Реєстр наказів"},
        {"actScheduleManual", "Посібник: Графік роботи та форма П-5"},
        {"actRecordOfServiceManual", "Посібник: Ведення стажів - Трудова книжка"},
        {"actPersonalDocsManual", "Посібник: Особові документи"},
        {"actPayment", "Оплата праці. Тарифікація"},
        {"actInstalManual", "Інструкція з встановлення та оновлення"},
        {"actNetworkManual", "Інсталяція мережевої версії"},
    };
    for (const auto& m : manuals) {
        QAction* a = help->addAction(QString::fromUtf8(m.caption));
        a->setObjectName(QLatin1String(m.action));
        const QString name = QLatin1String(m.action);
        QObject::connect(a, &QAction::triggered, window, [name, window] { RunUstanMenuCommand(name, window); });
    }
    QAction* exit = bar->addAction(QObject::tr("Вихід"));
    exit->setObjectName(QStringLiteral("ExitZ"));
    exit->setToolTip(QObject::tr("Вихід з програми"));
    QObject::connect(exit, &QAction::triggered, window, [window] { RunUstanMenuCommand(QStringLiteral("ExitZ"), window); });
}

} // namespace vc::ustan
