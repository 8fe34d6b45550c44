#include "staff/WorkerPosts.h"

#include "core/keys/KeyParams.h"
#include "core/rules/PaySupplements.h"

namespace vc::staff {

TWorkerPostsStatement WorkerPostsStatement(const TWorkerKey& worker, TWorkerPostsMode mode)
{
    TWorkerPostsStatement st;
    st.Sql = QStringLiteral(
        "select rabota.nazva_pos, rabota.nazva_spec, rabota.stavka, rabota.reg_shtat_id, rabota.reg_kadr_rabota_id,"
        " rabota.reg_kadr_attest_id, rabota.nazva_podr, rabota.nazva_pos_shtat, rabota.priyiom_date_on, rabota.priyiom_date_off,"
        " coalesce(rabota.nazva_pos_shtat, '') || %1 posada,"
        " shtat.dic_spec_id, shtat.k4_prof, shtat.dic_tarif_id, shtat.dic_med_prac_id, shtat.is_percent_chief_salar1,"
        " shtat.percent_chief_salary, sumis.nazva sumisname,"
        " case rabota.stan_zapisi when '1' then 'зайнята' when '2' then 'вільна'"
        " when '3' then 'вільна тимчасово (декрет, навчання, тощо)' when '4' then 'без ставки' else '' end stan_zapisi_name"
        " from reg_kadr_rabota rabota"
        " join reg_shtat shtat on (shtat.dic_oblast_id = rabota.org_dic_oblast_id and shtat.gruppa = rabota.org_gruppa"
        " and shtat.territoriy = rabota.org_territoriy and shtat.nom_ustan = rabota.org_nom_ustan"
        " and shtat.reg_shtat_id = rabota.reg_shtat_id)"
        " left join dic_tip_sumis sumis on (sumis.dic_tip_sumis_id = rabota.dic_tip_sumis_id)"
        " where rabota.dic_oblast_id = :dic_oblast_id and rabota.gruppa = :gruppa and rabota.territoriy = :territoriy"
        " and rabota.nom_ustan = :nom_ustan and rabota.reg_kadr_pd_id = :reg_kadr_pd_id")
                 .arg(GetCombinationSuffixSql(QStringLiteral("rabota.")));
    switch (mode) {
    case TWorkerPostsMode::NotLeft:
        st.Sql += QStringLiteral(" and rabota.stan_zapisi <> '2'");
        break;
    case TWorkerPostsMode::MainPerRow:
        st.Sql += QStringLiteral(
            " and rabota.stan_zapisi <> '2' and rabota.dic_tip_sumis_id = 0"
            " and rabota.reg_kadr_rabota_id = (select first 1 r2.reg_kadr_rabota_id from reg_kadr_rabota r2"
            " where r2.org_dic_oblast_id = rabota.org_dic_oblast_id and r2.org_gruppa = rabota.org_gruppa"
            " and r2.org_territoriy = rabota.org_territoriy and r2.org_nom_ustan = rabota.org_nom_ustan"
            " and r2.reg_shtat_id = rabota.reg_shtat_id and r2.dic_oblast_id = rabota.dic_oblast_id"
            " and r2.gruppa = rabota.gruppa and r2.territoriy = rabota.territoriy and r2.nom_ustan = rabota.nom_ustan"
            " and r2.reg_kadr_pd_id = rabota.reg_kadr_pd_id and r2.dic_tip_sumis_id = 0 and r2.stan_zapisi <> '2'"
            " order by r2.stavka desc, r2.reg_kadr_rabota_id)");
        break;
    case TWorkerPostsMode::Combinations:
        st.Sql += QStringLiteral(" and rabota.dic_tip_sumis_id in (0, 1, 2)");
        break;
    case TWorkerPostsMode::Current:
        st.Sql += QStringLiteral(" and rabota.stan_zapisi = '1'");
        break;
    }
    st.Sql += QStringLiteral(" order by rabota.nazva_pos, rabota.reg_kadr_rabota_id");
    st.Params = WorkerColumnParams(worker);
    return st;
}

} // namespace vc::staff
