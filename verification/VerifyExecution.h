#pragma once
// The verification the program runs without a window (the unlisted action acVerifyExecute): the
// personnel register checked over every worker, nothing written, and its findings added to the
// lists of the message window.
#include "core/db/Forward.h"

#include <QDate>

namespace vc {

class TApplicationMessages;

// Reads the stored messages first (TApplicationMessages::Load), then adds one message per finding:
// errors to the error list, warnings to the warning list, each pointing at its worker.
// `workingDate` is "today" of the checks (the program's date when empty).
void ExecuteVerification(db::Database& database, TApplicationMessages& messages, const QDate& workingDate = {});

} // namespace vc
