#pragma once
#include "core/db/DbError.h"

namespace vc {

// Stops the operation in progress without a message: the user has already been told why
// (a lost connection, reported once by the data module). It carries the engine's error, so code
// that cleans up on a DbError still does; the global exception handler shows nothing for it.
class SilentAbort : public db::DbError {
public:
    explicit SilentAbort(const db::DbError& cause)
        : db::DbError(cause.text(), cause.gdsCodes(), cause.sqlCode(), cause.sqlState()) {}
};

} // namespace vc
