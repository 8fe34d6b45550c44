#include "vacations/DocumentStamp.h"

#include "core/db/DbError.h"

namespace vc::vacations {

std::optional<QVariant> LockDocumentStamp(db::Database& db, db::Transaction& tr, const db::StoredRowKey& row) {
    return db::LockStoredValue(db, tr, row, QStringLiteral("P_DATE"));
}

void CheckDocumentStamp(db::Database& db, db::Transaction& tr, const db::StoredRowKey& row, const QDateTime& readAt,
                        const QString& deleted, const QString& changed) {
    const std::optional<QVariant> now = LockDocumentStamp(db, tr, row);
    if (!now)
        throw db::DbError::forUser(deleted);
    if (!db::SameStoredValue(*now, readAt.isValid() ? QVariant(readAt) : QVariant()))
        throw db::DbError::forUser(changed);
}

} // namespace vc::vacations
