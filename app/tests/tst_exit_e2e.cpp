// "Вихід" right after SYSDBA's log-on, while the start's resync of the posts' staff-type names is
// still at work (here: waiting for a post another workstation is saving, after it has renamed the
// posts before it): the program's close breaks the resync off instead of waiting for it, its log
// says so, and the resync's writing is rolled back whole: every post keeps the name it had, the
// other workstation's save goes through, and the next log-on brings the names in line.
// On a larger database the close comes between two of the resync's renames, thousands of posts
// in: the resync stops there all the same, and it leaves the database's close only a few pages to
// write (each written and waited for on its own with forced writes, before the process can end).
#include "core/tests/support/TestMain.h"
#include "app/tests/support/CommandReach.h"
#include "app/tests/support/DemoDatabase.h"
#include "app/tests/support/HeldRows.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/ToolSkips.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Services.h"
#include "core/db/StatementWatch.h"
#include "core/db/Transaction.h"
#include "core/files/WorkFolder.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/TestPaths.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/startup/LogOn.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

using namespace vc;

namespace {

const QString kExitAdminPassword = QStringLiteral("Вихід-SYSDBA 2024");
const QString kExitOutdatedName = QStringLiteral("стара назва типу персоналу");

QString exitLogText()
{
    QFile log(logFilePath());
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

// The posts whose staff row names a staff type (their keys, as the resync reads them), with the
// name each post carries.
QList<std::pair<QVariantList, QString>> exitPostNames(db::Database& d)
{
    QList<std::pair<QVariantList, QString>> out;
    for (const QVariantList& r : apptest::Rows(d, QStringLiteral("select r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id, "
                                                                 "r.reg_kadr_rabota_id, r.nazva_med_prac from reg_kadr_rabota r "
                                                                 "left join reg_shtat s on (r.org_dic_oblast_id = s.dic_oblast_id and "
                                                                 "r.org_gruppa = s.gruppa and r.org_territoriy = s.territoriy and "
                                                                 "r.org_nom_ustan = s.nom_ustan and r.reg_shtat_id = s.reg_shtat_id) "
                                                                 "left join dic_med_prac m on (m.dic_med_prac_id = s.dic_med_prac_id) "
                                                                 "where m.nazva is not null")))
        out.append({r.mid(0, 6), r.value(6).toString()});
    return out;
}

// A post's keys as the statements below bind them, and the condition that names the post.
QVariantMap exitPostKey(const QVariantList& key)
{
    return {{QStringLiteral("r"), key.at(0)}, {QStringLiteral("g"), key.at(1)}, {QStringLiteral("t"), key.at(2)},
            {QStringLiteral("u"), key.at(3)}, {QStringLiteral("pd"), key.at(4)}, {QStringLiteral("id"), key.at(5)}};
}
const QString kExitPostWhere = QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u and "
                                              "reg_kadr_pd_id = :pd and reg_kadr_rabota_id = :id");

// Another workstation saving the post of `key` (its state set to "being saved" in `saving`, left
// open): the rows the statement touched.
quint64 exitHoldPost(db::Database& d, db::Transaction& saving, const QVariantMap& key)
{
    return apptest::RunHeld(d, saving, QStringLiteral("update reg_kadr_rabota set stan_zapisi = '7'") + kExitPostWhere, key);
}

// The resync's writing waits for a post another attachment is saving, the posts before it renamed
// in its own transaction (a rename that merely runs at the moment is not taken for the wait).
bool exitResyncWaitsAfterWrites(db::Database& other)
{
    return apptest::Scalar(other, QStringLiteral("select count(*) from mon$statements s join mon$transactions t on "
                                                 "t.mon$transaction_id = s.mon$transaction_id join mon$record_stats r on "
                                                 "r.mon$stat_id = t.mon$stat_id where s.mon$state = 1 and "
                                                 "s.mon$attachment_id <> current_connection and "
                                                 "s.mon$sql_text starting with 'update reg_kadr_rabota' and "
                                                 "r.mon$record_updates > 0 and r.mon$record_waits > 0"))
               .toInt() == 1;
}

// The program started on the run's home as the README's administrator.
void startAsAdministrator(apptest::TProgramRun& run)
{
    const app::TProgramOptions options =
        apptest::TTestProgram::TestOptionsAs(QStringLiteral("SYSDBA"), kExitAdminPassword, QStringLiteral("POWERADMIN"));
    run.program = std::make_unique<apptest::TTestProgram>(*run.home, options);
    QVERIFY2(run.program->Start(), qPrintable(run.program->Errors().join(u'\n')));
}

// "Вихід" from the main menu; the program's end follows the main window's close.
void exitByTheMenu(apptest::TProgramRun& run)
{
    QAction* exit = apptest::ReachCommand(&run.program->MainForm(), {QStringLiteral("Вихід")});
    QVERIFY(exit);
    exit->trigger();
    QTRY_VERIFY(!run.program->MainForm().isVisible());
    run.program.reset();
}

} // namespace

