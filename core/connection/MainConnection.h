#pragma once

#include "core/db/Forward.h"

namespace vc {

// The program's main database connection. The data module owns it and registers it here when it
// is made (and registers nullptr before it goes away); the connection properties, the encryption
// activator and the service factory work on it. nullptr until then.
db::Database *mainConnection();
void setMainConnection(db::Database *db);

} // namespace vc
