#include "core/connection/MainConnection.h"

namespace vc {

namespace {
db::Database *g_mainConnection = nullptr;
}

db::Database *mainConnection() { return g_mainConnection; }
void setMainConnection(db::Database *db) { g_mainConnection = db; }

} // namespace vc
