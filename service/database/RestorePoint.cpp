#include "service/database/RestorePoint.h"

#include "core/db/Database.h"
#include "core/files/WorkFolder.h"
#include "core/log/Log.h"
#include "core/rules/SystemRoutines.h"
#include "core/rules/WaitWindow.h"
#include "service/database/Archive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace vc::service {

namespace {


TRestorePointResult failed(const QString& why)
{
    WriteLog(why);
    return {false, why};
}

void setWaitCaption(const QString& caption)
{
    if (IWaitWindow* w = WaitWindow(); w && !IsUpdateProgressShowing())
        w->setCaption(caption);
}

const char* const kRestoreFolderPrefix = ".restore-";

// The lock of the restores into the folder `folder`; a lock left by a process that ended is
// taken over.
std::unique_ptr<QLockFile> restoreLock(const QString& folder)
{
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral(".restore.lock")));
    lock->setStaleLockTime(0); // only a process that is gone leaves it stale
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

} // namespace

QString DatabaseMemberName() { return QStringLiteral("VELLUMCARE.GDB"); }
QString RestorePointPath() { return workFilePath(QStringLiteral("gdb_old.7z")); }
QString EngineChangeRestorePointPath() { return workFilePath(QStringLiteral("before_change_fb_ver.7z")); }

QString LocalDatabaseFile(const QString& databaseName)
{
    if (!db::Database::isRemote(databaseName))
        return databaseName;
    const int colon = databaseName.indexOf(QLatin1Char(':'));
    QString host = databaseName.left(colon);
    if (const int slash = host.indexOf(QLatin1Char('/')); slash >= 0)
        host.truncate(slash); // "host/port"
    const QString h = host.toLower();
    if (h == QLatin1String("localhost") || h == QLatin1String("127.0.0.1") || h == QLatin1String("::1") ||
        host.compare(QHostInfo::localHostName(), Qt::CaseInsensitive) == 0)
        return databaseName.mid(colon + 1);
    return {};
}

TRestorePointResult GdbToArch(const QString& databaseFile, const QString& archiveName, const QString& password,
                              int compressionLevel, const QString& keptText)
{
    WriteLog(QStringLiteral("GdbToArch: ") + archiveName);
    const QString kept = keptText.isEmpty() ? QCoreApplication::translate("vc::service::RestorePoint", "Попередня точка відновлення (якщо була) залишилась без змін.")
                                            : keptText;
    if (!QFileInfo(databaseFile).isFile())
        return failed(QCoreApplication::translate("vc::service::RestorePoint", "Резервування бази даних не виконано! Файл бази даних не знайдено: %1").arg(databaseFile));
    TArchive pack(false);
    setWaitCaption(QCoreApplication::translate("vc::service::RestorePoint", "Резервування бази даних..."));
    if (pack.ErrorCode != TArchive::errNone)
        return failed(QCoreApplication::translate("vc::service::RestorePoint", "Резервування бази даних не виконано! %1").arg(pack.GetError()));
    // the file goes in under the one fixed member name, whatever it is called here
    const QString member = QDir(pack.TempDirectory).filePath(DatabaseMemberName());
    if (!QFile::link(QFileInfo(databaseFile).absoluteFilePath(), member))
        return failed(QCoreApplication::translate("vc::service::RestorePoint", "Резервування бази даних не виконано! %1").arg(TArchive::ErrorText(TArchive::errTempDirCreate)));
    pack.FileDirectory = member;
    pack.CompressionLevel = compressionLevel;
    pack.Password = password;
    // built and tested under a temporary name; the older restore point stays until this one is good
    pack.ArchiveName = QDir(pack.TempDirectorySecondary).filePath(QFileInfo(archiveName).fileName());
    if (!pack.CreateArchive())
        return failed(QCoreApplication::translate("vc::service::RestorePoint", "Резервування бази даних не виконано! %1 %2").arg(pack.GetError(), kept));
    {
        TArchive check(true);
        check.ArchiveName = pack.ArchiveName;
        check.Password = password;
        if (!check.SetArchiveParams() || !check.IsFileExists(DatabaseMemberName()))
            return failed(QCoreApplication::translate("vc::service::RestorePoint", "Резервування бази даних не виконано! Перевірка архіву: %1 %2").arg(check.GetError(), kept));
    }
    // on the same disk the tested archive takes its place at once (a file of that name whole until
    // then); elsewhere it is copied
    if (::rename(QFile::encodeName(pack.ArchiveName).constData(), QFile::encodeName(archiveName).constData()) != 0 &&
        !CopyFileWithProgress(pack.ArchiveName, archiveName))
        return failed(QCoreApplication::translate("vc::service::RestorePoint", "Резервування бази даних не виконано! Не вдалося записати файл %1. %2").arg(archiveName, kept));
    return {true, {}};
}

