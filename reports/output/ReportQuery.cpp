#include "reports/output/ReportQuery.h"

#include "core/db/Query.h"
#include "core/db/Transaction.h"

#include <QStringList>

#include <utility>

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

void ReadEachRow(db::Database& database, const QString& sql, const QVariantMap& params,
                 const std::function<void(const db::Query&)>& visit) {
    db::RunInTransaction(database, [&](db::Transaction& tr) { ForEachRow(database, tr, sql, params, visit); },
                         db::TransactionParams::readOnly());
}

bool ReadFirstRow(db::Database& database, const QString& sql, const QVariantMap& params,
                  const std::function<void(const db::Query&)>& visit) {
    return db::RunInTransaction(database, [&](db::Transaction& tr) {
        db::Query q(database, tr);
        RunSelect(q, sql, params);
        if (!q.next())
            return false;
        if (visit)
            visit(q);
        return true;
    }, db::TransactionParams::readOnly());
}

QString DottedKey(const TInstitutionKey& k, int id) {
    return QStringLiteral("%1.%2.%3.%4.%5").arg(k.Region).arg(k.Group).arg(k.Territory).arg(k.Institution).arg(id);
}

QString DottedKey(const db::Query& q) {
    return DottedKey({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()}, q.value(4).toInt());
}

QString BoundList(const QString& stem, const QVariantList& values, QVariantMap& params) {
    QStringList names;
    for (int i = 0; i < values.size(); ++i) {
        const QString name = stem + QString::number(i);
        names << QLatin1Char(':') + name;
        params.insert(name, values[i]);
    }
    return names.join(QStringLiteral(", "));
}

void AddTextCondition(QString& sql, QVariantMap& params, const QString& condition, const QString& name, const QString& value) {
    const QString v = value.trimmed();
    if (v.isEmpty())
        return;
    sql += condition;
    params.insert(name, v);
}

QString ChosenKeyCondition(const TInstitutionKey& key, const QString& alias, QVariantMap& params, const QString& tag) {
    QString sql;
    const std::pair<const char*, int> parts[] = {
        {"dic_oblast_id", key.Region}, {"gruppa", key.Group}, {"territoriy", key.Territory}, {"nom_ustan", key.Institution}};
    for (const auto& [column, value] : parts)
        if (value != -1) {
            sql += QStringLiteral(" and %1%2 = :%3%2").arg(alias, QLatin1String(column), tag);
            params.insert(tag + QLatin1String(column), value);
        }
    return sql;
}

} // namespace vc::reports
