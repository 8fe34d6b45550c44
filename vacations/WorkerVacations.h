#pragma once
// Everything the entitlement of one worker depends on, read at once: the vacation records, the
// posts with their staff-row days, the transfers between posts and the sick leaves; and the
// entitlement of a post, kind and working year computed from it without further reads.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "vacations/Entitlement.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

namespace vc::vacations {

// The worker's key as the parameters :r, :g, :t, :u (the institution) and :w (when the
// statement has it).
void BindWorkerKey(db::Query& q, const TWorkerKey& worker);

struct TVacationKind : TVacationKindInfo {
    QString name;
};
using TVacationKinds = QHash<int, TVacationKind>;

struct TPostInfo {
    int id = 0;
    QDate hired;          // PRIYIOM_DATE_ON
    QString state;        // STAN_ZAPISI: "1" active, "2" dismissed, "3" temporarily discarded
    bool main = false;    // NOVIY "так"
    int employmentKind = 0; // DIC_TIP_SUMIS_ID
    QString postName;     // NAZVA_POS_SHTAT
    QString podrName;     // NAZVA_PODR
    double rate = 0;      // STAVKA
    TStaffRowDays staff;
    bool Dismissed() const { return state.trimmed() == QStringLiteral("2"); }
};

struct TPostTransfer {
    int fromPost = 0; // REG_KADR_RABOTA_ID, the post left
    int toPost = 0;   // TRANSFER_RABOTA_ID, the post taken
};

struct TWorkerVacationData {
    TWorkerKey worker;
    QList<TVacationRecord> records;
    QList<TPostInfo> posts;
    QList<TPostTransfer> transfers;
    QList<TLeave> sickLeaves; // absences of kind 6
};

// The entitlement of one post, kind and working year.
struct TEntitlement {
    int kind = 0;
    int postId = -1;
    TVacationPeriod year;
    int due = 0;       // days due in the working year
    int rest = 0;      // days left
    int deduction = 0; // days taken off for unpaid leave (once per year)
    int subDays = 0;   // of the deduction, what the records do not carry yet
    int addDays = 0;   // sick-leave days given back in the year
};

// The posts linked to `postId` by transfers (forward first, then backward), the post itself
// not included; a chain that comes back stops there.
QList<int> TransferredPosts(const TWorkerVacationData& data, int postId);
// The post and its transferred posts.
QList<int> PostChain(const TWorkerVacationData& data, int postId);
// The worker's main post: the active main one, else the first active, else the first; 0 when none.
int MainPostId(const TWorkerVacationData& data);
const TPostInfo* FindPost(const TWorkerVacationData& data, int postId);

// The records of a kind (any kind for kind < 0) credited to one of the posts (or, with no posts,
// named `postName` in `podrName`), of the working year (any year when empty).
QList<TVacationRecord> RecordsOf(const TWorkerVacationData& data, int kind, const QList<int>& posts,
                                 const TVacationPeriod& year, const QString& postName = QString(),
                                 const QString& podrName = QString());

// The working year of a post as of `today`: the latest working year recorded for the post (any
// kind), else the one of its hiring date; the main post's for a post not given.
TVacationPeriod WorkingYear(const TWorkerVacationData& data, int postId, const QDate& today);

// The unpaid leaves (kinds 90, 99, 100) of the posts (all of the worker's for none).
QList<TLeave> UnpaidLeaves(const TWorkerVacationData& data, const QList<int>& posts);

// The entitlement of a kind on a post in a working year; `due` > 0 overrides the days due.
TEntitlement ComputeEntitlement(const TWorkerVacationData& data, const TVacationKinds& kinds,
                                const TVacationCalendar& calendar, int kind, int postId,
                                const TVacationPeriod& year, int due = 0);

// One row of the remaining-days list (and of the cache REG_VACATION_REST).
struct TRestRow {
    QString postName;
    QString podrName;
    int kind = 0;
    QString kindName;
    TVacationPeriod year;
    int rest = 0;
    int postId = -1;
};
// Every post (not dismissed), kind counted by working years and working year of the worker's
// records with days left, one row each.
QList<TRestRow> RestRows(const TWorkerVacationData& data, const TVacationKinds& kinds,
                         const TVacationCalendar& calendar);

// ---- the database

// The vacation kinds of the dictionary.
TVacationKinds ReadVacationKinds(db::Database& db, db::Transaction& tr);
// The worker's records, posts, transfers and sick leaves.
TWorkerVacationData ReadWorkerVacations(db::Database& db, db::Transaction& tr, const TWorkerKey& worker);

// What a worker's days are computed from: the kinds, the calendar and the worker's own data.
struct TWorkerVacationInput {
    TVacationKinds kinds;
    TVacationCalendar calendar;
    TWorkerVacationData data;
};
// The kinds, the calendar and the worker's data, read in `tr` in that order.
TWorkerVacationInput ReadWorkerVacationInput(db::Database& db, db::Transaction& tr, const TWorkerKey& worker);

// Recounts the stored records of a kind, post and working year and refreshes the cached rest of
// that year, in `tr` (the caller commits). `data` is updated with what was written. False when
// the working year is empty (nothing is written). Errors are raised.
bool UpdateVacationDays(db::Database& db, db::Transaction& tr, TWorkerVacationData& data,
                        const TVacationKinds& kinds, const TVacationCalendar& calendar, int kind, int postId,
                        const TVacationPeriod& year);

// Links records without a post to the post of their names whose hiring day and month are those
// of the working year's start, in `tr`.
void SetPostVacations(db::Database& db, db::Transaction& tr, TWorkerVacationData& data);

// A value that verifying a worker's vacations changed (or, when nothing is written, would change).
struct TVacationChange {
    QString table;  // REG_KADR_VIDP or REG_VACATION_REST
    int id = 0;     // the record's REG_KADR_VIDP_ID (0 for a cached rest)
    QString row;    // a cached rest: its post, kind and working year ("post/kind/dd.MM.yyyy-dd.MM.yyyy")
    QString column;
    QVariant oldValue, newValue;
    bool removed = false; // the cached rest was deleted
};

// Verifies the worker's records in `data` as VerifyVacations does, without rebuilding the whole
// cache of remaining days: records without a post linked to theirs, the days of every working
// year recounted, the records' post names taken from their posts, and the cached rests of the
// working years recounted kept in line: a row of `cache` (the worker's cached rows as read) that
// the records contradict is rewritten or deleted, and a year whose records were changed gets its
// row. `data` follows what was found. Written in `tr` only when `write`; the values changed are returned
// either way. Errors are raised.
QList<TVacationChange> VerifyVacationData(db::Database& db, db::Transaction& tr, TWorkerVacationData& data,
                                          const TVacationKinds& kinds, const TVacationCalendar& calendar,
                                          const QList<TRestRow>& cache, bool write);

// Verifies every record of the worker: links records to their posts, recounts every working year
// and rebuilds the worker's cached rests; in a transaction of its own, committed. Errors are
// raised (nothing is stored then).
void VerifyVacations(db::Database& db, const TWorkerKey& worker);

// After a sick leave from `from` to `to` was saved: recounts the working years of the worker's
// main-kind records it touches; in a transaction of its own, committed.
void SetVacationAddDays(db::Database& db, const TWorkerKey& worker, const QDate& from, const QDate& to);
// The same in the caller's transaction (the save of the sick leave itself); the working years whose
// records carry sick-leave days already are recounted too, so a leave moved or removed gives back
// nothing any more.
void SetVacationAddDays(db::Transaction& tr, const TWorkerKey& worker, const QDate& from, const QDate& to);

// The worker's cached rests.
QList<TRestRow> ReadVacationRests(db::Database& db, db::Transaction& tr, const TWorkerKey& worker);
// Replaces the worker's cached rests, in `tr`.
void SaveVacationRests(db::Database& db, db::Transaction& tr, const TWorkerKey& worker, const QList<TRestRow>& rows);

} // namespace vc::vacations
