#pragma once
// Reads for the rule routines that must run in a given transaction (the caller's, where its
// own pending changes are visible). Values are bound parameters; a database error is logged
// (the statement with its literals blanked, never the values) and raised.

#include "core/db/Forward.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

namespace vc {

// The first column of the first row; nullopt when there is no row.
std::optional<QVariant> ScalarIn(db::Transaction& transaction, const QString& sql, const QVariantMap& params,
                                 const QString& where);
// Every row, each as its column values in select order.
QList<QList<QVariant>> RowsIn(db::Transaction& transaction, const QString& sql, const QVariantMap& params,
                              const QString& where);
// Runs a statement that returns no rows; the number of rows it changed.
quint64 ExecIn(db::Transaction& transaction, const QString& sql, const QVariantMap& params, const QString& where);

// The transaction of the data module's temporary reads.
db::Transaction& TmpReadTransaction();

} // namespace vc
