#pragma once
// Runs one statement in its own transaction with the institution's key bound as :r, :g, :t, :u
// beside the caller's parameters (names matched case-insensitively).
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/Keys.h"

#include <QVariantMap>

namespace vc::test {

// The institution's key as :r, :g, :t and :u beside `extra`.
inline QVariantMap InstitutionParams(const TInstitutionKey& key, QVariantMap extra = {}) {
    extra["r"] = key.Region;
    extra["g"] = key.Group;
    extra["t"] = key.Territory;
    extra["u"] = key.Institution;
    return extra;
}

// Runs one statement in its own transaction, each of its parameters taken from `params` by its
// name in lower case (null when `params` lacks it).
inline void ExecNamed(db::Database& database, const QString& sql, const QVariantMap& params = {}) {
    db::Transaction tr(database);
    tr.start();
    db::Query q(database, tr);
    q.prepare(sql);
    for (const QString& name : q.paramNames())
        q.setParam(name, params.value(name.toLower()));
    q.execute();
    tr.commit();
}

inline void ExecForInstitution(db::Database& database, const TInstitutionKey& key, const QString& sql,
                               const QVariantMap& params = {}) {
    ExecNamed(database, sql, InstitutionParams(key, params));
}

} // namespace vc::test
