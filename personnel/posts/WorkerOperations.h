#pragma once
// The operations that change a worker's posts as a whole: hiring onto a staff row, dismissal
// from work, temporary dismissal, reinstatement, transfer to another post and the rotation of two
// workers. Each runs in one transaction of its own: it completes and commits, or rolls back and
// leaves nothing. Refusals (a failed check, a declined question) return false with the reason
// shown to the user; a post another user changed or deleted meanwhile is refused with a
// DbError for the user (the shared stored-row wording); database errors are raised after the
// rollback.

#include "personnel/objects/WorkerSql.h"
#include "personnel/posts/PostRules.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace vc::db {
class Database;
}

namespace vc::personnel {

// The number and date of an order typed in a dialog (or taken from the orders register).
struct TOrderRef {
    QString number;
    QDate date;
    // The columns that link a post to an order item of the register (with their suffix:
    // REG_NAKAZ_ID0, …); empty for an order typed by hand.
    QVariantMap links;
};

struct TAccedeInput {
    TWorkerKey worker;
    TStaffKey staff;
    double rate = 1.0;
    int type = etMain;
    QString term = TermPermanent;
    QDate accede;
    QDate tempDate;
    int mainWorker = 0; // the absent worker the post stands in for (0: none)
    TOrderRef order;
    // Further columns of the new post row as edited in the post editor (key columns ignored).
    QVariantMap extra;
};

struct TOperationResult {
    bool done = false;
    QString message; // why it was refused (also shown)
    TPostKey post;   // the post made (hiring, transfer)
    TPostKey second; // the second worker's new post (rotation)
};

// The row of a new post on the staff row (names copied from the staff schedule), not stored.
QVariantMap NewPostRow(db::Database& database, db::Transaction& tr, const TAccedeInput& input, int postId);
// The next post id of the worker (max + 1), read in `tr`.
int NextPostId(db::Database& database, db::Transaction& tr, const TWorkerKey& worker);

TOperationResult AccedeWorker(db::Database& database, const TAccedeInput& input);

class TNWorkBookRecord;

// The work-book entry of a dismissal as the user wrote it beforehand for one of the posts left
// (checked, not stored).
struct TDiscardBookEntry {
    TPostKey post;
    const TNWorkBookRecord* entry = nullptr;
};

// Dismissal from work: every post not left is closed at `date` with the order, the open pay
// records are closed, substitutes of a temporarily absent worker become permanent, the card gets
// status 9 and the dismissal date, and each post left gets its work-book entry (the entry given
// for its post in place of the one made from the post). The date is required.
TOperationResult DiscardWorker(db::Database& database, const TWorkerKey& worker, const QDate& date, const TOrderRef& order,
                               const TDiscardBookEntry& bookEntry = {});

// What leaving does to the substitutes, as the question before it tells them ("працівнику …
// буде встановлено постійний термін працевлаштування", or "… основний працівник: …" when the
// left post itself stood in for somebody); empty when nobody stands in. For a worker: every
// substitute of the worker (they become permanent when the worker is dismissed). For a post row:
// the substitutes on the post's staff row.
QString WorkerSubstitutesText(db::Database& database, const TWorkerKey& worker);
QString PostSubstitutesText(db::Database& database, const QVariantMap& postRow);

// Temporary dismissal: main-place and external posts (and internal combinations unless
// `otherDiscard`) become temporarily free with a temporary-dismissal record and their pay records
// closed; other combinations are left. Status 5 for an external part-timer, else 4.
TOperationResult TemporarilyDiscardWorker(db::Database& database, const TWorkerKey& worker, const QDate& date,
                                          const TOrderRef& order, bool otherDiscard);

// What a temporary dismissal records for the same period, each in a transaction of its own after
// the dismissal was stored (a failure leaves the dismissal in place; database errors are raised).
// A vacation of `kind` granted on the worker's main post (its subdivision and post names), the
// days counted from `from` to `to` inclusive, entered by `order`.
// `links`: the order item's DIC_GR_NAKAZ_ID, REG_NAKAZ_ID, REG_NAKAZ_TXT_ID, REG_NAKAZ_TXT_P_ID
// (none for an order typed by hand).
void InsertTempDiscardVacation(db::Database& database, const TWorkerKey& worker, int kind, const QDate& from,
                               const QDate& to, const TOrderRef& order, const QVariantMap& links = {});
// An absence of the worker with the reason, its documents and its order.
struct TAbsenceInput {
    int kind = 1; // DIC_VIDSUTNIST_ID
    QDate from;
    QDate to;
    QString locality;
    QString destination;
    QString reason;
    QString docNumber;
    QString diseaseEdrpou;
    QString diseaseZaklad;
    int diseaseCategory = 0; // 0: none
    bool paid = false;
    QDate docDate;
};
void InsertTempDiscardAbsence(db::Database& database, const TWorkerKey& worker, const TAbsenceInput& absence,
                              const TOrderRef& order, const QVariantMap& links = {});

// Reinstatement after a temporary dismissal: refused while a substitute still holds one of the
// worker's posts; otherwise the substitutes' remaining posts go without rate, the temporary
// records are closed, the posts are occupied again and the status returns to 0 (1 for an
// external part-timer).
// What the reinstatement of the worker meets, for the messages before it: `refusal` the
// information that the substitutes still working on his posts must leave first ("Для відновлення
// працівника необхідно спочатку звільнити …"), empty when none works; `withoutRate` the lines of
// the substitutes whose posts go without a rate ("у працівника … буде  встановлено статус посади
// "…" "без ставки"").
struct TRecoverySubstitutes {
    QString refusal;
    QString withoutRate;
};
TRecoverySubstitutes RecoverySubstitutes(db::Database& database, const TWorkerKey& worker);
TOperationResult RecoverWorker(db::Database& database, const TWorkerKey& worker, const QDate& date, const TOrderRef& order);

// Transfer from `oldPost` (left at `discardDate`) to a new post; the pay records move with the
// post on the same staff row and are closed otherwise. `discardOrder`: further dismissal-order
// columns of the old post (the link of an order item, names ending in "0"). The new post is
// recorded as the continuation of the old one (POSTTRANSFER). `asRead`: the old post as the
// transfer window read it; a post another user deleted, left, or changed in one of
// TransferComparedColumns() since is refused (DbError::forUser, the shared wording) and nothing
// is written.
TOperationResult TransferPost(db::Database& database, const TPostKey& oldPost, const QDate& discardDate,
                              const TAccedeInput& newPost, const QVariantMap& discardOrder = {},
                              const QVariantMap& asRead = {});
// The old post's columns a transfer compares with the post as read: its state and dates, and
// those the new post takes from it.
const QStringList& TransferComparedColumns();
// The columns a transferred worker's new post takes over from the old post as the transfer window read it.
const QStringList& TransferCarriedColumns();

// Rotation: two workers leave their posts at `discardDate` and take each other's from `accedeDate`;
// the posts must carry equal rates. `firstAsRead`, `secondAsRead`: the two posts as the rotation
// window read them; a post another user deleted, left, or changed in one of
// TransferComparedColumns() since is refused (DbError::forUser, the shared wording) and nothing
// is written.
TOperationResult ExchangePosts(db::Database& database, const TPostKey& first, const TPostKey& second,
                               const QDate& discardDate, const QDate& accedeDate, const TOrderRef& order,
                               const QVariantMap& firstAsRead = {}, const QVariantMap& secondAsRead = {});

// Makes the post the worker's main one ("так" on it, "ні" on the worker's other posts not left;
// the card points at it). A post another user deleted or left, or changed in a column of
// `asRead` (the post as the window showed it) since, is refused (DbError::forUser, the shared
// wording).
TOperationResult SetMainPost(db::Database& database, const TPostKey& post, const QVariantMap& asRead = {});

} // namespace vc::personnel
