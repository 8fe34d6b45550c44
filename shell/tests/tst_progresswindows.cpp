// The wait window (layouts, bars, the title's percentage, cancelling a loop that polls it, the
// windows it blocks), its use through the core's helpers, the update-progress window and the
// help windows.
#include "core/tests/support/TestMain.h"
#include "ShellTestSupport.h"

#include "core/hooks/MessageDialog.h"
#include "core/rules/WaitWindow.h"
#include "core/settings/Settings.h"
#include "core/tests/support/WorkFolderTest.h"
#include "shell/framework/ShellHooks.h"
#include "shell/widgets/HelpWindows.h"
#include "shell/widgets/UpdateProgress.h"
#include "shell/widgets/WaitForm.h"

#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QTest>
#include <climits>

using namespace vc;

class TstProgressWindows : public test::WorkFolderTest {
    Q_OBJECT
    TWaitForm* wait() { return TWaitForm::Instance(); }

private slots:
    void initTestCase() { QVERIFY(useWorkFolder()); }
    void cleanupTestCase() {
        RemoveShellHooks();
        TWaitForm::DestroyInstance();
        TFUpdateProgress::DestroyInstance();
    }
    void cleanup() {
        if (TWaitForm::Existing()) {
            wait()->Close();
            wait()->SetProgressCount(1);
        }
    }

