#include "personnel/objects/WorkerSql.h"

#include "core/db/Query.h"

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

void BindInstitution(db::Query& q, const TInstitutionKey& k) {
    q.setParam(QStringLiteral("dic_oblast_id"), k.Region);
    q.setParam(QStringLiteral("gruppa"), k.Group);
    q.setParam(QStringLiteral("territoriy"), k.Territory);
    q.setParam(QStringLiteral("nom_ustan"), k.Institution);
}

void BindWorker(db::Query& q, const TWorkerKey& k) {
    BindInstitution(q, k.Institution);
    q.setParam(QStringLiteral("reg_kadr_pd_id"), k.Worker);
}

void BindPost(db::Query& q, const TPostKey& k) {
    BindWorker(q, k.Worker);
    q.setParam(QStringLiteral("reg_kadr_rabota_id"), k.Post);
}

} // namespace vc::personnel
