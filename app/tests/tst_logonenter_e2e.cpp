// The log-on dialog of the program started through its composition root: the user types his
// name and password, picks the role, and presses Enter in the "Роль" field; that logs on as
// "Вхід" does, with the role chosen.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "shell/startup/LogOn.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace vc;

class TstLogonEnterE2E : public QObject {
    Q_OBJECT
private slots:
    void enterInTheRoleFieldLogsOn()
    {
        apptest::TDemoHome home;
        apptest::TTestProgram program(home, apptest::TTestProgram::LogOnDialogOptions()); // the log-on dialog asks
        int dialogs = 0;
        bool typed = false;
        QTimer user;
        user.setInterval(20);
        connect(&user, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<TLogOn*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            if (typed) {
                // Enter did not log on: the dialog is closed as "Скасувати" would, the test fails below
                ++dialogs;
                dialog->bCancel->click();
                return;
            }
            typed = true;
            dialog->ComboBox1->setEditText(apptest::TDemoHome::User());
            dialog->Edit2->setText(apptest::TDemoHome::Password());
            dialog->ComboBox2->setFocus();
            dialog->ComboBox2->setEditText(apptest::TDemoHome::Role());
            QTest::keyClick(dialog->ComboBox2->lineEdit(), Qt::Key_Return);
        });
        user.start();
        const bool started = program.Start();
        user.stop();
        QVERIFY(typed);
        QCOMPARE(dialogs, 0);
        QVERIFY(started);
        const db::Database& d = program.Program().DataModule().pFIBDatabase();
        QVERIFY(d.isAttached());
        QCOMPARE(d.params().role, apptest::TDemoHome::Role());
    }
};

VC_TEST_MAIN(TstLogonEnterE2E)
#include "tst_logonenter_e2e.moc"
