#include "staff/PersonnelFacing.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

#include <QSet>

namespace vc {

namespace {

void recount(db::Database& database, db::Transaction& tr, const TStaffKey& s) {
    tr.startIfNeeded();
    db::Query q(database, tr);
    q.prepare(QStringLiteral(
        "update reg_shtat sh set stavka_zan = (select coalesce(sum(r.stavka), 0) from reg_kadr_rabota r where "
        "r.org_dic_oblast_id = sh.dic_oblast_id and r.org_gruppa = sh.gruppa and r.org_territoriy = sh.territoriy and "
        "r.org_nom_ustan = sh.nom_ustan and r.reg_shtat_id = sh.reg_shtat_id and r.stan_zapisi in ('1', '3')) "
        "where sh.dic_oblast_id = :r and sh.gruppa = :g and sh.territoriy = :t and sh.nom_ustan = :n and sh.reg_shtat_id = :s"));
    q.setParam(QStringLiteral("r"), s.Institution.Region);
    q.setParam(QStringLiteral("g"), s.Institution.Group);
    q.setParam(QStringLiteral("t"), s.Institution.Territory);
    q.setParam(QStringLiteral("n"), s.Institution.Institution);
    q.setParam(QStringLiteral("s"), s.Staff);
    q.execute();
    db::Query f(database, tr);
    f.prepare(QStringLiteral("update reg_shtat set stavka_svob = coalesce(stavka, 0) - coalesce(stavka_zan, 0) where "
                             "dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :n and reg_shtat_id = :s"));
    f.setParam(QStringLiteral("r"), s.Institution.Region);
    f.setParam(QStringLiteral("g"), s.Institution.Group);
    f.setParam(QStringLiteral("t"), s.Institution.Territory);
    f.setParam(QStringLiteral("n"), s.Institution.Institution);
    f.setParam(QStringLiteral("s"), s.Staff);
    f.execute();
}

QList<TPostKey> chain(db::Database& database, db::Transaction& tr, const TPostKey& post, int depth, bool strict, bool* cycle) {
    if (cycle)
        *cycle = false;
    tr.startIfNeeded();
    db::Query q(database, tr);
    q.prepare(QStringLiteral(
        "select r.reg_kadr_pd_id, r.reg_kadr_rabota_id, r.stan_zapisi from reg_kadr_rabota r where r.dic_oblast_id = :r and "
        "r.gruppa = :g and r.territoriy = :t and r.nom_ustan = :n and r.reg_kadr_pd_id_v = :w and r.za_osn = 'так' and "
        "r.stan_zapisi <> '2' and r.reg_shtat_id = (select p.reg_shtat_id from reg_kadr_rabota p where p.dic_oblast_id = :r "
        "and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :n and p.reg_kadr_pd_id = :pw and p.reg_kadr_rabota_id = :pp)"));
    const TInstitutionKey& inst = post.Worker.Institution;
    QList<TPostKey> result;
    QSet<int> seen{post.Worker.Worker};
    QList<TPostKey> level{post};
    // Breadth first, one level per link: no recursion, so a long or looping chain cannot exhaust
    // the stack.
    for (int d = 0; d < depth && !level.isEmpty(); ++d) {
        QList<TPostKey> next;
        for (const TPostKey& p : level) {
            q.setParam(QStringLiteral("r"), inst.Region);
            q.setParam(QStringLiteral("g"), inst.Group);
            q.setParam(QStringLiteral("t"), inst.Territory);
            q.setParam(QStringLiteral("n"), inst.Institution);
            q.setParam(QStringLiteral("w"), p.Worker.Worker);
            q.setParam(QStringLiteral("pw"), p.Worker.Worker);
            q.setParam(QStringLiteral("pp"), p.Post);
            q.execute();
            while (q.next()) {
                const int worker = q.value(0).toInt();
                const TPostKey found{{inst, worker}, q.value(1).toInt()};
                if (seen.contains(worker)) {
                    if (cycle)
                        *cycle = true;
                    continue;
                }
                seen.insert(worker);
                next << found;
                if (!strict || q.value(2).toString() == QStringLiteral("1"))
                    result << found;
            }
            q.close();
        }
        level = next;
    }
    return result;
}

} // namespace

PersonnelFacing& personnelFacing() {
    static PersonnelFacing facing{recount, chain};
    return facing;
}

} // namespace vc
