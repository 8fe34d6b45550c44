// The database's restore points: a database whose file is not named VELLUMCARE.GDB is packed
// under the one member name and put back at its real path; every failure (a damaged archive, no
// member, no archive, a full disk while packing) keeps the database and the older restore point
// byte for byte and says so; a database on another computer is left alone. Also on the private
// server, for a database the server serves from this computer. The user's own backups: packed
// under the same member name, put back only once the unpacked file has passed the engine's
// validation.
#include "core/tests/support/BoolRows.h"
#include "core/tests/support/TestMain.h"
#include "core/tests/support/FileBytes.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/files/WorkFolder.h"
#include "core/tests/support/FileSizeLimit.h"
#include "core/tests/support/FirebirdServer.h"
#include "core/tests/support/TestDatabase.h"
#include "service/database/Archive.h"
#include "service/database/LocalBackup.h"
#include "service/database/RestorePoint.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vc;
using namespace vc::service;

namespace {

QByteArray digest(const QString& path) { return QCryptographicHash::hash(test::FileBytes(path), QCryptographicHash::Sha256); }

void putBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QStringList names(db::Database& d)
{
    QStringList out;
    for (const QVariantList& row : test::SelectRows(d, QStringLiteral("select name from t order by id")))
        out << row.value(0).toString();
    return out;
}

} // namespace

class TstRestorePoint : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    QTemporaryDir m_dir;

    // A database "clinic.fdb" holding the rows of `rows`, detached.
    QString makeDatabase(const QString& fileName, const QStringList& rows)
    {
        const QString path = m_dir.filePath(fileName);
        QFile::remove(path);
        db::Database d(test::embeddedParams(path));
        d.create();
        db::Transaction tr(d);
        d.executeImmediate(tr, QStringLiteral("create table t (id integer, name varchar(60))"));
        tr.commit();
        int id = 0;
        for (const QString& r : rows)
            test::ExecuteCommitted(d, QStringLiteral("insert into t values (:id, :name)"), {{"id", ++id}, {"name", r}});
        d.detach();
        return path;
    }

