// The program started through its composition root on a demo database of the previous release
// (197): the start-up's upgrade brings it to the program's release, with the restore point taken
// before the step; then "Корегування бази" from the main menu runs the maintenance and reports
// success, and the data stay as they were.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/files/WorkFolder.h"
#include "core/tests/support/TestDatabase.h"
#include "service/database/Archive.h"
#include "service/database/RestorePoint.h"
#include "shell/mainwindow/MainWindow.h"

#include <QAction>
#include <QFileInfo>
#include <QTest>

using namespace vc;

class TstDbUpgradeE2E : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (service::TArchive::SevenZipProgram().isEmpty())
            QSKIP("the 7-Zip program (7zz) is not installed");
        m_home = std::make_unique<apptest::TDemoHome>();
        // the demo as the previous release left it: without the release-198 index and stamped 197
        db::Database d(test::embeddedParams(m_home->databasePath()));
        d.attach();
        {
            db::Transaction tr(d);
            d.executeImmediate(tr, QStringLiteral("drop index IDX_REG_LOG_DATE_TIME"));
            tr.commit();
        }
        apptest::Exec(d, QStringLiteral("update prg_tuning set gdb_ver = '1.0.0.197.0'"));
        m_workers = apptest::Scalar(d, QStringLiteral("select count(*) from reg_kadr_pd")).toInt();
        d.detach();
        m_program = std::make_unique<apptest::TTestProgram>(*m_home);
        QVERIFY2(m_program->Start(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
    }
    void cleanupTestCase()
    {
        m_program.reset();
        m_home.reset();
    }

    void startUpgradesTheDatabase()
    {
        db::Database& d = VellData()->pFIBDatabase();
        QCOMPARE(apptest::Scalar(d, QStringLiteral("select gdb_ver from prg_tuning")).toString().trimmed(),
                 QStringLiteral("1.0.0.198.0"));
        QCOMPARE(apptest::Scalar(d, QStringLiteral("select count(*) from rdb$indices where rdb$index_name = 'IDX_REG_LOG_DATE_TIME'")).toInt(), 1);
        QCOMPARE(apptest::Scalar(d, QStringLiteral("select count(*) from reg_kadr_pd")).toInt(), m_workers);
        service::TArchive point(true);
        point.ArchiveName = service::RestorePointPath();
        QVERIFY(point.IsFileExists(QStringLiteral("VELLUMCARE.GDB")));
        QVERIFY(m_program->Errors().isEmpty());
    }

    void maintenanceFromTheMenu()
    {
        QAction* action = m_program->MainForm().Action(QStringLiteral("N33z"));
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        m_program->ClearMessages();
        action->trigger();
        QStringList texts;
        for (const auto& m : m_program->Messages())
            texts << m.text;
        QVERIFY2(texts.contains(QStringLiteral("Корегування виконано успішно!")), qPrintable(texts.join(QLatin1Char('\n'))));
        db::Database& d = VellData()->pFIBDatabase();
        QVERIFY(d.isAttached());
        QCOMPARE(apptest::Scalar(d, QStringLiteral("select count(*) from reg_kadr_pd")).toInt(), m_workers);
        QCOMPARE(apptest::Scalar(d, QStringLiteral("select cast(gbak_last as date) from prg_tuning2")).toDate(),
                 QDate::currentDate());
    }

private:
    std::unique_ptr<apptest::TDemoHome> m_home;
    std::unique_ptr<apptest::TTestProgram> m_program;
    int m_workers = 0;
};

VC_TEST_MAIN(TstDbUpgradeE2E)
#include "tst_dbupgrade_e2e.moc"
