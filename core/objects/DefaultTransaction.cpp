#include "core/objects/DefaultTransaction.h"
#include "core/connection/MainConnection.h"
#include "core/db/DbError.h"

namespace vc {

namespace {
db::Transaction* g_defaultTransaction = nullptr;

[[noreturn]] void notConnected() {
    throw db::DbError(QStringLiteral("З'єднання з базою даних не відкрите"));
}
} // namespace

db::Transaction* defaultTransaction() { return g_defaultTransaction; }
void setDefaultTransaction(db::Transaction* tr) { g_defaultTransaction = tr; }

db::Database& requireMainConnection() {
    db::Database* db = mainConnection();
    if (!db)
        notConnected();
    return *db;
}

db::Transaction& requireDefaultTransaction() {
    if (!g_defaultTransaction)
        notConnected();
    return *g_defaultTransaction;
}

} // namespace vc
