// Maintenance through the Firebird services on a demo database: the whole cycle round-trips the
// content (table fingerprints), stamps the date, leaves the month's backup and the restore point
// and nothing half-made; a full disk during the backup and during the restore, and a damaged
// backup, leave the live database as it was and say so (on a database of the counted registers
// alone, which fails the same way at a fraction of the cost); on the private server the same cycle
// runs for the administrator, telling its heading and steps in the update window, is refused for
// another user, and the single steps (shutdown, online, attached users) work and are told there.
// The wait window shows once for the whole cycle; under a caller's wait window (the emergency
// restore's) the steps leave it up.
#include "core/tests/support/BoolRows.h"
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/Services.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/WaitWindow.h"
#include "core/tests/support/FileSizeLimit.h"
#include "core/tests/support/FirebirdServer.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/TestWaitWindow.h"
#include "service/database/Archive.h"
#include "service/database/GBak.h"
#include "service/database/RestorePoint.h"
#include "service/tests/Fingerprints.h"
#include "service/tests/SmallDemo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace vc;
using namespace vc::service;

// The update window as the maintenance writes into it ("group: " and "error: " before heading and
// error lines).
class GBakRecordingProgress : public IUpdateProgress {
public:
    QStringList lines;
    bool isShowing() const override { return true; }
    void show() override {}
    void clear() override { lines.clear(); }
    void log(const QString& line) override { lines << line; }
    void group(const QString& line) override { lines << QStringLiteral("group: ") + line; }
    void error(const QString& line) override { lines << QStringLiteral("error: ") + line; }
    void startAnimate() override {}
    void stopAnimate() override {}
    void enableNextButton() override {}
    void disableNextButton() override {}
};

// The wait window as the maintenance shows it while the update window does not: the captions it
// got while showing, and whether it was closed again.
class GBakRecordingWait : public test::TestWaitWindow {
public:
    QStringList captions;
    QString current; // the text it shows now
    int shows = 0;
    // whether the database was attached at each showing, when `attached` tells it
    std::function<bool()> attached;
    QList<bool> attachedAtShow;
    void setCaption(const QString& caption) override
    {
        current = caption;
        if (showing && !caption.isEmpty())
            captions << caption;
    }
    void show() override
    {
        showing = true;
        ++shows;
        if (attached)
            attachedAtShow << attached();
    }
    // whether the database was attached at each closing
    QList<bool> attachedAtClose;
    void close() override
    {
        showing = false;
        if (attached)
            attachedAtClose << attached();
    }
};

class TstGBak : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    QString m_demo;      // a demo database made once, copied for each case
    QString m_registers; // the registers the maintenance reads, alone: for the failure cases
    QStringList m_shown;

    QString freshCopy(const QString& name, const QString& from = {})
    {
        const QString path = m_home.filePath(name);
        return test::CopyDatabase(from.isEmpty() ? m_demo : from, path) ? path : QString();
    }

