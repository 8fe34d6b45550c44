#include "staff/StaffSql.h"

#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/Money.h"

namespace vc::staff {

db::Transaction& transactionOrDefault(db::Transaction* tr) { return tr ? *tr : requireDefaultTransaction(); }

bool isNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

int intValue(const QVariant& v)
{
    if (isNullValue(v))
        return 0;
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return int(v.value<db::Decimal>().rescaled(0).units);
    return v.toInt();
}

double doubleValue(const QVariant& v)
{
    if (isNullValue(v))
        return 0.0;
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>().toDouble();
    return v.toDouble();
}

db::Decimal moneyValue(const QVariant& v)
{
    if (isNullValue(v))
        return db::Decimal(0, 2);
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>().rescaled(2);
    const int type = v.metaType().id();
    if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Short)
        return db::Decimal(v.toLongLong() * 100, 2);
    return Kopecks(v.toDouble());
}

QString institutionWhere(const QString& alias, const QString& prefix)
{
    return QStringLiteral("%1dic_oblast_id = :%2dic_oblast_id and %1gruppa = :%2gruppa and "
                          "%1territoriy = :%2territoriy and %1nom_ustan = :%2nom_ustan")
        .arg(alias, prefix);
}

QVariantMap institutionParams(const TInstitutionKey& k, const QString& prefix)
{
    return {{prefix + QStringLiteral("dic_oblast_id"), k.Region},
            {prefix + QStringLiteral("gruppa"), k.Group},
            {prefix + QStringLiteral("territoriy"), k.Territory},
            {prefix + QStringLiteral("nom_ustan"), k.Institution}};
}

QString staffWhere(const QString& alias, const QString& prefix)
{
    return institutionWhere(alias, prefix) + QStringLiteral(" and %1reg_shtat_id = :%2reg_shtat_id").arg(alias, prefix);
}

QVariantMap staffParams(const TStaffKey& k, const QString& prefix)
{
    QVariantMap p = institutionParams(k.Institution, prefix);
    p.insert(prefix + QStringLiteral("reg_shtat_id"), k.Staff);
    return p;
}

QString workerWhere(const QString& alias, const QString& prefix)
{
    return institutionWhere(alias, prefix) +
           QStringLiteral(" and %1reg_kadr_pd_id = :%2reg_kadr_pd_id").arg(alias, prefix);
}

QVariantMap workerParams(const TWorkerKey& k, const QString& prefix)
{
    QVariantMap p = institutionParams(k.Institution, prefix);
    p.insert(prefix + QStringLiteral("reg_kadr_pd_id"), k.Worker);
    return p;
}

void bindParams(db::Query& query, const QVariantMap& params)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        if (query.hasParam(it.key()))
            query.setParam(it.key(), it.value());
}

std::optional<QVariant> scalarValue(db::Transaction& tr, const QString& sql, const QVariantMap& params)
{
    // The staff rules pass key maps wider than a statement needs: only its own names are bound.
    db::Query q(tr.database(), tr);
    q.setSql(sql);
    QVariantMap own;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        if (q.hasParam(it.key()))
            own.insert(it.key(), it.value());
    return q.firstValue(sql, own);
}

} // namespace vc::staff
