#pragma once
// The user's backup and restore of the database file from the service menu ("Резервування бази
// даних", "Відновлення бази даних"): the questions, the file dialogs and the messages around the
// packing and unpacking of service/database/LocalBackup.

namespace vc::db {
class Database;
}

namespace vc::service {

// Packs the program's database into an archive the user names; true when it was written.
// `offerOpenFolder`: ask afterwards whether to open the archive's folder.
bool BackupDatabase(bool offerOpenFolder);
// Puts the program's database back from an archive the user picks, logs on again and runs the
// upgrade; true when all of it succeeded.
bool RestoreDatabase();

// Attaches the program's connection again as the user who logged on (the log-on window when
// those credentials no longer open it); false when no log-on succeeded.
bool LogOnAgain(db::Database& database);

} // namespace vc::service
