// The log-on of the program started through its composition root, driven through its dialogs:
// the database is not where the settings say; the user chooses its file through the log-on
// dialog's location link, and the next try opens it.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/settings/Settings.h"
#include "shell/startup/LogOn.h"
#include "shell/startup/StartUp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTest>

using namespace vc;

namespace {

class ShowCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && qobject_cast<TLogOn*>(o))
            ++count;
        return false;
    }
};

} // namespace

class TstLogonE2E : public QObject {
    Q_OBJECT
private slots:
    void locationChosenInTheLoopIsUsedByTheNextTry()
    {
        apptest::TDemoHome home;
        apptest::TTestProgram program(home, apptest::TTestProgram::LogOnDialogOptions()); // the log-on dialog asks
        const QString missing = home.path() + QStringLiteral("/moved/VELLUMCARE.GDB");
        TSettings::GetInstance()->SetValue(TIniSetting::isDbInAppDir, false);
        TSettings::GetInstance()->SetValue(TIniSetting::isDbPath, missing);

        // The one log-on dialog is shown again for every try: its showings are counted.
        ShowCounter shows;
        qApp->installEventFilter(&shows);
        int logOnDialogs = 0;
        bool locationChosen = false;
        QTimer user;
        user.setInterval(20);
        connect(&user, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<TLogOn*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || shows.count <= logOnDialogs)
                return;
            ++logOnDialogs;
            if (logOnDialogs == 2) {
                // "Розташування файлу бази даних": the location dialog, the file chosen there.
                auto* link = dialog->findChild<QLabel*>(QStringLiteral("lConfigDBLbl"));
                QVERIFY(link);
                locationChosen = apptest::WithNextWindow([link] { emit link->linkActivated(QString()); },
                                                         [&](QWidget* w) {
                                                             auto* form = qobject_cast<TConfigDBForm*>(w);
                                                             QVERIFY(form);
                                                             form->ProgDirDBChckBx->setChecked(false);
                                                             form->DBComboEdit->setText(home.databasePath());
                                                             form->findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
                                                         });
            }
            dialog->ComboBox1->setEditText(apptest::TDemoHome::User());
            dialog->Edit2->setText(apptest::TDemoHome::Password());
            dialog->ComboBox2->setCurrentIndex(dialog->ComboBox2->findText(apptest::TDemoHome::Role()));
            dialog->bOk->click();
        });
        user.start();
        QVERIFY(program.Start());
        user.stop();
        qApp->removeEventFilter(&shows);

        QVERIFY(locationChosen);
        QCOMPARE(logOnDialogs, 2);
        QCOMPARE(program.Program().DataModule().pFIBDatabase().params().databaseName, home.databasePath());
        QVERIFY(program.Program().DataModule().pFIBDatabase().isAttached());
        // The first try failed on the missing file and said so.
        QVERIFY(!program.Errors().isEmpty());
    }
};

VC_TEST_MAIN(TstLogonE2E)
#include "tst_logon_e2e.moc"
