#include "service/care/DuplicateIdCodes.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

namespace vc::care {

QList<TDuplicateIdCode> FindDuplicateIdCodes(db::Database& database, bool externalPartTimers, bool dismissed)
{
    // The statuses left out are bound; a card without a status is not left out.
    QString sql = QStringLiteral(
        "select distinct u.povna_nazva, p.tab_nom, p.fio, p.ident_kod, p.narodg_date, p.sex, sz.nazva "
        "from reg_kadr_pd p "
        "inner join reg_kadr_pd p2 on p.rdb$db_key <> p2.rdb$db_key and p.ident_kod = p2.ident_kod "
        "left join dic_stan_zapisi sz on p.dic_stan_zapisi_id = sz.dic_stan_zapisi_id "
        "left join reg_ustan u on p.dic_oblast_id = u.dic_oblast_id and p.gruppa = u.gruppa "
        "and p.territoriy = u.territoriy and p.nom_ustan = u.nom_ustan "
        "where 0 = 0 ");
    if (!externalPartTimers || !dismissed)
        sql += QStringLiteral(" and coalesce(p.dic_stan_zapisi_id, 0) not in (:s1, :s2) "
                              " and coalesce(p2.dic_stan_zapisi_id, 0) not in (:s1, :s2) ");
    sql += QStringLiteral(" order by p.ident_kod, u.povna_nazva, p.tab_nom");
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(sql);
    if (!externalPartTimers || !dismissed) {
        // a status left out twice when only one kind is left out
        q.setParam(QStringLiteral("s1"), externalPartTimers ? 9 : 1);
        q.setParam(QStringLiteral("s2"), dismissed ? 1 : 9);
    }
    q.execute();
    QList<TDuplicateIdCode> out;
    while (q.next())
        out.append({q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed(),
                    q.value(3).toString(), q.value(4).toDate(), q.value(5).toString().trimmed(),
                    q.value(6).toString().trimmed()});
    q.close();
    tr.commit();
    return out;
}

} // namespace vc::care
