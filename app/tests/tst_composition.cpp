// The composition root: the program as put together for a run has every declared hook and every
// main-menu command set (or declared as belonging to a subsystem not built yet), and the check
// refuses a program with one unset.
#include "core/tests/support/TestMain.h"
#include "app/Composition.h"
#include "app/NotBuilt.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/hooks/DataModuleHooks.h"
#include "core/rules/RulesHooks.h"
#include "institutions/ustan/UstanRegister.h"
#include "webservices/CertificateRegister.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/startup/StartUp.h"

#include "shell/mainwindow/MainWindow.h"
#include "shell/widgets/WaitForm.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

using namespace vc;

class TstComposition : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("VELLUMCARE_HOME", QFile::encodeName(m_home.path()));
        // Made without the check, so that the check's findings are reported by the cases below.
        app::TProgramOptions options = apptest::TTestProgram::TestOptions();
        options.checkComposition = false;
        m_program = std::make_unique<app::TProgram>(options);
    }
    void cleanupTestCase() { m_program.reset(); }

    void nothingUnset()
    {
        const QStringList faults = app::CompositionFaults();
        for (const QString& f : faults)
            qWarning("unset: %s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        app::TProgramOptions options = apptest::TTestProgram::TestOptions();
        options.checkComposition = true;
        m_program.reset();
        m_program = std::make_unique<app::TProgram>(options); // the start with the check goes on
    }

    // One unset hook of each kind of registry, and one menu command without its window: the
    // check names it and the start refuses to go on.
    void unsetHookIsFound_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("main window's working date") << "hook dataModuleHooks.showWorkingDate";
        QTest::newRow("status bar texts") << "hook startupHooks.showStatus";
        QTest::newRow("error handler of the rules") << "hook rulesHooks.reportError";
        QTest::newRow("About") << "menu command AboutZ";
        QTest::newRow("copy dialog") << "menu command NPodrazd2LPU_z";
    }
    void unsetHookIsFound()
    {
        QFETCH(QString, name);
        std::function<void()> restore;
        if (name == QLatin1String("hook dataModuleHooks.showWorkingDate")) {
            auto saved = std::exchange(dataModuleHooks().showWorkingDate, {});
            restore = [saved] { dataModuleHooks().showWorkingDate = saved; };
        } else if (name == QLatin1String("hook startupHooks.showStatus")) {
            auto saved = std::exchange(StartupHooks().showStatus, {});
            restore = [saved] { StartupHooks().showStatus = saved; };
        } else if (name == QLatin1String("hook rulesHooks.reportError")) {
            auto saved = std::exchange(rulesHooks().reportError, {});
            restore = [saved] { rulesHooks().reportError = saved; };
        } else {
            const QString target = name.endsWith(QLatin1String("AboutZ")) ? QStringLiteral("TAboutProg.show_form")
                                                                           : QStringLiteral("TFormPodrazd2Ustan");
            TCommandDispatcher::instance().RegisterTarget(target, {});
            restore = [] { app::ComposeServices(); };
        }
        const QStringList faults = app::CompositionFaults();
        bool refused = false;
        try {
            m_program->CheckComposition();
        } catch (const std::logic_error& e) {
            refused = QString::fromUtf8(e.what()).contains(name);
        }
        restore();
        QVERIFY2(faults.contains(name), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(refused);
        QVERIFY(app::CompositionFaults().isEmpty());
    }

    // The stand-ins of subsystems not built are named one by one, each a hook the check knows;
    // a stand-in whose subsystem registers its own body after all is refused by name.
    void placeholdersNamedAndReplacedOnesRefused()
    {
        const QStringList inUse = app::PlaceholdersInUse();
        for (const QString& name : inUse)
            qInfo("placeholder in use: %s", qPrintable(name));
        QVERIFY2(app::ReplacedPlaceholders().isEmpty(), qPrintable(app::ReplacedPlaceholders().join(u',')));
        const QString name = QStringLiteral("ustanRegisterHooks.eHealthEditor");
        if (!inUse.contains(name))
            return; // every subsystem built: no stand-in left to replace

        // a subsystem sets the hook a stand-in serves
        auto& hooks = ustan::UstanRegisterHooks();
        auto saved = hooks.eHealthEditor;
        hooks.eHealthEditor = [](db::DataSet&) { return true; };
        const QStringList faults = app::CompositionFaults();
        bool refused = false;
        try {
            m_program->CheckComposition();
        } catch (const std::logic_error& e) {
            refused = QString::fromUtf8(e.what()).contains(QStringLiteral("placeholder ") + name);
        }
        hooks.eHealthEditor = saved;
        QVERIFY2(faults.contains(QStringLiteral("placeholder ") + name), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(refused);
        QVERIFY(app::CompositionFaults().isEmpty());
    }

    // Long work shows its progress in the program's title: on the main window only. A message
    // shown at 98% (the closing message of a print) is titled without a percentage, and once the
    // wait window closes no window carries one.
    void progressStaysOffMessageTitles()
    {
        TFMain& main = m_program->MainForm();
        main.setWindowTitle(QStringLiteral("Веллумкер"));
        TWaitForm* wait = TWaitForm::Instance();
        wait->Show();
        wait->SetProgressParams(1, 0, 100);
        wait->SetProgress(1, 98);
        QString messageTitle;
        QString mainTitle = main.windowTitle();
        QMessageBox box(QMessageBox::Information, QStringLiteral("Інформація"), QStringLiteral("Готово"));
        QTimer::singleShot(0, &box, [&] {
            messageTitle = QGuiApplication::applicationDisplayName();
            box.accept();
        });
        box.exec();
        wait->Close();
        QVERIFY2(mainTitle.endsWith(QStringLiteral(" 98%")), qPrintable(mainTitle));
        QVERIFY2(!messageTitle.isEmpty() && !messageTitle.contains(u'%'), qPrintable(messageTitle));
        QCOMPARE(main.windowTitle(), QStringLiteral("Веллумкер"));
        QVERIFY(!QGuiApplication::applicationDisplayName().contains(u'%'));
    }

private:
    QTemporaryDir m_home;
    std::unique_ptr<app::TProgram> m_program;
};

VC_TEST_MAIN(TstComposition)
#include "tst_composition.moc"
