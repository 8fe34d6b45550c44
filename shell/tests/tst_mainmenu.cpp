// The main menu: the integrity of its tables, the main window built from them, the forwarding of
// actions to menu items, and the commands built into the main window.
#include "core/tests/support/TestMain.h"
#include "MainWindowTestSupport.h"
#include "ShellTestSupport.h"

#include "core/files/WorkFolder.h"
#include "core/settings/SettingsFiles.h"
#include "core/state/RegisterState.h"
#include "core/tests/support/WorkFolderTest.h"
#include "shell/widgets/HelpWindows.h"
#include "shell/framework/PlainDictionaries.h"
#include "shell/mainwindow/AbsentCommands.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/mainwindow/MenuTable.h"
#include "shell/startup/StartUp.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace vc;

class TstMainMenu : public test::WorkFolderTest {
    Q_OBJECT
    TCommandDispatcher& d = TCommandDispatcher::instance();

private slots:
    void initTestCase()
    {
        QVERIFY(useWorkFolder());
        RegisterPlainDictionaries();
    }
    void init() { d.Clear(); }
    void cleanupTestCase() { d.Clear(); }

    void everyEntryHasNameAndCaption()
    {
        for (const auto* table : {&FullMenuBar(), &SchedulerMenuBar(), &UnlistedActions()})
            for (const TMenuEntry* e : FlattenMenu(*table)) {
                if (e->family == TCommandFamily::Separator)
                    continue;
                QVERIFY2(!e->caption.trimmed().isEmpty(), qPrintable(e->action));
                if (e->family != TCommandFamily::Submenu)
                    QVERIFY2(!e->action.isEmpty(), qPrintable(e->caption));
                if (e->family == TCommandFamily::Submenu)
                    QVERIFY2(!e->children.empty(), qPrintable(e->caption));
            }
    }

    void actionNamesAreUnique()
    {
        // "Форма 6-Б" stands twice on purpose: both places run the same action.
        const QSet<QString> twice{QStringLiteral("actForm6B")};
        QSet<QString> seen;
        for (const auto* table : {&FullMenuBar(), &UnlistedActions()})
            for (const TMenuEntry* e : FlattenMenu(*table)) {
                if (e->action.isEmpty())
                    continue;
                QVERIFY2(!seen.contains(e->action) || twice.contains(e->action), qPrintable(e->action));
                seen.insert(e->action);
            }
    }

    void commandCodesReachMenuCommands()
    {
        const auto& codes = CommandCodeTable();
        QCOMPARE(int(codes.size()), 88);
        QSet<QString> components;
        for (int i = 0; i < int(codes.size()); ++i) {
            const TCommandCodeInfo& c = codes[std::size_t(i)];
            QCOMPARE(c.code, i + 1);
            QVERIFY(QString::fromUtf8(c.caption).size() > 0);
            QVERIFY2(!components.contains(QString::fromLatin1(c.component)), c.component);
            components.insert(QString::fromLatin1(c.component));
            // Some entry of the menu runs the component's command.
            const QString command = CommandNameOf(QString::fromLatin1(c.component));
            bool found = false;
            for (const auto* table : {&FullMenuBar(), &UnlistedActions()})
                for (const TMenuEntry* e : FlattenMenu(*table))
                    found = found || (!e->action.isEmpty() && CommandNameOf(e->action) == command);
            QVERIFY2(found, c.component);
        }
        QCOMPARE(FindCommandCode(0), nullptr);
        QCOMPARE(FindCommandCode(89), nullptr);
    }

