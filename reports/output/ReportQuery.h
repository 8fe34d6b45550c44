#pragma once
// The one way the reports run a select of their own: the statement prepared, those of the values
// it names bound, and executed in the caller's transaction.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QString>
#include <QVariantMap>
#include <functional>

namespace vc::reports {

// Prepares `sql` on `q`, binds those of `params` it names and executes it.
void RunSelect(db::Query& q, const QString& sql, const QVariantMap& params = {});

// Runs `sql` in `tr` as RunSelect does and shows `visit` each row in turn.
void ForEachRow(db::Database& database, db::Transaction& tr, const QString& sql, const QVariantMap& params,
                const std::function<void(const db::Query&)>& visit);

// Runs `sql` as RunSelect does in a read-only transaction of its own and shows `visit` each row
// in turn.
void ReadEachRow(db::Database& database, const QString& sql, const QVariantMap& params,
                 const std::function<void(const db::Query&)>& visit);

// The same for the first row alone (none: `visit` is not called); whether there was one.
bool ReadFirstRow(db::Database& database, const QString& sql, const QVariantMap& params,
                  const std::function<void(const db::Query&)>& visit = {});

// "<region>.<group>.<territory>.<institution>.<id>": a record of an institution as one text, the
// key of a set or a map of such records; of a row, its first five columns.
QString DottedKey(const TInstitutionKey& k, int id);
QString DottedKey(const db::Query& q);

// ":<stem>0, :<stem>1, ..." for an "in (...)" list, each of `values` bound under its name.
QString BoundList(const QString& stem, const QVariantList& values, QVariantMap& params);

// Adds `condition` (which names :`name`) to `sql`, with `value` trimmed bound under `name`, when
// `value` is not blank.
void AddTextCondition(QString& sql, QVariantMap& params, const QString& condition, const QString& name, const QString& value);

// " and <alias>dic_oblast_id = :<tag>dic_oblast_id and <alias>gruppa = ..." for the parts of `key`
// that are chosen (-1: any), each value bound under its name.
QString ChosenKeyCondition(const TInstitutionKey& key, const QString& alias, QVariantMap& params, const QString& tag = {});

} // namespace vc::reports
