#pragma once

#include "core/db/Forward.h"

namespace vc {

// The default transaction of the main connection (write, nowait, rec_version, read_committed):
// the transaction of the shared data sets and of the query pool when a caller names none. The
// data module registers it with the connection (and nullptr before it goes away); nullptr until
// then.
db::Transaction* defaultTransaction();
void setDefaultTransaction(db::Transaction* tr);

// The main connection and the default transaction, or DbError "З'єднання з базою даних не
// відкрите" when the data module has registered none.
db::Database& requireMainConnection();
db::Transaction& requireDefaultTransaction();

} // namespace vc