    void registerCodesMatchTheirMenuEntries()
    {
        QSet<int> codes;
        for (const TRegisterInfo& r : RegisterTable()) {
            QVERIFY(!codes.contains(r.code));
            codes.insert(r.code);
            const TMenuEntry* e = nullptr;
            for (const auto* table : {&FullMenuBar(), &UnlistedActions()})
                for (const TMenuEntry* x : FlattenMenu(*table))
                    if (!e && !x->action.isEmpty() && CommandNameOf(x->action) == QLatin1String(r.command))
                        e = x;
            QVERIFY2(e, r.command);
            QCOMPARE(e->family, TCommandFamily::Register);
            QCOMPARE(e->argument.toInt(), r.code);
            QCOMPARE(e->caption, QString::fromUtf8(r.caption));
        }
        QCOMPARE(codes, (QSet<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    }

    void commandNames_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("item");
        QTest::newRow("z") << "N12z" << "N12";
        QTest::newRow("Z") << "N_vnZ" << "N_vn";
        QTest::newRow("_z") << "NGarbageCollector_z" << "NGarbageCollector";
        QTest::newRow("exit") << "ExitZ" << "N5";
        QTest::newRow("about") << "AboutZ" << "N28";
        QTest::newRow("tariff column") << "N_olp_1z" << "N_opl_1";
        QTest::newRow("fields") << "n112z" << "N112";
        QTest::newRow("attestation others") << "zAttestI" << "AttestationPrnInshi";
        QTest::newRow("table 1104") << "zF201104" << "mF201104";
        QTest::newRow("table 1104 extended") << "zF201104e" << "zF201104e";
        QTest::newRow("payroll reports") << "DOC_OPL1z" << "DOC_OPL1";
        QTest::newRow("plain action") << "actSchedule" << "actSchedule";
        QTest::newRow("item itself") << "N18" << "N18";
    }
    void commandNames()
    {
        QFETCH(QString, action);
        QFETCH(QString, item);
        QCOMPARE(CommandNameOf(action), item);
    }

    // Every manual the menus name is delivered in the program's Doc folder.
    void everyManualExists()
    {
        const QString doc = findDataFolder(QStringLiteral("Doc"), dataFolderRoots().mid(1)); // not the work folder
        QVERIFY2(QFileInfo(doc).isDir(), qPrintable(doc));
        int manuals = 0;
        for (const auto* table : {&FullMenuBar(), &SchedulerMenuBar(), &UnlistedActions()})
            for (const TMenuEntry* e : FlattenMenu(*table)) {
                if (e->family != TCommandFamily::Manual)
                    continue;
                ++manuals;
                QVERIFY2(QFileInfo(QDir(doc).filePath(e->target)).isFile(), qPrintable(e->target));
                QVERIFY2(QFileInfo(QDir(doc).filePath(e->target)).size() > 0, qPrintable(e->target));
            }
        QVERIFY(manuals > 0);
    }

    // Every window's help page is a section of a manual delivered in the Doc folder: its HTML
    // copy is there beside it and holds the section's heading as an anchor.
    void everyHelpPageIsInItsManual()
    {
        const QString doc = findDataFolder(QStringLiteral("Doc"), dataFolderRoots().mid(1)); // not the work folder
        for (const THelpPageEntry& e : HelpPageTable()) {
            const QString window = QString::fromLatin1(e.windowClass);
            QVERIFY2(QFileInfo(QDir(doc).filePath(e.page.manual)).isFile(), qPrintable(window + QStringLiteral(": ") + e.page.manual));
            const QString page = QDir(doc).filePath(QFileInfo(HelpPageFile(e.page.manual)).fileName());
            QFile file(page);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(page));
            const QString html = QString::fromUtf8(file.readAll());
            if (!e.page.section.isEmpty())
                QVERIFY2(html.contains(QStringLiteral("<a name=\"%1\">").arg(e.page.section.toHtmlEscaped())),
                         qPrintable(window + QStringLiteral(": ") + e.page.section));
        }
    }

    void windowBuildsBothBars()
    {
        TFMain w;
        QCOMPARE(w.objectName(), QStringLiteral("MainForm"));
        QCOMPARE(TFMain::Instance(), &w);
        QVERIFY(w.ActionMainMenuBar1());
        QVERIFY(!w.ActionMainMenuBar1()->isEnabled()); // locked until the log-on
        QCOMPARE(w.Actions(QStringLiteral("actForm6B")).size(), 2);
        QAction* staff = w.Action(QStringLiteral("N14z"));
        QVERIFY(staff);
        QCOMPARE(staff->text(), QStringLiteral("Штатний розпис"));
        // Hidden until the log-on or a setting shows them.
        for (const char* name : {"N118z", "actSysLog", "ADMIN", "acExportWorkerData", "acExportMaster", "actF17t1000d"})
            QVERIFY2(!w.Action(QString::fromLatin1(name))->isVisible(), name);
        QCOMPARE(w.ActionMainMenuBar1()->actions().size(), 7);
        QCOMPARE(w.amSchedule()->actions().size(), 4);
    }

