#include "reports/output/ReportQuery.h"

#include "core/db/Query.h"

namespace vc::reports {

void RunSelect(db::Query& q, const QString& sql, const QVariantMap& params) {
    q.prepare(sql);
    q.setParams(params);
    q.execute();
}

void ForEachRow(db::Database& database, db::Transaction& tr, const QString& sql, const QVariantMap& params,
                const std::function<void(const db::Query&)>& visit) {
    db::Query q(database, tr);
    RunSelect(q, sql, params);
    while (q.next())
        visit(q);
}

} // namespace vc::reports
