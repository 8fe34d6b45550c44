// The program started through its composition root on a demo database: what the start-up shows
// in the main window's status bar, and the commands of the main menu that the shell itself
// registers ("Про програму", "Веб-сторінка програми").
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/log/AppVersion.h"
#include "core/ui/WebAddress.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/startup/AboutWindows.h"
#include "shell/startup/LogOn.h"
#include "shell/startup/StartUp.h"

#include <QAction>
#include <QLabel>
#include <QScopeGuard>
#include <QUrl>
#include <QTest>

using namespace vc;

class TstStartupE2E : public apptest::TDemoProgramTest {
    Q_OBJECT
private slots:
    void statusBarShowsVersionDateUserAndRole()
    {
        TFMain& main = m_program->MainForm();
        QCOMPARE(main.StatusPanel(0)->text(), GetAppVersion() + QStringLiteral(" - ") + GetAppBuild());
        QVERIFY(CachedWorkingDate().isValid());
        QCOMPARE(main.StatusPanel(1)->text(), CachedWorkingDate().toString(QStringLiteral("dd.MM.yyyy")));
        QCOMPARE(main.StatusPanel(2)->text(),
                 QStringLiteral("Користувач: %1, роль: %2")
                     .arg(apptest::TDemoHome::User(), GetRoleDescriptionByName(apptest::TDemoHome::Role())));
        for (int i = 0; i < 3; ++i)
            QVERIFY(main.StatusPanel(i)->width() > main.StatusPanel(i)->fontMetrics().horizontalAdvance(main.StatusPanel(i)->text()));
    }

    void aboutOpensFromTheMenu()
    {
        bool about = false;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("AboutZ"), [&](QWidget* w) {
            auto* box = qobject_cast<TAboutProg*>(w);
            about = box && box->LblVersion && !box->LblVersion->text().isEmpty();
        }));
        QVERIFY(about);
    }

    void homePageOpensTheAddress_data()
    {
        QTest::addColumn<QString>("registerAction"); // empty: the main window's own menu
        QTest::addColumn<QString>("action");
        QTest::newRow("Допомога: Веб-сторінка програми") << "" << "aHomePage";
        QTest::newRow("заклади: Веб-сторінка програми") << "N6z" << "actHomePage";
    }
    // "Веб-сторінка програми" hands the program's web address to the desktop's browser through
    // the opener the program set (observed here in its place), and says nothing else.
    void homePageOpensTheAddress()
    {
        QFETCH(QString, registerAction);
        QFETCH(QString, action);
        QStringList opened;
        WebAddressOpener desktop = SetWebAddressOpener([&](const QUrl& address) {
            opened << address.toString();
            return true;
        });
        const auto back = qScopeGuard([&] { SetWebAddressOpener(std::move(desktop)); });
        QVERIFY(desktop); // the program's own opener was in place
        auto run = [&](QWidget* window) {
            QAction* a = nullptr;
            for (QAction* candidate : window->findChildren<QAction*>())
                if (candidate->objectName() == action)
                    a = candidate;
            QVERIFY2(a, qPrintable(action));
            QVERIFY(a->isEnabled());
            m_program->ClearMessages();
            a->trigger();
        };
        if (registerAction.isEmpty())
            run(&m_program->MainForm());
        else
            QVERIFY(m_program->RunMenuCommand(registerAction, [&](QWidget* w) { run(w); }));
        QCOMPARE(opened, QStringList{QStringLiteral("https://vellumcare.org.ua")});
        QVERIFY2(m_program->Messages().isEmpty(), qPrintable(m_program->Messages().value(0).text));
    }

};

VC_TEST_MAIN(TstStartupE2E)
#include "tst_startup_e2e.moc"
