#pragma once
// Runs one statement in its own transaction with the institution's key bound as :r, :g, :t, :u
// beside the caller's parameters (names matched case-insensitively).
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/Keys.h"
#include "core/tests/support/TestDatabase.h"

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

// The institution's row (reg_ustan) with its name, and a subdivision of it (dic_podrazd) with
// its code and name, each committed.
inline void InsertInstitution(db::Database& database, const TInstitutionKey& key, const QString& name) {
    ExecForInstitution(database, key,
                       "insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (:r,:g,:t,:u,:n)",
                       {{"n", name}});
}
inline void InsertSubdivision(db::Database& database, const TInstitutionKey& key, int id, const QString& code,
                              const QString& name) {
    ExecForInstitution(database, key,
                       "insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, prioritet, nazva) "
                       "values (:r,:g,:t,:u,:id,:code,:n)",
                       {{"id", id}, {"code", code}, {"n", name}});
}

// The rows of `table` (one of the schema's, keyed by the institution's columns) in the institution.
inline int CountInInstitution(db::Database& database, const QString& table, const TInstitutionKey& key) {
    return SelectValue(database,
                       "select count(*) from " + table + " where dic_oblast_id=:r and gruppa=:g and territoriy=:t and nom_ustan=:u",
                       InstitutionParams(key))
        .toInt();
}

} // namespace vc::test
