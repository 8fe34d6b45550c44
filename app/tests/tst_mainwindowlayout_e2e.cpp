// The main window of a program started with the installation switch allow.ini on (no background
// picture): its status bar stays at the window's foot, across the window's width, at any size;
// the forms the program does not build show in none of its menus.
// One program per test process.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "shell/mainwindow/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTest>

using namespace vc;

class TstMainWindowLayoutE2E : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_home = std::make_unique<apptest::TDemoHome>();
        QFile allow(QDir(m_home->path()).filePath(QStringLiteral("allow.ini")));
        QVERIFY(allow.open(QIODevice::WriteOnly));
        allow.write("[Tuning]\nAllowConterminalFeatures=1\n");
        allow.close();
        m_program = std::make_unique<apptest::TTestProgram>(*m_home);
        QVERIFY2(m_program->Start(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
    }
    void cleanupTestCase()
    {
        m_program.reset();
        m_home.reset();
    }

    void statusBarAtTheFoot_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("laptop") << QSize(1000, 700);
        QTest::newRow("small") << QSize(640, 420);
        QTest::newRow("tall") << QSize(800, 1000);
    }
    void statusBarAtTheFoot()
    {
        QFETCH(QSize, size);
        QWidget& main = m_program->MainForm();
        main.resize(size);
        QTRY_COMPARE(main.size(), size);
        auto* status = main.findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
        QVERIFY(status);
        QVERIFY(status->isVisible());
        // the background is hidden with the switch on
        auto* background = main.findChild<QWidget*>(QStringLiteral("Image1"));
        QVERIFY(background);
        QVERIFY(!background->isVisible());
        const QRect r(status->mapTo(&main, QPoint(0, 0)), status->size());
        // its own height, not stretched over the room the background leaves (its texts would
        // stand mid-window)
        QCOMPARE(r.height(), status->sizeHint().height());
        QCOMPARE(r.bottom(), main.height() - 1);
        QCOMPARE(r.width(), main.width());
    }

    // The statutory forms the program does not build (Form 17's own tables and its Russian table
    // 1000, Form 20's table 1001, the extended forms other than table 1104) show nowhere, with
    // the switch on too: not in "Документи" of the main window, nor in the institution
    // register's copy of the menu. The forms it builds beside them stay.
    void formsTheProgramDoesNotBuildStayHidden()
    {
        const QStringList absent{"N1710001z", "N_f17_1001z", "N1710003z", "N1710004z", "actF17t1000d",
                                 "N201001z", "N2011001exz", "N_f20_1101ez", "N1710001ez", "N_f17_1001ez"};
        const auto shown = [](QWidget* window, const QString& name) {
            QStringList where;
            for (QAction* a : window->findChildren<QAction*>())
                if (a->objectName() == name && a->isVisible())
                    where << a->text();
            return where;
        };
        QWidget& main = m_program->MainForm();
        for (const QString& name : absent)
            QVERIFY2(shown(&main, name).isEmpty(), qPrintable(name + QStringLiteral(": ") + shown(&main, name).join(u',')));
        for (const char* built : {"zF201104e", "N2011001z", "acForm17t1000"})
            QVERIFY2(!shown(&main, QString::fromLatin1(built)).isEmpty(), built);
        bool copied = false;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N6z"), [&](QWidget* w) {
                     for (const QString& name : absent)
                         QVERIFY2(shown(w, name).isEmpty(), qPrintable(name));
                     QVERIFY(!shown(w, QStringLiteral("zF201104e")).isEmpty());
                     copied = true;
                 }),
                 qPrintable(m_program->LastFailure()));
        QVERIFY(copied);
    }

private:
    std::unique_ptr<apptest::TDemoHome> m_home;
    std::unique_ptr<apptest::TTestProgram> m_program;
};

VC_TEST_MAIN(TstMainWindowLayoutE2E)
#include "tst_mainwindowlayout_e2e.moc"
