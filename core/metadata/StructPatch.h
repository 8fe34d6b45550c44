#pragma once

#include "core/db/Forward.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <vector>

namespace vc {

// Besides the versioned upgrade scripts, the program repairs a fixed list of structure
// differences itself when the database administrator logs on: tables and columns that later
// program versions need are created when missing, three text columns are widened, the role
// POWERADMIN gets its rights on the newer tables, the indexes the lists, the orders and the
// register check read by are made, two staff-type names are corrected and the staff-type names
// copied into posts are brought back in line with the staff schedule. Every step tests the system
// tables first, so running it again changes nothing.
//
// Every change runs in a transaction of its own on the given connection. The first error of a
// step (other than a failed widening or index, which leaves the table as it is) stops the run; it
// is shown in the error box, and the steps already committed stay done.
class TStructPatch {
public:
    explicit TStructPatch(db::Database &db);

    // Runs all steps in order; false when a step failed (its error has been shown). Without
    // `resyncPostNames` the last step, which reads every post of the database, is left to a later
    // call of ResyncPostStaffTypeNames (the start-up runs it once the main window is shown).
    bool Run(bool resyncPostNames = true);

    // Brings the staff-type names copied into posts back in line with their staff rows; false
    // when it failed (the error is logged, not shown: the posts keep their names).
    bool ResyncPostStaffTypeNames();
    // One look at the posts' staff-type names without the staff rows: some post names a staff type
    // by a name no staff type has any more (the names were renamed), so that the resync is needed.
    // With the index on the posts' names it reads one post per name; without it, every post.
    bool PostStaffTypeNamesOutdated();
    // For the resync on a thread of its own: once `stop` is set (the program's close), the resync
    // runs no further statement and fails as one the engine broke off does, its writing rolled
    // back. The engine's cancel of the attachment breaks off only what runs at that moment.
    void SetStopFlag(const std::atomic<bool> *stop) { m_stop = stop; }

    // True when the table POSTTRANSFER exists; when it exists and POWERADMIN holds no right on
    // it, grants all rights on it first.
    bool IsExistPostTransferTable();
    // True when the table USR$USERS exists.
    bool IsExistUsersTable();

    // The statements that changed something in the last Run (DDL, grants, and updates that
    // touched rows), in order; the same lines go to the program log.
    const QStringList &Changes() const { return m_changes; }
    // The error of the step that stopped the last Run; empty when it ran to the end.
    QString ErrorText() const { return m_error; }

    // The system-table tests of the steps (names are upper-cased).
    bool TableExists(const QString &table);
    bool ColumnExists(const QString &table, const QString &column);
    // Declared length of a variable-length text column; 0 when there is none or it is null.
    int TextColumnLength(const QString &table, const QString &column);
    bool HasAnyRight(const QString &user, const QString &table);

    // One step of the patch (defined with the table of steps).
    struct Step;

    // An index the patch makes when the database lacks it: its name, table and columns.
    struct Index {
        QString name, table;
        QStringList columns;
    };
    static const std::vector<Index> &Indexes();

private:
    void runStep(const Step &step);
    void createTable(const Step &step);
    void addColumns(const Step &step);
    void widen(const QString &table, const QString &column, int length);
    void grant(const QString &table);
    void renameStaffTypes();
    void resyncPostStaffTypeNames();
    void createMissingIndexes();
    void execute(const QStringList &statements); // one transaction, committed
    void noteChange(const QString &what);

    void stopIfAsked() const; // see SetStopFlag

    db::Database &m_db;
    QStringList m_changes;
    QString m_error;
    const std::atomic<bool> *m_stop = nullptr;
};

// True for the user who may patch the structure at log-on: SYSDBA (in any letter case, as the
// engine treats user names). Any other user, POWERADMIN included, never runs the patch.
bool IsStructPatchUser(const QString &userName);

// Runs the patch on the database; false when a step failed (its error has been shown). Without
// `resyncPostNames`, see TStructPatch::Run.
bool CheckStruct(db::Database &db, bool resyncPostNames = true);

// The resync of the posts' staff-type names as the start-up leaves it for after the main window is
// shown: on an attachment of its own (with `params`) and a thread of its own, so that the window's
// thread goes on; it looks first whether any name is outdated (through the index on the posts'
// names, one step per name) and writes only then, in one transaction. The program's end never
// waits for it (StopPostStaffTypeResync). Failures are logged.
void StartPostStaffTypeResync(const db::ConnectParams &params);
// Waits until the resync started last has ended (at once when none runs).
void WaitPostStaffTypeResync();
// The program's close: breaks off what the resync runs (the statement or the wait for a post
// another user holds, through the engine's cancel of its attachment; its writing rolled back and
// logged, done again at the next start) and returns at once, without waiting for its thread. At
// the application's end the broken-off thread, which ends within moments, is joined; one that does
// not end (a server that does not answer) is left to end by itself.
void StopPostStaffTypeResync();
// On the data module's main connection.
bool CheckStruct();
// The log-on's call: the patch runs only for IsStructPatchUser(userName); true when it did not
// run or ran to the end.
bool CheckStructOnLogOn(db::Database &db, const QString &userName);

bool IsExistPostTransferTable(db::Database &db);
bool IsExistUsersTable(db::Database &db);

} // namespace vc
