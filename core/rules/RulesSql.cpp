#include "core/rules/RulesSql.h"

#include "core/data/VellData.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/log/Log.h"

namespace vc {

namespace {

template <class F>
auto run(db::Transaction& tr, const QString& sql, const QVariantMap& params, const QString& where, F&& body) {
    db::Query q(tr.database(), tr);
    try {
        q.setSql(sql);
        tr.startIfNeeded();
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            q.setParam(it.key(), it.value());
        q.execute();
        return body(q);
    } catch (const std::exception& e) {
        WriteSqlErrorLog(where, q, e);
        throw;
    }
}

} // namespace

std::optional<QVariant> ScalarIn(db::Transaction& transaction, const QString& sql, const QVariantMap& params,
                                 const QString& where) {
    db::Query q(transaction.database(), transaction);
    try {
        return q.firstValue(sql, params);
    } catch (const std::exception& e) {
        WriteSqlErrorLog(where, q, e);
        throw;
    }
}

QList<QList<QVariant>> RowsIn(db::Transaction& transaction, const QString& sql, const QVariantMap& params,
                              const QString& where) {
    return run(transaction, sql, params, where, [](db::Query& q) {
        QList<QList<QVariant>> rows;
        while (q.next())
            rows.append(q.row());
        q.close();
        return rows;
    });
}

quint64 ExecIn(db::Transaction& transaction, const QString& sql, const QVariantMap& params, const QString& where) {
    return run(transaction, sql, params, where, [](db::Query& q) {
        const quint64 n = q.rowsAffected();
        q.close();
        return n;
    });
}

db::Transaction& TmpReadTransaction() { return requireVellData().Transaction4TmpQuery(); }

} // namespace vc