TRestorePointResult ArchToGdb(const QString& archiveName, const QString& databaseFile, const QString& password,
                              const TUnpackedCheck& check)
{
    WriteLog(QStringLiteral("ArchToGdb: ") + archiveName);
    const QString kept = QCoreApplication::translate("vc::service::RestorePoint", "База даних залишилась без змін.");
    const QString target = QFileInfo(databaseFile).absoluteFilePath();
    // held while the unpacked copy lies beside the file: the next start leaves it alone
    const std::unique_ptr<QLockFile> lock = restoreLock(QFileInfo(target).absolutePath());
    if (!lock)
        return failed(QCoreApplication::translate("vc::service::RestorePoint", "Відновлення бази даних не виконано: у папці файлу бази даних "
                             "вже виконується відновлення. %1")
                          .arg(kept));
    // unpacked beside the database file, so that it takes the file's place by a rename
    QTemporaryDir beside(QFileInfo(target).absolutePath() + QLatin1Char('/') + QLatin1String(kRestoreFolderPrefix) +
                         QStringLiteral("XXXXXX"));
    if (!beside.isValid())
        return failed(QCoreApplication::translate("vc::service::RestorePoint", "Відновлення бази даних не виконано: не вдалося створити тимчасову папку поруч із файлом "
                             "бази даних (%1). %2")
                          .arg(beside.errorString(), kept));
    TArchive unpack(true);
    setWaitCaption(QCoreApplication::translate("vc::service::RestorePoint", "Відновлення Бази Даних"));
    unpack.ArchiveName = archiveName;
    unpack.Password = password;
    unpack.FileDirectory = beside.path();
    if (!unpack.SetArchiveParams())
        return failed(QCoreApplication::translate("vc::service::RestorePoint", "Відновлення бази даних не виконано: %1 (%2). %3").arg(unpack.GetError(), archiveName, kept));
    const int index = unpack.GetFileIndex(DatabaseMemberName());
    if (index < 0) {
        if (unpack.ErrorCode == TArchive::errMemberMissing)
            return failed(QCoreApplication::translate("vc::service::RestorePoint", "В даному архіві відсутній файл VELLUMCARE.GDB, відновлення бази даних неможливе.") +
                          QLatin1Char(' ') + kept);
        return failed(QCoreApplication::translate("vc::service::RestorePoint", "Відновлення бази даних не виконано: %1 (%2). %3").arg(unpack.GetError(), archiveName, kept));
    }
    const QString member = unpack.FileList.at(index);
    if (!unpack.ExtractFile(member))
        return failed(QCoreApplication::translate("vc::service::RestorePoint", "Відновлення бази даних не виконано: %1 (%2). %3").arg(unpack.GetError(), archiveName, kept));
    const QString extracted = QDir(beside.path()).filePath(member);
    // the member was taken out but no database file lies there (a link to nothing, a folder)
    if (!QFileInfo(extracted).isFile())
        return failed(QCoreApplication::translate("vc::service::RestorePoint", "В даному архіві відсутній файл VELLUMCARE.GDB, відновлення бази даних неможливе.\nМожливо архів пошкоджений") +
                      QLatin1Char('\n') + kept);
    if (QFileInfo(extracted).size() <= 0)
        return failed(QCoreApplication::translate("vc::service::RestorePoint", "Відновлення бази даних не виконано: %1 (%2). %3")
                          .arg(TArchive::ErrorText(TArchive::errExtract), archiveName, kept));
    if (check) {
        const QString why = check(extracted);
        if (!why.isEmpty())
            return failed(QCoreApplication::translate("vc::service::RestorePoint", "Відновлення бази даних не виконано: %1 (%2). %3").arg(why, archiveName, kept));
    }
    if (QFileInfo::exists(target) && !CanOpenExclusive(target))
        return failed(QCoreApplication::translate("vc::service::RestorePoint", "Відновлення бази даних не виконано: файл бази даних %1 зайнятий іншою програмою або "
                             "користувачем. %2")
                          .arg(target, kept));
    {
        QFile f(extracted);
        if (!f.open(QIODevice::ReadWrite) || ::fsync(f.handle()) != 0)
            return failed(QCoreApplication::translate("vc::service::RestorePoint", "Відновлення бази даних не виконано: %1 (%2). %3")
                              .arg(TArchive::ErrorText(TArchive::errExtract), archiveName, kept));
        if (QFileInfo::exists(target))
            f.setPermissions(QFile::permissions(target));
    }
    if (::rename(QFile::encodeName(extracted).constData(), QFile::encodeName(target).constData()) != 0)
        return failed(QCoreApplication::translate("vc::service::RestorePoint", "Відновлення бази даних не виконано: не вдалося замінити файл %1. %2").arg(target, kept));
    return {true, {}};
}

