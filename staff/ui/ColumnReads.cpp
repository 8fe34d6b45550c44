#include "staff/ui/ColumnReads.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

namespace vc::staff {

QVariantList ReadColumn(db::Database& database, const QString& sql, const QVariantMap& params)
{
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.setParam(it.key(), it.value());
    tr.start();
    q.execute();
    QVariantList out;
    while (q.next())
        out << q.value(0);
    tr.commit();
    return out;
}

QStringList ReadNames(db::Database& database, const QString& sql, const QVariantMap& params)
{
    QStringList out;
    for (const QVariant& v : ReadColumn(database, sql, params)) {
        const QString s = v.toString().trimmed();
        if (!s.isEmpty() && !out.contains(s))
            out << s;
    }
    return out;
}

} // namespace vc::staff
