#include "institutions/ustan/UstanMenu.h"
#include "shell/widgets/HelpWindows.h"

#include "core/files/WorkFolder.h"
#include "core/state/RegisterState.h"
#include "core/ui/SystemDialogs.h"
#include "shell/mainwindow/AbsentCommands.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/mainwindow/MenuCopy.h"
#include "shell/mainwindow/MenuTable.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

namespace vc::ustan {

namespace {

// The manuals of the register's help menu (the letter i in "Посiбник", "звiтiв", "Змiни",
// "програмi" and "Iнсталяцiя мережевоi" is the Latin one).
const struct {
    const char* action;
    const char* caption;
    const char* file;
} kManuals[] = {
    {"actReleaseNotes", "Зміни в програмі", "Змiни в програмi.doc"},
    {"actInstalManual", "Посібник: Встановлення та оновлення", "Інструкція з встановлення та оновлення.doc"},
    {"actNetworkManual", "Посібник: Встановлення мережевої версії", "Iнсталяцiя мережевоi версiї.doc"},
    {"actUserGuide", "Посібник користувача", "Посiбник користувача.doc"},
    {"actReportGuide", "Посібник з формування звітів", "Посiбник з формування звiтiв.doc"},
    {"actReportsOperationalManual", "Посібник: Звіти - оперативна інформація", "Звіти - оперативна інформація.doc"},
    {"actOrdersManual", "Посібник: Реєстр наказів", "Реєстр наказів.doc"},
    {"actScheduleManual", "Посібник: Графік роботи та форма П-5", "Графік роботи та форма П-5.doc"},
    {"actPersonalDocsManual", "Посібник: Особові документи", "Особові документи.doc"},
    {"actRecordOfServiceManual", "Посібник: Ведення стажів - Трудова книжка", "Ведення стажів - Трудова книжка.doc"},
    {"actPayment", "Посібник: Оплата праці. Тарифікація", "Оплата праці. Тарифікація.doc"},
};

// Entries that run a main-window command of another name, and entries without a command.
const struct {
    const char* action;
    TUstanMenuKind kind;
    const char* target;
} kIrregular[] = {
    {"ExitZ", TUstanMenuKind::Exit, ""},
    {"actHomePage", TUstanMenuKind::HomePage, ""},
    {"actNewVersionExist", TUstanMenuKind::Forward, "aNewVersionExist"},
    {"aLastArcDir", TUstanMenuKind::Forward, "aLastArcDir"},
    {"actWorkType", TUstanMenuKind::Forward, "actWorkType"},
    {"actPodrazd20", TUstanMenuKind::Nothing, ""}, // "Тип підрозділу ф.20 т.1001": no command here
};

QAction* ownAction(QDialog* window, const QString& name) {
    if (!window || name.isEmpty())
        return nullptr;
    for (QAction* a : window->actions())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

// An entry of the copy is enabled exactly when the main menu's entry of that name is: the
// dispatcher's availability and the user's access rights. Manuals and the register's own entries
// are always there.
bool enabledAsInMainMenu(const QString& action) {
    const TUstanMenuCommand c = UstanMenuCommand(action);
    if (c.kind == TUstanMenuKind::Nothing || c.kind == TUstanMenuKind::Manual || c.kind == TUstanMenuKind::Exit ||
        c.kind == TUstanMenuKind::HomePage)
        return true;
    if (TFMain* main = TFMain::Instance())
        if (QAction* mainAction = main->Action(action))
            return mainAction->isEnabled();
    return TCommandDispatcher::instance().IsAvailable(c.kind == TUstanMenuKind::Forward ? c.target : action);
}

bool visibleInMainMenu(const QString& action) {
    TFMain* main = TFMain::Instance();
    QAction* mainAction = main ? main->Action(action) : nullptr;
    return mainAction && mainAction->isVisible();
}

QAction* commandAction(QMenu* menu, const QString& name, const QString& caption, QDialog* window) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    QObject::connect(a, &QAction::triggered, window, [name, window] { RunUstanMenuCommand(name, window); });
    return a;
}

void addEntries(QMenu* menu, const std::vector<TMenuEntry>& entries, QDialog* window) {
    TMenuCopy copy;
    // an entry the main menu hides until the log-on shows it ("Права користувачів") is here
    // when the main window shows it
    copy.leaveOut = [](const TMenuEntry& e) { return e.hidden && !visibleInMainMenu(e.action); };
    copy.submenuFilled = [](QMenu* sub, const TMenuEntry& e) { sub->menuAction()->setVisible(!IsAbsentSubmenu(e)); };
    copy.command = [window](QMenu* menu, const TMenuEntry& e) {
        if (QAction* own = ownAction(window, e.action)) {
            menu->addAction(own);
            if (e.action == QLatin1String("AVerify"))
                if (QAction* ehealth = ownAction(window, QStringLiteral("zEHealth")))
                    menu->addAction(ehealth);
            return;
        }
        QAction* a = commandAction(menu, e.action, MenuCaption(e.caption), window);
        a->setEnabled(enabledAsInMainMenu(e.action));
        a->setVisible(!IsAbsentCommand(e.action));
        if (e.action == QLatin1String("N6z")) {
            a->setCheckable(true);
            a->setChecked(true);
        }
    };
    AddMenuCopy(menu, entries, copy);
}

QMenu* ownMenu(QMenuBar* bar, const QString& name, const QString& caption, QDialog* window,
               std::initializer_list<const char*> actions) {
    QMenu* m = bar->addMenu(caption);
    m->setObjectName(name);
    for (const char* n : actions) {
        if (!*n) {
            m->addSeparator();
            continue;
        }
        if (QAction* a = ownAction(window, QLatin1String(n)))
            m->addAction(a);
    }
    return m;
}

const TMenuEntry* topMenu(const QString& caption) {
    for (const TMenuEntry& top : FullMenuBar())
        if (top.caption == caption)
            return &top;
    return nullptr;
}

QMenu* findMenu(QMenuBar* bar, const char* name) { return bar->findChild<QMenu*>(QLatin1String(name)); }

// The register's "Документи" menu: its own order and submenus. A node with children is a
// submenu; "-" is a separator; an entry takes the main menu's caption for the same command
// unless it has one of its own here.
struct TDocNode {
    const char* name;
    const char* caption = nullptr;
    std::vector<TDocNode> children = {};
};

const std::vector<TDocNode>& documentsLayout() {
    static const std::vector<TDocNode> layout{
        {"N76z"}, {"-"}, {"N98z"}, {"N99z"}, {"N100z"}, {"N101z"}, {"N102z"}, {"N89z"},
        {"N103z", nullptr, {{"zAttest"}, {"zAttestS"}, {"zAttestI"}}},
        {"N95z", nullptr, {{"zNotAttest"}, {"zNotAttestS"}, {"zNotAttestI"}}},
        {"N104z", nullptr, {{"zQualification"}, {"zQualificationS"}, {"zQualificationI"}}},
        {"mEmployeesAtPartialRates"}, {"-"},
        {"", "Форми статистичної звітності МОЗ України",
         {{"N_f17z", nullptr,
           {{"N1710001z"}, {"N_f17_1001z"}, {"N1710003z"}, {"N1710004z"}, {"-"}, {"acForm17t1000"}, {"Action4"},
            {"Action7", "Таблиця &2000. Дані щодо професіоналів з вищою немедичною освітою, які займають посади лікарів"},
            {"Action6"}, {"Action5"}, {"Action3", "Таблиця &5000. Розподіл за віком та статтю фактично працюючих  "}}},
          {"N_f20z", "Форма &20. Звіт лік-проф. закладу",
           {{"N201001z"}, {"N2011001z"},
            {"N_f20_1101z", "Табл.11&01. Кількість фізичних осіб спеціалістів з вищою немедичною освітою"},
            {"zF201103", "Табл.110&3. Пункти охорони здоров'я "}, {"zF201104"},
            {"zF201106", "Табл.110&5. Діяльність пункту (від.) нев. мед. допомоги. Штати."}}},
          {"", "Форма 22. Звіт станції шв. мед. доп.",
           {{"actF22_0001"}, {"actF22_1100"}, {"actF22_0003"}, {"actF22_0004"}}},
          {"", "Форма 24. Звіт &ФАП", {{"actF24_2100"}}},
          {"", "Форма 2&5. Звіт будинку дитини", {{"actF25_2100"}}},
          {"N_f40z", "Форма 4&0. Звіт про роботу СЕС",
           {{"N_f40_7z"}, {"N_f40_7az"}, {"N_f40_8z"}, {"N_f40_8az"}, {"-"},
            {"actF40_2013_t7", "Табл.7. Кількість лікарів, які підвищили кваліфікацію (&2013р.)"},
            {"actF40_2013_t7a", "Табл.7а. Кількість середніх мед. працівників, які підвищили квал. (2&013р.)"},
            {"actF40_2013_t8", "Табл.8. Атестація лікарів-спеціалістів (20&13р.)"},
            {"actF40_2013_t8a", "Табл.8а. Атестація середніх медичних працівників (201&3р.)"}}},
          {"", "Форма 44. Звіт &санаторію", {{"actF44_1001"}}},
          {"N_f46z", nullptr,
           {{"actF46_2013_t1"}, {"actF46_2013_t2"}, {"actF46_2013_LC_t1"}, {"actF46_2013_LC_t2"}, {"-"},
            {"N4011z", "Табл.1. Штати закладу на кінець звітного року (застарілий варіант, до 2013р.)"},
            {"N4021z", "Табл.2. Посади на кінець звітного року (застарілий варіант, до 2013р.)"}}}}},
        {"", "Розширені форми на основі статистичної звітності МОЗ України",
         {{"N2011001exz"}, {"N_f20_1101ez"}, {"zF201104e"}, {"N1710001ez"}, {"N_f17_1001ez"}}},
        {"-"}, {"N83z", "Звіти за штатним розписом"}, {"DOC_OPL1z"}, {"ExperienciesReportAction"},
        {"WorkDaysReportAction"},
        {"actReportOperational", nullptr,
         {{"actReportOperationalAttestation"}, {"actReportOperationalQualification"}, {"actReportOperationalAgeList"},
          {"actReportOperationalBirthList"}, {"actReportOperationalChildren"}, {"actReportOperationalTemporarilyAway"},
          {"actReportOperationalTemporarilyWork"}, {"actReportOperationalChangeList"}}},
        {"zListOfMilitaryPersons"}, {"-"}, {"zDatabaseFormation"}, {"-"}, {"actForm6PV"}, {"actForm5PN"},
        {"", "Звіти по військовозобов'язаним",
         {{"actForm6B"}, {"actForm6BT2"}, {"actFormMilitaryRecord"}, {"acReportDodatok12"}}},
        {"actVacationList", nullptr, {{"actVacationListByPersonnel"}, {"actVacationListByMedType"}}},
    };
    return layout;
}

// The main menu's entry for a name of the register's copy.
const TMenuEntry* mainEntry(const QString& name) {
    if (name == QLatin1String("mEmployeesAtPartialRates"))
        return FindMenuEntry(QStringLiteral("actEmployeesAtPartialRates"));
    return FindMenuEntry(name);
}

// Every item under the node is a form the program does not build.
bool allAbsent(const TDocNode& node) {
    bool any = false;
    for (const TDocNode& n : node.children) {
        if (QLatin1String(n.name) == QLatin1String("-"))
            continue;
        if (n.children.empty() ? !IsAbsentCommand(QLatin1String(n.name)) : !allAbsent(n))
            return false;
        any = true;
    }
    return any;
}

void addDocNodes(QMenu* menu, const std::vector<TDocNode>& nodes, QDialog* window) {
    for (const TDocNode& n : nodes) {
        const QString name = QLatin1String(n.name);
        if (name == QLatin1String("-")) {
            menu->addSeparator();
            continue;
        }
        const TMenuEntry* entry = name.isEmpty() ? nullptr : mainEntry(name);
        const QString caption = n.caption ? QObject::tr(n.caption) : entry ? MenuCaption(entry->caption) : name;
        if (!n.children.empty()) {
            QMenu* sub = menu->addMenu(caption);
            sub->setObjectName(name);
            sub->menuAction()->setVisible(!allAbsent(n));
            addDocNodes(sub, n.children, window);
            continue;
        }
        if (QAction* own = ownAction(window, name)) {
            menu->addAction(own);
            continue;
        }
        QAction* a = commandAction(menu, name, caption, window);
        a->setEnabled(enabledAsInMainMenu(name));
        a->setVisible(!IsAbsentCommand(name));
    }
}

} // namespace

QString UstanManualFile(const QString& action) {
    for (const auto& m : kManuals)
        if (action == QLatin1String(m.action))
            return QString::fromUtf8(m.file);
    return {};
}

TUstanMenuCommand UstanMenuCommand(const QString& action) {
    for (const auto& i : kIrregular)
        if (action == QLatin1String(i.action))
            return {i.kind, 0, QLatin1String(i.target)};
    const QString manual = UstanManualFile(action);
    if (!manual.isEmpty())
        return {TUstanMenuKind::Manual, 0, manual};
    const TMenuEntry* entry = FindMenuEntry(action);
    if (entry && entry->family == TCommandFamily::Register) {
        const int code = entry->argument.toInt();
        if (code == int(TRegisterCode::Institutions))
            return {TUstanMenuKind::Nothing, 0, {}}; // the register itself
        if (code == 0)
            return {TUstanMenuKind::Forward, 0, action}; // a register without a number opens on top
        return {TUstanMenuKind::Register, code, {}};
    }
    const QString command = CommandNameOf(action);
    for (const TCommandCodeInfo& c : CommandCodeTable())
        if (command == QLatin1String(c.component) || action == QLatin1String(c.component))
            return {TUstanMenuKind::Command, c.code, {}};
    if (!entry || entry->family == TCommandFamily::Submenu || entry->family == TCommandFamily::Separator)
        return {TUstanMenuKind::Nothing, 0, {}}; // a submenu header or nothing the program knows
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
        TFormHelpPage::ShowPage({c.target, QString()}, window);
        return;
    case TUstanMenuKind::Forward:
        TCommandDispatcher::instance().Run(c.target, window);
        return;
    case TUstanMenuKind::HomePage:
        TFMain::OpenHomePage(window);
        return;
    case TUstanMenuKind::Exit:
        if (window)
            window->close();
        if (TFMain* main = TFMain::Instance())
            main->close();
        QApplication::quit();
        return;
    }
}

