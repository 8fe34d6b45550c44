#pragma once
// The database's restore points: before risky work (an upgrade script, a maintenance cycle) the
// database file itself is packed into a 7z archive, and unpacked over the database file when the
// work fails or the user asks for it.
//
// The file is always stored under the one member name "VELLUMCARE.GDB", whatever the database
// file is called, and always unpacked to the database's real path. A new restore point replaces
// the older one only once it is complete and tested; a restore replaces the database file in one
// step only once the member is whole on the disk, so a failure at any point keeps the database
// (and the older restore point) as they were.

#include <QString>

#include <functional>

namespace vc::db {
class Database;
}

namespace vc::service {

// The member that holds the database file in restore points and local backups.
QString DatabaseMemberName(); // "VELLUMCARE.GDB"

// "gdb_old.7z" in the work folder: the restore point of the upgrade and of maintenance.
QString RestorePointPath();
// "before_change_fb_ver.7z" in the work folder.
QString EngineChangeRestorePointPath();

// The file behind a database name when it lies on this computer: the name itself for a local
// file, the path part for a server on this computer ("localhost:/x.fdb", "localhost/3051:/x"),
// else empty.
QString LocalDatabaseFile(const QString& databaseName);

struct TRestorePointResult {
    bool Ok = false;
    // Why it failed, in Ukrainian, saying what was kept; empty on success.
    QString Error;
};

// Packs `databaseFile` (nobody may be writing to it) into `archiveName`, compression level 3, with
// the password when not empty. The archive is built under a temporary name, its exit code and a
// test of the whole archive are checked, and only then it takes `archiveName`.
// `compressionLevel`: 3 for restore points, 5 (normal) for the user's backups; `kept`: what a
// failure says was kept (empty: the older restore point).
TRestorePointResult GdbToArch(const QString& databaseFile, const QString& archiveName, const QString& password = {},
                              int compressionLevel = 3, const QString& kept = {});
// Checks an unpacked database file before it takes the live one's place: empty when it may, else
// why not (in Ukrainian).
using TUnpackedCheck = std::function<QString(const QString& unpackedFile)>;
// Unpacks the member "VELLUMCARE.GDB" (letter case ignored) of `archiveName` beside
// `databaseFile`, runs `check` on it when given, and then puts it in the database file's place.
// The database file must not be in use.
TRestorePointResult ArchToGdb(const QString& archiveName, const QString& databaseFile, const QString& password = {},
                              const TUnpackedCheck& check = {});

// A restore unpacks beside the database file into a folder ".restore-XXXXXX" and holds the lock
// file ".restore.lock" of that folder while it runs. A restore or an upgrade killed midway leaves
// its folder behind with a whole copy of the database: at the next start, when no restore of that
// folder runs, every such folder beside `databaseFile` is removed and the log says so. Gives how
// many were removed.
int RemoveAbandonedRestoreFolders(const QString& databaseFile);

// The same for a database the program is attached to. GdbToArch leaves the attachment alone (the
// caller has detached or shut the database down); ArchToGdb detaches it first and does not attach
// again. Both refuse a database that is not on this computer.
TRestorePointResult GdbToArch(db::Database& database, const QString& archiveName, const QString& password = {});
TRestorePointResult ArchToGdb(db::Database& database, const QString& archiveName, const QString& password = {});

} // namespace vc::service
