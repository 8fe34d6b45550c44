#include "orders/StaffOrder.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/StoredRow.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "orders/OrderLinks.h"

#include <QCoreApplication>

namespace vc::orders {

namespace {

TStaffOrder orderOf(const db::Query& q) {
    TStaffOrder o;
    o.Id = q.value(0).toString().trimmed();
    o.Name = q.value(1).toString();
    o.Number = q.value(2).toString();
    o.OrderDate = q.value(3).toDate();
    return o;
}

} // namespace

TStaffOrder TStaffOrder::Create(db::Database& db) {
    TStaffOrder o;
    db::Transaction tr(db, db::TransactionParams::readOnly());
    db::Query q(db, tr);
    sql::Run(q, QStringLiteral("select uuid from getuuid"), {});
    if (q.next())
        o.Id = q.value(0).toString().trimmed();
    q.close();
    tr.commit();
    o.OrderDate = QDate::currentDate();
    return o;
}

bool TStaffOrder::Load(db::Database& db, const QString& id, TStaffOrder& order) {
    db::Transaction tr(db, db::TransactionParams::readOnly());
    db::Query q(db, tr);
    sql::Run(q, QStringLiteral("select id, name, number, orderdate from stafforders where id = :id"), {{QStringLiteral("id"), id}});
    const bool found = q.next();
    if (found)
        order = orderOf(q);
    q.close();
    tr.commit();
    return found;
}

void TStaffOrder::Save(db::Database& db, const TStaffOrderLink* link) const {
    db::Transaction tr(db);
    db::Query q(db, tr);
    tr.start();
    sql::Run(q,
             QStringLiteral("update or insert into stafforders (id, name, templateid, number, orderdate, content) "
                            "values (:id, :name, :id, :number, :orderdate, null) matching (id)"),
             {{QStringLiteral("id"), Id},
              {QStringLiteral("name"), Name},
              {QStringLiteral("number"), Number},
              {QStringLiteral("orderdate"), OrderDate.isValid() ? QVariant(OrderDate) : QVariant()}});
    if (link)
        sql::Run(
            q,
            QStringLiteral("insert into stafforderdepends (orderid, tablecode, regionid, groupid, territoryid, institutionid, "
                           "workerid, dataid) values (:id, :code, :r, :g, :t, :u, :w, :d)"),
            InstitutionKeyMap(link->worker.Institution, {{QStringLiteral("id"), Id},
                                                         {QStringLiteral("code"), link->tableCode},
                                                         {QStringLiteral("w"), link->worker.Worker},
                                                         {QStringLiteral("d"), link->dataId}}));
    tr.commit();
}

void TStaffOrder::Update(db::Database& db, const TStaffOrder& asRead) const {
    auto values = [](const TStaffOrder& o) {
        return QVariantMap{{QStringLiteral("NAME"), o.Name},
                           {QStringLiteral("NUMBER"), o.Number},
                           {QStringLiteral("ORDERDATE"), o.OrderDate.isValid() ? QVariant(o.OrderDate) : QVariant()}};
    };
    db::Transaction tr(db);
    tr.start();
    const db::StoredRowKey row{QStringLiteral("STAFFORDERS"), {{QStringLiteral("ID"), Id}}};
    db::UpdateStoredRow(db, tr, row, values(asRead), values(*this));
    // nothing changed writes nothing: an order deleted meanwhile is still told
    db::Query q(db, tr);
    sql::Run(q, QStringLiteral("select id from stafforders where id = :id"), {{QStringLiteral("id"), Id}});
    if (!q.next())
        throw db::DbError::forUser(QCoreApplication::translate("vc::orders::TStaffOrder",
                                                               "Наказ № %1 не збережено: його вилучив інший користувач.")
                                       .arg(asRead.Number));
    q.close();
    tr.commit();
}

void TStaffOrder::Delete(db::Database& db, const QString& id) {
    db::Transaction tr(db);
    db::Query q(db, tr);
    tr.start();
    const QVariantMap p{{QStringLiteral("id"), id}};
    sql::Run(q, QStringLiteral("delete from stafforderdepends where orderid = :id"), p);
    sql::Run(q, QStringLiteral("delete from stafforders where id = :id"), p);
    tr.commit();
}

QList<TStaffOrder> TStaffOrder::List(db::Database& db, const TInstitutionKey& institution) {
    return sql::ReadRows<TStaffOrder>(
        db,
        QStringLiteral("select o.id, o.name, o.number, o.orderdate from stafforders o where exists (select 1 from "
                       "stafforderdepends d where d.orderid = o.id and d.regionid = :r and d.groupid = :g and "
                       "d.territoryid = :t and d.institutionid = :u) order by o.orderdate, o.number, o.id"),
        InstitutionKeyMap(institution), orderOf);
}

QList<TStaffOrderLink> TStaffOrder::Links(db::Database& db, const QString& id) {
    return sql::ReadRows<TStaffOrderLink>(
        db,
        QStringLiteral("select tablecode, regionid, groupid, territoryid, institutionid, workerid, dataid from "
                       "stafforderdepends where orderid = :id order by dataid"),
        {{QStringLiteral("id"), id}}, [](const db::Query& q) {
            TStaffOrderLink l;
            l.tableCode = q.value(0).toInt();
            l.worker = {{q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt()}, q.value(5).toInt()};
            l.dataId = q.value(6).toInt();
            return l;
        });
}

} // namespace vc::orders