    // The forms the program does not build never show, not even when a setting asks for them; a
    // submenu of such forms alone does not show either, a submenu with a built form does.
    void absentFormsAndTheirSubmenusHidden_data()
    {
        QTest::addColumn<QString>("submenu");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<bool>("submenuShown");
        QTest::newRow("Form 22") << "Форма 22. Звіт станції шв. мед. доп."
                                 << QStringList{"actF22_0001", "actF22_1100", "actF22_0003", "actF22_0004"} << false;
        QTest::newRow("Form 24") << "Форма 24. Звіт &ФАПу" << QStringList{"actF24_2100"} << false;
        QTest::newRow("Form 25") << "Форма 2&5. Звіт будинку дитини" << QStringList{"actF25_2100"} << false;
        QTest::newRow("Form 44") << "Форма 44. Звіт &санаторію" << QStringList{"actF44_1001"} << false;
        QTest::newRow("Form 40") << "" << QStringList{"N_f40_7z", "N_f40_7az", "N_f40_8z", "N_f40_8az"} << true;
        QTest::newRow("Form 46") << "" << QStringList{"N4011z", "N4021z"} << true;
    }
    void absentFormsAndTheirSubmenusHidden()
    {
        QFETCH(QString, submenu);
        QFETCH(QStringList, absent);
        QFETCH(bool, submenuShown);
        TFMain w;
        for (const QString& name : absent) {
            QVERIFY2(IsAbsentCommand(name), qPrintable(name));
            w.SetActionVisible(name, true);
            QVERIFY2(!w.Actions(name).isEmpty(), qPrintable(name));
            for (QAction* a : w.Actions(name))
                QVERIFY2(!a->isVisible(), qPrintable(name));
        }
        const QMenu* holder = nullptr;
        for (const QMenu* m : w.findChildren<QMenu*>())
            for (const QAction* a : m->actions())
                if (a->objectName() == absent.first())
                    holder = m;
        QVERIFY(holder);
        if (!submenu.isEmpty())
            QCOMPARE(holder->title(), MenuCaption(submenu));
        QCOMPARE(holder->menuAction()->isVisible(), submenuShown);
    }

    void entriesEnabledOnlyWhenTheirWindowExists()
    {
        TFMain w;
        QVERIFY(!w.Action(QStringLiteral("N14z"))->isEnabled());     // register not lent
        QVERIFY(!w.Action(QStringLiteral("N98z"))->isEnabled());     // report not lent
        QVERIFY(!w.Action(QStringLiteral("N9z"))->isEnabled());      // chain lists not lent
        QVERIFY(w.Action(QStringLiteral("N15z"))->isEnabled());      // a described dictionary
        QVERIFY(w.Action(QStringLiteral("actUserGuide"))->isEnabled()); // a manual
        QVERIFY(w.Action(QStringLiteral("ExitZ"))->isEnabled());

        d.RegisterRegisterWindow(3, [] { return test::makeScripted({}); });
        d.RegisterTarget(QStringLiteral("BuildHiringJournal"), [](QObject*, const QVariant&) {});
        w.RefreshCommands();
        QVERIFY(w.Action(QStringLiteral("N14z"))->isEnabled());
        QVERIFY(w.Action(QStringLiteral("N98z"))->isEnabled());
    }

    void menuActionRunsItsCommand()
    {
        TFMain w;
        QStringList ran;
        d.RegisterTarget(QStringLiteral("BuildQualificationList"),
                         [&](QObject* sender, const QVariant& arg) {
                             ran << (sender ? sender->objectName() : QStringLiteral("-")) + QLatin1Char(' ') + arg.toString();
                         });
        w.RefreshCommands();
        w.Action(QStringLiteral("zQualificationS"))->trigger();
        QCOMPARE(ran, QStringList{QStringLiteral("zQualificationS 2, 5")});
        // The same command by the item name, as a register's menu copy reaches it.
        QVERIFY(d.Run(QStringLiteral("QualificationPrnInshi")));
        QCOMPARE(ran.last(), QStringLiteral("- 6"));
    }

    void exitClosesTheWindow()
    {
        TFMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Action(QStringLiteral("ExitZ"))->trigger();
        QVERIFY(!w.isVisible());
    }

