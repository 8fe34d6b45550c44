#include "service/database/LocalBackup.h"

#include "core/db/Database.h"
#include "core/db/DbErrorText.h"
#include "core/db/DbError.h"
#include "core/db/Services.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/log/Log.h"
#include "service/database/GBak.h"
#include "service/database/RestorePoint.h"

#include <QCoreApplication>

namespace vc::service {

namespace {

// A server database on this computer is shut down for other users around the file work.
class ServerPause {
public:
    explicit ServerPause(db::Database& database) : m_gbak(database)
    {
        m_remote = db::Database::isRemote(database.params().databaseName);
    }
    bool start(QString& error)
    {
        if (!m_remote)
            return true;
        if (!m_gbak.DbShutdown()) {
            error = m_gbak.GetError();
            return false;
        }
        m_down = true;
        return true;
    }
    // Back online; the text of a failure, else empty.
    QString finish()
    {
        if (!m_down)
            return {};
        m_down = false;
        return m_gbak.DbOnline() ? QString() : m_gbak.GetError();
    }

private:
    TGBak m_gbak;
    bool m_remote = false;
    bool m_down = false;
};

} // namespace

QString ProposedBackupName(const QString& installationCode, const QString& build)
{
    return QStringLiteral("rez") + installationCode + QStringLiteral("-v") + build + QStringLiteral(".7z");
}

QString BackupArchivePassword()
{
    const IniFile ini(workFilePath(QStringLiteral("KeyReg.ini")));
    return ini.readString(QStringLiteral("TPrgTuning"), QStringLiteral("ArchivePassword"), QString()).trimmed();
}

QString ValidateDatabaseFile(const QString& file)
{
    try {
        db::ServiceParams p;
        p.user = QStringLiteral("SYSDBA"); // the embedded engine trusts the operating-system user
        db::Services svc(p);
        db::ValidateOptions o;
        o.full = true;
        o.readOnly = true;
        svc.validate(file, o);
        return {};
    } catch (const db::DbError& e) {
        // the engine's own words go to the log; the user reads what is wrong with the file
        WriteLog(QStringLiteral("ValidateDatabaseFile: ") + e.text());
        const QString damage = db::DamagedFileText(e);
        return damage.isEmpty() ? e.text().trimmed() : damage;
    }
}

TLocalBackupResult BackupDatabaseFile(db::Database& database, const QString& archiveName, const QString& password)
{
    const QString file = LocalDatabaseFile(database.params().databaseName);
    if (file.isEmpty())
        return {false, QCoreApplication::translate("vc::service::LocalBackup", "Ви можете зробити резервування тільки локальної бази даних!")};
    WriteLog(QStringLiteral("Try to backup db to ") + archiveName);
    const bool wasAttached = database.isAttached();
    database.detach();
    ServerPause pause(database);
    TLocalBackupResult result;
    QString error;
    if (!pause.start(error)) {
        result.Error = error;
    } else {
        const TRestorePointResult packed =
            GdbToArch(file, archiveName, password, 3,
                      QCoreApplication::translate("vc::service::LocalBackup", "База даних і попередній файл з цим ім'ям (якщо був) залишились без змін."));
        result.Ok = packed.Ok;
        result.Error = packed.Error;
        if (packed.Ok)
            WriteLog(QStringLiteral("Backup success"));
        if (const QString online = pause.finish(); !online.isEmpty()) {
            result.Ok = false;
            result.Error = online;
        }
    }
    try {
        if (wasAttached && !database.isAttached())
            database.attach();
    } catch (const db::DbError& e) {
        WriteLog(QStringLiteral("EFIBError code = %1 - %2").arg(e.gdsCode()).arg(e.text()));
    }
    return result;
}

TLocalBackupResult RestoreDatabaseFile(db::Database& database, const QString& archiveName, const QString& password)
{
    const QString file = LocalDatabaseFile(database.params().databaseName);
    if (file.isEmpty())
        return {false, QCoreApplication::translate("vc::service::LocalBackup", "Ви можете зробити відновлення тільки для локальної бази даних!")};
    database.detach();
    ServerPause pause(database);
    QString error;
    if (!pause.start(error))
        return {false, error};
    WriteLog(QStringLiteral("Restore Db from ") + archiveName);
    const TRestorePointResult back = ArchToGdb(archiveName, file, password, [](const QString& unpacked) {
        const QString why = ValidateDatabaseFile(unpacked);
        return why.isEmpty() ? QString() : QCoreApplication::translate("vc::service::LocalBackup", "файл бази даних в архіві пошкоджений: %1").arg(why);
    });
    TLocalBackupResult result{back.Ok, back.Error};
    if (const QString online = pause.finish(); !online.isEmpty()) {
        result.Ok = false;
        result.Error += (result.Error.isEmpty() ? QString() : QStringLiteral("\r\n")) + online;
    }
    return result;
}

} // namespace vc::service
