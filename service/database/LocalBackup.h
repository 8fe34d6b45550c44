#pragma once
// The user's own backups of the database: the database file packed into a 7z archive the user
// names ("rez" + installation code + "-v" + program build + ".7z" by default), and put back from
// such an archive. Only a database whose file lies on this computer can be packed or put back; a
// server database here is shut down for other users meanwhile and brought back online after.
//
// The file is packed under the one member name "VELLUMCARE.GDB" whatever it is called, and put
// back to the database's real path. A restore unpacks the member beside the live file, validates
// it through the engine, and only then lets it take the live file's place: a damaged or foreign
// archive leaves the live database as it was.

#include <QString>

namespace vc::db {
class Database;
}

namespace vc::service {

// "rez" + installation code + "-v" + program build + ".7z".
QString ProposedBackupName(const QString& installationCode, const QString& build);

// The installation's own archive password (KeyReg.ini [TPrgTuning] ArchivePassword); the
// program holds none built in. Empty: backups are packed without a password.
QString BackupArchivePassword();

struct TLocalBackupResult {
    bool Ok = false;
    // Why it failed, in Ukrainian, saying what was kept; empty on success.
    QString Error;
};

// Packs the database file of `database` into `archiveName` (normal compression, the password
// when not empty). The connection is detached meanwhile and, when it was attached, attached
// again as the same user.
TLocalBackupResult BackupDatabaseFile(db::Database& database, const QString& archiveName, const QString& password);
// Puts the database file back from `archiveName` (checked as above). The connection is detached
// and left so: the caller logs on again.
TLocalBackupResult RestoreDatabaseFile(db::Database& database, const QString& archiveName, const QString& password);

// Validates a database file on this computer through the engine: empty when it is sound, else
// the engine's reason.
QString ValidateDatabaseFile(const QString& file);

} // namespace vc::service
