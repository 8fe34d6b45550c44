#pragma once
// Database maintenance through the Firebird service manager ("корегування бази"): a server
// database is shut down for other users, the database is validated, mended and validated again,
// backed up into the month's backup file, restored into a new file beside the live one, and that
// file (its user triggers present, its four registers holding as many records as before) takes
// the live file's place; the date of the last maintenance is stamped. The single steps serve
// the backups, the emergency restore and the upgrade.
//
// The services run with the credentials the user logged on with (for a local file, the embedded
// engine, which trusts the operating-system user). A failure never leaves the live database
// replaced by an unchecked file: the restore goes to "<database>.bak" first.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace vc {
class WaitWindowScope;
}

namespace vc::db {
class Database;
struct ServiceParams;
}

namespace vc::service {

// "vellumcare<month>.gbk", the month without a leading zero.
QString MonthBackupFileName(const QDate& date);

// The record counts compared before and after a maintenance cycle: staff rows, personnel cards,
// job records, attestation records.
struct TRecordCounts {
    QList<qint64> counts;
    bool operator==(const TRecordCounts& o) const { return counts == o.counts; }
};

class TGBak {
public:
    enum TError {
        gbOk = 0,
        gbShutdown = 1,
        gbValidate = 2,
        gbBackup = 3,
        gbTrialRestore = 4,
        gbRestore = 5,
        gbOnline = 6,
        gbCorrect = 7,
        gbSysdbaOnly = 8,
        gbTriggers = 9,
        gbCounts = 10,
    };

    // `database`: the program's connection, attached as the logged-on user.
    explicit TGBak(db::Database& database);
    ~TGBak();
    TGBak(const TGBak&) = delete;
    TGBak& operator=(const TGBak&) = delete;

    // For a database on this computer: pack the database file into "gdb_old.7z" before the cycle
    // and put it back when the cycle fails.
    bool IsNeedArc = false;
    // The pause between the backup and the restore (a timer; the interface keeps working).
    int PauseBeforeRestoreMs = 5000;
    // Asked when other users keep a server database from being shut down (the text names them);
    // true: try again. Default: the message box's question.
    std::function<bool(const QString& question)> AskRetry;

    int ErrorCode = gbOk;
    // The text of ErrorCode, followed by what became of the database.
    QString GetError() const;
    static QString ErrorText(int code);
    // Every line the validation, backup and restore services printed ("gbak.log").
    QStringList Verbose;

    // The whole cycle.
    bool Execute();
    // Its halves: shut down, validate, mend, validate, back up into `backupFileName` (a file
    // name; it lies beside the database); restore from it and put the result in place.
    bool ValidateBackup(const QString& backupFileName);
    bool ValidateRestore(const QString& backupFileName);

    bool Backup(const QString& backupFileName);
    // isTest: into "<database>.bak" only; otherwise the restored file replaces the database.
    bool Restore(const QString& backupFileName, bool isTest);
    bool ValidateDatabase();
    bool MendDatabase();

    bool DbShutdown();
    bool DbOnline();
    bool IsOnline();
    // Attaches the program's connection; false when it was attached already or the attach failed
    // (a lock conflict: code 1).
    bool DbConnect();
    void DbDisconnect();
    // The users attached to the database besides this program, one a line.
    QString GetUserList();

    void SetExecuteData();
    // The periodic maintenance is due: the institution register is not empty and the last one is
    // more than `periodDays` days ago (or never).
    bool IsNeedGBak(int periodDays);
    bool CheckTriggers();
    TRecordCounts GetRecordCounts();
    bool CompareRecordCounts(const TRecordCounts& before, const TRecordCounts& after);

    // The database's name as the server knows it, and whether it lies in a file on this computer.
    QString DatabasePath() const;
    QString BackupPath(const QString& backupFileName) const;
    QString RestoreTargetPath() const; // "<database>.bak"

private:
    bool isLocalConnect() const;
    db::ServiceParams serviceParams() const;
    // The start and end of a step: the wait window ("Відбувається корегування бази.") while the
    // update window does not show (closed at the end only when the step opened it: within the
    // whole cycle it stays up); the collected lines into "gbak.log".
    void doStart();
    void doFinish();
    void closeWait();
    // Progress and error lines in the update window, when it showed at the start of the cycle.
    void progressLog(const QString& line);
    void progressError(const QString& line);
    bool Validate(bool mend);
    bool checkRestored(db::Database& restored, const TRecordCounts* expected);
    void pause(int ms);
    // Waits (a minute at most) until the engine no longer holds `database` (as the server names
    // it) open: a service's own attachment may still be closing after its last line came.
    void waitForRelease(const QString& database);

    db::Database& m_db;
    bool m_restorePointMade = false;
    bool m_restorePointPutBack = false;
    bool m_liveChanged = false;
    bool m_damageFound = false;
    // what the engine said of the step that failed, for the user's message
    QString m_engineText;
    bool m_trialPassed = false; // "<database>.bak" was restored and checked by this object
    TRecordCounts m_before;
    bool m_haveBefore = false;
    bool m_isUpdateProgressLog = false;
    std::unique_ptr<WaitWindowScope> m_wait; // a step's hold on the wait window
    bool m_cycleRunning = false;             // Execute's cycle holds the window meanwhile
};

// The command "Корегування бази": runs the cycle, shows its failure; the result.
bool ExecuteGBak(db::Database& database, bool isNeedArc);
// The institution register holds no row.
bool IsInstitutionRegisterEmpty(db::Database& database);

} // namespace vc::service