    void databaseCorrectionGate_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("local");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<QString>("message");
        QTest::newRow("user over a server") << "IVANENKO" << false << int(mrYes) << false << "корегування дозволено лише користувачу SYSDBA";
        QTest::newRow("SYSDBA over a server") << "SYSDBA" << false << int(mrYes) << true << "Зараз відбудеться корегування бази";
        QTest::newRow("local user") << "IVANENKO" << true << int(mrYes) << true << "Зараз відбудеться корегування бази";
        QTest::newRow("answered No") << "SYSDBA" << true << int(mrNo) << false << "Продовжити?";
    }
    void databaseCorrectionGate()
    {
        QFETCH(QString, user);
        QFETCH(bool, local);
        QFETCH(int, answer);
        QFETCH(bool, runs);
        QFETCH(QString, message);
        test::MessageRecorder messages;
        messages.answers << answer;
        TFMain w;
        w.ApplyLogonVisibility(TLogonFacts{user, QString(), local});
        bool ran = false;
        d.RegisterTarget(QStringLiteral("TGBak"), [&](QObject*, const QVariant&) { ran = true; });
        QVERIFY(d.Run(QStringLiteral("N33z")));
        QCOMPARE(ran, runs);
        QVERIFY(messages.saw(message));
    }

    // The reference dictionaries open on their page whatever the login name or the connection:
    // the window checks the administrator role on the server itself.
    void referenceDictionariesGate_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("local");
        QTest::newRow("ordinary name, remote") << "IVANENKO" << false;
        QTest::newRow("ordinary name, local") << "IVANENKO" << true;
        QTest::newRow("SYSDBA, remote") << "SYSDBA" << false;
    }
    void referenceDictionariesGate()
    {
        QFETCH(QString, user);
        QFETCH(bool, local);
        test::MessageRecorder messages;
        TFMain w;
        QVariant page;
        d.RegisterTarget(QStringLiteral("TFDicCor_Tuning"), [&](QObject*, const QVariant& arg) { page = arg; });
        w.ApplyLogonVisibility(TLogonFacts{user, QString(), local});
        d.Run(QStringLiteral("AEtalons"));
        QCOMPARE(page.toInt(), 2);
        QVERIFY(!messages.saw(QStringLiteral("Приведення довідників до еталонного вигляду дозволено лише користувачу SYSDBA")));
    }

    void settlementsOpenWithoutRegion()
    {
        TFMain w;
        RegisterState::instance().SelectedRegionId = 7;
        RegisterState::instance().SelectedPlaceRegionName = QStringLiteral("Хмельницька");
        int regionSeen = 0;
        d.RegisterTarget(QStringLiteral("TFormDic_Nas_Punkt"),
                         [&](QObject*, const QVariant&) { regionSeen = RegisterState::instance().SelectedRegionId; });
        QVERIFY(d.Run(QStringLiteral("N57z")));
        QCOMPARE(regionSeen, -1);
        QVERIFY(RegisterState::instance().SelectedPlaceRegionName.isEmpty());
    }

    void newVersionNotAskedWithConterminalFeatures()
    {
        test::MessageRecorder messages;
        TFMain w;
        bool asked = false;
        d.RegisterTarget(QStringLiteral("TUpgrade"), [&](QObject*, const QVariant&) { asked = true; });
        SetAllowConterminalFeatures(true);
        d.Run(QStringLiteral("aNewVersionExist"));
        SetAllowConterminalFeatures(false);
        QVERIFY(!asked);
        QVERIFY(messages.saw(QStringLiteral("Нову версію програми не знайдено")));
        d.Run(QStringLiteral("aNewVersionExist"));
        QVERIFY(asked);
    }

    void importResetsCurrentFolder()
    {
        TFMain w;
        const QString before = QDir::currentPath();
        d.RegisterTarget(QStringLiteral("TGdbImport"), [&](QObject*, const QVariant&) { QDir::setCurrent(m_home.path()); });
        QVERIFY(d.Run(QStringLiteral("N80z")));
        QCOMPARE(QDir::currentPath(), QDir(QCoreApplication::applicationDirPath()).absolutePath());
        QDir::setCurrent(before);
    }

    void startUpReachesTheWindow()
    {
        TFMain w;
        StartupHooks().enableMainMenu(true);
        QVERIFY(w.ActionMainMenuBar1()->isEnabled());
        StartupHooks().setActionVisible(QStringLiteral("acExportMaster"), true);
        QVERIFY(w.Action(QStringLiteral("acExportMaster"))->isVisible());
        int shown = 0;
        d.RegisterRegister(5, [&] { ++shown; });
        StartupHooks().openPersonnelRegister();
        QCOMPARE(shown, 1);
    }

    void firstActivationRunsOnce()
    {
        int runs = 0;
        TFMain::SetFirstActivationHandler([&](TFMain& main) {
            ++runs;
            QVERIFY(main.isVisible());
        });
        TFMain w;
        QVERIFY(w.FirstActivation());
        w.show();
        QTRY_COMPARE(runs, 1);
        w.hide();
        w.show();
        QTest::qWait(20);
        QCOMPARE(runs, 1);
        QVERIFY(!w.FirstActivation());
        TFMain::SetFirstActivationHandler({});
    }
};

VC_TEST_MAIN(TstMainMenu)
#include "tst_mainmenu.moc"
