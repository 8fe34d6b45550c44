#pragma once
// The one write path of a user's edit of a row read earlier: the update sets the columns the user
// changed only while they still hold the values read (another workstation's change of another
// column stays), the delete removes the row only while it is there. A row changed or deleted
// meanwhile, or locked by another user's open transaction, is refused with a message for the
// user (DbError::forUser); the caller keeps the edit.

#include "core/db/DbError.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace vc::db {

class Database;
class Transaction;

struct StoredRowKey {
    QString table;       // the table's name
    QVariantMap key;     // key column (upper case) -> value
};

// The refusal of a save (`deleting` false) or a delete of a row read earlier that another user
// has changed (`deleted` false) or deleted meanwhile: the one wording every editor tells, marked
// as a stale row (DbError::isStaleRow) so that the window reads the row again.
DbError StoredRowRefusal(Database& database, const StoredRowKey& row, bool deleted, bool deleting = false);

// The same, when a write of the row touched nothing: whether the row is still there is read in
// `tr` (a row this transaction wrote counts as there).
DbError StoredRowRefusal(Database& database, Transaction& tr, const StoredRowKey& row, bool deleting = false);

// Updates the columns of `edited` (upper-case names) whose values differ from `original` (the row
// as read when the edit began), on the condition that each of them still holds its value of
// `original` (an empty text read holds for a null or blank one stored, as SameStoredValue takes
// them; a BLOB, a time of day and a time stamp are read back under a lock and compared as read). Columns missing from `original` are written without a condition. Key columns are
// never set. Nothing to change: nothing is written. Raises DbError::forUser when the row was
// changed or deleted meanwhile (StoredRowRefusal: which of the two) or is locked by another
// transaction.
void UpdateStoredRow(Database& database, Transaction& tr, const StoredRowKey& row, const QVariantMap& original,
                     const QVariantMap& edited);

// Deletes the row; raises DbError::forUser when it was deleted meanwhile (StoredRowRefusal) or is
// locked. With
// `original` (columns of the row as read when the user chose it), the row is deleted only while
// each of them still holds its value read, as UpdateStoredRow checks them: a row another
// workstation changed meanwhile is refused and stays.
void DeleteStoredRow(Database& database, Transaction& tr, const StoredRowKey& row, const QVariantMap& original = {});

// Locks the row in `tr` and checks that each column of `original` (the row as read when the user
// chose it; key columns skipped) still holds its value read, compared as UpdateStoredRow compares
// them, before an action that writes the row through statements of its own. Raises
// DbError::forUser when the row was changed (a column of `original` differs) or deleted meanwhile
// (StoredRowRefusal: which of the two, as a save or, with `deleting`, as a delete) or is locked by
// another transaction. With `original` empty only the row's being there is checked.
void CheckStoredRow(Database& database, Transaction& tr, const StoredRowKey& row, const QVariantMap& original,
                    bool deleting = false);

// Locks the row in `tr` (SELECT ... WITH LOCK) before a decision that reads it, so that another
// workstation deciding on the same row waits for this transaction's end or is refused. False when
// there is no such row; DbError::forUser when another transaction holds it.
bool LockStoredRow(Database& database, Transaction& tr, const StoredRowKey& row);

// Locks the row in `tr` as LockStoredRow does and reads its `column`: a stamp a whole document
// moves on every store (its P_DATE), compared by the caller with the value read when the edit
// began. Nothing when there is no such row; DbError::forUser when another transaction holds it.
std::optional<QVariant> LockStoredValue(Database& database, Transaction& tr, const StoredRowKey& row, const QString& column);

// Whether two values read from or written to a column are the same value (a NUMERIC read against
// the number typed, a date against a date-time at midnight, an empty text against null).
bool SameStoredValue(const QVariant& a, const QVariant& b);

// Refuses, before any check or question, a row whose texts hold characters Windows-1251 lacks:
// a DbError for the user naming them (the binding of the values would refuse them later, after
// the questions).
void RefuseTextOutsideCp1251(const QVariantMap& values);

// The row as the user knows it, for a message: " наказу №12-к від 03.03.2025", " працівника
// Ґудзь Мар'яна Іванівна", " «Лікарня №1»" (with a leading space), read in a transaction of its
// own; empty when the row has no name a user knows (never a table or column name).
QString StoredRowName(Database& database, const StoredRowKey& row);

} // namespace vc::db
