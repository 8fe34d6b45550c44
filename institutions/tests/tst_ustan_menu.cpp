// The institution register's menu copy: what each kind of entry does (register and command
// codes, forwarding to the main window's commands, submenu headers, manuals), the menu bar's
// order with the register's own actions in it, and the entries hidden in picking mode.
#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "core/state/RegisterState.h"
#include "core/ui/SystemDialogs.h"
#include "institutions/tests/UstanFixture.h"
#include "institutions/ustan/RegisterMenuCopy.h"
#include "institutions/ustan/UstanMenu.h"
#include "institutions/ustan/UstanRegister.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/mainwindow/MenuTable.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

using namespace vc;
using namespace vc::ustan;

Q_DECLARE_METATYPE(vc::ustan::TUstanMenuKind)

class TstUstanMenu : public QObject {
    Q_OBJECT
    test::UstanFixture f;
    std::unique_ptr<TFormReg_Ustan> w;
    QStringList m_messages;
    QStringList m_opened;

    void showRegister() {
        w = std::make_unique<TFormReg_Ustan>(*f.db, *f.tr);
        w->editor = [](db::DataSet& ds) {
            ds.cancel();
            return false;
        };
        w->SetPickMode(false);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    // Every register, window and command of the main menu is there, as in the full program: the
    // menu copy enables what the main menu enables.
    static void makeEverythingAvailable() {
        TCommandDispatcher& d = TCommandDispatcher::instance();
        for (const auto* table : {&FullMenuBar(), &UnlistedActions()})
            for (const TMenuEntry* e : FlattenMenu(*table)) {
                if (e->family == TCommandFamily::Register && !d.HasRegister(e->argument.toInt()))
                    d.RegisterRegister(e->argument.toInt(), [] {});
                else if (!e->target.isEmpty() && e->family != TCommandFamily::Manual && !d.HasTarget(e->target))
                    d.RegisterTarget(e->target, [](QObject*, const QVariant&) {});
                // The main window's own commands.
                if (!e->action.isEmpty() && e->family != TCommandFamily::Submenu && !d.IsAvailable(e->action))
                    d.RegisterCommand(e->action, [](QObject*) {});
            }
    }
    static QStringList titles(const QMenuBar* bar) {
        QStringList out;
        for (const QAction* a : bar->actions())
            if (a->isVisible())
                out << a->text();
        return out;
    }

private slots:
    void initTestCase() {
        f.create();
        test::KeepMessages(m_messages, test::AnswerOk);
        SetDocumentOpener([this](const QString& file) {
            m_opened << file;
            return true;
        });
        // The work folder's own Doc folder holds one manual only.
        QDir(f.home.path()).mkpath("Doc");
        QFile manual(QDir(f.home.path()).filePath(QStringLiteral("Doc/Реєстр наказів.doc")));
        QVERIFY(manual.open(QIODevice::WriteOnly));
        manual.write("{\\rtf1 }");
    }
    void init() {
        makeEverythingAvailable();
        m_messages.clear();
        m_opened.clear();
        test::ResetRegisterState();
    }
    void cleanup() {
        test::CloseWindow(w);
    }
    void cleanupTestCase() {
        SetMessageHandler({});
        SetDocumentOpener({});
        TCommandDispatcher::instance().Clear();
    }

    void entryKinds_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<TUstanMenuKind>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("target");
        using K = TUstanMenuKind;
        // Registers.
        QTest::newRow("Підрозділ") << "N11z" << K::Register << 2 << "";
        QTest::newRow("Штатний розпис") << "N14z" << K::Register << 3 << "";
        QTest::newRow("Відомість замін") << "N122z" << K::Register << 4 << "";
        QTest::newRow("Кадри") << "N18z" << K::Register << 5 << "";
        QTest::newRow("Накази") << "N88z" << K::Register << 6 << "";
        QTest::newRow("Графік роботи") << "actSchedule" << K::Register << 7 << "";
        QTest::newRow("Графік відпусток") << "actVacationSchedule" << K::Register << 8 << "";
        QTest::newRow("Медичний заклад") << "N6z" << K::Nothing << 0 << "";
        // Report and service commands.
        QTest::newRow("Відновлення бази") << "N109z" << K::Command << 1 << "";
        QTest::newRow("Налаштування") << "N74z" << K::Command << 2 << "";
        QTest::newRow("лікарі, провізори") << "zAttest" << K::Command << 18 << "";
        QTest::newRow("Універсальний звіт") << "N76z" << K::Command << 21 << "";
        QTest::newRow("Телефони") << "actVerifyPhone" << K::Command << 55 << "";
        QTest::newRow("Форма 5-ПН") << "actForm5PN" << K::Command << 59 << "";
        QTest::newRow("За працівниками") << "actVacationListByPersonnel" << K::Command << 60 << "";
        QTest::newRow("Форма 20 т.1001") << "N201001z" << K::Command << 71 << "";
        QTest::newRow("Неповні ставки") << "mEmployeesAtPartialRates" << K::Command << 76 << "";
        QTest::newRow("Військовозобов'язані") << "zListOfMilitaryPersons" << K::Command << 85 << "";
        QTest::newRow("Форма 22 розділ 4") << "actF22_0004" << K::Command << 88 << "";
        // Forwarded to the main window.
        QTest::newRow("Посада") << "N12z" << K::Forward << 0 << "N12z";
        QTest::newRow("Про програму") << "AboutZ" << K::Forward << 0 << "AboutZ";
        QTest::newRow("Графа тарифікаційного списку") << "N_olp_1z" << K::Forward << 0 << "N_olp_1z";
        QTest::newRow("new version") << "actNewVersionExist" << K::Forward << 0 << "aNewVersionExist";
        QTest::newRow("last archive") << "aLastArcDir" << K::Forward << 0 << "aLastArcDir";
        QTest::newRow("work type") << "actWorkType" << K::Forward << 0 << "actWorkType";
        // Submenu headers.
        QTest::newRow("Родина") << "N124z" << K::Nothing << 0 << "";
        QTest::newRow("Освіта") << "N30z" << K::Nothing << 0 << "";
        QTest::newRow("Форма 17") << "N_f17z" << K::Nothing << 0 << "";
        QTest::newRow("Заплановані відпустки") << "actVacationList" << K::Nothing << 0 << "";
        QTest::newRow("ADMIN Звіти") << "N91z" << K::Nothing << 0 << "";
        // Manuals, the home page, the exit.
        QTest::newRow("Оплата праці") << "actPayment" << K::Manual << 0 << "Оплата праці. Тарифікація.doc";
        QTest::newRow("мережева версія") << "actNetworkManual" << K::Manual << 0 << "Iнсталяцiя мережевоi версiї.doc";
        QTest::newRow("встановлення") << "actInstalManual" << K::Manual << 0
                                     << "Інструкція з встановлення та оновлення.doc";
        QTest::newRow("Веб-сторінка") << "actHomePage" << K::HomePage << 0 << "";
        QTest::newRow("Вихід") << "ExitZ" << K::Exit << 0 << "";
    }
    void entryKinds() {
        QFETCH(QString, action);
        QFETCH(TUstanMenuKind, kind);
        QFETCH(int, code);
        QFETCH(QString, target);
        const TUstanMenuCommand c = UstanMenuCommand(action);
        QCOMPARE(c.kind, kind);
        QCOMPARE(c.code, code);
        QCOMPARE(c.target, target);
    }

