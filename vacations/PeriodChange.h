#pragma once
// Moving one working period of a worker's post and vacation kind to new dates: the posts, kinds
// and periods to choose from, and the change of every record that carries the period with the
// recount of the worker's days left, in one transaction.
#include "vacations/WorkerVacations.h"

#include <QList>
#include <QPair>
#include <QString>

namespace vc::vacations {

struct TPeriodPost {
    int id = 0;
    QString name; // "post 1ст. (subdivision)"
};
struct TPeriodKind {
    int id = 0;
    QString name;
};

// The worker's posts not dismissed that have vacation records.
QList<TPeriodPost> PeriodPosts(db::Database& db, db::Transaction& tr, const TWorkerKey& worker);
// The kinds of the post's records.
QList<TPeriodKind> PeriodKinds(db::Database& db, db::Transaction& tr, const TWorkerKey& worker, int postId);
// The working periods of the post's records of the kind, in order.
QList<TVacationPeriod> WorkingPeriods(db::Database& db, db::Transaction& tr, const TWorkerKey& worker, int postId, int kind);

// "dd.MM.yyyy - dd.MM.yyyy".
QString PeriodName(const TVacationPeriod& p);
// The end proposed for a new working period that begins on `begin` (a year less a day).
QDate ProposedPeriodEnd(const QDate& begin);

// Whether a new working period can be taken: both dates set and the end not before the start.
bool IsValidNewPeriod(const TVacationPeriod& p);

// Moves the period `from` of the post and kind to `to` in every record that carries it and
// recounts the worker's days left, in one transaction. The records moved; on any error nothing is
// changed and the error is raised (the change is not made). A new period that is not valid, or a
// period no record carries any more (another workstation moved or deleted its records meanwhile),
// is refused with a DbError for the user.
int ChangeWorkingPeriod(db::Database& db, const TWorkerKey& worker, int postId, int kind, const TVacationPeriod& from,
                        const TVacationPeriod& to);

} // namespace vc::vacations
