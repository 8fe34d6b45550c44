#include "core/db/RowRemoval.h"

#include "core/db/DataSet.h"
#include "core/db/Transaction.h"

#include <exception>

namespace vc::db {

void RemoveRowAndCommit(DataSet& ds, Transaction& tr, const std::function<void()>& inTransaction) {
    ds.remove();
    if (ds.cachedUpdates())
        ds.applyUpdates();
    if (inTransaction)
        inTransaction();
    tr.commit();
    if (ds.cachedUpdates())
        ds.commitUpdates();
}

void RollbackRetainingQuietly(Transaction& tr) {
    try {
        if (tr.isActive())
            tr.rollbackRetaining();
    } catch (const std::exception&) {
    }
}

} // namespace vc::db
