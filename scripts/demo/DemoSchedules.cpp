// Work and vacation schedules of the demo: for each institution, the subdivision with the most
// open posts gets the monthly work schedules of the month before the reference date and of its
// month, the second continuing the duties of the first, both formed from the posts' work-time
// types and the workers' vacations as the program forms them; and the vacation schedule of the
// coming year, planned from each worker's last main vacation as the program plans it.
#include "scripts/demo/DemoDataPrivate.h"

#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "vacations/VacationPlan.h"
#include "vacations/schedules/ScheduleStore.h"

namespace vc::demo::detail {

void Filler::writeSchedules(const std::vector<Institution>& plan) {
    int id = 0;
    for (const Institution& inst : plan) {
        const TInstitutionKey key{inst.region->id, inst.group, inst.territory, inst.nom};
        int subdivision = -1;
        {
            db::Transaction tr(m_db, db::TransactionParams::readOnly());
            tr.start();
            db::Query q(m_db, tr);
            q.setSql(QStringLiteral(
                "select first 1 s.dic_podrazd_id from reg_kadr_rabota r join reg_shtat s"
                " on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy"
                " and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id"
                " where r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t and r.nom_ustan = :n"
                " and r.stan_zapisi <> '2' and s.dic_podrazd_id is not null"
                " group by s.dic_podrazd_id order by count(*) desc, s.dic_podrazd_id"));
            BindInstitutionKey(q, key, "r", "g", "t", "n");
            const QVariant v = q.scalar();
            if (v.isValid())
                subdivision = v.toInt();
        }
        if (subdivision < 0)
            continue;
        for (int back : {1, 0}) {
            const QDate month = QDate(m_today.year(), m_today.month(), 1).addMonths(-back);
            schedules::TScheduleHeader h =
                schedules::TScheduleHeader::New(key, ++id, month.addMonths(-1).addDays(20));
            h.Year = month.year();
            h.Month = month.month();
            h.Subdivision = TSubdivisionKey{key, subdivision};
            schedules::TScheduleMonth m = schedules::TScheduleStore::Form(m_db, h, true, {});
            schedules::TScheduleStore::Sort(m, schedules::TScheduleSort::StaffRow, true);
            schedules::TScheduleStore::Save(m_db, h, m);
        }
        vacations::TVacationPlanHeader plan;
        QList<vacations::TVacationPlanRow> rows;
        {
            db::Transaction tr(m_db, db::TransactionParams::readOnly());
            tr.start();
            plan = vacations::NewPlanHeader(m_db, tr, key, m_today);
            plan.year = m_today.year() + 1;
            plan.subdivisionId = subdivision;
            db::Query q(m_db, tr);
            q.setSql(QStringLiteral("select nazva from dic_podrazd where dic_oblast_id = :r and gruppa = :g"
                                    " and territoriy = :t and nom_ustan = :n and dic_podrazd_id = :id"));
            BindInstitutionKey(q, key, "r", "g", "t", "n");
            q.setParam(QStringLiteral("id"), subdivision);
            plan.subdivisionName = q.scalar().toString().trimmed();
            rows = vacations::FormPlan(m_db, tr, plan);
        }
        if (!rows.isEmpty())
            vacations::SavePlan(m_db, plan, rows);
    }
    if (id > 0) {
        // the register's next schedule follows the demo's
        db::Transaction tr(m_db);
        tr.start();
        m_db.executeImmediate(tr, QStringLiteral("alter sequence gen_reg_schedule_id restart with %1").arg(id));
        tr.commit();
    }
}

} // namespace vc::demo::detail
