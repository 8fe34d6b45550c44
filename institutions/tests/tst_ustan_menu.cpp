// The institution register's menu copy: what each kind of entry does (register and command
// codes, forwarding to the main window's commands, submenu headers, manuals), the menu bar's
// order with the register's own actions in it, and the entries hidden in picking mode.
#include "core/db/DataSet.h"
#include "core/hooks/MessageDialog.h"
#include "core/state/RegisterState.h"
#include "core/ui/SystemDialogs.h"
#include "institutions/tests/UstanFixture.h"
#include "institutions/ustan/UstanMenu.h"
#include "institutions/ustan/UstanRegister.h"
#include "shell/mainwindow/Dispatcher.h"

#include <QAction>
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
        SetMessageHandler([this](const MessageRequest& r) {
            m_messages << r.text;
            return int(mrOk);
        });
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
        m_messages.clear();
        m_opened.clear();
        TRegisterState::instance().Reset();
        TRegisterState::instance().UserInstitution = {-1, -1, -1, -1};
    }
    void cleanup() {
        if (w)
            w->reject();
        w.reset();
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

    void registerAndCommandEntriesCloseTheRegister_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("registerCode");
        QTest::addColumn<int>("commandCode");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Накази") << "N88z" << 6 << 0 << true;
        QTest::newRow("Графік відпусток") << "actVacationSchedule" << 8 << 0 << true;
        QTest::newRow("Універсальний звіт") << "N76z" << 0 << 21 << true;
        QTest::newRow("Форма 44") << "actF44_1001" << 0 << 79 << true;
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
        // A missing one gives the opener's message.
        w->MainMenu1()->findChild<QAction*>(QStringLiteral("actUserGuide"))->trigger();
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(m_messages, QStringList{QStringLiteral("Файл не знайдено")});
        QVERIFY(w->isVisible());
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

    void eHealthWithoutDictionariesWarns() {
        bool opened = false;
        TUstanRegisterHooks hooks;
        hooks.eHealthDictionaryCount = [] { return 0; };
        hooks.eHealthEditor = [&](db::DataSet&) { return opened = true; };
        SetUstanRegisterHooks(hooks);
        showRegister();
        w->Action(QStringLiteral("zEHealth"))->trigger();
        QCOMPARE(m_messages,
                 QStringList{QStringLiteral("Не знайдено довідники для eHealth\r\nПеревірте з'єднання з мережею Internet")});
        QVERIFY(!opened);
        hooks.eHealthDictionaryCount = [] { return 12; };
        SetUstanRegisterHooks(hooks);
        w->Action(QStringLiteral("zEHealth"))->trigger();
        QVERIFY(opened);
        SetUstanRegisterHooks({});
    }
};

QTEST_MAIN(TstUstanMenu)
#include "tst_ustan_menu.moc"