    // What the main menu disables (a register or report not built), the copy disables too:
    // choosing it cannot close the register for nothing.
    void enablingFollowsTheMainMenu() {
        TCommandDispatcher::instance().Clear();
        {
            TFMain main;
            main.RefreshCommands();
            showRegister();
            for (const char* name : {"N88z", "actVacationSchedule", "N76z", "actF44_1001", "N109z"}) {
                QAction* copy = w->MainMenu1()->findChild<QAction*>(QLatin1String(name));
                QVERIFY2(copy, name);
                QCOMPARE(copy->isEnabled(), main.Action(QLatin1String(name))->isEnabled());
                QVERIFY2(!copy->isEnabled(), name);
            }
            w->reject();
            w.reset();
        }
        makeEverythingAvailable();
    }

    void registerAndCommandEntriesCloseTheRegister_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("registerCode");
        QTest::addColumn<int>("commandCode");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Накази") << "N88z" << 6 << 0 << true;
        QTest::newRow("Графік відпусток") << "actVacationSchedule" << 8 << 0 << true;
        QTest::newRow("Універсальний звіт") << "N76z" << 0 << 21 << true;
        QTest::newRow("Форма 46 (2013)") << "actF46_2013_t1" << 0 << 62 << true;
        QTest::newRow("Медичний заклад") << "N6z" << 0 << 0 << false;
        QTest::newRow("submenu header") << "N35z" << 0 << 0 << false;
    }
    void registerAndCommandEntriesCloseTheRegister() {
        QFETCH(QString, action);
        QFETCH(int, registerCode);
        QFETCH(int, commandCode);
        QFETCH(bool, closes);
        showRegister();
        // Through the entry of the menu bar, as the user chooses it.
        QAction* entry = w->MainMenu1()->findChild<QAction*>(action);
        if (!entry)
            entry = w->MainMenu1()->findChild<QMenu*>(action) ? w->MainMenu1()->findChild<QMenu*>(action)->menuAction()
                                                               : nullptr;
        QVERIFY2(entry, qPrintable(action));
        entry->trigger();
        QCOMPARE(int(TRegisterState::instance().NextRegisterCode), registerCode);
        QCOMPARE(TRegisterState::instance().NextCommandCode, commandCode);
        QCOMPARE(w->isVisible(), !closes);
        QVERIFY(m_messages.isEmpty());
    }

    // Every entry of the menu copy stands in the register's menu bar under its own name (an
    // action or a submenu).
    void everyEntryByName() {
        showRegister();
        const QStringList names{
            "SelectZ", "NewZ", "CopyZ", "EditZ", "DeleteZ", "N9z", "N62z", "NasPunctZ", "N57z", "N56z", "TipZakladZ",
            "N61z", "N7z", "N131z", "N25z", "N12z", "N19z", "N39z", "N17z", "N124z", "N16z", "N20z", "N49z", "N15z",
            "N30z", "N23z", "N22z", "N24z", "N26z", "N77z", "N29z", "N_vnZ", "N27z", "N35z", "N31z", "N32z", "N34z",
            "N106z", "VibirZ", "N53z", "N54z", "N52z", "N42z", "N43z", "N45z", "N46z", "N47z", "N65z", "N66z",
            "N67z", "N64z", "N59z", "N38z", "N50z", "N41z", "N55z", "N105z", "N_8z", "N114z", "N115z", "N126z",
            "N127z", "ExperienceTypeAction", "actWorkType", "N8Z", "N85z", "N86z", "N73z", "N119z", "N36z",
            "N_opl_0z", "N_olp_1z", "N_opl_2z", "N_opl_3z", "MinimalSalaryAction", "acHeadSalary", "N58z", "N60z",
            "N116z", "N123z", "N6z", "N11z", "N14z", "N122z", "N18z", "actSchedule", "actVacationSchedule", "N88z",
            "N76z", "N98z", "N99z", "N100z", "N101z", "N102z", "N89z", "N103z", "zAttest", "zAttestS", "zAttestI",
            "N95z", "zNotAttest", "zNotAttestS", "zNotAttestI", "N104z", "zQualification", "zQualificationS",
            "zQualificationI", "mEmployeesAtPartialRates", "N_f17z", "N1710001z", "N_f17_1001z", "N1710003z",
            "N1710004z", "acForm17t1000", "Action4", "Action7", "Action6", "Action5", "Action3", "N_f20z",
            "N201001z", "N2011001z", "N_f20_1101z", "zF201103", "zF201104", "zF201106", "actF22_0001", "actF22_1100",
            "actF22_0003", "actF22_0004", "actF24_2100", "actF25_2100", "N_f40z", "N_f40_7z", "N_f40_7az",
            "N_f40_8z", "N_f40_8az", "actF40_2013_t7", "actF40_2013_t7a", "actF40_2013_t8", "actF40_2013_t8a",
            "actF44_1001", "N_f46z", "actF46_2013_t1", "actF46_2013_t2", "actF46_2013_LC_t1", "actF46_2013_LC_t2",
            "N4011z", "N4021z", "N2011001exz", "N_f20_1101ez", "zF201104e", "N1710001ez", "N_f17_1001ez", "N83z",
            "DOC_OPL1z", "ExperienciesReportAction", "WorkDaysReportAction", "actReportOperational",
            "actReportOperationalAttestation", "actReportOperationalQualification", "actReportOperationalAgeList",
            "actReportOperationalBirthList", "actReportOperationalChildren", "actReportOperationalTemporarilyAway",
            "actReportOperationalTemporarilyWork", "actReportOperationalChangeList", "zListOfMilitaryPersons",
            "zDatabaseFormation", "actForm6PV", "actForm5PN", "actForm6B", "actForm6BT2", "actFormMilitaryRecord",
            "acReportDodatok12", "actVacationList", "actVacationListByPersonnel", "actVacationListByMedType",
            "PrintZ", "ACurLPZInfo", "LPZInfo", "VidPanelZ", "VidFilterZ", "TableZ", "TreeZ", "AInstitutionDetails",
            "AutoGridZ", "AutoGridColZ", "N74z", "N79z", "N80z", "N108z", "N109z", "aLastArcDir", "N68z", "N33z",
            "AVerify", "actVerifyPhone", "Action2", "N69z", "AEtalons", "N129z", "DeleteAllZ", "DElEmptyLPZ",
            "FilterProcentZ", "AboutZ", "actReleaseNotes", "actInstalManual", "actNetworkManual", "actUserGuide",
            "actReportGuide", "actReportsOperationalManual", "actOrdersManual", "actScheduleManual",
            "actPersonalDocsManual", "actRecordOfServiceManual", "actPayment", "actHomePage", "actNewVersionExist",
            "N91z", "N92z", "N93z", "N110z", "n111z", "n112z"};
        QStringList missing;
        for (const QString& name : names) {
            bool found = false;
            for (const QAction* a : w->MainMenu1()->findChildren<QAction*>())
                found = found || a->objectName() == name;
            for (const QMenu* m : w->MainMenu1()->findChildren<QMenu*>()) {
                found = found || m->objectName() == name;
                for (const QAction* a : m->actions())
                    found = found || a->objectName() == name;
            }
            if (!found)
                missing << name;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    }

    // Entries of the "Документи" menu whose captions differ from the main window's.
    void documentCaptions_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("caption");
        QTest::newRow("N_f20z") << "N_f20z" << "Форма &20. Звіт лік-проф. закладу";
        QTest::newRow("N_f20_1101z") << "N_f20_1101z"
                                     << "Табл.11&01. Кількість фізичних осіб спеціалістів з вищою немедичною освітою";
        QTest::newRow("zF201103") << "zF201103" << "Табл.110&3. Пункти охорони здоров'я ";
        QTest::newRow("zF201106") << "zF201106" << "Табл.110&5. Діяльність пункту (від.) нев. мед. допомоги. Штати.";
        QTest::newRow("N_f40z") << "N_f40z" << "Форма 4&0. Звіт про роботу СЕС";
        QTest::newRow("actF40_2013_t7") << "actF40_2013_t7" << "Табл.7. Кількість лікарів, які підвищили кваліфікацію (&2013р.)";
        QTest::newRow("actF40_2013_t8a") << "actF40_2013_t8a"
                                         << "Табл.8а. Атестація середніх медичних працівників (201&3р.)";
        QTest::newRow("N4011z") << "N4011z"
                                << "Табл.1. Штати закладу на кінець звітного року (застарілий варіант, до 2013р.)";
        QTest::newRow("Action3") << "Action3" << "Таблиця &5000. Розподіл за віком та статтю фактично працюючих  ";
        QTest::newRow("N83z") << "N83z" << "Звіти за штатним розписом";
        QTest::newRow("mEmployeesAtPartialRates") << "mEmployeesAtPartialRates"
                                                  << "Кількість працівників на неповних ставках";
    }
    void documentCaptions() {
        QFETCH(QString, action);
        QFETCH(QString, caption);
        QDialog window;
        QMenuBar bar(&window);
        BuildUstanMenu(&bar, &window);
        QMenu* docs = bar.findChild<QMenu*>(QStringLiteral("mnDocuments"));
        QVERIFY(docs);
        QString text;
        if (QMenu* sub = docs->findChild<QMenu*>(action))
            text = sub->title();
        else if (QAction* a = docs->findChild<QAction*>(action))
            text = a->text();
        else
            for (QMenu* m : docs->findChildren<QMenu*>())
                for (QAction* a : m->actions())
                    if (a->objectName() == action)
                        text = a->text();
        QCOMPARE(text, caption);
    }

    // Every report and service entry of the menu copy stores its own command code and closes the
    // register.
    void everyCommandEntry_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("code");
        static const struct {
            const char* action;
            int code;
        } entries[] = {
        {"N109z", 1},
        {"N74z", 2},
        {"N80z", 3},
        {"N33z", 4},
        {"N108z", 5},
        {"N79z", 6},
        {"N129z", 7},
        {"N2011001z", 8},
        {"N1710001z", 9},
        {"N4011z", 10},
        {"N4021z", 11},
        {"N83z", 12},
        {"N98z", 13},
        {"N100z", 14},
        {"N101z", 15},
        {"N102z", 16},
        {"N89z", 17},
        {"zAttest", 18},
        {"zNotAttest", 19},
        {"zQualification", 20},
        {"N76z", 21},
        {"N_f40_7z", 22},
        {"N_f40_7az", 23},
        {"N_f40_8z", 24},
        {"N_f40_8az", 25},
        {"N_f17_1001z", 26},
        {"N_f20_1101z", 27},
        {"N69z", 28},
        {"N68z", 29},
        {"N99z", 31},
        {"DOC_OPL1z", 32},
        {"AEtalons", 33},
        {"zAttestS", 34},
        {"zQualificationS", 35},
        {"zAttestI", 36},
        {"zQualificationI", 37},
        {"zDatabaseFormation", 38},
        {"zNotAttestS", 39},
        {"zNotAttestI", 40},
        {"ExperienciesReportAction", 41},
        {"actReportOperationalAgeList", 43},
        {"actReportOperationalBirthList", 44},
        {"actReportOperationalTemporarilyAway", 45},
        {"actReportOperationalTemporarilyWork", 46},
        {"actReportOperationalChildren", 47},
        {"actReportOperationalChangeList", 48},
        {"actReportOperationalAttestation", 49},
        {"actForm6PV", 50},
        {"zF201103", 51},
        {"zF201104", 52},
        {"zF201106", 54},
        {"actVerifyPhone", 55},
        {"actReportOperationalQualification", 56},
        {"WorkDaysReportAction", 58},
        {"actForm5PN", 59},
        {"actVacationListByPersonnel", 60},
        {"actVacationListByMedType", 61},
        {"actF46_2013_t1", 62},
        {"actF46_2013_t2", 63},
        {"actF40_2013_t7", 64},
        {"actF40_2013_t7a", 65},
        {"actF40_2013_t8", 66},
        {"actF40_2013_t8a", 67},
        {"actF46_2013_LC_t1", 68},
        {"actF46_2013_LC_t2", 69},
        {"actF24_2100", 70},
        {"N201001z", 71},
        {"actF22_1100", 72},
        {"actF25_2100", 73},
        {"N1710003z", 74},
        {"N1710004z", 75},
        {"mEmployeesAtPartialRates", 76},
        {"actForm6B", 77},
        {"actForm6BT2", 78},
        {"actF44_1001", 79},
        {"N2011001exz", 80},
        {"N_f20_1101ez", 81},
        {"zF201104e", 82},
        {"N1710001ez", 83},
        {"N_f17_1001ez", 84},
        {"zListOfMilitaryPersons", 85},
        {"actF22_0001", 86},
        {"actF22_0003", 87},
        {"actF22_0004", 88},
        };
        for (const auto& e : entries)
            QTest::newRow(e.action) << QString::fromLatin1(e.action) << e.code;
    }
    void everyCommandEntry() {
        QFETCH(QString, action);
        QFETCH(int, code);
        const TUstanMenuCommand c = UstanMenuCommand(action);
        QCOMPARE(c.kind, TUstanMenuKind::Command);
        QCOMPARE(c.code, code);
        QDialog window;
        QMenuBar bar(&window);
        BuildUstanMenu(&bar, &window);
        window.show();
        QAction* entry = bar.findChild<QAction*>(action);
        QVERIFY2(entry, qPrintable(action));
        entry->trigger();
        QCOMPARE(TRegisterState::instance().NextCommandCode, code);
        QVERIFY(!window.isVisible());
    }

    void forwardedEntryRunsMainCommandAndStaysOpen() {
        int runs = 0;
        QObject* sender = nullptr;
        TCommandDispatcher::instance().RegisterCommand(QStringLiteral("N12"), [&](QObject* s) {
            ++runs;
            sender = s;
        });
        showRegister();
        QAction* entry = w->MainMenu1()->findChild<QAction*>(QStringLiteral("N12z"));
        QVERIFY(entry);
        QVERIFY(entry->isEnabled());
        entry->trigger();
        QCOMPARE(runs, 1);
        QCOMPARE(sender, static_cast<QObject*>(w.get()));
        QVERIFY(w->isVisible());
        QCOMPARE(int(TRegisterState::instance().NextRegisterCode), 0);
    }

    void manuals() {
        showRegister();
        // A manual in the Doc folder opens with its program; the register stays open.
        w->MainMenu1()->findChild<QAction*>(QStringLiteral("actOrdersManual"))->trigger();
        QCOMPARE(m_opened.size(), 1);
        QVERIFY(m_opened[0].endsWith(QStringLiteral("/Doc/Реєстр наказів.doc")));
        QVERIFY(m_messages.isEmpty());
        // A missing one gives the opener's message, which names the file.
        w->MainMenu1()->findChild<QAction*>(QStringLiteral("actUserGuide"))->trigger();
        QCOMPARE(m_opened.size(), 1);
        const QString missing = QDir(dataFolder(QStringLiteral("Doc"))).filePath(QStringLiteral("Посiбник користувача.doc"));
        QCOMPARE(m_messages, QStringList{QStringLiteral("Файл не знайдено: \"%1\"").arg(QDir::toNativeSeparators(missing))});
        QVERIFY(w->isVisible());
    }

    // Every manual the register's menu names is delivered in the program's Doc folder.
    void everyManualExists() {
        showRegister();
        const QString doc = findDataFolder(QStringLiteral("Doc"), dataFolderRoots().mid(1)); // not the work folder
        int manuals = 0;
        for (QAction* a : w->MainMenu1()->findChildren<QAction*>()) {
            const QString file = UstanManualFile(a->objectName());
            if (file.isEmpty())
                continue;
            ++manuals;
            QVERIFY2(QFileInfo(QDir(doc).filePath(file)).isFile(), qPrintable(file));
        }
        QVERIFY(manuals >= 10);
    }

    void menuBarOrderAndOwnActions() {
        showRegister();
        QMenuBar* bar = w->MainMenu1();
        QCOMPARE(titles(bar), (QStringList{"Правка", "Довідники", "Реєстр", "Документи", "Вид", "Сервіс", "Допомога",
                                           "Вихід"})); // "&ADMIN" follows the main window: hidden without it
        // The register's own actions stand in its menus.
        auto* service = bar->findChild<QMenu*>(QStringLiteral("mnService"));
        QVERIFY(service);
        const QList<QAction*> entries = service->actions();
        const int verify = entries.indexOf(w->Action(QStringLiteral("AVerify")));
        QVERIFY(verify >= 0);
        QCOMPARE(entries.value(verify + 1), w->Action(QStringLiteral("zEHealth")));
        QVERIFY(entries.contains(w->Action(QStringLiteral("DeleteAllZ"))));
        QVERIFY(entries.contains(w->Action(QStringLiteral("FilterProcentZ"))));
        auto* edit = bar->findChild<QMenu*>(QStringLiteral("mnEdit"));
        QCOMPARE(edit->actions().value(1), w->Action(QStringLiteral("NewZ")));
        auto* view = bar->findChild<QMenu*>(QStringLiteral("mnView"));
        QVERIFY(view->actions().contains(w->Action(QStringLiteral("TreeZ"))));
        QVERIFY(view->actions().contains(w->Action(QStringLiteral("AutoGridZ"))));
        auto* docs = bar->findChild<QMenu*>(QStringLiteral("mnDocuments"));
        QCOMPARE(docs->actions().value(docs->actions().size() - 3), w->Action(QStringLiteral("PrintZ")));
        // The register's entry carries its check mark.
        QAction* self = bar->findChild<QAction*>(QStringLiteral("N6z"));
        QVERIFY(self->isCheckable() && self->isChecked());

        // ADMIN: both sub-menus follow the main window; the menu follows "Таблиці".
        ApplyUstanAdminVisibility(bar, true, true);
        QVERIFY(titles(bar).contains(QStringLiteral("&ADMIN")));
        ApplyUstanAdminVisibility(bar, true, false);
        QVERIFY(!titles(bar).contains(QStringLiteral("&ADMIN")));

        // Picking mode hides "Реєстр", "Документи" and "Сервіс" and offers no changes.
        w->SetPickMode(true);
        QCOMPARE(titles(bar), (QStringList{"Правка", "Довідники", "Вид", "Допомога", "Вихід"}));
        QVERIFY(!w->Action(QStringLiteral("NewZ"))->isEnabled());
        QVERIFY(!w->Action(QStringLiteral("EditZ"))->isEnabled());
        w->SetPickMode(false);
        QVERIFY(titles(bar).contains(QStringLiteral("Сервіс")));
        QVERIFY(w->Action(QStringLiteral("NewZ"))->isEnabled());
    }


    // The reduced menu of the schedule-only role: the work-time types, the P-5 sheet and the
    // planned-vacation lists, help and exit; no register entry, no dangling separator.
    void schedulerRegisterMenu() {
        QDialog window;
        QMenuBar bar(&window);
        BuildSchedulerRegisterMenu(&bar, &window, 7);
        QCOMPARE(titles(&bar), (QStringList{"Довідники", "Документи", "Допомога", "Вихід"}));
        QStringList names;
        for (const QAction* a : bar.findChildren<QAction*>())
            if (!a->objectName().isEmpty())
                names << a->objectName();
        for (const char* wanted : {"actWorkType", "actFormP5", "actVacationListByPersonnel", "actVacationListByMedType",
                                   "AboutZ", "actScheduleManual", "ExitZ"})
            QVERIFY2(names.contains(QString::fromLatin1(wanted)), wanted);
        QVERIFY(!names.contains(QStringLiteral("actSchedule")));
        QVERIFY(!names.contains(QStringLiteral("actVacationSchedule")));
        for (const QMenu* m : bar.findChildren<QMenu*>()) {
            const QList<QAction*> entries = m->actions();
            QVERIFY(!entries.isEmpty());
            QVERIFY2(!entries.first()->isSeparator() && !entries.last()->isSeparator(), qPrintable(m->title()));
        }
    }

    void eHealthWithoutDictionariesWarns() {
        bool opened = false;
        TUstanRegisterHooks hooks;
        hooks.eHealthDictionaryCount = [] { return 0; };
        hooks.eHealthEditor = [&](db::DataSet&) { return opened = true; };
        UstanRegisterHooks() = hooks;
        showRegister();
        w->Action(QStringLiteral("zEHealth"))->trigger();
        QCOMPARE(m_messages,
                 QStringList{QStringLiteral("Не знайдено довідники для eHealth\r\nПеревірте з'єднання з мережею Internet")});
        QVERIFY(!opened);
        hooks.eHealthDictionaryCount = [] { return 12; };
        UstanRegisterHooks() = hooks;
        w->Action(QStringLiteral("zEHealth"))->trigger();
        QVERIFY(opened);
        UstanRegisterHooks() = {};
    }
};

VC_TEST_MAIN(TstUstanMenu)
#include "tst_ustan_menu.moc"
