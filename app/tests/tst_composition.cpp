// The composition root: the program as put together for a run has every declared hook and every
// main-menu command set, and the check refuses a program with one unset.
#include "core/tests/support/TestMain.h"
#include "app/Composition.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/hooks/DataModuleHooks.h"
#include "core/rules/RulesHooks.h"
#include "institutions/ustan/UstanRegister.h"
#include "webservices/CertificateRegister.h"
#include "shell/mainwindow/AbsentCommands.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/MenuTable.h"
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

    // A configured report's command is registered before the log-on (without a configuration in
    // the database it says why when chosen): the check accepts it, and refuses it once nothing
    // serves it. A form the program does not build is hidden, serves nothing and is accepted.
    void registeredButNotYetAvailable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("absent");
        QTest::newRow("Form 17 table 1000") << "acForm17t1000" << false;
        QTest::newRow("table 5000") << "Action3" << false;
        QTest::newRow("military register") << "acReportDodatok12" << false;
        QTest::newRow("verification without a window") << "acVerifyExecute" << false;
        QTest::newRow("Form 24") << "actF24_2100" << true;
        QTest::newRow("Form 40 table 7 before 2013") << "N_f40_7z" << true;
        QTest::newRow("Form 46 table 2 before 2013") << "N4021z" << true;
    }
    void registeredButNotYetAvailable()
    {
        QFETCH(QString, name);
        QFETCH(bool, absent);
        auto& d = TCommandDispatcher::instance();
        QCOMPARE(IsAbsentCommand(name), absent);
        QCOMPARE(d.IsRegistered(name), !absent);
        QVERIFY2(app::CompositionFaults().isEmpty(), qPrintable(app::CompositionFaults().join(QLatin1Char('\n'))));
        if (absent)
            return;
        // nothing serves it: neither its own command nor the target of its entry
        d.RegisterCommand(name, {});
        if (const TMenuEntry* e = FindMenuEntry(name))
            d.RegisterTarget(e->target, {});
        const QStringList faults = app::CompositionFaults();
        app::ComposeServices();
        QVERIFY2(faults.contains(QStringLiteral("menu command ") + name), qPrintable(faults.join(QLatin1Char('\n'))));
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
