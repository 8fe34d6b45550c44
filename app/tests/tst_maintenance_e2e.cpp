// "Корегування бази" of the main menu on a local database, on the program started through its
// composition root as the demo's user, when the correction fails (its backup file cannot be
// written: a folder holds its name): the error is told, the restore from an archive is offered,
// and when the user does not restore, the program closes rather than go on over a database in
// doubt.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "service/database/GBak.h"
#include "shell/mainwindow/MainWindow.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace vc;

class TstMaintenanceE2E : public QObject {
    Q_OBJECT
private slots:
    void failedCorrectionNotRestoredClosesTheProgram()
    {
        apptest::TDemoHome home;
        apptest::TTestProgram program(home);
        QVERIFY(program.Start());
        QVERIFY(program.MainForm().isVisible());
        // the month's backup file of the correction lies beside the database: a folder in its way
        const QString backup = QFileInfo(home.databasePath()).dir().filePath(
            service::MonthBackupFileName(QDate::currentDate()));
        QVERIFY(QDir().mkpath(backup + QStringLiteral("/taken")));
        program.ClearMessages();
        // the correction's question answered Yes, the restore's question No (their default buttons)
        QString why;
        QVERIFY2(apptest::TriggerCommand(&program.MainForm(), {QStringLiteral("Сервіс"), QStringLiteral("Корегування бази")}, &why),
                 qPrintable(why));
        QStringList texts;
        for (const apptest::TShownMessage& m : program.Messages())
            texts << m.text;
        QVERIFY2(texts.size() >= 3, qPrintable(texts.join(QLatin1Char('\n'))));
        QVERIFY(texts.first().startsWith(QStringLiteral("Зараз відбудеться корегування бази.")));
        QCOMPARE(program.Errors().size(), 1);
        QVERIFY2(program.Errors().first().startsWith(QStringLiteral("Помилка під час резервування БД")),
                 qPrintable(program.Errors().first()));
        QVERIFY(texts.last().startsWith(QStringLiteral("При відновленні поточна база буде вилучена")));
        QCOMPARE(program.Messages().last().answer, int(mrNo));
        QVERIFY(!program.MainForm().isVisible());
    }
};

VC_TEST_MAIN(TstMaintenanceE2E)
#include "tst_maintenance_e2e.moc"