    void layouts_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("gauge1");
        QTest::addColumn<bool>("gauge2");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("one bar") << 1 << 78 << true << false << false;
        QTest::newRow("two bars") << 2 << 105 << true << true << false;
        QTest::newRow("two bars, cancel") << 3 << 136 << true << true << true;
        QTest::newRow("one bar, cancel") << 4 << 136 << true << false << true;
        QTest::newRow("text only") << 0 << 52 << false << false << false;
    }
    void layouts() {
        QFETCH(int, count);
        QFETCH(int, height);
        QFETCH(bool, gauge1);
        QFETCH(bool, gauge2);
        QFETCH(bool, cancel);
        wait()->SetProgressCount(count);
        QCOMPARE(wait()->height(), height);
        QCOMPARE(!wait()->findChild<QProgressBar*>(QStringLiteral("Gauge1"))->isHidden(), gauge1);
        QCOMPARE(!wait()->findChild<QProgressBar*>(QStringLiteral("Gauge2"))->isHidden(), gauge2);
        QCOMPARE(!wait()->findChild<QToolButton*>(QStringLiteral("sbCancel"))->isHidden(), cancel);
    }

    void barsAndTitle() {
        wait()->Show();
        const QString title = wait()->MainTitleStr;
        QVERIFY(title.startsWith(QStringLiteral("Веллумкер ")));
        wait()->SetProgressParams(3, 0, 10); // no such bar: nothing
        wait()->SetProgressParams(1, 0, -1);
        QCOMPARE(wait()->Minimum(1), 0);
        QCOMPARE(wait()->Maximum(1), INT_MAX);
        wait()->SetProgressParams(1, 5, 2);
        QCOMPARE(wait()->Minimum(1), 5);
        QCOMPARE(wait()->Maximum(1), 5);
        QCOMPARE(wait()->Position(1), 5);
        QCOMPARE(wait()->Percent(1), 0);

        wait()->SetProgressParams(1, 0, 200);
        wait()->SetProgress(1, 50);
        QCOMPARE(wait()->Percent(1), 25);
        QCOMPARE(ApplicationTitle(), title + QStringLiteral(" 25%"));
        wait()->SetProgress(1, -1);
        QCOMPARE(wait()->Position(1), 200);
        QCOMPARE(ApplicationTitle(), title + QStringLiteral(" 100%"));

        wait()->SetProgressParams(2, 0, 3);
        wait()->SetProgress(2, 3);
        wait()->IncProgress(2, 1);
        QCOMPARE(wait()->Position(2), 3);
        QCOMPARE(ApplicationTitle(), title + QStringLiteral(" 100%")); // bar 2 leaves the title alone

        wait()->SetCaption(QStringLiteral("Формування звіту"));
        QCOMPARE(wait()->findChild<QLabel*>(QStringLiteral("WaitFormLabel"))->text(), QStringLiteral("Формування звіту"));
        wait()->SetCaption(QString());
        QCOMPARE(wait()->findChild<QLabel*>(QStringLiteral("WaitFormLabel"))->text(),
                 QStringLiteral("Зачекайте, будь ласка"));
        wait()->Close();
        QCOMPARE(ApplicationTitle(), title);
    }

    // Shift+F10 stops a loop that polls the window; with Ctrl held it does not.
    void cancelStopsPollingLoop() {
        wait()->SetProgressCount(4);
        wait()->SetProgressParams(1, 0, 1000);
        wait()->Show();
        int done = 0;
        for (int i = 0; i < 1000 && !wait()->isCancel(); ++i) {
            if (i == 10)
                QCoreApplication::postEvent(wait(), new QKeyEvent(QEvent::KeyPress, Qt::Key_F10,
                                                                  Qt::ShiftModifier | Qt::ControlModifier));
            if (i == 20)
                QCoreApplication::postEvent(wait(), new QKeyEvent(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier));
            wait()->SetProgress(1, i);
            ++done;
        }
        QVERIFY(wait()->isCancel());
        QCOMPARE(done, 21);
        QVERIFY(!wait()->isVisible());
        // The flag stays until the next showing.
        QVERIFY(wait()->isCancel());
        wait()->Show();
        QVERIFY(!wait()->isCancel());
        wait()->findChild<QToolButton*>(QStringLiteral("sbCancel"))->click();
        QVERIFY(wait()->isCancel());
    }

    // While it shows, the main window's menu bar and a register's panels are disabled and the
    // register's context menu is gone; closing gives everything back.
    void blocksWorkingWindows() {
        QDialog main;
        main.setObjectName(QStringLiteral("FMain"));
        auto* menu = new QMenuBar(&main);
        menu->setObjectName(QStringLiteral("ActionMainMenuBar1"));
        QDialog reg;
        reg.setObjectName(QStringLiteral("TFormReg_Kadr_PD"));
        auto* panel = new QWidget(&reg);
        panel->setObjectName(QStringLiteral("Panel1"));
        auto* panel4 = new QWidget(&reg);
        panel4->setObjectName(QStringLiteral("Panel4"));
        panel4->setEnabled(false); // disabled by its window: stays so
        reg.setContextMenuPolicy(Qt::ActionsContextMenu);
        main.show();
        reg.show();

        wait()->Show();
        QVERIFY(!menu->isEnabled());
        QVERIFY(!panel->isEnabled());
        QCOMPARE(reg.contextMenuPolicy(), Qt::NoContextMenu);
        wait()->Close();
        QVERIFY(menu->isEnabled());
        QVERIFY(panel->isEnabled());
        QVERIFY(!panel4->isEnabled());
        QCOMPARE(reg.contextMenuPolicy(), Qt::ActionsContextMenu);
    }

    // The core's helpers reach the window through the hooks: shown by tag, hidden only by the
    // same tag or 0.
    // A message shown while the wait window is up never lies under it: the window steps aside
    // while the message shows and comes back when the work goes on; a message after the work
    // closed the window brings it back no more.
    void stepsAsideForMessages() {
        TWaitForm* wait = TWaitForm::Instance();
        QList<bool> shownDuringMessage;
        const MessageHandler previous = SetMessageHandler([&](const MessageRequest&) {
            shownDuringMessage << wait->isVisible();
            return mrOk;
        });
        wait->Show();
        QVERIFY(wait->isVisible());
        ShowInfo(QStringLiteral("Документ збережено"));
        QVERIFY(wait->isVisible()); // the work goes on
        ShowErrorWithDetails(QStringLiteral("Помилка"), QStringLiteral("деталі"));
        wait->Close();
        ShowWarning(QStringLiteral("Готово"));
        QVERIFY(!wait->isVisible());
        SetMessageHandler(previous);
        QCOMPARE(shownDuringMessage, (QList<bool>{false, false, false}));
    }

    void coreHelpersByTag() {
        InstallShellHooks();
        ShowWaitWindow(5);
        QVERIFY(wait()->isVisible());
        QCOMPARE(wait()->Tag(), 5);
        QCOMPARE(wait()->ProgressCount(), 0);
        HideWaitWindow(7);
        QVERIFY(wait()->isVisible());
        HideWaitWindow(5);
        QVERIFY(!wait()->isVisible());
        QCOMPARE(wait()->ProgressCount(), 1);
        {
            WaitWindowScope scope(3);
            QVERIFY(wait()->isVisible());
        }
        QVERIFY(!wait()->isVisible());
        TFUpdateProgress::Instance()->show();
        QVERIFY(IsUpdateProgressShowing());
        TFUpdateProgress::Instance()->hide();
        QVERIFY(!IsUpdateProgressShowing());
    }

    void updateProgressLog() {
        TFUpdateProgress* w = TFUpdateProgress::Instance();
        w->show();
        w->Clear();
        w->DisableNextButton();
        w->StartAnimate();
        w->StartAnimate();
        QVERIFY(w->IsAnimating());
        w->Group(QStringLiteral("Оновлення до версії 197"));
        w->Log(QString());
        w->Error(QStringLiteral("Помилка скрипта"));
        w->StopAnimate();
        QVERIFY(!w->IsAnimating());
        QCOMPARE(w->LogText(), QStringLiteral("Оновлення до версії 197\n\nПомилка скрипта"));
        QVERIFY(!w->bOk()->isEnabled());
        w->hide();
        w->EnableNextButton(); // hidden: enabled without the focus
        QVERIFY(w->bOk()->isEnabled());
        QVERIFY(!w->bOk()->hasFocus());
        // The last lines are bold and red, bold.
        QTextCursor c(w->eLog()->document()->lastBlock());
        c.movePosition(QTextCursor::EndOfBlock);
        QCOMPARE(c.charFormat().foreground().color(), QColor(Qt::red));
        QCOMPARE(c.charFormat().fontWeight(), int(QFont::Bold));
    }

    // Closing the help writes the automatic showing as the opposite of the box; F2 with Shift
    // does nothing.
    void helpWindowSetting_data() {
        QTest::addColumn<bool>("tick");
        QTest::addColumn<bool>("autoShow");
        QTest::newRow("box ticked") << true << false;
        QTest::newRow("box unticked") << false << true;
    }
    void helpWindowSetting() {
        QFETCH(bool, tick);
        QFETCH(bool, autoShow);
        TSettings::GetInstance()->SetValue(TIniSetting::isAutoShowHelp, !autoShow);
        bool boxShown = false;
        test::OnNextModal([&](QWidget* w) {
            auto* help = qobject_cast<TFHelp*>(w);
            boxShown = !help->cbAvtoShowHelp()->isHidden();
            help->cbAvtoShowHelp()->setChecked(tick);
            QTest::keyClick(help->eHelp(), Qt::Key_F2, Qt::ShiftModifier);
            if (help->isVisible())
                QTest::keyClick(help->eHelp(), Qt::Key_F2);
        });
        TFHelp::ShowInstance(QStringLiteral("Текст допомоги"), true);
        QVERIFY(boxShown);
        QCOMPARE(TSettings::GetInstance()->boolValue(TIniSetting::isAutoShowHelp), autoShow);
        QCOMPARE(TFHelp::AutoShowHelp(), autoShow);
    }

    void largeHelpText() {
        QString shown;
        test::OnNextModal([&](QWidget* w) {
            auto* help = qobject_cast<TFormHelp*>(w);
            shown = help->Memo1()->toPlainText();
            QTest::keyClick(help, Qt::Key_F2);
        });
        TFormHelp::ShowText(QStringLiteral("Порядок заповнення графіка"));
        QCOMPARE(shown, QStringLiteral("Порядок заповнення графіка"));
        TFormHelp::ShowText(QString()); // nothing to show: returns at once
    }
};

VC_TEST_MAIN(TstProgressWindows)
#include "tst_progresswindows.moc"
