#pragma once
// The one way the reports run a select of their own: the statement prepared, those of the values
// it names bound, and executed in the caller's transaction.
#include "core/db/Forward.h"

#include <QString>
#include <QVariantMap>
#include <functional>

namespace vc::reports {

// Prepares `sql` on `q`, binds those of `params` it names and executes it.
void RunSelect(db::Query& q, const QString& sql, const QVariantMap& params = {});

// Runs `sql` in `tr` as RunSelect does and shows `visit` each row in turn.
void ForEachRow(db::Database& database, db::Transaction& tr, const QString& sql, const QVariantMap& params,
                const std::function<void(const db::Query&)>& visit);

} // namespace vc::reports