private slots:
    void initTestCase()
    {
        qputenv("VELLUMCARE_HOME", QFile::encodeName(m_home.path()));
        if (TArchive::SevenZipProgram().isEmpty())
            QSKIP("the 7-Zip program (7zz) is not installed");
    }

    void init() { QFile::remove(RestorePointPath()); }

    // Made and put back for a file named otherwise: the member is VELLUMCARE.GDB, and what was
    // written after the restore point is gone.
    void madeAndPutBackUnderAnotherName()
    {
        const QString path = makeDatabase(QStringLiteral("clinic.fdb"), {QStringLiteral("Мар'яна"), QStringLiteral("Кам'янець-Подільський")});
        db::Database d(test::embeddedParams(path));
        const TRestorePointResult made = GdbToArch(d, RestorePointPath());
        QVERIFY2(made.Ok, qPrintable(made.Error));
        QCOMPARE(RestorePointPath(), m_home.filePath(QStringLiteral("gdb_old.7z")));
        {
            TArchive list(true);
            list.ArchiveName = RestorePointPath();
            QVERIFY(list.ListArchive());
            QCOMPARE(list.FileList, QStringList{QStringLiteral("VELLUMCARE.GDB")});
        }
        d.attach();
        test::ExecuteCommitted(d, QStringLiteral("insert into t values (3, 'after the restore point')"));
        QCOMPARE(names(d).size(), 3);
        const TRestorePointResult back = ArchToGdb(d, RestorePointPath());
        QVERIFY2(back.Ok, qPrintable(back.Error));
        QVERIFY(!d.isAttached());
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("VELLUMCARE.GDB"))));
        d.attach();
        QCOMPARE(names(d), (QStringList{QStringLiteral("Мар'яна"), QStringLiteral("Кам'янець-Подільський")}));
        d.detach();
        // nothing of the unpacking stays beside the database
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(QStringLiteral("restore")),
                 QStringList());
    }

    // An archive whose member is spelled in lower case is put back too.
    void memberInAnyLetterCase()
    {
        const QString path = makeDatabase(QStringLiteral("lower.fdb"), {QStringLiteral("один")});
        const QString archive = m_dir.filePath(QStringLiteral("lower.7z"));
        {
            TArchive pack(false);
            QVERIFY(QFile::copy(path, QDir(pack.TempDirectory).filePath(QStringLiteral("vellumcare.gdb"))));
            pack.ArchiveName = archive;
            QVERIFY(pack.CreateArchive());
        }
        makeDatabase(QStringLiteral("lower.fdb"), {QStringLiteral("два"), QStringLiteral("три")});
        const TRestorePointResult back = ArchToGdb(archive, path);
        QVERIFY2(back.Ok, qPrintable(back.Error));
        db::Database d(test::embeddedParams(path));
        d.attach();
        QCOMPARE(names(d), QStringList{QStringLiteral("один")});
    }

    void failedRestoreKeepsTheDatabase_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        QTest::newRow("damaged") << QStringLiteral("damaged") << QStringLiteral("Архів пошкоджений");
        QTest::newRow("no member") << QStringLiteral("no member")
                                   << QStringLiteral("В даному архіві відсутній файл VELLUMCARE.GDB, відновлення бази даних неможливе.");
        QTest::newRow("no archive") << QStringLiteral("no archive") << QStringLiteral("Архів не знайдений");
        QTest::newRow("not an archive") << QStringLiteral("not an archive") << QStringLiteral("Архів пошкоджений");
    }
    void failedRestoreKeepsTheDatabase()
    {
        QFETCH(QString, kind);
        QFETCH(QString, told);
        const QString path = makeDatabase(QStringLiteral("live.fdb"), {QStringLiteral("живий")});
        const QByteArray before = digest(path);
        const QString archive = m_dir.filePath(QStringLiteral("broken.7z"));
        QFile::remove(archive);
        if (kind == QLatin1String("damaged")) {
            QVERIFY(GdbToArch(path, archive).Ok);
            QByteArray bytes = test::FileBytes(archive);
            for (int i = 100; i < bytes.size() - 100; i += 7)
                bytes[i] = char(bytes[i] ^ 0x33);
            putBytes(archive, bytes);
        } else if (kind == QLatin1String("no member")) {
            TArchive pack(false);
            putBytes(QDir(pack.TempDirectory).filePath(QStringLiteral("other.gdb")), "other");
            pack.ArchiveName = archive;
            QVERIFY(pack.CreateArchive());
        } else if (kind == QLatin1String("not an archive")) {
            putBytes(archive, "this is no archive at all");
        }
        const TRestorePointResult back = ArchToGdb(archive, path);
        QVERIFY(!back.Ok);
        QVERIFY2(back.Error.contains(told), qPrintable(back.Error));
        QVERIFY2(back.Error.contains(QStringLiteral("База даних залишилась без змін.")), qPrintable(back.Error));
        QCOMPARE(digest(path), before);
        db::Database d(test::embeddedParams(path));
        d.attach();
        QCOMPARE(names(d), QStringList{QStringLiteral("живий")});
    }

    // A pack that breaks off (a full disk) keeps the older restore point and says so.
    void failedPackKeepsTheOlderRestorePoint()
    {
        const QString path = makeDatabase(QStringLiteral("big.fdb"), {QStringLiteral("рядок")});
        putBytes(RestorePointPath(), "the older restore point");
        TRestorePointResult made;
        {
            test::FileSizeLimit limit(2048);
            QVERIFY(limit.ok());
            made = GdbToArch(path, RestorePointPath());
        }
        QVERIFY(!made.Ok);
        QVERIFY2(made.Error.startsWith(QStringLiteral("Резервування бази даних не виконано!")), qPrintable(made.Error));
        QVERIFY2(made.Error.contains(QStringLiteral("Попередня точка відновлення (якщо була) залишилась без змін.")),
                 qPrintable(made.Error));
        QCOMPARE(test::FileBytes(RestorePointPath()), QByteArray("the older restore point"));
    }

    // The user's backup of an attached database named otherwise: the connection comes back,
    // the archive holds VELLUMCARE.GDB, and the restore puts the rows of the backup back.
    void userBackupRoundTrip()
    {
        QCOMPARE(ProposedBackupName(QStringLiteral("91005"), QStringLiteral("50")), QStringLiteral("rez91005-v50.7z"));
        const QString path = makeDatabase(QStringLiteral("Кам'янець.fdb"), {QStringLiteral("Мар'яна")});
        const QString archive = m_dir.filePath(QStringLiteral("rez91005-v50.7z"));
        db::Database d(test::embeddedParams(path));
        d.attach();
        const TLocalBackupResult made = BackupDatabaseFile(d, archive, QString());
        QVERIFY2(made.Ok, qPrintable(made.Error));
        QVERIFY(d.isAttached());
        {
            TArchive list(true);
            list.ArchiveName = archive;
            QVERIFY(list.ListArchive());
            QCOMPARE(list.FileList, QStringList{QStringLiteral("VELLUMCARE.GDB")});
        }
        test::ExecuteCommitted(d, QStringLiteral("delete from t"));
        const TLocalBackupResult back = RestoreDatabaseFile(d, archive, QString());
        QVERIFY2(back.Ok, qPrintable(back.Error));
        QVERIFY(!d.isAttached());
        d.attach();
        QCOMPARE(names(d), QStringList{QStringLiteral("Мар'яна")});

        // a backup that breaks off (a full disk) keeps the older archive of that name, and says so
        d.detach();
        const QByteArray older = digest(archive);
        TLocalBackupResult broken;
        {
            test::FileSizeLimit limit(2048);
            QVERIFY(limit.ok());
            broken = BackupDatabaseFile(d, archive, QString());
        }
        QVERIFY(!broken.Ok);
        QVERIFY2(broken.Error.endsWith(QStringLiteral("База даних і попередній файл з цим ім'ям (якщо був) залишились без змін.")),
                 qPrintable(broken.Error));
        QCOMPARE(digest(archive), older);
        QVERIFY(!d.isAttached());
    }

    // An archive whose member is no sound database (cut short): the validation refuses it,
    // and the live file stays as it was.
    void userRestoreOfADamagedDatabase_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QString>("reason");
        QTest::newRow("half the file") << true << QStringLiteral("файл бази даних коротший, ніж має бути (його обрізано)");
        QTest::newRow("not a database") << false << QStringLiteral("файл не є базою даних або його заголовок пошкоджено");
    }
    // The archive's file is damaged: the restore is refused in Ukrainian, saying what is wrong
    // with it (the engine's English words only in the log), and the live database is kept.
    void userRestoreOfADamagedDatabase()
    {
        QFETCH(bool, cut);
        QFETCH(QString, reason);
        const QString source = makeDatabase(QStringLiteral("source.fdb"), {QStringLiteral("з архіву")});
        const QString archive = m_dir.filePath(QStringLiteral("cut.7z"));
        QFile::remove(archive);
        {
            TArchive pack(false);
            QByteArray bytes = test::FileBytes(source);
            if (cut)
                bytes.truncate(bytes.size() / 2);
            else
                bytes = QByteArray("Звіт за 2026 рік. ").repeated(4096);
            putBytes(QDir(pack.TempDirectory).filePath(DatabaseMemberName()), bytes);
            pack.ArchiveName = archive;
            QVERIFY(pack.CreateArchive());
        }
        const QString path = makeDatabase(QStringLiteral("live-user.fdb"), {QStringLiteral("живий")});
        db::Database d(test::embeddedParams(path));
        d.attach();
        const TLocalBackupResult back = RestoreDatabaseFile(d, archive, QString());
        QVERIFY(!back.Ok);
        QVERIFY2(back.Error.contains(QStringLiteral("файл бази даних в архіві пошкоджений: ") + reason), qPrintable(back.Error));
        QVERIFY2(back.Error.contains(QStringLiteral("База даних залишилась без змін.")), qPrintable(back.Error));
        for (const char* english : {"valid database", "I/O error", "File size", "Error while", "corrupt"})
            QVERIFY2(!back.Error.contains(QLatin1String(english), Qt::CaseInsensitive), qPrintable(back.Error));
        d.attach();
        QCOMPARE(names(d), QStringList{QStringLiteral("живий")});
        d.detach();
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(QStringLiteral("restore")),
                 QStringList());
    }

    void abandonedRestoreFolders_data()
    {
        test::BoolRows("restoreRuns", {{"left by a killed restore: removed", false},
                                       {"a restore runs: kept", true}});
    }
    // A restore killed midway leaves its folder with the unpacked copy beside the database file:
    // the next start removes it and logs it, unless a restore of that folder is running (it holds
    // the folder's lock), which the start leaves alone and which refuses a second restore.
    void abandonedRestoreFolders()
    {
        QFETCH(bool, restoreRuns);
        QTemporaryDir folder;
        const QString db = makeDatabase(QStringLiteral("left.fdb"), {QStringLiteral("лишки")});
        const QString file = folder.filePath(QStringLiteral("VELLUMCARE.GDB"));
        QVERIFY(QFile::copy(db, file));
        const QString left = folder.filePath(QStringLiteral(".restore-Xq3kLm"));
        QVERIFY(QDir().mkpath(left));
        QVERIFY(QFile::copy(db, QDir(left).filePath(QStringLiteral("VELLUMCARE.GDB"))));
        QFile log(logFilePath());
        const qint64 logFrom = log.exists() ? log.size() : 0;
        std::unique_ptr<QLockFile> running;
        if (restoreRuns) {
            running = std::make_unique<QLockFile>(folder.filePath(QStringLiteral(".restore.lock")));
            QVERIFY(running->tryLock(0));
        }
        QCOMPARE(RemoveAbandonedRestoreFolders(file), restoreRuns ? 0 : 1);
        QCOMPARE(QFileInfo::exists(left), restoreRuns);
        QVERIFY(QFileInfo::exists(file));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.seek(logFrom));
        const QString logged = QString::fromUtf8(log.readAll());
        QVERIFY2(logged.contains(restoreRuns ? QStringLiteral("відновлення ще виконується") : QStringLiteral("Вилучено папку")),
                 qPrintable(logged));
        QVERIFY2(logged.contains(QDir::toNativeSeparators(restoreRuns ? folder.path() : left)), qPrintable(logged));
        if (restoreRuns) {
            QVERIFY(GdbToArch(db, RestorePointPath()).Ok);
            const TRestorePointResult second = ArchToGdb(RestorePointPath(), file);
            QVERIFY(!second.Ok);
            QVERIFY2(second.Error.contains(QStringLiteral("вже виконується відновлення")), qPrintable(second.Error));
        }
    }

    // A database on another computer has no file here: nothing is packed or replaced.
    void databaseOnAnotherComputer()
    {
        QCOMPARE(LocalDatabaseFile(QStringLiteral("/data/x.fdb")), QStringLiteral("/data/x.fdb"));
        QCOMPARE(LocalDatabaseFile(QStringLiteral("localhost/3051:/data/x.fdb")), QStringLiteral("/data/x.fdb"));
        QCOMPARE(LocalDatabaseFile(QStringLiteral("server7:/data/x.fdb")), QString());
        db::Database d(test::embeddedParams(QStringLiteral("server7:/data/x.fdb")));
        const TRestorePointResult made = GdbToArch(d, RestorePointPath());
        QVERIFY(!made.Ok);
        QVERIFY(made.Error.contains(QStringLiteral("на іншому комп'ютері")));
        QVERIFY(!QFileInfo::exists(RestorePointPath()));
        QVERIFY(!ArchToGdb(d, RestorePointPath()).Ok);
    }

    // On the private server: the database it serves from this computer is packed and put back
    // once the program has detached (the server lets the file go with the last attachment).
    void onTheServer()
    {
        test::FirebirdServer server;
        VC_START_FIREBIRD_SERVER(server);
        const QString file = server.dataPath(QStringLiteral("served.fdb"));
        QVERIFY(QFile::copy(makeDatabase(QStringLiteral("to-serve.fdb"), {QStringLiteral("з сервера")}), file));
        db::Database d(server.connectParams(file));
        QVERIFY(GdbToArch(d, RestorePointPath()).Ok);
        d.attach();
        test::ExecuteCommitted(d, QStringLiteral("delete from t"));
        QCOMPARE(names(d), QStringList());
        const TRestorePointResult back = ArchToGdb(d, RestorePointPath());
        QVERIFY2(back.Ok, qPrintable(back.Error));
        d.attach();
        QCOMPARE(names(d), QStringList{QStringLiteral("з сервера")});
    }
};

VC_TEST_GUILESS_MAIN(TstRestorePoint)
#include "tst_restorepoint.moc"
