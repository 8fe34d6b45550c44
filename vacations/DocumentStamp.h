#pragma once
// The documents stored as a whole (a vacation schedule, a work schedule): every store of one moves
// its header's P_DATE, so that a store finds out whether another workstation stored or deleted the
// document after this one read it. The header stays locked until the store's transaction ends.
#include "core/db/StoredRow.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace vc::vacations {

// The header `row` locked in `tr` and its stamp read; nothing when the header is gone.
std::optional<QVariant> LockDocumentStamp(db::Database& db, db::Transaction& tr, const db::StoredRowKey& row);

// Before a store of the document whose header `row` stood at `readAt` when it was read: the header
// locked in `tr`; raises DbError::forUser with `deleted` when it is gone, with `changed` when its
// stamp has moved since.
void CheckDocumentStamp(db::Database& db, db::Transaction& tr, const db::StoredRowKey& row, const QDateTime& readAt,
                        const QString& deleted, const QString& changed);

} // namespace vc::vacations
