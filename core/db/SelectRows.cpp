#include "core/db/SelectRows.h"

#include "core/db/Query.h"
#include "core/db/Transaction.h"

namespace vc::db {

QList<QVariantList> SelectRows(Transaction& tr, const QString& sql, const QVariantMap& params)
{
    Query q(tr.database(), tr);
    q.prepare(sql);
    q.setParams(params);
    q.execute();
    QList<QVariantList> out;
    while (q.next())
        out << q.row();
    q.close();
    return out;
}

QVariant SelectValue(Transaction& tr, const QString& sql, const QVariantMap& params)
{
    Query q(tr.database(), tr);
    q.prepare(sql);
    q.setParams(params);
    q.execute();
    const QVariant v = q.next() ? q.value(0) : QVariant();
    q.close();
    return v;
}

QStringList SelectTexts(Transaction& tr, const QString& sql, const QVariantMap& params, bool trim)
{
    Query q(tr.database(), tr);
    q.prepare(sql);
    q.setParams(params);
    q.execute();
    QStringList out;
    while (q.next())
        out << (trim ? q.value(0).toString().trimmed() : q.value(0).toString());
    q.close();
    return out;
}

} // namespace vc::db
