#pragma once
// Identifiers of the rows of an institution's tables.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QString>
#include <optional>

namespace vc {

// The next free identifier of `table` (column <table>_ID) in the institution, per worker when
// `workerId` is given. Keeps to the workstation's identifier block in remote-subdivision mode.
int NextTableId(db::Database& database, db::Transaction& tr, const TInstitutionKey& key, const QString& table,
                std::optional<int> workerId = std::nullopt);

} // namespace vc
