#pragma once
// A key bound to the named parameters of a statement: the four parts of an institution's key,
// each under its own name (":r, :g, :t, :u" unless the statement names them otherwise, or the
// names of its columns); or the same parts as the values of a statement's parameters.
#include "core/keys/Keys.h"

#include <QString>
#include <QVariantMap>

namespace vc {

// `Statement`: a query or a data set (their setParam by name).
template <class Statement>
void BindInstitutionKey(Statement& q, const TInstitutionKey& k, const char* region = "r", const char* group = "g",
                        const char* territory = "t", const char* institution = "u")
{
    q.setParam(QString::fromLatin1(region), k.Region);
    q.setParam(QString::fromLatin1(group), k.Group);
    q.setParam(QString::fromLatin1(territory), k.Territory);
    q.setParam(QString::fromLatin1(institution), k.Institution);
}

// The same under the names of the key's columns (":dic_oblast_id, :gruppa, :territoriy, :nom_ustan").
template <class Statement>
void BindInstitutionColumns(Statement& q, const TInstitutionKey& k)
{
    BindInstitutionKey(q, k, "dic_oblast_id", "gruppa", "territoriy", "nom_ustan");
}

// The parts of an institution's key under the names of its columns, each after `prefix`: the
// values of a statement's named parameters.
inline QVariantMap InstitutionColumnParams(const TInstitutionKey& k, const QString& prefix = QString())
{
    return {{prefix + QStringLiteral("dic_oblast_id"), k.Region},
            {prefix + QStringLiteral("gruppa"), k.Group},
            {prefix + QStringLiteral("territoriy"), k.Territory},
            {prefix + QStringLiteral("nom_ustan"), k.Institution}};
}

// The same for a worker's key, the worker's number under "reg_kadr_pd_id".
inline QVariantMap WorkerColumnParams(const TWorkerKey& w, const QString& prefix = QString())
{
    QVariantMap params = InstitutionColumnParams(w.Institution, prefix);
    params.insert(prefix + QStringLiteral("reg_kadr_pd_id"), w.Worker);
    return params;
}

// The four parts of `k` under ":r", ":g", ":t" and ":u", with the values of `more`.
inline QVariantMap InstitutionKeyMap(const TInstitutionKey& k, const QVariantMap& more = {})
{
    QVariantMap m = more;
    m.insert(QStringLiteral("r"), k.Region);
    m.insert(QStringLiteral("g"), k.Group);
    m.insert(QStringLiteral("t"), k.Territory);
    m.insert(QStringLiteral("u"), k.Institution);
    return m;
}

} // namespace vc