void BuildUstanMenu(QMenuBar* bar, QDialog* window) {
    ownMenu(bar, QStringLiteral("mnEdit"), QObject::tr("Правка"), window,
            {"SelectZ", "NewZ", "CopyZ", "EditZ", "DeleteZ"});
    const struct {
        const char* name;
        const char* caption;
    } copied[] = {{"mnDictionaries", "Довідники"}, {"mnRegister", "Реєстр"}};
    for (const auto& c : copied) {
        const TMenuEntry* top = topMenu(QString::fromUtf8(c.caption));
        if (!top)
            continue;
        QMenu* m = bar->addMenu(MenuCaption(top->caption));
        m->setObjectName(QLatin1String(c.name));
        addEntries(m, top->children, window);
    }
    QMenu* docs = bar->addMenu(QObject::tr("Документи"));
    docs->setObjectName(QStringLiteral("mnDocuments"));
    addDocNodes(docs, documentsLayout(), window);
    docs->addSeparator();
    for (const char* n : {"PrintZ", "ACurLPZInfo", "LPZInfo"})
        if (QAction* a = ownAction(window, QLatin1String(n)))
            docs->addAction(a);
    ownMenu(bar, QStringLiteral("mnView"), QObject::tr("Вид"), window,
            {"VidPanelZ", "VidFilterZ", "TableZ", "TreeZ", "AInstitutionDetails", "", "AutoGridZ", "AutoGridColZ"});
    if (const TMenuEntry* top = topMenu(QStringLiteral("Сервіс"))) {
        QMenu* m = bar->addMenu(MenuCaption(top->caption));
        m->setObjectName(QStringLiteral("mnService"));
        addEntries(m, top->children, window);
        m->addSeparator();
        for (const char* n : {"DeleteAllZ", "DElEmptyLPZ"})
            if (QAction* a = ownAction(window, QLatin1String(n)))
                m->addAction(a);
        m->addSeparator();
        if (QAction* a = ownAction(window, QStringLiteral("FilterProcentZ")))
            m->addAction(a);
    }

    // Допомога: the program's manuals and pages.
    QMenu* help = bar->addMenu(QObject::tr("Допомога"));
    help->setObjectName(QStringLiteral("mnHelp"));
    commandAction(help, QStringLiteral("AboutZ"), QObject::tr("Про програму"), window)
        ->setEnabled(TCommandDispatcher::instance().IsAvailable(QStringLiteral("AboutZ")));
    for (std::size_t i = 0; i < std::size(kManuals); ++i) {
        if (i == 0 || i == 1 || i == 3)
            help->addSeparator();
        commandAction(help, QLatin1String(kManuals[i].action), QObject::tr(kManuals[i].caption), window);
    }
    help->addSeparator();
    commandAction(help, QStringLiteral("actHomePage"), QObject::tr("Веб-сторінка програми"), window);
    commandAction(help, QStringLiteral("actNewVersionExist"), QObject::tr("Перевірити наявність нової версії"), window)
        ->setEnabled(TCommandDispatcher::instance().IsAvailable(QStringLiteral("aNewVersionExist")));

    QAction* exit = bar->addAction(QObject::tr("Вихід"));
    exit->setObjectName(QStringLiteral("ExitZ"));
    exit->setToolTip(QObject::tr("Вихід з програми"));
    QObject::connect(exit, &QAction::triggered, window, [window] { RunUstanMenuCommand(QStringLiteral("ExitZ"), window); });

    for (const TMenuEntry& top : FullMenuBar()) {
        if (top.action != QLatin1String("ADMIN"))
            continue;
        QMenu* admin = bar->addMenu(MenuCaption(top.caption));
        admin->setObjectName(QStringLiteral("ADMIN"));
        std::vector<TMenuEntry> children = top.children;
        addEntries(admin, children, window);
    }
    ApplyUstanAdminVisibility(bar, false, false);
}

void SetUstanMenuPickMode(QMenuBar* bar, bool picking) {
    for (const char* n : {"mnRegister", "mnDocuments", "mnService"})
        if (QMenu* m = findMenu(bar, n))
            m->menuAction()->setVisible(!picking);
}

void ApplyUstanAdminVisibility(QMenuBar* bar, bool reports, bool tables) {
    if (QMenu* m = findMenu(bar, "N91z"))
        m->menuAction()->setVisible(reports);
    if (QMenu* m = findMenu(bar, "N110z"))
        m->menuAction()->setVisible(tables);
    if (QMenu* m = findMenu(bar, "ADMIN"))
        m->menuAction()->setVisible(tables);
}

} // namespace vc::ustan
