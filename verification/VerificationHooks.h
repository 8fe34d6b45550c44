#pragma once
// What the register check asks of the subsystems above it. The vacations subsystem sets these
// when it registers itself; an unset hook leaves its part out of the run.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "verification/RegisterVerification.h"

#include <QList>

#include <functional>
#include <memory>
#include <optional>

namespace vc {

// What the check has made of a worker's rows by the time his vacations are verified. A check-only
// run writes nothing, so the vacation check learns it from here, and both kinds of run find the
// same.
struct TVacationRecheckWorker {
    TWorkerKey worker;
    QList<int> posts;                    // the worker's posts as the check leaves them (one it deleted is not there)
    QList<QPair<int, int>> transfers;    // his transfers as the check leaves them: the post taken, the post left
    QList<QPair<int, int>> linkedRecords; // vacation records the check linked to a post: the record, the post
};

// The vacation check of the workers of one run.
class TVacationRecheck {
public:
    virtual ~TVacationRecheck() = default;
    // Verifies the worker's vacations (his records linked to their posts, the days of every
    // working year recounted, the cached rests of those years refreshed; not the rebuild of his
    // whole cache) and answers every value changed, or, in a check-only run, that would change.
    virtual QList<TVerifyChange> Worker(const TVacationRecheckWorker& worker) = 0;
};

struct VerificationHooks {
    // The vacation check of a run, made once at its start in the run's transaction: it reads what
    // it needs of every worker at once (of the one institution only, when one is given) and
    // writes in that transaction only when `write`. Unset: the run checks no vacations.
    std::function<std::unique_ptr<TVacationRecheck>(db::Database& database, db::Transaction& tr,
                                                    const std::optional<TInstitutionKey>& institution, bool write)>
        vacationRecheck;
};

VerificationHooks& verificationHooks();

} // namespace vc
