#include "personnel/objects/Worker.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "personnel/objects/WorkerSql.h"

namespace vc::personnel {

bool TWorker::Load(db::Database& database, db::Transaction& tr, const TWorkerKey& key, bool extended) {
    const QString sql = extended
        ? QStringLiteral("select p.*, m.nazva mnazva, m2.nazva m2nazva, sz.nazva sznazva from reg_kadr_pd p "
                         "left join dic_med_prac m on (p.dic_med_prac_id = m.dic_med_prac_id) "
                         "left join dic_med_prac m2 on (p.dic_med_prac_id2 = m2.dic_med_prac_id) "
                         "left join dic_stan_zapisi sz on (p.dic_stan_zapisi_id = sz.dic_stan_zapisi_id) where ") +
              WorkerWhere(QStringLiteral("p."))
        : QStringLiteral("select * from reg_kadr_pd where ") + WorkerWhere();
    tr.startIfNeeded();
    db::Query q(database, tr);
    q.prepare(sql);
    BindWorker(q, key);
    q.execute();
    if (!q.next())
        return false;
    Worker = key;
    Fio = q.asString(QStringLiteral("FIO"));
    TabNum = q.asString(QStringLiteral("TAB_NOM"));
    Status = q.isNull(QStringLiteral("DIC_STAN_ZAPISI_ID")) ? 0 : q.asInt(QStringLiteral("DIC_STAN_ZAPISI_ID"));
    Education = q.asInt(QStringLiteral("REG_KADR_OBRAZ_ID"));
    MainPost = q.asInt(QStringLiteral("REG_KADR_RABOTA_ID"));
    Speciality = q.asInt(QStringLiteral("DIC_SPEC_ID"));
    Speciality2 = q.asInt(QStringLiteral("DIC_SPEC_ID2"));
    Medtype = q.asInt(QStringLiteral("DIC_MED_PRAC_ID"));
    Medtype2 = q.asInt(QStringLiteral("DIC_MED_PRAC_ID2"));
    Birthday = q.asDate(QStringLiteral("NARODG_DATE"));
    T2Date = q.asDate(QStringLiteral("T2_DATE"));
    AccedeDate = q.asDate(QStringLiteral("PRIN_DATE"));
    DiscardDate = q.asDate(QStringLiteral("ZVILN_DATA"));
    if (extended)
        StatusName = q.asString(QStringLiteral("SZNAZVA"));
    Loaded = true;
    q.close();
    return true;
}

bool TWorker::Load(db::Database& database, const TWorkerKey& key, bool extended) {
    db::Transaction tr(database, db::TransactionParams::readOnly());
    const bool found = Load(database, tr, key, extended);
    tr.commit();
    return found;
}

QString TWorker::SQLCondition(const QString& p, const QString& s) const {
    const auto& i = Worker.Institution;
    return QStringLiteral("%1dic_oblast_id%2 = %3 and %1gruppa%2 = %4 and %1territoriy%2 = %5 and %1nom_ustan%2 = %6 and "
                          "%1reg_kadr_pd_id%2 = %7")
        .arg(p, s)
        .arg(i.Region)
        .arg(i.Group)
        .arg(i.Territory)
        .arg(i.Institution)
        .arg(Worker.Worker);
}

} // namespace vc::personnel
