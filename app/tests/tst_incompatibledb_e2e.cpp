// The program started through its composition root on a database newer than the program (its
// additional script beyond the program's build): the start-up shows "Несумісна версія бази
// даних" with both versions; "Відновлення бази даних" leads to the emergency restore, which puts
// back the restore point of a compatible database, and the start goes on with it.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/ToolSkips.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/files/WorkFolder.h"
#include "core/log/AppVersion.h"
#include "core/tests/support/TestDatabase.h"
#include "service/database/Archive.h"
#include "service/database/RestorePoint.h"
#include "service/ui/EmergencyRepair.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace vc;

class TstIncompatibleDbE2E : public QObject {
    Q_OBJECT
private slots:
    void restoredFromTheIncompatibleVersionDialog()
    {
        VC_SKIP_WITHOUT_SEVEN_ZIP();
        apptest::TDemoHome home;
        QString compatible;
        {
            db::Database d(test::embeddedParams(home.databasePath()));
            d.attach();
            compatible = apptest::Scalar(d, QStringLiteral("select gdb_ver from prg_tuning")).toString().trimmed();
        }
        QVERIFY(!compatible.isEmpty());
        QVERIFY(service::GdbToArch(home.databasePath(), service::RestorePointPath()).Ok);
        const int newer = GetVersionNumberPart(BuiltAppVersionText(), 4) + 3;
        {
            db::Database d(test::embeddedParams(home.databasePath()));
            d.attach();
            apptest::Exec(d, QStringLiteral("update prg_tuning set gdb_ver = :v"),
                          {{"v", QStringLiteral("1.0.0.%1.%2").arg(GetVersionNumberPart(compatible, 4)).arg(newer)}});
        }

        apptest::TTestProgram program(home);
        program.SetAnswerer([](const MessageRequest& r) {
            return int(r.text.startsWith(QStringLiteral("Пункт \"Резервувати поточну базу\" не відмічений!")) ? mrYes : mrOk);
        });
        QList<QPointer<QWidget>> handled;
        QString current;
        bool repairListed = false;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || handled.contains(modal))
                return;
            if (auto* upgrade = qobject_cast<service::TFUpgrade*>(modal)) {
                handled << modal;
                current = upgrade->lCurrentVersion->text();
                QTimer::singleShot(0, upgrade->bRestoreDb, &QPushButton::click);
            } else if (auto* repair = qobject_cast<service::TFEmergencyRepair*>(modal)) {
                handled << modal;
                repairListed = repair->ArchiveOption && repair->ArchiveOption->isChecked();
                repair->CheckBox1->setChecked(false);
                QTimer::singleShot(0, repair->bOk, &QPushButton::click);
            }
        });
        poll.start();
        QVERIFY2(program.Start(), qPrintable(program.Errors().join(QLatin1Char('\n'))));
        poll.stop();
        QCOMPARE(current, QStringLiteral("Версія вашої бази даних: %1").arg(newer));
        QVERIFY(repairListed);
        QCOMPARE(handled.size(), 2);
        db::Database& d = VellData()->pFIBDatabase();
        QVERIFY(d.isAttached());
        QCOMPARE(apptest::Scalar(d, QStringLiteral("select gdb_ver from prg_tuning")).toString().trimmed(), compatible);
    }
};

VC_TEST_MAIN(TstIncompatibleDbE2E)
#include "tst_incompatibledb_e2e.moc"
