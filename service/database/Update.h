#pragma once
// The database upgrade at every start, after the log-on: the version stamp PRG_TUNING.GDB_VER is
// read, and the scripts of the update folder that lead from it to the program's release
// ("update<N>.sql", release N-1 to N) and then the additional scripts of that release
// ("base<A>_<B>.sql", B = 1, 2, ... up to the first missing one) run, each in one transaction.
// Before each script a restore point of a database on this computer is taken and the maintenance
// cycle runs; while a script runs the stamp carries the in-progress part ".000", which the script
// replaces with the stamp it produces. A failed script is rolled back and the restore point put
// back (on a server, the maintenance's backup made before the script, restored by the server); a stamp left with the in-progress part (the program ended during a script) stops every
// later start until the database is restored. The audit log is suspended only for the
// attachment that runs the scripts. After the scripts the start offers the standardisation of the
// dictionaries when their reference scripts are newer, and the periodic maintenance when it is
// due, and warns of erroneous rows of the regions dictionary.

#include <QString>

#include <functional>
#include <memory>

namespace vc::db {
class Database;
}

namespace vc::service {

class TGBak;

// The dictionary standardisation offered at start (lent by the dictionaries): whether reference
// scripts newer than the database's dictionaries lie in the update folder and the logged-on user
// may run them (the question goes to no one else), and the run, which gives false and its error
// lines when it fails.
struct TDictionaryStandardisation {
    std::function<bool(db::Database& database)> isNeedUpdate;
    std::function<bool(db::Database& database, QString* errors)> execute;
};

class TUpdate {
public:
    enum TError {
        upOk = 0,
        upNotSysdba = 1,
        upDictionary = 2,
        upBackup = 3,
        upNoFile = 4,
        upHalfDone = 5,
        upMaintenance = 6,
        upScript = 7,
        upVersion = 8,
        upNoVersion = 9,
    };

    TUpdate(db::Database& database, bool isShowDialogMsg);
    ~TUpdate();
    TUpdate(const TUpdate&) = delete;
    TUpdate& operator=(const TUpdate&) = delete;

    // Take a restore point ("gdb_old.7z") before each script.
    bool IsNeedArc = true;
    // The folder of the scripts (the program's "update" folder).
    QString UpdateFileDirectory;
    // The program's version: part 3 the release the update scripts reach, part 4 the highest
    // additional script accepted.
    QString AppVersion;
    // Run the maintenance cycle before each update script.
    bool IsGbakBeforeScript = true;
    // The maintenance object (its pause, its question) for callers and tests to set.
    TGBak& Gbak() { return *m_gbak; }
    // The database is newer than the program (its additional script `dbBuild` is unknown here):
    // the incompatible-version dialog; true when it restored the database (checked again).
    std::function<bool(int dbBuild)> IncompatibleVersion;
    // The standardisation offered after the scripts; unset: not offered.
    TDictionaryStandardisation Dictionaries;
    // The database's on-disk structure ("12.0") and the server's version ("3.0.11"); unset: read
    // from the attachment. Asked by the step before the 36th additional script of a release.
    std::function<QString()> OdsVersion;
    std::function<QString()> ServerVersion;
    // Another workstation of a server database already runs the newer program `version` and the
    // user asked to install it (the program update window); unset: nothing more is shown.
    std::function<void(const QString& version)> ProgramUpdateOffer;

    int ErrorCode = upOk;
    QString GetError() const;
    static QString ErrorText(int code);
    // Sets the code (-1 keeps it) and shows its text and "Продовження роботи з програмою
    // неможливо!" in an error box when dialogs are on.
    bool ShowError(int code);

    bool Execute();
    bool ExecuteUpdate();
    bool ExecuteUpdateAdditional();
    bool ExecuteScript(const QString& fileName);
    // Before the 36th additional script of a release: a database whose on-disk structure is not
    // the server's (12.0 of Firebird 3.0) is packed into "before_change_fb_ver.7z", backed up and
    // restored through the server, which rebuilds it in its own structure; a server other than
    // 3.0 is refused. False ends the program.
    bool ExecuteODSUpgrade();
    bool ValidateUser();
    bool ValidateVersion();
    bool DbBackup();
    // Puts the restore point back: a local file from "gdb_old.7z"; a server database from the
    // backup the maintenance before the script made, restored by the server with the database
    // shut down for others. When that fails, GetError() says where the copy is and what to do.
    bool DbRestore();
    // What the user does when a server database could not be put back from `backupPath`.
    static QString ServerRestoreAdvice(const QString& backupPath);

    QString ReadDbVersion();
    void WriteDbVersion(const QString& version);
    // Ensures the settings rows exist (PRG_TUNING and PRG_TUNING2 row 0, a new PRG_TUNING2 row
    // counting as maintained now) and stamps today's date into PRG_TUNING.SYST_DATE. The
    // installation code (PA_OBL, PA_NOM_U) is the database's own and is kept; a new row starts
    // without one.
    void StampPrgTuning();

private:
    // The steps after the scripts; false ends the program.
    void offerDictionaryStandardisation();
    bool offerMaintenance();
    void checkRegions();
    // The auxiliary database of a server database: a newer program elsewhere is offered; a
    // SYSDBA start records its own version there.
    void checkAuxiliaryDb();
    bool isLocal() const;
    QString odsVersion();
    // The server's major and minor version ("3.0"); empty when it cannot be read.
    QString serverVersion();
    void warnServerVersion(const QString& version);
    void reconnect();
    // The audit log skips this attachment's changes (on) or not (off).
    void suspendAudit(db::Database& db, bool on);
    static QString readDbVersion(db::Database& db);
    static void writeDbVersion(db::Database& db, const QString& version);

    db::Database& m_db;
    bool m_showDialogs = false;
    bool m_backupSuccess = false; // a restore point of this upgrade exists (see DbRestore)
    QString m_restoreAdvice;      // a server database could not be put back: what to do
    bool m_scriptApplied = false; // a script ran through in this upgrade
    QString m_dbVersion;
    std::unique_ptr<TGBak> m_gbak;
};

// Runs the upgrade on the program's connection; false ends the program.
bool RunDatabaseUpdate(db::Database& database, bool isShowDialogMsg);
// What RunDatabaseUpdate asks when the database is newer than the program (the
// incompatible-version dialog, lent by the service windows); unset: the error alone.
void SetIncompatibleVersionHandler(std::function<bool(int dbBuild)> handler);
// What RunDatabaseUpdate opens when the user asks to install a newer program found in the
// auxiliary database (lent by the service windows).
void SetProgramUpdateOffer(std::function<void(const QString& version)> offer);
// What RunDatabaseUpdate offers after the scripts (lent by the dictionaries).
void SetDictionaryStandardisation(TDictionaryStandardisation standardisation);

} // namespace vc::service
