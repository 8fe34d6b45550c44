#pragma once
// Storing one post row edited in the post editor, removing a post, and the small reads the post
// windows need. Each write is one transaction: the check of the row, the row itself, the dismissal
// that a typed date means, the substitutes of an absent worker, the pay records of a dismissed
// post and the staff-row counters complete together or leave nothing.

#include "core/db/Forward.h"
#include "personnel/posts/PostRules.h"

#include <QDate>
#include <QString>
#include <QList>
#include <QPair>
#include <QVariantMap>

namespace vc::personnel {

// Recounts the staff rows' counters once each (rows without a staff row skipped), in `tr`.
void RecountStaffRows(db::Database& database, db::Transaction& tr, const QList<TStaffKey>& rows);

// The post row as stored (every column of reg_kadr_rabota, upper-case names); empty when none.
QVariantMap ReadPostRow(db::Database& database, const TPostKey& post);
QVariantMap ReadPostRow(db::Database& database, db::Transaction& tr, const TPostKey& post);

// The columns of reg_kadr_rabota (upper-case), read once from the table itself.
QStringList PostTableColumns(db::Database& database, db::Transaction& tr);

// The staff row's names as a post row carries them (subdivision, post, speciality, types,
// working conditions, executive staff) and its key columns; empty when the staff row is missing.
QVariantMap StaffPostColumns(db::Database& database, db::Transaction& tr, const TStaffKey& staff);
// The category and attestation columns of a post of the worker on the staff row, written into
// `row`: the worker's latest attestation for the row's speciality (any speciality for middle
// medical staff unless the setting isGetSpecForAttest is on), without one none and the default
// category. Every path that puts a worker on a staff row (the post editor, the transfer, the
// rotation) fills them so.
void FillWorkerCategory(db::Database& database, db::Transaction& tr, QVariantMap& row, const TWorkerKey& worker,
                        const TStaffKey& staff);
// The free rate of a staff row (stavka_svob), read in `tr`.
double StaffFreeRate(db::Database& database, db::Transaction& tr, const TStaffKey& staff);

// The workers who can be the main worker of a temporary post on the row's staff row: those whose
// temporarily free rate there, less the rates their live substitutes already hold, covers the row's
// rate; the row's present main worker is always among them. Pairs of id and name, by name.
QList<QPair<int, QString>> MainWorkerCandidates(db::Database& database, db::Transaction& tr, const QVariantMap& row);

// A new post row of the worker, not stored: the next post id, the rate and type the worker's
// other posts leave (GetNewPostDefaults), permanent, the worker's tab number, hired on `date`.
// Empty, with `refused` set, when the worker cannot take another post.
QVariantMap NewPostTemplate(db::Database& database, const TWorkerKey& worker, const QDate& date, QString* refused = nullptr);

struct TPostStoreResult {
    int code = 0;          // the check's result code (0: the row passed)
    bool stored = false;   // the transaction was committed
    int payClosed = 0;     // pay records closed at the dismissal date
    QString message;       // the refusal shown, when any
    QVariantMap row;       // the row as checked and normalised
};

// Checks and stores an edited post row in one transaction.
// - paAccedeEdit, paDiscardEdit: only the check; nothing is written.
// - paDiscard, or paEdit of a post not yet left whose dismissal date is typed: the post is left
//   (state 2); a dismissal date is required; substitutes of an absent worker (status 4, 5, 6)
//   are relinked; the post's open pay records are closed at the dismissal date with its order.
// - a new post (inserting) of a candidate or dismissed worker makes the worker working again.
// The staff rows the post was and is on are recounted. Refusals answer stored false with the
// code; database errors are raised after the rollback.
// `original` is the row as read when the edit began: the update writes the columns changed since
// only while they still hold those values, so that another workstation's change made meanwhile
// is told (a DbError for the user; the caller keeps the edit) rather than overwritten. Empty: the
// row read in the writing transaction stands for it.
// The staff rows the post was and is on are locked before the check of their free rates, so
// that two workstations cannot both take the last free rate.
// `bookWritten`: the work-book entries the user already wrote for this post (the post editor's
// "Запис в труд.к."); the store makes none of those kinds itself, so as not to write over them.
struct TPostBookWritten {
    bool accede = false;
    bool discard = false;
};
TPostStoreResult StorePostRow(db::Database& database, const QVariantMap& row, TFPostAction action, bool inserting,
                              TLevelValidation level = TLevelValidation::lvNormal, const QVariantMap& original = {},
                              TPostBookWritten bookWritten = {});

// A candidate or dismissed worker taken on by a new post, in `tr`: his status (`status`: working,
// or external part-timer), the hiring date and the hiring order's number and date written on the
// card, the dismissal of the card cleared. Every hiring path writes the card through here.
void MarkWorkerHired(db::Database& database, db::Transaction& tr, const TWorkerKey& worker, int status, const QVariant& date,
                     const QVariant& orderNumber, const QVariant& orderDate);

// Locks the staff rows (reg_shtat) in `tr` before a write decides on their free rates: another
// workstation deciding on one of them at the same time is refused with a message for the user
// (DbError::forUser) until this transaction ends. Rows that are not set (id 0) are passed over.
void LockStaffRows(db::Database& database, db::Transaction& tr, const QList<TStaffKey>& rows);

// Whether the post has pay records (open ones only with `activeOnly`).
bool PostHasPay(db::Database& database, const TPostKey& post, bool activeOnly);
// The number of the worker's posts that are not left.
int ActualPostCount(db::Database& database, const TWorkerKey& worker);

// Removes a post with its pay records and its work-book entries, and recounts its staff row, in
// one transaction. Checks the user's rights itself.
bool RemovePost(db::Database& database, const TPostKey& post);

// Whether a command of the posts windows is enabled for a worker of `status` with `posts` posts not
// left, on a post in `postState` (-1: none): 1 hire, 2 dismissal from work, 3 dismissal from the
// post, 4 temporary dismissal or reinstatement, 5 transfer, 6 rotation.
bool PostCommandEnabled(int operation, int status, int posts, int postState);

} // namespace vc::personnel
