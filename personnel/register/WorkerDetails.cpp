#include "personnel/register/WorkerDetails.h"
#include "personnel/objects/WorkerSql.h"

#include <QCoreApplication>

namespace vc::personnel {

namespace {

const QString kPostsSelect = QStringLiteral(
    "select rabota.dic_oblast_id, rabota.gruppa, rabota.territoriy, rabota.nom_ustan, rabota.reg_kadr_pd_id, "
    "rabota.reg_kadr_rabota_id, rabota.STAVKA, rabota.NOVIY, rabota.PRIYIOM_DATE_ON, rabota.NAKAZ_NOM, rabota.POSTIYNO, "
    "rabota.NAZVA_PODR, rabota.NAZVA_SPEC, rabota.NAZVA_POS_SHTAT, rabota.TEMP_DATE, rabota.K_SKLAD, "
    "rabota.NAZVA_TIP_PRAC, rabota.NAZVA_MED_PRAC, rabota.PRIYIOM_DATE_OFF, rabota.STAN_ZAPISI, sumis.nazva, "
    "case rabota.STAN_ZAPISI when '1' then 'зайнята' when '2' then 'вільна' when '3' then 'вільна тимчасово (декрет, "
    "навчання, тощо)' when '4' then 'без ставки' else '' end STAN_ZAPISI1, rabota.reg_kadr_rabota_id nom_pp, "
    "attest.TERMIN_DATE_TO, case kateg.DIC_KATEG_ID when 1 then case k_pd.dic_med_prac_id2 when 4 then "
    "'провізор-спеціаліст' else kateg.NAZVA end else kateg.NAZVA end KATEG_NAZVA, kadr.FIO REG_KADR_PD_ID_V_FIO, "
    "rabota.tab_nom "
    "from reg_kadr_rabota rabota "
    "left join dic_tip_sumis sumis on (sumis.dic_tip_sumis_id = rabota.dic_tip_sumis_id) "
    "left join dic_kateg kateg on (kateg.dic_kateg_id = rabota.dic_kateg_id) "
    "left join reg_kadr_attest attest on (attest.dic_oblast_id = rabota.attest_dic_oblast_id and attest.gruppa = "
    "rabota.attest_gruppa and attest.territoriy = rabota.attest_territoriy and attest.nom_ustan = rabota.attest_nom_ustan "
    "and attest.reg_kadr_pd_id = rabota.attest_reg_kadr_pd_id and attest.reg_kadr_attest_id = rabota.reg_kadr_attest_id) "
    "left join reg_kadr_pd kadr on (kadr.dic_oblast_id = rabota.v_dic_oblast_id and kadr.gruppa = rabota.v_gruppa and "
    "kadr.territoriy = rabota.v_territoriy and kadr.nom_ustan = rabota.v_nom_ustan and kadr.reg_kadr_pd_id = "
    "rabota.reg_kadr_pd_id_v) "
    "left join reg_kadr_pd k_pd on (k_pd.dic_oblast_id = rabota.dic_oblast_id and k_pd.gruppa = rabota.gruppa and "
    "k_pd.territoriy = rabota.territoriy and k_pd.nom_ustan = rabota.nom_ustan and k_pd.reg_kadr_pd_id = "
    "rabota.reg_kadr_pd_id) "
    "where ");

} // namespace

const QList<TWorkerDetailDef>& WorkerDetails()
{
    static const QList<TDetailColumn> posts{
        {"TAB_NOM", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Таб.№"), 60},
        {"NAZVA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Вид працевлаштування"), 140},
        {"STAVKA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Ставка"), 50},
        {"NOVIY", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Осн. пос."), 50},
        {"PRIYIOM_DATE_ON", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Прийнятий"), 80},
        {"NAKAZ_NOM", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "№ нак.на пр."), 70},
        {"POSTIYNO", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Термін працевлашт."), 90},
        {"NAZVA_PODR", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Назва підрозділу"), 160},
        {"NAZVA_SPEC", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Спеціальність"), 140},
        {"NAZVA_POS_SHTAT", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Назва посади в штатному розписі"), 180},
        {"NAZVA_MED_PRAC", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Тип мед. персоналу"), 100},
        {"PRIYIOM_DATE_OFF", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Звільнений"), 80},
        {"STAN_ZAPISI1", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Статус посади"), 90},
        {"REG_KADR_PD_ID_V_FIO", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Основний працівник"), 140},
        {"KATEG_NAZVA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Категорія"), 90},
        {"TERMIN_DATE_TO", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Категорія до"), 80},
        {"NAZVA_TIP_PRAC", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Тип персоналу"), 100},
        {"K_SKLAD", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Керівний склад"), 80},
        {"TEMP_DATE", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Тимч. до"), 80},
    };
    static const QList<TWorkerDetailDef> defs{
        {TWorkerDetail::LivePosts, "RxDBGrid_Rabota", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Посади (діючі)"), posts},
        {TWorkerDetail::AllPosts, "RxDBGrid_Rabota", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Посади (всі)"), posts},
        {TWorkerDetail::Vacations, "RxDBGrid_Vidp", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Відпустки"),
         {{"NAZVA_PODR", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Підрозділ"), 140},
          {"NAZVA_DOLGN", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Посада"), 140},
          {"NAZVA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Вид відпустки"), 160},
          {"VIDP_KILK_DNIV", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Тривалість"), 60},
          {"PERIOD_DATE_FROM", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "За період з:"), 80},
          {"PERIOD_DATE_TO", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "За період по:"), 80},
          {"VIDP_DATE_FROM", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Відп. з:"), 80},
          {"VIDP_DATE_TO", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Відп. по:"), 80},
          {"VIKOR_DNI", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Надати, подовжити"), 60},
          {"OSTAL_DNI", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Залишок"), 60},
          {"NAKAZ_NOM", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "№ наказу"), 70},
          {"NAKAZ_DATA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Дата наказу"), 80},
          {"KOMP_DNI", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Компенсація"), 60},
          {"OTZIV_DATE_FROM", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Відкл. з:"), 80},
          {"OTZIV_DATE_TO", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Відкл. по:"), 80},
          {"MATERIALHELPTEXT", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Мат.допомога"), 60}}},
        {TWorkerDetail::Education, "RxDBGrid_Obraz", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Освіта"),
         {{"NAZVA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Рівень освіти"), 140},
          {"NAZVA_INSTITUT", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Навчальний заклад"), 200},
          {"NAZVA_SPEC_DIPL", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Спеціальність"), 140},
          {"NAZVA_KVAL_DIPL", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Кваліфікація"), 140},
          {"OSNOVNA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Основна"), 50},
          {"MED_NOT", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Вид освіти"), 80},
          {"DIPL_NAZVA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Вид документу"), 100},
          {"DIPLOM_SER", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "серія"), 50},
          {"DIPLOM_NOM", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "№"), 70},
          {"DIPLOM_VID_DATE", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "дата видачі"), 80}}},
        {TWorkerDetail::Attestation, "RxDBGrid_Attest", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Атестація"),
         {{"NAZVA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Категорія"), 100},
          {"KATEGORIYA_TIP", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Присв./Подовж."), 80},
          {"NAZVA1", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Спеціальність"), 140},
          {"ATTEST_NAKAZ_NOM", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Номер наказу (атестація)"), 80},
          {"ATTEST_NAKAZ_DATE", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Дата наказу"), 80},
          {"NAZVA2", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Видавник наказу"), 160},
          {"ATTEST_DATE", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Дата атестації"), 80},
          {"TERMIN_DATE_TO", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Термін до"), 80}}},
        {TWorkerDetail::Courses, "RxDBGrid_Kval", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Кваліфікація"),
         {{"NAZVA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Спеціальність"), 140},
          {"NAZVA1", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Місце проходження"), 180},
          {"NAZVA2", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Вид підготовки"), 140},
          {"BAZOVA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Рівень підготовки"), 80},
          {"PROHOD_DATE_FROM", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Дата проходження з"), 80},
          {"PROHOD_DATE_TO", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Дата проходження по"), 80},
          {"POINTS", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Кількість балів"), 60}}},
        {TWorkerDetail::WorkHistory, "RxDBGrid_Trud", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Трудова діяльність"),
         {{"NUMBER", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "№ зап."), 50},
          {"TRUD_DATE_FROM", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Дата з"), 80},
          {"TRUD_DATE_TO", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Дата по"), 80},
          {"NAKAZ_NOM", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "№ нак."), 60},
          {"NAKAZ_DATE", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Дата нак."), 80},
          {"NAZVA_VIDOM_ROB", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Відомості про роботу"), 240},
          {"NAZVA_KZOT", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Стаття КЗпП"), 100},
          {"EXPERIENCIES", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Враховувати в стаж"), 120},
          {"IN_P2", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "П2"), 40}}},
        {TWorkerDetail::Pay, "RxDBGrid_Oplat", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Оплата праці"),
         {{"POSADA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Посада"), 160},
          {"STAVKA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Розм.ст."), 50},
          {"T_NAZVA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Тип оплати"), 120},
          {"O_NAZVA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Вид оплати"), 160},
          {"PROCENT", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Відсоток"), 60},
          {"SUMMA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Сума"), 80},
          {"OPL_FROM", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Дата призначення"), 80},
          {"OPL_TO", QT_TRANSLATE_NOOP("TFormReg_Kadr_PD", "Дата зняття"), 80}}},
    };
    return defs;
}

const TWorkerDetailDef& WorkerDetailDef(TWorkerDetail kind)
{
    for (const TWorkerDetailDef& d : WorkerDetails())
        if (d.kind == kind)
            return d;
    return WorkerDetails().first();
}

TSqlStatement WorkerPostsSelect(const TWorkerKey& w, TPostChoice choice)
{
    QString sql = kPostsSelect;
    if (choice == TPostChoice::Live)
        sql += QStringLiteral("rabota.stan_zapisi <> '2' and ");
    else if (choice == TPostChoice::MainEmployment)
        sql += QStringLiteral("rabota.dic_tip_sumis_id = 0 and ");
    sql += WorkerWhere(QStringLiteral("rabota.")) + QStringLiteral(" order by rabota.PRIYIOM_DATE_ON, rabota.reg_kadr_rabota_id");
    return {sql, WorkerParams(w)};
}

TSqlStatement WorkerDetailSelect(TWorkerDetail kind, const TWorkerKey& w)
{
    QString sql;
    switch (kind) {
    case TWorkerDetail::LivePosts:
    case TWorkerDetail::AllPosts:
        return WorkerPostsSelect(w, kind == TWorkerDetail::LivePosts ? TPostChoice::Live : TPostChoice::All);
    case TWorkerDetail::Vacations:
        sql = QStringLiteral(
                  "select v.*, vid.nazva, "
                  "case v.materialhelp when '1' then 'так' else '' end materialhelptext "
                  "from reg_kadr_vidp v left join dic_vidpustka_vid vid on vid.dic_vidpustka_vid_id = v.dic_vidpustka_vid_id "
                  "where ") +
              WorkerWhere(QStringLiteral("v.")) + QStringLiteral(" order by v.period_date_from, vid.nazva, v.reg_kadr_vidp_id");
        break;
    case TWorkerDetail::Education:
        sql = QStringLiteral(
                  "select o.*, r.nazva, d.nazva dipl_nazva, case when o.reg_kadr_obraz_id = k.reg_kadr_obraz_id then "
                  "'так' else 'ні' end osnovna from reg_kadr_obraz o "
                  "join reg_kadr_pd k on k.dic_oblast_id = o.dic_oblast_id and k.gruppa = o.gruppa and "
                  "k.territoriy = o.territoriy and k.nom_ustan = o.nom_ustan and k.reg_kadr_pd_id = o.reg_kadr_pd_id "
                  "left join dic_riven_osvit r on r.dic_riven_osvit_id = o.dic_riven_osvit_id "
                  "left join dic_diplom d on d.dic_diplom_id = o.dic_diplom_id where ") +
              WorkerWhere(QStringLiteral("o.")) + QStringLiteral(" order by o.diplom_vid_date, o.reg_kadr_obraz_id");
        break;
    case TWorkerDetail::Attestation:
        sql = QStringLiteral(
                  "select a.*, kat.nazva, coalesce(sp.nazva, a.nazva_spec) nazva1, coalesce(org.nazva, a.a_organ_txt) nazva2 "
                  "from reg_kadr_attest a left join dic_kateg kat on kat.dic_kateg_id = a.dic_kateg_id "
                  "left join dic_spec sp on sp.dic_spec_id = a.dic_spec_id "
                  "left join dic_a_organ org on org.dic_a_organ_id = a.dic_a_organ_id where ") +
              WorkerWhere(QStringLiteral("a.")) + QStringLiteral(" order by a.attest_date, a.reg_kadr_attest_id");
        break;
    case TWorkerDetail::Courses:
        sql = QStringLiteral(
                  "select q.*, coalesce(sp.nazva, q.nazva_spec) nazva, coalesce(pr.nazva, q.nazva_prohodg) nazva1, "
                  "vp.nazva nazva2, vp.bazova from reg_kadr_kval q "
                  "left join dic_spec sp on sp.dic_spec_id = q.dic_spec_id "
                  "left join dic_prohodg pr on pr.dic_prohodg_id = q.dic_prohodg_id "
                  "left join dic_vid_pidg vp on vp.dic_vid_pidg_id = q.dic_vid_pidg_id where ") +
              WorkerWhere(QStringLiteral("q.")) + QStringLiteral(" order by q.prohod_date_from, q.reg_kadr_kval_id");
        break;
    case TWorkerDetail::WorkHistory:
        sql = QStringLiteral("select t.* from reg_kadr_trud t where ") + WorkerWhere(QStringLiteral("t.")) +
              QStringLiteral(" order by t.trud_date_from, t.number, t.reg_kadr_trud_id");
        break;
    case TWorkerDetail::Pay:
        sql = QStringLiteral(
                  "select p.*, r.nazva_pos_shtat posada, t.nazva t_nazva, o.nazva o_nazva from reg_kadr_opl p "
                  "left join reg_kadr_rabota r on r.dic_oblast_id = p.dic_oblast_id and r.gruppa = p.gruppa and "
                  "r.territoriy = p.territoriy and r.nom_ustan = p.nom_ustan and r.reg_kadr_pd_id = p.reg_kadr_pd_id and "
                  "r.reg_kadr_rabota_id = p.reg_kadr_rabota_id "
                  "left join dic_opl o on o.dic_opl_id = p.dic_opl_id "
                  "left join dic_tip_opl t on t.dic_tip_opl_id = o.dic_tip_opl_id where ") +
              WorkerWhere(QStringLiteral("p.")) + QStringLiteral(" order by p.reg_kadr_rabota_id, p.opl_from, p.reg_kadr_opl_id");
        break;
    }
    return {sql, WorkerParams(w)};
}

} // namespace vc::personnel
