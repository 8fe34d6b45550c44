#include "service/care/AuditLog.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/SelectRows.h"
#include "core/db/Transaction.h"
#include "core/log/Log.h"

#include <QVariantMap>

namespace vc::care {

namespace {

// The conditions of the filter (alias rl) and their values.
QString conditions(const TAuditFilter& f, QVariantMap& params)
{
    QString sql;
    if (!f.user.isEmpty()) {
        sql += QStringLiteral(" and (rl.user_name = :user_name) ");
        params.insert(QStringLiteral("user_name"), f.user);
    }
    if (f.operation >= 0) {
        sql += QStringLiteral(" and (rl.operation = :operation) ");
        params.insert(QStringLiteral("operation"), f.operation);
    }
    if (!f.table.isEmpty()) {
        sql += QStringLiteral(" and (upper(rl.table_name) = upper(cast(:table_name as varchar(32)))) ");
        params.insert(QStringLiteral("table_name"), f.table);
    }
    if (f.from.isValid()) {
        sql += QStringLiteral(" and (rl.date_time >= :date_from) ");
        params.insert(QStringLiteral("date_from"), QDateTime(f.from, QTime(0, 0)));
    }
    if (f.till.isValid()) {
        sql += QStringLiteral(" and (rl.date_time <= :date_till) ");
        params.insert(QStringLiteral("date_till"), QDateTime(f.till.addDays(1), QTime(0, 0)));
    }
    return sql;
}

bool isSysdba(db::Database& database, db::Transaction& tr)
{
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select trim(current_user) from rdb$database"));
    q.execute();
    const bool yes = q.next() && q.value(0).toString() == QLatin1String("SYSDBA");
    q.close();
    return yes;
}

QString describe(const TAuditFilter& f)
{
    QStringList parts;
    if (!f.table.isEmpty())
        parts << QStringLiteral("table=") + f.table;
    if (f.operation >= 0)
        parts << QStringLiteral("operation=%1").arg(f.operation);
    if (!f.user.isEmpty())
        parts << QStringLiteral("user=") + f.user;
    if (f.from.isValid())
        parts << QStringLiteral("from=") + f.from.toString(Qt::ISODate);
    if (f.till.isValid())
        parts << QStringLiteral("till=") + f.till.toString(Qt::ISODate);
    return parts.isEmpty() ? QStringLiteral("all") : parts.join(QStringLiteral(", "));
}

bool deleteWhere(db::Database& database, const QString& where, const QVariantMap& params, const QString& what,
                 int* deleted)
{
    db::Transaction tr(database);
    tr.start();
    if (!isSysdba(database, tr)) {
        tr.rollback();
        return false;
    }
    db::Query q(database, tr);
    q.prepare(QStringLiteral("delete from reg_log rl where 0 = 0 ") + where);
    q.setParams(params);
    q.execute();
    const int n = int(q.rowsAffected());
    // The deletion itself stays in the log.
    q.prepare(QStringLiteral("insert into reg_log (table_name, operation, name, user_name, date_time) "
                             "values ('REG_LOG', 2, :name, current_user, current_timestamp)"));
    q.setParam(QStringLiteral("name"), QStringLiteral("%1: %2").arg(what).arg(n));
    q.execute();
    tr.commit();
    WriteLog(QStringLiteral("REG_LOG: %1: %2").arg(what).arg(n));
    if (deleted)
        *deleted = n;
    return true;
}

} // namespace

QList<TAuditRow> SelectAuditLog(db::Database& database, const TAuditFilter& filter)
{
    QVariantMap params;
    const QString sql =
        QStringLiteral(
            "select rl.id, ru.povna_nazva, coalesce(dt.nazva_rus, rl.table_name), "
            "case rl.operation when 0 then 'додано' when 1 then 'змінено' when 2 then 'вилучено' else null end, "
            "rl.reg_kadr_pd_id, rl.reg_id, rl.name, rl.user_name, rl.date_time "
            "from reg_log rl "
            "left join reg_ustan ru on (rl.dic_oblast_id = ru.dic_oblast_id and rl.gruppa = ru.gruppa "
            "and rl.territoriy = ru.territoriy and rl.nom_ustan = ru.nom_ustan) "
            "left join dic_tables dt on (rl.table_name = dt.nazva) "
            "where 0 = 0 ") +
        conditions(filter, params) + QStringLiteral(" order by rl.date_time desc, rl.id desc");
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(sql);
    q.setParams(params);
    q.execute();
    QList<TAuditRow> out;
    while (q.next())
        out.append({q.value(0).toInt(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed(),
                    q.value(3).toString(), q.value(4), q.value(5), q.value(6).toString(), q.value(7).toString().trimmed(),
                    q.value(8).toDateTime()});
    q.close();
    tr.commit();
    return out;
}

QList<std::pair<QString, QString>> AuditTables(db::Database& database)
{
    QList<std::pair<QString, QString>> out;
    db::Transaction tr(database, db::TransactionParams::readOnly());
    for (const QVariantList& row :
         db::SelectRows(tr, QStringLiteral("select trim(nazva), trim(nazva_rus) from dic_tables where isdic = 0 order by nazva_rus, nazva"))) {
        const QString name = row.at(0).toString();
        const QString title = row.at(1).toString();
        out.append({name, title.isEmpty() ? name : title});
    }
    tr.commit();
    return out;
}

bool DeleteAuditRow(db::Database& database, int id, int* deleted)
{
    return deleteWhere(database, QStringLiteral(" and rl.id = :id"), {{QStringLiteral("id"), id}},
                       QStringLiteral("Вилучено запис журналу змін, id=%1").arg(id), deleted);
}

bool DeleteAuditRows(db::Database& database, const TAuditFilter& filter, int* deleted)
{
    QVariantMap params;
    const QString where = conditions(filter, params);
    return deleteWhere(database, where, params, QStringLiteral("Вилучено записи журналу змін (%1)").arg(describe(filter)), deleted);
}

} // namespace vc::care
