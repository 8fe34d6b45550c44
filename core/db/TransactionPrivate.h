#pragma once
// Private to core/db: what a Transaction holds. Only the data layer includes it.
#include "core/db/Transaction.h"

#include <set>
#include <utility>

namespace vc::db {

struct Transaction::Private {
    Private(Database& database, TransactionParams p) : db(&database), params(std::move(p)) {}

    Database* db;
    TransactionParams params;
    Firebird::ITransaction* tra = nullptr;
    std::set<Query*> cursors;
};

} // namespace vc::db
