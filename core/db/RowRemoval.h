#pragma once
// Deleting the current row of a data set in one transaction, as the lists and the card's tabs do.
#include "core/db/Forward.h"

#include <functional>

namespace vc::db {

// Deletes the current row of `ds` in `tr` (started by the caller) and commits: a data set with
// cached changes writes the deletion first and forgets it once `tr` is committed. `inTransaction`
// runs after the row went, before the commit, in the same transaction. A failure is raised with
// nothing undone: the caller rolls back and shows the rows its own way.
void RemoveRowAndCommit(DataSet& ds, Transaction& tr, const std::function<void()>& inTransaction = {});

// After a failed change: rolls `tr` back keeping its context, when it is still active. A failure
// of the rollback itself is passed over, so that the error of the change is the one raised.
void RollbackRetainingQuietly(Transaction& tr);

} // namespace vc::db
