#include "personnel/objects/WorkerSql.h"

#include "core/keys/KeyParams.h"

#include "core/db/DataSet.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

#include <QStringList>

namespace vc::personnel {

QString WorkerWhere(const QString& p) {
    return p + QStringLiteral("dic_oblast_id = :dic_oblast_id and ") + p + QStringLiteral("gruppa = :gruppa and ") + p +
           QStringLiteral("territoriy = :territoriy and ") + p + QStringLiteral("nom_ustan = :nom_ustan and ") + p +
           QStringLiteral("reg_kadr_pd_id = :reg_kadr_pd_id");
}

QString PostWhere(const QString& p) {
    return WorkerWhere(p) + QStringLiteral(" and ") + p + QStringLiteral("reg_kadr_rabota_id = :reg_kadr_rabota_id");
}

QString PayOwnerWhere() {
    return QStringLiteral("ORG_DIC_OBLAST_ID = :dic_oblast_id and ORG_GRUPPA = :gruppa and ORG_TERRITORIY = :territoriy "
                          "and ORG_NOM_USTAN = :nom_ustan and ORG_REG_KADR_PD_ID = :reg_kadr_pd_id");
}

namespace {
// Binds every one of `params` by name (each one a parameter the statement names).
template <class Statement>
void bindEach(Statement& statement, const QVariantMap& params) {
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        statement.setParam(it.key(), it.value());
}
} // namespace

void BindNamed(db::Query& q, const QVariantMap& params) { bindEach(q, params); }

void BindInstitution(db::Query& q, const TInstitutionKey& k) { bindEach(q, InstitutionParams(k)); }

void BindWorker(db::Query& q, const TWorkerKey& k) { bindEach(q, WorkerParams(k)); }

void BindWorker(db::DataSet& ds, const TWorkerKey& k) { bindEach(ds, WorkerParams(k)); }

void BindPost(db::Query& q, const TPostKey& k) {
    BindWorker(q, k.Worker);
    q.setParam(QStringLiteral("reg_kadr_rabota_id"), k.Post);
}

QVariantMap InstitutionParams(const TInstitutionKey& k) { return InstitutionColumnParams(k); }

QVariantMap WorkerParams(const TWorkerKey& w) { return WorkerColumnParams(w); }

TPostKey PostKeyOfRow(const QVariantMap& row) {
    return {{{row.value("DIC_OBLAST_ID").toInt(), row.value("GRUPPA").toInt(), row.value("TERRITORIY").toInt(),
              row.value("NOM_USTAN").toInt()},
             row.value("REG_KADR_PD_ID").toInt()},
            row.value("REG_KADR_RABOTA_ID").toInt()};
}

TStaffKey StaffOfPostRow(const QVariantMap& row) {
    return {{row.value("ORG_DIC_OBLAST_ID").toInt(), row.value("ORG_GRUPPA").toInt(), row.value("ORG_TERRITORIY").toInt(),
             row.value("ORG_NOM_USTAN").toInt()},
            row.value("REG_SHTAT_ID").toInt()};
}

QString InstitutionFullName(db::Database& database, db::Transaction& tr, const TInstitutionKey& key) {
    tr.startIfNeeded();
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select povna_nazva from reg_ustan where dic_oblast_id = :dic_oblast_id and gruppa = :gruppa and "
                             "territoriy = :territoriy and nom_ustan = :nom_ustan"));
    BindInstitution(q, key);
    return q.scalar().toString();
}

QVariant StaffRowColumn(db::Database& database, db::Transaction& tr, const TStaffKey& staff, const QString& column) {
    tr.startIfNeeded();
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select %1 from reg_shtat where dic_oblast_id = :dic_oblast_id and gruppa = :gruppa and "
                             "territoriy = :territoriy and nom_ustan = :nom_ustan and reg_shtat_id = :reg_shtat_id")
                  .arg(column));
    BindInstitution(q, staff.Institution);
    q.setParam(QStringLiteral("reg_shtat_id"), staff.Staff);
    return q.scalar();
}

int ExecNamed(db::Database& database, db::Transaction& tr, const QString& sql, const QVariantMap& params) {
    db::Query q(database, tr);
    q.prepare(sql);
    bindEach(q, params);
    q.execute();
    return int(q.rowsAffected());
}

QVariant ReadValue(db::Database& database, const QString& sql, const QVariantMap& params) {
    return db::RunInTransaction(
        database,
        [&](db::Transaction& tr) {
            db::Query q(database, tr);
            q.prepare(sql);
            bindEach(q, params);
            return q.scalar();
        },
        db::TransactionParams::readOnly());
}

void InsertRow(db::Database& database, db::Transaction& tr, const QString& table, const QVariantMap& row) {
    QStringList cols, params;
    for (auto it = row.begin(); it != row.end(); ++it) {
        cols << it.key();
        params << QStringLiteral(":") + it.key();
    }
    ExecNamed(database, tr,
              QStringLiteral("insert into %1 (%2) values (%3)").arg(table, cols.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))),
              row);
}

} // namespace vc::personnel