private slots:
    void initTestCase()
    {
        qputenv("VELLUMCARE_HOME", QFile::encodeName(m_home.path()));
        SetMessageHandler([this](const MessageRequest& r) {
            m_shown << r.text;
            return int(mrNo);
        });
        m_demo = m_home.filePath(QStringLiteral("demo-template.fdb"));
        QVERIFY(test::MakeSmallDemo(m_demo));
        m_registers = m_home.filePath(QStringLiteral("registers-template.fdb"));
        QVERIFY(test::MakeRegisterDatabase(m_registers));
    }

    void init() { m_shown.clear(); }

    void monthBackupFile_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("name");
        QTest::newRow("May") << QDate(2025, 5, 31) << QStringLiteral("vellumcare5.gbk");
        QTest::newRow("December") << QDate(2024, 12, 1) << QStringLiteral("vellumcare12.gbk");
        QTest::newRow("January a year on") << QDate(2026, 1, 9) << QStringLiteral("vellumcare1.gbk");
    }
    void monthBackupFile()
    {
        QFETCH(QDate, date);
        QFETCH(QString, name);
        QCOMPARE(MonthBackupFileName(date), name);
    }

    // The whole cycle on a local file not named VELLUMCARE.GDB: the content comes back equal,
    // the date is stamped, the month's backup lies beside the database, the restore point
    // holds the database, and no restore file is left over.
    void cycleRoundTripsTheDatabase()
    {
        if (TArchive::SevenZipProgram().isEmpty())
            QSKIP("the 7-Zip program (7zz) is not installed");
        const QString path = freshCopy(QStringLiteral("clinic.fdb"));
        db::Database d(test::embeddedParams(path));
        d.attach();
        test::ExecuteCommitted(d, QStringLiteral("update prg_tuning2 set gbak_last = null"));
        const auto before = test::TableFingerprints(d);
        QVERIFY(test::SelectValue(d, QStringLiteral("select count(*) from reg_kadr_pd")).toInt() > 0);
        GBakRecordingWait wait;
        wait.attached = [&d] { return d.isAttached(); };
        IWaitWindow* const previousWait = SetWaitWindow(&wait);
        const auto restoreWait = qScopeGuard([previousWait] { SetWaitWindow(previousWait); });
        TGBak gbak(d);
        gbak.IsNeedArc = true;
        gbak.PauseBeforeRestoreMs = 10;
        QVERIFY(gbak.IsNeedGBak(7));
        QVERIFY2(gbak.Execute(), qPrintable(gbak.GetError() + gbak.Verbose.join(QLatin1Char('\n'))));
        // no update window: the wait window tells what runs from the first step (the records
        // counted on the attached database, before the restore point's archive), and stays up
        // through the steps (the restore point's archive, detached, closes nothing) until the
        // cycle ends, on the database attached again for the second count
        QCOMPARE(wait.shows, 1);
        QCOMPARE(wait.attachedAtShow, QList<bool>{true});
        QCOMPARE(wait.attachedAtClose, QList<bool>{true});
        QVERIFY(wait.captions.contains(QStringLiteral("Відбувається корегування бази.")));
        QVERIFY(!wait.showing);
        QVERIFY(wait.current.isEmpty()); // the next work's window does not tell the cycle's text
        QCOMPARE(gbak.GetError(), QStringLiteral("Корегування виконано успішно!"));
        QVERIFY(d.isAttached());
        QCOMPARE(test::SelectValue(d, QStringLiteral("select cast(gbak_last as date) from prg_tuning2")).toDate(),
                 QDate::currentDate());
        auto after = test::TableFingerprints(d);
        after.remove(QStringLiteral("PRG_TUNING2")); // the stamp above
        auto expected = before;
        expected.remove(QStringLiteral("PRG_TUNING2"));
        QCOMPARE(test::DifferingTables(after, expected), QStringList());
        QCOMPARE(after.count(), expected.count());
        QVERIFY(!gbak.IsNeedGBak(7));
        QVERIFY(QFileInfo(m_home.filePath(MonthBackupFileName(QDate::currentDate()))).size() > 0);
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".bak")));
        QVERIFY(QFileInfo(m_home.filePath(QStringLiteral("gbak.log"))).size() > 0);
        TArchive point(true);
        point.ArchiveName = RestorePointPath();
        QVERIFY(point.IsFileExists(QStringLiteral("VELLUMCARE.GDB")));
        d.detach();
    }

    // The emergency restore restores a backup under a wait window of its own: the maintenance's
    // steps tell their text in it, leave it up when they end and take their text away.
    void restoreInsideTheCallersWaitWindow()
    {
        const QString path = freshCopy(QStringLiteral("inside.fdb"), m_registers);
        db::Database d(test::embeddedParams(path));
        d.attach();
        GBakRecordingWait wait;
        IWaitWindow* const previousWait = SetWaitWindow(&wait);
        const auto restoreWait = qScopeGuard([previousWait] { SetWaitWindow(previousWait); });
        TGBak gbak(d);
        gbak.PauseBeforeRestoreMs = 0;
        const QString gbk = QStringLiteral("inside.gbk");
        {
            WaitWindowScope repair(0);
            QVERIFY2(gbak.ValidateBackup(gbk), qPrintable(gbak.GetError()));
            QVERIFY2(gbak.ValidateRestore(gbk), qPrintable(gbak.GetError()));
            QVERIFY(wait.showing);
            QVERIFY(wait.captions.contains(QStringLiteral("Відбувається корегування бази.")));
            QVERIFY(wait.current.isEmpty());
        }
        QVERIFY(!wait.showing);
        QCOMPARE(wait.shows, 1);
        QVERIFY(d.isAttached());
    }

    void fullDiskKeepsTheDatabase_data()
    {
        test::BoolRows("duringRestore", {{"during the backup", false}, {"during the restore", true}});
    }
    // A disk that fills up while the backup or the restore is written: the step fails, the live
    // database keeps its content and the user is told so.
    void fullDiskKeepsTheDatabase()
    {
        QFETCH(bool, duringRestore);
        const QString path = freshCopy(QStringLiteral("full.fdb"), m_registers);
        db::Database d(test::embeddedParams(path));
        d.attach();
        const auto before = test::TableFingerprints(d);
        const QString gbk = QStringLiteral("full-disk.gbk");
        TGBak gbak(d);
        gbak.PauseBeforeRestoreMs = 0;
        QVERIFY2(gbak.ValidateBackup(gbk), qPrintable(gbak.GetError()));
        const qint64 backupSize = QFileInfo(gbak.BackupPath(gbk)).size();
        QVERIFY(backupSize > 0 && backupSize < QFileInfo(path).size());
        bool ok = true;
        {
            // the disk holds half a backup more (the engine's own working files are made already)
            test::FileSizeLimit limit(rlim_t(backupSize / 2));
            QVERIFY(limit.ok());
            ok = duringRestore ? gbak.ValidateRestore(gbk) : gbak.Backup(QStringLiteral("second.gbk"));
        }
        QVERIFY(!ok);
        QCOMPARE(gbak.ErrorCode, duringRestore ? int(TGBak::gbTrialRestore) : int(TGBak::gbBackup));
        QVERIFY2(gbak.GetError().endsWith(QStringLiteral("База даних залишилась без змін.")), qPrintable(gbak.GetError()));
        // the message carries what the engine said, on a line of its own
        const QStringList lines = gbak.GetError().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines.at(1).startsWith(QStringLiteral("Повідомлення сервера бази даних: ")) && lines.at(1).size() > 40,
                 qPrintable(gbak.GetError()));
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".bak")));
        if (!d.isAttached())
            d.attach();
        QCOMPARE(test::DifferingTables(test::TableFingerprints(d), before), QStringList());
        d.detach();
        db::Services svc(db::Services::forConnection(d.params()));
        QCOMPARE(svc.validate(path), QStringList());
    }

    // A damaged backup file is refused by the trial restore; the live database stays.
    void damagedBackupKeepsTheDatabase()
    {
        const QString path = freshCopy(QStringLiteral("damaged.fdb"), m_registers);
        db::Database d(test::embeddedParams(path));
        d.attach();
        const auto before = test::TableFingerprints(d);
        TGBak gbak(d);
        const QString gbk = QStringLiteral("damaged.gbk");
        QVERIFY(gbak.ValidateBackup(gbk));
        {
            QFile f(gbak.BackupPath(gbk));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QByteArray bytes = f.readAll();
            for (qsizetype i = bytes.size() / 3; i < bytes.size(); i += 97)
                bytes[i] = char(bytes[i] ^ 0x5a);
            bytes.truncate(bytes.size() * 2 / 3);
            f.resize(0);
            f.seek(0);
            f.write(bytes);
        }
        QVERIFY(!gbak.ValidateRestore(gbk));
        QCOMPARE(gbak.ErrorCode, int(TGBak::gbTrialRestore));
        QVERIFY2(gbak.GetError().contains(QStringLiteral("\r\nПовідомлення сервера бази даних: ")), qPrintable(gbak.GetError()));
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".bak")));
        QVERIFY(d.isAttached());
        QCOMPARE(test::DifferingTables(test::TableFingerprints(d), before), QStringList());
    }

    // On the private server, with the administrator's own credentials: the cycle round-trips the
    // database; another user is refused before anything is touched; the database is shut down
    // for others and brought back online; the users attached are named.
    void onTheServer()
    {
        test::FirebirdServer server;
        VC_START_FIREBIRD_SERVER(server);
        const QString file = server.dataPath(QStringLiteral("served.fdb"));
        QVERIFY(test::CopyDatabase(m_demo, file));
        db::Database d(server.connectParams(file));
        d.attach();
        const auto before = test::TableFingerprints(d);
        {
            // someone else at work: the shutdown waits for nobody here, but names them
            db::Database other(server.connectParams(file));
            other.attach();
            TGBak gbak(d);
            QVERIFY(gbak.IsOnline());
            QVERIFY(gbak.GetUserList().contains(QStringLiteral("SYSDBA")));
        }
        // the update window shows: the cycle and its steps are told there
        GBakRecordingProgress window;
        SetUpdateProgress(&window);
        const auto noWindow = qScopeGuard([] { SetUpdateProgress(nullptr); });
        TGBak gbak(d);
        gbak.PauseBeforeRestoreMs = 0;
        QVERIFY2(gbak.Execute(), qPrintable(gbak.GetError() + gbak.Verbose.join(QLatin1Char('\n'))));
        QCOMPARE(window.lines, (QStringList{QStringLiteral("group: Корегування бази даних..."),
                                            QStringLiteral("Переведення БД у монопольний режим..."),
                                            QStringLiteral("Переведення БД у монопольний режим виконано успішно.")}));
        QVERIFY(d.isAttached());
        QVERIFY(gbak.IsOnline());
        QCOMPARE(test::DifferingTables(test::TableFingerprints(d), before), QStringList{QStringLiteral("PRG_TUNING2")});
        QVERIFY(QFileInfo::exists(server.dataPath(MonthBackupFileName(QDate::currentDate()))));
        QVERIFY(!QFileInfo::exists(file + QStringLiteral(".bak")));

        // the single steps
        d.detach();
        QVERIFY(gbak.DbShutdown());
        QVERIFY(!gbak.IsOnline());
        QVERIFY(gbak.DbOnline());
        QVERIFY(gbak.IsOnline());
        QCOMPARE(window.lines.mid(3), (QStringList{QStringLiteral("Переведення БД у монопольний режим..."),
                                                   QStringLiteral("Переведення БД у монопольний режим виконано успішно."),
                                                   QStringLiteral("Виведення БД з монопольного режиму..."),
                                                   QStringLiteral("БД успішно переведена з монопольного режиму!")}));

        // a user other than the administrator on a server: refused, nothing touched
        db::Services admin(server.serviceParams());
        db::ServiceUser clerk;
        clerk.name = QStringLiteral("CLERK");
        admin.addUser(clerk, QStringLiteral("Мар'яна-1"));
        db::ConnectParams cp = server.connectParams(file);
        cp.user = QStringLiteral("CLERK");
        cp.password = QStringLiteral("Мар'яна-1");
        db::Database clerkDb(cp);
        clerkDb.attach();
        TGBak refused(clerkDb);
        QVERIFY(!refused.Execute());
        QCOMPARE(refused.ErrorCode, int(TGBak::gbSysdbaOnly));
        QVERIFY(refused.GetError().startsWith(QStringLiteral("Корегування дозволено лише користувачу SYSDBA")));
        QVERIFY(refused.IsOnline());
    }
};

VC_TEST_GUILESS_MAIN(TstGBak)
#include "tst_gbak.moc"
