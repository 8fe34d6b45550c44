#pragma once
// Private to core/db: what a Transaction holds. Only the data layer includes it.
#include "core/db/DatabasePrivate.h"
#include "core/db/Transaction.h"

#include <set>
#include <utility>

namespace vc::db {

// An open cursor of the transaction (a query's): closed before the transaction ends, dropped
// without a word when the attachment goes. The transaction knows its cursors by this alone.
struct TransactionCursor {
    virtual void closeCursor() = 0;
    virtual void dropCursor() noexcept = 0;

protected:
    ~TransactionCursor() = default;
};

struct Transaction::Private final : AttachmentUser {
    Private(Transaction* owner, Database& database, TransactionParams p)
        : owner(owner), db(&database), params(std::move(p)) {}

    void releaseHandles() noexcept override { owner->release(); }

    Transaction* owner;
    Database* db;
    TransactionParams params;
    Firebird::ITransaction* tra = nullptr;
    std::set<TransactionCursor*> cursors;
};

} // namespace vc::db
