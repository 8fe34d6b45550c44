#include "staff/register/StaffListQuery.h"

#include "institutions/podrazd/PriorityCodes.h"

namespace vc::staff {

namespace {

// "(upper(column) like upper(value))" with the value bound; the collation of the database's
// Ukrainian texts on both sides.
QString likeUpper(const QString& column)
{
    return QStringLiteral("(upper(%1 COLLATE WIN1251_UA) like upper(cast(%v as varchar(1000)) COLLATE WIN1251_UA))")
        .arg(column);
}

QString equalUpper(const QString& column)
{
    return QStringLiteral("(upper(%1 COLLATE WIN1251_UA) = upper(cast(%v as varchar(1000)) COLLATE WIN1251_UA))")
        .arg(column);
}

bool blank(const QString& s) { return s.trimmed().isEmpty(); }
QVariant prefix(const QString& typed) { return QVariant(typed.trimmed() + QLatin1Char('%')); }

const QString kJoinUstanOfShtat = QStringLiteral(
    "inner join reg_ustan ustan on (ustan.dic_oblast_id = shtat.dic_oblast_id and ustan.gruppa = shtat.gruppa and "
    "ustan.territoriy = shtat.territoriy and ustan.nom_ustan = shtat.nom_ustan)");
const QString kJoinPodrOfShtat = QStringLiteral(
    "inner join dic_podrazd podr on (podr.dic_oblast_id = shtat.dic_oblast_id and podr.gruppa = shtat.gruppa and "
    "podr.territoriy = shtat.territoriy and podr.nom_ustan = shtat.nom_ustan and "
    "podr.dic_podrazd_id = shtat.dic_podrazd_id)");
const QString kJoinTipPodr = QStringLiteral("left join dic_tip_podrazd tip on (tip.dic_tip_podrazd_id = podr.dic_tip_podrazd_id)");
const QStringList kStaffDictionaryJoins{
    QStringLiteral("left join dic_dolgnost dolgn on (dolgn.k4_prof = shtat.k4_prof)"),
    QStringLiteral("left join dic_shkidl shkidl on (shkidl.dic_shkidl_id = shtat.dic_shkidl_id)"),
    QStringLiteral("left join dic_tip_prac prac on (prac.dic_tip_prac_id = shtat.dic_tip_prac_id)"),
    QStringLiteral("left join dic_spec sp on (sp.dic_spec_id = shtat.dic_spec_id)"),
    QStringLiteral("left join dic_med_prac med_prac on (med_prac.dic_med_prac_id = shtat.dic_med_prac_id)")};

// The institution tab's conditions on the alias "ustan".
void addInstitutionConditions(TStaffListQuery& q, const TInstitutionFilter& f)
{
    const struct {
        const QString* value;
        const char* column;
    } lines[] = {{&f.region, "ustan.nazva_obl"},
                 {&f.group, "ustan.nazva_grp"},
                 {&f.territory, "ustan.nazva_ter"},
                 {&f.number, "cast(ustan.nom_ustan as varchar(1000))"},
                 {&f.fullType, "ustan.nazva_tip_zakladu"},
                 {&f.fullName, "ustan.povna_nazva"},
                 {&f.shortType, "ustan.nazva_tip_ustan"}};
    for (const auto& l : lines)
        if (!blank(*l.value))
            q.AddCondition(likeUpper(QLatin1String(l.column)), {prefix(*l.value)});
}

// The subdivision tab's conditions on the aliases "podr" and "tip".
void addSubdivisionConditions(TStaffListQuery& q, const TSubdivisionFilter& f)
{
    if (!blank(f.name))
        q.AddCondition(likeUpper(QStringLiteral("podr.nazva")), {prefix(f.name)});
    static const char* const budHoz[] = {nullptr, "0%", "1%"};
    if (f.budHoz > 0 && f.budHoz < 3)
        q.AddCondition(QStringLiteral("podr.bud_hoz like cast(%v as varchar(10))"), {QString::fromLatin1(budHoz[f.budHoz])});
    static const char* const stPol[] = {nullptr, "0%", "1%", "3%", "2%"};
    if (f.stPol > 0 && f.stPol < 5)
        q.AddCondition(QStringLiteral("podr.st_pol like cast(%v as varchar(10))"), {QString::fromLatin1(stPol[f.stPol])});
    if (!blank(f.number))
        q.AddCondition(QStringLiteral("podr.prioritet like cast(%v as varchar(1000))"), {PriorityInputToStorage(f.number.trimmed()) + QLatin1Char('%')});
    if (!blank(f.type))
        q.AddCondition(likeUpper(QStringLiteral("tip.nazva")), {prefix(f.type)});
}

// The known parts of the scope's institution key on `alias`.
void addKeyParts(TStaffListQuery& q, const TStaffScope& s, const QString& alias)
{
    const struct {
        int value;
        const char* column;
    } parts[] = {{s.region, "dic_oblast_id"}, {s.group, "gruppa"}, {s.territory, "territoriy"}, {s.institution, "nom_ustan"}};
    for (const auto& p : parts)
        if (p.value != -1)
            q.AddCondition(QStringLiteral("%1.%2 = %v").arg(alias, QLatin1String(p.column)), {p.value});
}

// The scope's institutions on `alias`: the known parts of its key, then, where the scope holds
// several institutions, the conditions of the institutions' filter.
void addScopeConditions(TStaffListQuery& q, const TStaffScope& s, const QString& alias, const TInstitutionFilter& institutions)
{
    addKeyParts(q, s, alias);
    if (s.SeveralInstitutions())
        addInstitutionConditions(q, institutions);
}

QString rowKindCondition(TStaffRowKind kind)
{
    // an empty count is none: a new row whose occupied rates are not counted yet stays listed
    const QString sum = QStringLiteral(
        "(coalesce(shtat.stavka, 0) + coalesce(shtat.stavka_zan, 0) + coalesce(shtat.stavka_svob, 0) + "
        "coalesce(shtat.stavka_fiz, 0) + coalesce(shtat.stavka_zan_dek, 0))");
    switch (kind) {
    case TStaffRowKind::Active:
        return sum + QStringLiteral(" > 0");
    case TStaffRowKind::ZeroRates:
        return sum + QStringLiteral(" = 0");
    case TStaffRowKind::Changed:
        // a line of a statement names the row by its own institution and number
        return QStringLiteral(
            "exists (select 1 from reg_shtat_zam zam where zam.shtat_dic_oblast_id = shtat.dic_oblast_id and "
            "zam.shtat_gruppa = shtat.gruppa and zam.shtat_territoriy = shtat.territoriy and "
            "zam.shtat_nom_ustan = shtat.nom_ustan and zam.reg_shtat_id = shtat.reg_shtat_id)");
    case TStaffRowKind::All:
        return {};
    case TStaffRowKind::FreeRates:
        return QStringLiteral("shtat.stavka_svob > 0");
    case TStaffRowKind::TemporarilyFree:
        return QStringLiteral("shtat.stavka_zan_dek > 0");
    case TStaffRowKind::Interns:
        return QStringLiteral(
            "exists (select 1 from reg_kadr_rabota intern where intern.intern_dic_oblast_id = shtat.dic_oblast_id and "
            "intern.intern_gruppa = shtat.gruppa and intern.intern_territoriy = shtat.territoriy and "
            "intern.intern_nom_ustan = shtat.nom_ustan and intern.intern_reg_shtat_id = shtat.reg_shtat_id and "
            "intern.stan_zapisi <> '2')");
    }
    return {};
}

} // namespace

void TStaffListQuery::AddCondition(const QString& textWithSlots, const QVariantList& values)
{
    QString text = textWithSlots;
    for (const QVariant& v : values) {
        const int at = text.indexOf(QLatin1String("%v"));
        if (at < 0)
            break;
        const QString name = QStringLiteral("sl%1").arg(++m_nextParam);
        text.replace(at, 2, QLatin1Char(':') + name);
        m_params.insert(name, v);
    }
    m_conditions << text;
}

TStaffListQuery TStaffListQuery::Institutions(const TInstitutionFilter& filter, const TStaffScope* restrictTo)
{
    TStaffListQuery q;
    q.m_columns = {QStringLiteral("ustan.dic_oblast_id"), QStringLiteral("ustan.gruppa"), QStringLiteral("ustan.territoriy"),
                   QStringLiteral("ustan.nom_ustan"),     QStringLiteral("ustan.nazva_obl"), QStringLiteral("ustan.nazva_grp"),
                   QStringLiteral("ustan.nazva_ter"),     QStringLiteral("ustan.kod_edrpou"),
                   QStringLiteral("ustan.nazva_rayon_ustan"), QStringLiteral("ustan.povna_nazva"), QStringLiteral("ustan.nazva"),
                   QStringLiteral("ustan.nazva_tip_zakladu"), QStringLiteral("ustan.nazva_tip_ustan")};
    q.m_from = QStringLiteral("reg_ustan ustan");
    if (restrictTo)
        addKeyParts(q, *restrictTo, QStringLiteral("ustan"));
    addInstitutionConditions(q, filter);
    q.m_orderBy = QStringLiteral("ustan.nazva_obl, ustan.dic_oblast_id, ustan.nazva_grp, ustan.gruppa, ustan.nazva_ter, "
                                 "ustan.territoriy, ustan.nom_ustan");
    return q;
}

TStaffListQuery TStaffListQuery::Subdivisions(const TSubdivisionFilter& subdivisions, const TInstitutionFilter& institutions,
                                              const TStaffScope& scope)
{
    TStaffListQuery q;
    q.m_columns = {QStringLiteral("case podr.bud_hoz when '0' then 'бюджет' when '1' then 'госпрозрахунок' else '' end bud_hoz1"),
                   QStringLiteral("case podr.st_pol when '0' then 'стаціонар' when '1' then 'поліклініка' when '2' then '-' "
                                  "when '3' then 'відділ проф.дезинфекції (для СЕС)' else '' end st_pol1"),
                   QStringLiteral("case podr.internreport when '0' then 'ні' when '1' then 'так' else '' end internreport1"),
                   QStringLiteral("podr.*"), QStringLiteral("tip.nazva tip_nazva"),
                   QStringLiteral("ustan.povna_nazva povna_nazva_ustan")};
    q.m_from = QStringLiteral("dic_podrazd podr");
    q.m_joins = {QStringLiteral("inner join reg_ustan ustan on (ustan.dic_oblast_id = podr.dic_oblast_id and "
                                "ustan.gruppa = podr.gruppa and ustan.territoriy = podr.territoriy and "
                                "ustan.nom_ustan = podr.nom_ustan)"),
                 kJoinTipPodr};
    if (scope.noInstitutions)
        q.MakeEmpty();
    addSubdivisionConditions(q, subdivisions);
    addScopeConditions(q, scope, QStringLiteral("podr"), institutions);
    q.m_orderBy = QStringLiteral("podr.dic_oblast_id, podr.gruppa, podr.territoriy, podr.nom_ustan, podr.prioritet, "
                                 "podr.dic_podrazd_id");
    return q;
}

TStaffListQuery TStaffListQuery::StaffRows(const TStaffRowFilter& f, const TSubdivisionFilter& subdivisions,
                                           const TInstitutionFilter& institutions, const TStaffScope& scope)
{
    TStaffListQuery q;
    q.m_columns = {QStringLiteral("shtat.*"),
                   QStringLiteral("podr.prioritet prioritet1"),
                   QStringLiteral("podr.nazva nazva1"),
                   QStringLiteral("dolgn.nazva nazva2"),
                   QStringLiteral("shkidl.nazva nazva3"),
                   QStringLiteral("prac.nazva nazva6"),
                   QStringLiteral("sp.nazva nazva7"),
                   QStringLiteral("med_prac.nazva nazva8"),
                   QStringLiteral("ustan.povna_nazva povna_nazva_ustan")};
    q.m_from = QStringLiteral("reg_shtat shtat");
    q.m_joins = QStringList{kJoinUstanOfShtat, kJoinPodrOfShtat, kJoinTipPodr} + kStaffDictionaryJoins;
    if (scope.noInstitutions)
        q.MakeEmpty();
    if (scope.mode == TSubdivisionMode::BySubdivision && !scope.hasSubdivision)
        q.MakeEmpty();
    if (scope.mode == TSubdivisionMode::ByNumber && scope.hasSubdivision)
        q.AddCondition(QStringLiteral("podr.prioritet like cast(%v as varchar(1000))"), {scope.subdivisionNumber.trimmed() + QLatin1Char('%')});
    q.AddCondition(QStringLiteral("(shtat.prioritet >= %v and shtat.prioritet <= %v)"), {f.rowFrom, f.rowTo});
    if (!blank(f.subdivisionName))
        q.AddCondition(equalUpper(QStringLiteral("podr.nazva")), {f.subdivisionName.trimmed()});
    const struct {
        const QString* value;
        const char* column;
    } texts[] = {{&f.post, "dolgn.nazva"},      {&f.staffPost, "shtat.nazva"}, {&f.speciality, "sp.nazva"},
                 {&f.staffKind, "prac.nazva"},  {&f.managing, "shtat.k_sklad"}, {&f.financing, "shtat.shtat_bud_hoz"}};
    for (const auto& t : texts)
        if (!blank(*t.value))
            q.AddCondition(likeUpper(QLatin1String(t.column)), {prefix(*t.value)});
    if (!f.medTypes.isEmpty()) {
        QStringList marks;
        QVariantList values;
        for (int id : f.medTypes) {
            marks << QStringLiteral("%v");
            values << id;
        }
        q.AddCondition(QStringLiteral("shtat.dic_med_prac_id in (%1)").arg(marks.join(QStringLiteral(", "))), values);
    }
    q.AddCondition(QStringLiteral("((shtat.dic_tarif_id >= %v and shtat.dic_tarif_id <= %v) or shtat.dic_tarif_id is null)"),
                   {f.gradeFrom, f.gradeTo});
    const QString kind = rowKindCondition(f.kind);
    if (!kind.isEmpty())
        q.AddCondition(kind);
    if (scope.mode == TSubdivisionMode::BySubdivision) {
        if (scope.hasSubdivision) {
            const TInstitutionKey& k = scope.subdivisionInstitution;
            q.AddCondition(QStringLiteral("shtat.dic_oblast_id = %v and shtat.gruppa = %v and shtat.territoriy = %v and "
                                          "shtat.nom_ustan = %v and shtat.dic_podrazd_id = %v"),
                           {k.Region, k.Group, k.Territory, k.Institution, scope.subdivisionId});
        }
    } else {
        addSubdivisionConditions(q, subdivisions);
        addScopeConditions(q, scope, QStringLiteral("shtat"), institutions);
    }
    q.m_orderBy = QStringLiteral("shtat.dic_oblast_id, shtat.gruppa, shtat.territoriy, shtat.nom_ustan, podr.prioritet, "
                                 "podr.nazva, shtat.prioritet, shtat.nazva");
    return q;
}

namespace {

const QStringList kWorkerColumns{
    QStringLiteral("rabota.dic_oblast_id"),
    QStringLiteral("rabota.gruppa"),
    QStringLiteral("rabota.territoriy"),
    QStringLiteral("rabota.nom_ustan"),
    QStringLiteral("rabota.reg_kadr_pd_id"),
    QStringLiteral("rabota.reg_kadr_rabota_id"),
    QStringLiteral("tip.nazva"),
    QStringLiteral("kadr.fio"),
    QStringLiteral("kadr.tab_nom"),
    QStringLiteral("case kadr.sex when 'жіноча' then 'жін.  ' when 'чоловіча' then 'чол.  ' else '' end sex1"),
    QStringLiteral("substring('00000000000000000000' || kadr.tab_nom from character_length(kadr.tab_nom) + 1 for 20) "
                   "tab_nom1"),
    QStringLiteral("rabota.stavka"),
    QStringLiteral("rabota.stavka stavka2"),
    QStringLiteral("tip.koef"),
    QStringLiteral("rabota.priyiom_date_on"),
    QStringLiteral("rabota.priyiom_date_off"),
    QStringLiteral("case rabota.stan_zapisi when '1' then 'зайнята' when '2' then 'вільна' when '3' then "
                   "'вільна тимчасово (декрет, навчання, тощо)' when '4' then 'без ставки' else '' end stan_zapisi"),
    QStringLiteral("coalesce((select sum(v.stavka) from reg_kadr_rabota v where v.v_dic_oblast_id = kadr.dic_oblast_id "
                   "and v.v_gruppa = kadr.gruppa and v.v_territoriy = kadr.territoriy and v.v_nom_ustan = kadr.nom_ustan "
                   "and v.reg_kadr_pd_id_v = kadr.reg_kadr_pd_id and v.stan_zapisi = '1'), 0) stavka_zan_dek"),
    QStringLiteral("rabota.postiyno"),
    QStringLiteral("kadr_v.fio fio_v"),
    QStringLiteral("kadr.dic_stan_zapisi_id"),
    QStringLiteral("ustan.povna_nazva povna_nazva_ustan"),
    QStringLiteral("rabota.nazva_podr"),
    QStringLiteral("rabota.nazva_pos_shtat"),
    QStringLiteral("rabota.nazva_med_prac"),
    QStringLiteral("rabota.noviy"),
    QStringLiteral("tip_m.nazva tip_m_nazva"),
    QStringLiteral("rabota.reg_shtat_id")};

// Every join outer but the worker's own, so that no post vanishes for a missing dictionary row.
const QStringList kWorkerJoins{
    QStringLiteral("inner join reg_kadr_pd kadr on (kadr.dic_oblast_id = rabota.dic_oblast_id and kadr.gruppa = rabota.gruppa "
                   "and kadr.territoriy = rabota.territoriy and kadr.nom_ustan = rabota.nom_ustan and "
                   "kadr.reg_kadr_pd_id = rabota.reg_kadr_pd_id)"),
    QStringLiteral("left join dic_tip_sumis tip on (tip.dic_tip_sumis_id = rabota.dic_tip_sumis_id)"),
    QStringLiteral("left join dic_med_prac tip_m on (tip_m.dic_med_prac_id = kadr.dic_med_prac_id2)"),
    QStringLiteral("left join reg_kadr_pd kadr_v on (kadr_v.dic_oblast_id = rabota.v_dic_oblast_id and "
                   "kadr_v.gruppa = rabota.v_gruppa and kadr_v.territoriy = rabota.v_territoriy and "
                   "kadr_v.nom_ustan = rabota.v_nom_ustan and kadr_v.reg_kadr_pd_id = rabota.reg_kadr_pd_id_v)"),
    QStringLiteral("left join reg_ustan ustan on (ustan.dic_oblast_id = rabota.dic_oblast_id and ustan.gruppa = rabota.gruppa "
                   "and ustan.territoriy = rabota.territoriy and ustan.nom_ustan = rabota.nom_ustan)")};

// A post counts for a staff row only inside its own institution.
const QString kPostInOwnInstitution = QStringLiteral(
    "rabota.org_dic_oblast_id = rabota.dic_oblast_id and rabota.org_gruppa = rabota.gruppa and "
    "rabota.org_territoriy = rabota.territoriy and rabota.org_nom_ustan = rabota.nom_ustan");

} // namespace

TStaffListQuery TStaffListQuery::Workers()
{
    TStaffListQuery q;
    q.m_columns = kWorkerColumns;
    q.m_from = QStringLiteral("reg_kadr_rabota rabota");
    q.m_joins = kWorkerJoins;
    q.m_orderBy = QStringLiteral("kadr.fio, rabota.dic_tip_sumis_id, rabota.noviy");
    q.AddCondition(QStringLiteral("rabota.stan_zapisi <> '2'"));
    q.AddCondition(kPostInOwnInstitution);
    return q;
}

TStaffListQuery TStaffListQuery::WorkersOfRow(const TStaffKey& row)
{
    TStaffListQuery q = Workers();
    const TInstitutionKey& k = row.Institution;
    q.AddCondition(QStringLiteral("rabota.org_dic_oblast_id = %v and rabota.org_gruppa = %v and rabota.org_territoriy = %v "
                                  "and rabota.org_nom_ustan = %v and rabota.reg_shtat_id = %v"),
                   {k.Region, k.Group, k.Territory, k.Institution, row.Staff});
    return q;
}

TStaffListQuery TStaffListQuery::WorkersOfRows(const TStaffListQuery& rows)
{
    TStaffListQuery q = Workers();
    // the rows' own values, under their own names
    q.m_params.insert(rows.m_params);
    q.m_nextParam = std::max(q.m_nextParam, rows.m_nextParam);
    QString exists = QStringLiteral("exists (select 1 from ") + rows.m_from;
    for (const QString& j : rows.m_joins)
        exists += QLatin1Char(' ') + j;
    exists += QStringLiteral(" where ");
    QStringList where = rows.m_conditions;
    where << QStringLiteral("shtat.dic_oblast_id = rabota.org_dic_oblast_id and shtat.gruppa = rabota.org_gruppa and "
                            "shtat.territoriy = rabota.org_territoriy and shtat.nom_ustan = rabota.org_nom_ustan and "
                            "shtat.reg_shtat_id = rabota.reg_shtat_id");
    exists += QStringLiteral("(") + where.join(QStringLiteral(") and (")) + QStringLiteral("))");
    q.m_conditions << exists;
    return q;
}

TStaffListQuery TStaffListQuery::WorkersOfSubdivision(const TInstitutionKey& k, int subdivisionId)
{
    TStaffListQuery q = Workers();
    q.AddCondition(QStringLiteral(
                       "exists (select 1 from reg_shtat shtat where shtat.dic_oblast_id = rabota.org_dic_oblast_id and "
                       "shtat.gruppa = rabota.org_gruppa and shtat.territoriy = rabota.org_territoriy and "
                       "shtat.nom_ustan = rabota.org_nom_ustan and shtat.reg_shtat_id = rabota.reg_shtat_id and "
                       "shtat.dic_oblast_id = %v and shtat.gruppa = %v and shtat.territoriy = %v and shtat.nom_ustan = %v "
                       "and shtat.dic_podrazd_id = %v)"),
                   {k.Region, k.Group, k.Territory, k.Institution, subdivisionId});
    return q;
}

TStaffListQuery TStaffListQuery::WorkersOfInstitutions(const TStaffScope& scope, const TInstitutionFilter& institutions)
{
    TStaffListQuery q = Workers();
    if (scope.noInstitutions)
        q.MakeEmpty();
    addScopeConditions(q, scope, QStringLiteral("rabota"), institutions);
    return q;
}

QString TStaffListQuery::fromWhere() const
{
    QString sql = QStringLiteral(" from ") + m_from;
    for (const QString& j : m_joins)
        sql += QLatin1Char(' ') + j;
    sql += QStringLiteral(" where 0=0");
    for (const QString& c : m_conditions)
        sql += QStringLiteral(" and (") + c + QLatin1Char(')');
    return sql;
}

TStaffStatement TStaffListQuery::Select() const
{
    QString sql = QStringLiteral("select ") + m_columns.join(QStringLiteral(", ")) + fromWhere();
    if (!m_orderBy.isEmpty())
        sql += QStringLiteral(" order by ") + m_orderBy;
    return {sql, m_params};
}

TStaffStatement TStaffListQuery::Totals() const
{
    return {QStringLiteral("select count(shtat.reg_shtat_id), sum(shtat.stavka), sum(shtat.stavka_zan), "
                           "sum(shtat.stavka_svob), sum(shtat.stavka_fiz), sum(shtat.stavka_zan_sum), "
                           "sum(shtat.stavka_zan_dek)") +
                fromWhere(),
            m_params};
}

TStaffStatement TStaffListQuery::DistinctNames() const
{
    return {QStringLiteral("select distinct trim(podr.nazva) nazva") + fromWhere() +
                QStringLiteral(" and podr.nazva is not null order by 1"),
            m_params};
}

} // namespace vc::staff
