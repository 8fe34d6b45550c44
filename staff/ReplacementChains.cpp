#include "staff/ReplacementChains.h"

#include "core/db/DataSet.h"
#include "core/db/Query.h"
#include "core/db/SelectRows.h"
#include "core/db/Transaction.h"
#include "staff/StaffSql.h"

#include <QSet>
#include <QStringList>

namespace vc::staff {

namespace {

struct Place {
    int region, group, territory, institution;
    QVariantMap params() const
    {
        return {{QStringLiteral("dic_oblast_id"), region},
                {QStringLiteral("gruppa"), group},
                {QStringLiteral("territoriy"), territory},
                {QStringLiteral("nom_ustan"), institution}};
    }
};

const QString kPlace = QStringLiteral("dic_oblast_id = :dic_oblast_id and gruppa = :gruppa and "
                                      "territoriy = :territoriy and nom_ustan = :nom_ustan");

QString replacedChain(db::Transaction& tr, const Place& at, int worker, int post, int staff, int depth,
                      const QString& prefix, QSet<int>& visited)
{
    if (depth <= 0)
        return QString();
    visited.insert(worker);
    QString sql = QStringLiteral("select reg_kadr_pd_id, reg_kadr_pd_id_v, reg_kadr_rabota_id, reg_shtat_id from "
                                 "reg_kadr_rabota where ") +
                  kPlace + QStringLiteral(" and reg_kadr_pd_id = :reg_kadr_pd_id");
    if (post > 0)
        sql += QStringLiteral(" and reg_kadr_rabota_id = :reg_kadr_rabota_id");
    sql += QStringLiteral(" and stan_zapisi <> '2'");
    if (staff > 0)
        sql += QStringLiteral(" and reg_shtat_id = :reg_shtat_id");
    struct Row {
        int worker, replaced, post, staff;
        bool hasReplaced;
    };
    QList<Row> rows;
    {
        db::Query q(tr.database(), tr);
        q.setSql(sql);
        q.prepare();
        q.setParams(at.params());
        q.setParam(QStringLiteral("reg_kadr_pd_id"), worker);
        if (post > 0)
            q.setParam(QStringLiteral("reg_kadr_rabota_id"), post);
        if (staff > 0)
            q.setParam(QStringLiteral("reg_shtat_id"), staff);
        q.execute();
        while (q.next())
            rows.append({intValue(q.value(0)), intValue(q.value(1)), intValue(q.value(2)), intValue(q.value(3)),
                         !isNullValue(q.value(1))});
    }
    if (rows.isEmpty())
        return post > 0 ? ReplacementPairTerm(worker, post, prefix) : QString();
    QString result = post == -1 ? QString() : ReplacementPairTerm(rows.first().worker, rows.first().post, prefix);
    for (const Row& r : rows) {
        if (!r.hasReplaced || (r.replaced == worker && post <= 0))
            continue;
        if (visited.contains(r.replaced))
            continue; // a loop in the data: that worker is in the chain already
        result = JoinOrCondition(result, replacedChain(tr, at, r.replaced, 0, r.staff, depth - 1, prefix, visited));
    }
    return result;
}

QString substituteChain(db::Transaction& tr, const Place& at, int worker, int post, int staff, int depth,
                        bool keepAll, const QString& prefix, QSet<int>& visited)
{
    if (depth <= 0)
        return QString();
    visited.insert(worker);
    QString sql = QStringLiteral("select reg_kadr_pd_id, reg_kadr_rabota_id, stan_zapisi, reg_kadr_pd_id_v, "
                                 "reg_shtat_id from reg_kadr_rabota where ") +
                  kPlace +
                  (post != 0 ? QStringLiteral(" and (reg_kadr_pd_id_v = :reg_kadr_pd_id_v or (reg_kadr_pd_id = "
                                              ":reg_kadr_pd_id and reg_kadr_rabota_id = :reg_kadr_rabota_id))")
                             : QStringLiteral(" and (reg_kadr_pd_id_v = :reg_kadr_pd_id_v or (reg_kadr_pd_id = "
                                              ":reg_kadr_pd_id and stan_zapisi = '3'))")) +
                  QStringLiteral(" and stan_zapisi <> '2'");
    if (staff > 0)
        sql += QStringLiteral(" and reg_shtat_id = :reg_shtat_id");
    struct Row {
        int worker, post, staff;
        QString state;
        bool replaces;
    };
    QList<Row> rows;
    {
        db::Query q(tr.database(), tr);
        q.setSql(sql);
        q.prepare();
        q.setParams(at.params());
        q.setParam(QStringLiteral("reg_kadr_pd_id_v"), worker);
        q.setParam(QStringLiteral("reg_kadr_pd_id"), worker);
        if (post != 0)
            q.setParam(QStringLiteral("reg_kadr_rabota_id"), post);
        if (staff > 0)
            q.setParam(QStringLiteral("reg_shtat_id"), staff);
        q.execute();
        while (q.next())
            rows.append({intValue(q.value(0)), intValue(q.value(1)), intValue(q.value(4)),
                         q.value(2).toString().trimmed(), !isNullValue(q.value(3))});
    }
    QString result;
    for (const Row& r : rows) {
        if (r.worker == worker) {
            if (!keepAll && r.state != QStringLiteral("1") && r.replaces)
                continue;
            result = JoinOrCondition(result, ReplacementPairTerm(r.worker, r.post, prefix));
        } else if (!visited.contains(r.worker)) {
            result = JoinOrCondition(
                result, substituteChain(tr, at, r.worker, r.post, r.staff, depth - 1, keepAll, prefix, visited));
        }
    }
    return result;
}

} // namespace

QString JoinOrCondition(const QString& first, const QString& second)
{
    if (second.isEmpty())
        return first;
    if (first.isEmpty())
        return second;
    return first + QStringLiteral(" or ") + second;
}

QString ReplacementPairTerm(int worker, int post, const QString& prefix)
{
    return QStringLiteral(" (%1reg_kadr_pd_id = %2 and %1reg_kadr_rabota_id = %3) ").arg(prefix).arg(worker).arg(post);
}

QString GetReplacedChainCondition(int worker, int region, int group, int territory, int institution, int post,
                                  int staff, int depth, const QString& prefix, db::Transaction* tr)
{
    QSet<int> visited;
    return replacedChain(transactionOrDefault(tr), {region, group, territory, institution}, worker, post, staff, depth,
                         prefix, visited);
}

QString GetReplacedWorkerNames(int worker, int region, int group, int territory, int institution, int post,
                               int staff, int depth, const QString& prefix, db::Transaction* tr)
{
    db::Transaction& t = transactionOrDefault(tr);
    // The chain is read without a prefix: it is used on the table itself here.
    Q_UNUSED(prefix);
    const QString chain =
        GetReplacedChainCondition(worker, region, group, territory, institution, post, staff, depth, QString(), &t);
    if (chain.isEmpty())
        return QString();
    const Place at{region, group, territory, institution};
    QStringList ids;
    {
        db::Query q(t.database(), t);
        q.setSql(QStringLiteral("select distinct reg_kadr_pd_id from reg_kadr_rabota where ") + kPlace +
                 QStringLiteral(" and (") + chain +
                 QStringLiteral(") and ((reg_kadr_pd_id = :id and reg_kadr_rabota_id <> :post) or reg_kadr_pd_id <> :pid)"));
        q.prepare();
        q.setParams(at.params());
        q.setParam(QStringLiteral("id"), worker);
        q.setParam(QStringLiteral("pid"), worker);
        q.setParam(QStringLiteral("post"), post);
        q.execute();
        while (q.next())
            ids.append(QStringLiteral("reg_kadr_pd_id = %1").arg(intValue(q.value(0))));
    }
    if (ids.isEmpty())
        return QString();
    return db::SelectTexts(t, QStringLiteral("select fio from reg_kadr_pd where ") + kPlace + QStringLiteral(" and (") +
                                  ids.join(QStringLiteral(" or ")) + QStringLiteral(")"),
                           at.params())
        .join(QStringLiteral(", "));
}

QString GetSubstituteChainCondition(int worker, int region, int group, int territory, int institution, int post,
                                    int staff, int depth, bool keepAll, const QString& prefix, db::Transaction* tr)
{
    QSet<int> visited;
    return substituteChain(transactionOrDefault(tr), {region, group, territory, institution}, worker, post, staff,
                           depth, keepAll, prefix, visited);
}

void OpenReplacementChainPosts(db::DataSet& dataSet, int region, int group, int territory, int institution,
                               int worker, int post)
{
    const QString prefix = QStringLiteral("rab.");
    // The chain is read in the data set's own transaction, so that it sees what the list sees.
    db::Transaction& tr = dataSet.transaction();
    tr.startIfNeeded();
    const QString a = GetReplacedChainCondition(worker, region, group, territory, institution, 0, 0,
                                                ReplacementChainDepth, prefix, &tr);
    const QString b = GetSubstituteChainCondition(worker, region, group, territory, institution, 0, 0,
                                                  ReplacementChainDepth, true, prefix, &tr);
    QString c = JoinOrCondition(b, a);
    if (dataSet.isOpen())
        dataSet.close();
    if (c.isEmpty())
        return;
    c = QStringLiteral(" and (") + c + QStringLiteral(")");
    const QStringList lines = {
        QStringLiteral("select "),
        QStringLiteral("rab.NAZVA_POS_SHTAT, stz.nazva k_pd_dic_stan_zapisi_id_full, stz.nazva2 k_pd_dic_stan_zapisi_id, "
                       "rab.PRIYIOM_DATE_ON, "),
        QStringLiteral("rab.dic_oblast_id, rab.gruppa, rab.territoriy, rab.nom_ustan, rab.reg_kadr_pd_id, "
                       "rab.reg_kadr_rabota_id, "),
        QStringLiteral("case rab.STAN_ZAPISI "),
        QStringLiteral("when '1' then 'зайнята' "),
        QStringLiteral("when '2' then 'вільна' "),
        QStringLiteral("when '3' then 'вільна тимчасово (декрет, навчання, тощо)' "),
        QStringLiteral("when '4' then 'без ставки' "),
        QStringLiteral("else '' end STAN_ZAPISI1, rab.STAN_ZAPISI, "),
        QStringLiteral("rab.NOVIY, rab.NAZVA_PODR, rab.NAKAZ_NOM, rab.reg_shtat_id, "),
        QStringLiteral("rab.NAZVA_SPEC, rab.NAZVA_MED_PRAC, rab.PRIYIOM_DATE_OFF, "),
        QStringLiteral("pd1.dic_stan_zapisi_id, pd1.TAB_NOM, pd1.fio, rab.stavka, rab.POSTIYNO, rab.ZA_OSN, "
                       "pd2.reg_kadr_pd_id v_reg_kadr_pd_id, pd2.TAB_NOM v_tab_nom, pd2.fio v_fio, ts.nazva "),
        QStringLiteral("from reg_kadr_rabota rab "),
        QStringLiteral("left join reg_kadr_pd pd2 on "),
        QStringLiteral("  (pd2.reg_kadr_pd_id = rab.reg_kadr_pd_id_v and "),
        QStringLiteral("   pd2.dic_oblast_id = rab.v_dic_oblast_id and "),
        QStringLiteral("   pd2.gruppa = rab.v_gruppa and "),
        QStringLiteral("   pd2.territoriy = rab.v_territoriy and "),
        QStringLiteral("   pd2.nom_ustan=rab.v_nom_ustan) "),
        QStringLiteral("inner join reg_kadr_pd pd1 on "),
        QStringLiteral("  (pd1.reg_kadr_pd_id = rab.reg_kadr_pd_id and "),
        QStringLiteral("   pd1.dic_oblast_id = rab.dic_oblast_id and "),
        QStringLiteral("   pd1.gruppa = rab.gruppa and "),
        QStringLiteral("   pd1.territoriy = rab.territoriy and "),
        QStringLiteral("   pd1.nom_ustan = rab.nom_ustan) "),
        QStringLiteral("inner join dic_stan_zapisi stz on (pd1.dic_stan_zapisi_id = stz.dic_stan_zapisi_id) "),
        QStringLiteral("inner join dic_tip_sumis ts on (rab.dic_tip_sumis_id = ts.dic_tip_sumis_id) "),
        QStringLiteral("where  rab.dic_oblast_id = "),
    };
    // The key parts are the program's own numbers.
    dataSet.setSelectSql(lines.join(QStringLiteral("\r\n")) +
                         QStringLiteral("%1 and rab.gruppa = %2 and rab.territoriy = %3 and rab.nom_ustan = %4")
                             .arg(region)
                             .arg(group)
                             .arg(territory)
                             .arg(institution) +
                         c + QStringLiteral(" and rab.stan_zapisi <> '2' order by rab.PRIYIOM_DATE_ON"));
    dataSet.open();
    if (post > 0)
        dataSet.locate(QStringList{QStringLiteral("dic_oblast_id"), QStringLiteral("gruppa"), QStringLiteral("territoriy"),
                                   QStringLiteral("nom_ustan"), QStringLiteral("reg_kadr_pd_id"),
                                   QStringLiteral("reg_kadr_rabota_id")},
                       QVariantList{region, group, territory, institution, worker, post});
    else
        dataSet.locate(QStringList{QStringLiteral("dic_oblast_id"), QStringLiteral("gruppa"), QStringLiteral("territoriy"),
                                   QStringLiteral("nom_ustan"), QStringLiteral("reg_kadr_pd_id")},
                       QVariantList{region, group, territory, institution, worker});
}

} // namespace vc::staff
