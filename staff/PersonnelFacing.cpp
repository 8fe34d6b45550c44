#include "staff/PersonnelFacing.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"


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


} // namespace

PersonnelFacing& personnelFacing() {
    static PersonnelFacing facing{recount};
    return facing;
}

} // namespace vc