int RemoveAbandonedRestoreFolders(const QString& databaseFile)
{
    if (databaseFile.isEmpty())
        return 0;
    const QString folder = QFileInfo(databaseFile).absolutePath();
    const QDir dir(folder);
    const QStringList left = dir.entryList({QLatin1String(kRestoreFolderPrefix) + QLatin1Char('*')},
                                           QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    if (left.isEmpty())
        return 0;
    const std::unique_ptr<QLockFile> lock = restoreLock(folder);
    if (!lock) {
        WriteLog(QStringLiteral("Папки незавершеного відновлення бази даних у %1 залишено: відновлення ще виконується.")
                     .arg(QDir::toNativeSeparators(folder)));
        return 0;
    }
    int removed = 0;
    for (const QString& name : left) {
        QDir abandoned(dir.filePath(name));
        if (abandoned.removeRecursively()) {
            ++removed;
            WriteLog(QStringLiteral("Вилучено папку, яку залишило незавершене відновлення або оновлення бази даних "
                                    "(з копією бази даних): %1")
                         .arg(QDir::toNativeSeparators(abandoned.path())));
        } else {
            WriteLog(QStringLiteral("Не вдалося вилучити папку незавершеного відновлення бази даних: %1")
                         .arg(QDir::toNativeSeparators(abandoned.path())));
        }
    }
    return removed;
}

TRestorePointResult GdbToArch(db::Database& database, const QString& archiveName, const QString& password)
{
    const QString file = LocalDatabaseFile(database.params().databaseName);
    if (file.isEmpty())
        return failed(QCoreApplication::translate("vc::service::RestorePoint", "Резервування бази даних не виконано: база даних знаходиться на іншому комп'ютері."));
    return GdbToArch(file, archiveName, password);
}

TRestorePointResult ArchToGdb(db::Database& database, const QString& archiveName, const QString& password)
{
    const QString file = LocalDatabaseFile(database.params().databaseName);
    if (file.isEmpty())
        return failed(QCoreApplication::translate("vc::service::RestorePoint", "Відновлення бази даних не виконано: база даних знаходиться на іншому комп'ютері."));
    database.detach();
    return ArchToGdb(archiveName, file, password);
}

} // namespace vc::service