class TstExitE2E : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_file;
    QString m_largeFile;

private slots:
    void initTestCase()
    {
        VC_SKIP_WITHOUT_MAKEDB();
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("demo.gdb"));
        const QString failed = apptest::MakeDemoDatabase(m_file, 60, 2, kExitAdminPassword);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        m_largeFile = m_dir.filePath(QStringLiteral("large.gdb"));
        const QString largeFailed = apptest::MakeDemoDatabase(m_largeFile, 3000, 2, kExitAdminPassword);
        QVERIFY2(largeFailed.isEmpty(), qPrintable(largeFailed));
        // an older database: every post under a staff-type name the dictionary no longer has; the
        // posts' old versions swept away, so that a copy starts with nothing for the engine to
        // collect or write
        {
            db::Database d(test::embeddedParams(m_largeFile));
            d.attach();
            apptest::Exec(d, QStringLiteral("update reg_kadr_rabota set nazva_med_prac = :n"), {{QStringLiteral("n"), kExitOutdatedName}});
            d.detach();
            QString path;
            db::Services services(db::Services::forMaintenance(test::embeddedParams(m_largeFile), &path));
            services.sweep(path);
        }
    }

    void exitBreaksOffTheResync()
    {
        apptest::TProgramRun run;
        run.home = std::make_unique<apptest::TDemoHome>(m_file);
        db::Database other(test::embeddedParams(run.home->databasePath()));
        other.attach();
        // an older database: every post under a staff-type name the dictionary no longer has
        apptest::Exec(other, QStringLiteral("update reg_kadr_rabota set nazva_med_prac = :n"), {{QStringLiteral("n"), kExitOutdatedName}});
        const QList<std::pair<QVariantList, QString>> before = exitPostNames(other);
        QVERIFY(before.size() > 10);
        for (const auto& post : before)
            QCOMPARE(post.second, kExitOutdatedName);
        // another workstation saving the last of these posts: the resync renames the posts before
        // it and then waits for it
        const QVariantMap heldKey = exitPostKey(before.last().first);
        db::Transaction saving(other);
        saving.start();
        QCOMPARE(exitHoldPost(other, saving, heldKey), quint64(1));

        startAsAdministrator(run);
        if (QTest::currentTestFailed())
            return;

        // the resync's writing waits for the post being saved, the posts before it renamed in its
        // own transaction
        QTRY_VERIFY_WITH_TIMEOUT(exitResyncWaitsAfterWrites(other), 60000);

        exitByTheMenu(run);
        if (QTest::currentTestFailed())
            return;

        // broken off (the engine's cancel, not the 5 s a lock is waited for), and its attachment gone
        QTRY_VERIFY_WITH_TIMEOUT(exitLogText().contains(QStringLiteral("звірку назв посад перервано виходом з програми")), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(apptest::Scalar(other, QStringLiteral("select count(*) from mon$attachments where "
                                                                       "mon$attachment_id <> current_connection and mon$system_flag = 0"))
                                         .toInt() == 0,
                                 60000);
        QVERIFY2(!exitLogText().contains(QStringLiteral("lock time-out")), qPrintable(exitLogText().right(2000)));

        // nothing of the resync kept; the other workstation's save goes through
        saving.commit();
        QCOMPARE(exitPostNames(other), before);
        QCOMPARE(apptest::Scalar(other, QStringLiteral("select stan_zapisi from reg_kadr_rabota") + kExitPostWhere, heldKey).toString().trimmed(),
                 QStringLiteral("7"));

        // the next log-on brings the names in line
        startAsAdministrator(run);
        if (QTest::currentTestFailed())
            return;
        const auto outdated = [&other] {
            int n = 0;
            for (const auto& post : exitPostNames(other))
                n += post.second == kExitOutdatedName ? 1 : 0;
            return n;
        };
        QTRY_COMPARE_WITH_TIMEOUT(outdated(), 0, 60000);
        QCOMPARE(exitPostNames(other).size(), before.size());
        run.program.reset();
        other.detach();
    }

    // The close while the resync of an older database of 3000 workers is at its 3000th rename:
    // waiting for the post, which another workstation began saving just before (the engine's
    // cancel breaks the wait off), or held just before the engine runs it until the program has
    // been closed (no statement of the resync runs when the close comes).
    void exitDuringALargeResync_data()
    {
        QTest::addColumn<bool>("postSavedElsewhere");
        QTest::newRow("waiting for a post saved elsewhere") << true;
        QTest::newRow("between two renames") << false;
    }
    void exitDuringALargeResync()
    {
        QFETCH(bool, postSavedElsewhere);
        apptest::TProgramRun run;
        run.home = std::make_unique<apptest::TDemoHome>(m_largeFile);
        db::Database other(test::embeddedParams(run.home->databasePath()));
        other.attach();
        const QList<std::pair<QVariantList, QString>> before = exitPostNames(other);
        QVERIFY(before.size() > 3000);
        for (const auto& post : before)
            QCOMPARE(post.second, kExitOutdatedName);

        // the other workstation, which saves the post of the 3000th rename from the resync's own
        // thread, just before the engine runs the rename
        db::Database workstation(test::embeddedParams(run.home->databasePath()));
        workstation.attach();
        const QVariant workstationId = apptest::Scalar(workstation, QStringLiteral("select current_connection from rdb$database"));
        db::Transaction saving(workstation);
        QVariantMap savedKey;
        constexpr int kRenamesBeforeTheClose = 3000;
        std::atomic<int> renames{0};
        std::atomic<bool> held{false};
        QSemaphore closed;
        db::SetStatementWatcher([&](const db::Database&, const QString& sql, const QList<QVariant>& values) {
            if (!sql.startsWith(QStringLiteral("update reg_kadr_rabota set nazva_med_prac")) || ++renames != kRenamesBeforeTheClose)
                return;
            if (postSavedElsewhere) {
                // the rename's values: the name, then the post's keys in the order exitPostKey takes
                savedKey = exitPostKey(values.mid(1));
                saving.start();
                held = exitHoldPost(workstation, saving, savedKey) == 1;
                return;
            }
            held = true;
            closed.tryAcquire(1, 300000);
        });
        const auto unwatch = qScopeGuard([&closed] {
            closed.release(1);
            db::SetStatementWatcher({});
        });

        startAsAdministrator(run);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(held.load(), 120000);
        if (postSavedElsewhere)
            QTRY_VERIFY_WITH_TIMEOUT(exitResyncWaitsAfterWrites(other), 60000);

        exitByTheMenu(run);
        if (QTest::currentTestFailed())
            return;
        closed.release(1);

        // broken off there, its attachment gone
        QTRY_VERIFY_WITH_TIMEOUT(exitLogText().contains(QStringLiteral("звірку назв посад перервано виходом з програми")), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(apptest::Scalar(other, QStringLiteral("select count(*) from mon$attachments where "
                                                                       "mon$attachment_id <> current_connection and "
                                                                       "mon$attachment_id <> :w and mon$system_flag = 0"),
                                                 {{QStringLiteral("w"), workstationId}})
                                         .toInt() == 0,
                                 60000);
        QVERIFY2(renames.load() <= kRenamesBeforeTheClose + 1, qPrintable(QString::number(renames.load())));
        // What the database's close has left to write (read before the posts, whose reading
        // collects the versions the resync left): the pages the resync changed since it last had
        // them written, a few dozen, not the pages of its 3000 renames (some two hundred and fifty
        // of the posts' pages and their index's). The engine's own pages (the transactions'
        // states, the other workstation's save, the garbage collection) come on top: under load
        // a run has left 105.
        const qint64 writtenBefore = other.pageWrites();
        other.writeChangedPages();
        const qint64 left = other.pageWrites() - writtenBefore;
        QVERIFY2(left <= 150, qPrintable(QStringLiteral("%1 pages left to write").arg(left)));
        QVERIFY2(!exitLogText().contains(QStringLiteral("lock time-out")), qPrintable(exitLogText().right(2000)));

        // nothing of the resync kept; the other workstation's save goes through
        if (saving.isActive())
            saving.commit();
        QCOMPARE(exitPostNames(other), before);
        if (postSavedElsewhere)
            QCOMPARE(apptest::Scalar(other, QStringLiteral("select stan_zapisi from reg_kadr_rabota") + kExitPostWhere, savedKey)
                         .toString()
                         .trimmed(),
                     QStringLiteral("7"));
        workstation.detach();
        other.detach();
    }
};

VC_TEST_MAIN(TstExitE2E)
#include "tst_exit_e2e.moc"
