#include "personnel/objects/Worker.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "personnel/objects/WorkerSql.h"

namespace vc::personnel {

namespace {

// The card's columns the worker's numbers and dates are read from.
const struct {
    int TWorker::*field;
    const char* column;
} kNumbers[] = {{&TWorker::Education, "REG_KADR_OBRAZ_ID"}, {&TWorker::MainPost, "REG_KADR_RABOTA_ID"},
                {&TWorker::Speciality, "DIC_SPEC_ID"},      {&TWorker::Speciality2, "DIC_SPEC_ID2"},
                {&TWorker::Medtype, "DIC_MED_PRAC_ID"},     {&TWorker::Medtype2, "DIC_MED_PRAC_ID2"}};
const struct {
    QDate TWorker::*field;
    const char* column;
} kDates[] = {{&TWorker::Birthday, "NARODG_DATE"},
              {&TWorker::T2Date, "T2_DATE"},
              {&TWorker::AccedeDate, "PRIN_DATE"},
              {&TWorker::DiscardDate, "ZVILN_DATA"}};

} // namespace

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
    for (const auto& n : kNumbers)
        this->*n.field = q.asInt(QString::fromLatin1(n.column));
    for (const auto& d : kDates)
        this->*d.field = q.asDate(QString::fromLatin1(d.column));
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
