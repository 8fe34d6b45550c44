#include "personnel/register/WorkerListQuery.h"

#include <QRegularExpression>

namespace vc::personnel {

namespace {

using V = TWorkerRegistryView;

const char* const kTabNom1 =
    "SUBSTRING('00000000000000000000'||k_pd.tab_nom from CHARACTER_LENGTH(k_pd.tab_nom)+1 for 20) tab_nom1";
const char* const kPostTabNom1 =
    "SUBSTRING('00000000000000000000'||rabota.tab_nom from CHARACTER_LENGTH(rabota.tab_nom)+1 for 20) tab_nom1";
const char* const kSex1 = "case k_pd.sex when 'жіноча' then 'жін.  ' when 'чоловіча' then 'чол.  ' else '' end sex1";
const char* const kRivenBase =
    "case riven.riven_base when '1' then 'вища' when '2' then 'середня спеціальна' when '3' then '-' else '' end "
    "riven_riven_base";
const char* const kKategNazva =
    "case kateg.DIC_KATEG_ID when 1 then case k_pd.dic_med_prac_id2 when 4 then 'провізор-спец.' else "
    "kateg.SKOR_NAZVA end else kateg.SKOR_NAZVA end KATEG_NAZVA";

const char* const kWorkerKeyOf = "%1.dic_oblast_id=k_pd.dic_oblast_id and %1.gruppa=k_pd.gruppa and "
                                 "%1.territoriy=k_pd.territoriy and %1.nom_ustan=k_pd.nom_ustan and "
                                 "%1.reg_kadr_pd_id=k_pd.reg_kadr_pd_id";

QString keyOf(const char* alias) { return QString::fromUtf8(kWorkerKeyOf).arg(QString::fromLatin1(alias)); }

const QString kJoinMed = QStringLiteral("left join dic_med_prac med on (med.dic_med_prac_id=k_pd.dic_med_prac_id2)");
const QString kJoinSpec = QStringLiteral("left join dic_spec sp on (sp.dic_spec_id=k_pd.dic_spec_id2)");
const QString kJoinStz = QStringLiteral("left join dic_stan_zapisi stz on (stz.dic_stan_zapisi_id=k_pd.dic_stan_zapisi_id)");
const QString kJoinUstan =
    QStringLiteral("inner join reg_ustan ustan on (k_pd.dic_oblast_id=ustan.dic_oblast_id and k_pd.gruppa=ustan.gruppa "
                   "and k_pd.territoriy=ustan.territoriy and k_pd.nom_ustan=ustan.nom_ustan)");
QString joinMainEducation() {
    return QStringLiteral("left join reg_kadr_obraz obraz on (%1 and obraz.reg_kadr_obraz_id=k_pd.reg_kadr_obraz_id)")
        .arg(keyOf("obraz"));
}
const QString kJoinRiven =
    QStringLiteral("left join dic_riven_osvit riven on (riven.dic_riven_osvit_id=obraz.dic_riven_osvit_id)");
const QString kJoinKateg = QStringLiteral("left join dic_kateg kateg on (kateg.dic_kateg_id=rabota.dic_kateg_id)");
const QString kJoinAttest = QStringLiteral(
    "left join reg_kadr_attest attest on (attest.dic_oblast_id=rabota.attest_dic_oblast_id and "
    "attest.gruppa=rabota.attest_gruppa and attest.territoriy=rabota.attest_territoriy and "
    "attest.nom_ustan=rabota.attest_nom_ustan and attest.reg_kadr_pd_id=rabota.attest_reg_kadr_pd_id and "
    "attest.reg_kadr_attest_id=rabota.reg_kadr_attest_id)");
// The worker's main post as the card names it.
QString joinCardMainPost() {
    return QStringLiteral("left join reg_kadr_rabota rabota on (%1 and rabota.reg_kadr_rabota_id=k_pd.reg_kadr_rabota_id)")
        .arg(keyOf("rabota"));
}
// The first live post that is the main post of main employment or an external part-time post.
QString joinFirstLivePost() {
    return QStringLiteral(
               "left join reg_kadr_rabota rabota on (%1 and rabota.reg_kadr_rabota_id = "
               "(select first 1 r0.reg_kadr_rabota_id from reg_kadr_rabota r0 where r0.dic_oblast_id=k_pd.dic_oblast_id "
               "and r0.gruppa=k_pd.gruppa and r0.territoriy=k_pd.territoriy and r0.nom_ustan=k_pd.nom_ustan and "
               "r0.reg_kadr_pd_id=k_pd.reg_kadr_pd_id and ((r0.noviy='так' and r0.dic_tip_sumis_id=0) or "
               "(r0.dic_tip_sumis_id=1)) and (r0.stan_zapisi<>'2') "
               "order by r0.stan_zapisi, r0.dic_tip_sumis_id, r0.priyiom_date_on desc))")
        .arg(keyOf("rabota"));
}
// Every post of the worker (one row per post; a worker without posts gives one row).
QString joinEveryPost() { return QStringLiteral("left join reg_kadr_rabota rabota on (%1)").arg(keyOf("rabota")); }

// The card columns the full and posts views read: the key and status (the commands, the row
// colours), the columns of the grids, of their sorting and of the card checks, the contacts. The
// rest of the card is read when a command needs it (WithEveryWorkerColumn): a sorted select of
// every card column costs the server and the list many times what the list shows.
QStringList listCardColumns()
{
    QStringList c;
    for (const char* column : {"dic_oblast_id", "gruppa", "territoriy", "nom_ustan", "reg_kadr_pd_id", "dic_stan_zapisi_id",
                               "TAB_NOM", "fio", "PRIZVISCHE", "IMYA", "POBATKOVI", "NARODG_DATE", "sex",
                               "ident_kod", "TEL", "tel_mob", "tel_rab1", "tel_rab2", "email", "pasport_ser", "pasport_nom",
                               "prin_date", "zviln_data"})
        c << QStringLiteral("k_pd.") + QLatin1String(column);
    return c;
}

QStringList fullColumns()
{
    return listCardColumns() + QStringList{
            QString::fromUtf8(kTabNom1),
            QString::fromUtf8(kSex1),
            QStringLiteral("ustan.POVNA_NAZVA"),
            QStringLiteral("ustan.NAZVA_OBL"),
            QStringLiteral("obraz.med_not obraz_med_not"),
            QStringLiteral("obraz.nazva_institut obraz_nazva_institut"),
            QStringLiteral("stz.nazva2 k_pd_dic_stan_zapisi_id"),
            QString::fromUtf8(kRivenBase),
            QStringLiteral("rabota.reg_kadr_rabota_id rabota_reg_kadr_rabota_id"),
            QStringLiteral("rabota.reg_shtat_id rabota_reg_shtat_id"),
            QStringLiteral("rabota.NAZVA_POS_SHTAT rabota_NAZVA_POS_SHTAT"),
            QStringLiteral("rabota.NAZVA_PODR rabota_NAZVA_PODR"),
            QStringLiteral("rabota.stavka rabota_stavka"),
            QString::fromUtf8(kKategNazva),
            QStringLiteral("kateg.PRIORITET KATEG_PRIORITET"),
            QStringLiteral("kateg.DIC_KATEG_ID KATEG_DIC_KATEG_ID"),
            QStringLiteral("attest.TERMIN_DATE_TO attest_TERMIN_DATE_TO"),
            QStringLiteral("sp.nazva spec_nazva"),
            QStringLiteral("med.nazva_short med_nazva_short"),
            QStringLiteral("0 color")};
}

QStringList shortColumns(bool withTerm, bool payment)
{
    QStringList c{QStringLiteral("k_pd.dic_oblast_id"), QStringLiteral("k_pd.gruppa"),
                  QStringLiteral("k_pd.territoriy"),    QStringLiteral("k_pd.nom_ustan"),
                  QStringLiteral("k_pd.reg_kadr_pd_id"), QStringLiteral("k_pd.dic_stan_zapisi_id"),
                  QStringLiteral("k_pd.TAB_NOM"),       QStringLiteral("k_pd.fio"),
                  QStringLiteral("k_pd.PRIZVISCHE"),    QStringLiteral("k_pd.IMYA"),
                  QStringLiteral("k_pd.POBATKOVI"),     QStringLiteral("k_pd.NARODG_DATE"),
                  QStringLiteral("k_pd.TEL"),           QString::fromUtf8(kTabNom1),
                  QStringLiteral("ustan.POVNA_NAZVA"),  QStringLiteral("ustan.NAZVA_OBL")};
    if (withTerm)
        c << QStringLiteral("attest.TERMIN_DATE_TO attest_TERMIN_DATE_TO");
    c << QString::fromUtf8(kSex1) << QStringLiteral("stz.nazva2 k_pd_dic_stan_zapisi_id")
      << QStringLiteral("stz.nazva k_pd_dic_stan_zapisi_id_full") << QStringLiteral("med.nazva med_nazva")
      << QStringLiteral("med.nazva_short med_nazva_short");
    if (payment) {
        c << QStringLiteral("rabota.NAZVA_POS_SHTAT rabota_NAZVA_POS_SHTAT")
          << QStringLiteral("rabota.NAZVA_PODR rabota_NAZVA_PODR") << QStringLiteral("rabota.postiyno rabota_postiyno")
          << QStringLiteral("sp.nazva spec_nazva");
        // the pay of each row, computed by the program after the rows are read
        for (const char* money : {"RATE", "SALARY", "INCREASE", "SALARYINCREASE", "SURCHARGE", "PERKS"})
            c << QStringLiteral("cast(null as numeric(18,4)) %1").arg(QLatin1String(money));
        c << QStringLiteral("cast(null as numeric(18,2)) WAGEFUND") << QStringLiteral("cast(null as integer) TARIF")
          << QStringLiteral("cast(null as varchar(64)) CATEGORY");
    }
    c << QStringLiteral("0 color") << QStringLiteral("k_pd.email") << QStringLiteral("k_pd.ident_kod")
      << QStringLiteral("k_pd.sex") << QStringLiteral("k_pd.pasport_nom") << QStringLiteral("k_pd.pasport_ser")
      << QStringLiteral("k_pd.tel_rab1") << QStringLiteral("k_pd.tel_rab2") << QStringLiteral("k_pd.tel_mob")
      << QStringLiteral("k_pd.prin_date") << QStringLiteral("k_pd.zviln_data");
    return c;
}

QStringList postColumns()
{
    QStringList c = fullColumns();
    c.replace(c.indexOf(QString::fromUtf8(kTabNom1)), QString::fromUtf8(kPostTabNom1));
    c.insert(c.size() - 1, QStringLiteral("rabota.tab_nom rabota_tab_nom"));
    c.insert(c.size() - 1, QStringLiteral(
                               "case rabota.stan_zapisi when 1 then 'зайнята' when 2 then 'вільна' when 3 then 'вільна "
                               "тимчасово (декрет, навчання, тощо)' when 4 then 'без ставки' end stan_zapisi_name"));
    for (const char* col : {"rabota.PRIYIOM_DATE_ON RABOTA_PRIYIOM_DATE_ON", "rabota.PRIYIOM_DATE_OFF RABOTA_PRIYIOM_DATE_OFF",
                            "rabota.stan_zapisi rabota_stan_zapisi", "rabota.NOVIY rabota_noviy",
                            "rabota.NAKAZ_NOM rabota_NAKAZ_NOM", "rabota.NAKAZ_DATA rabota_NAKAZ_DATA",
                            "rabota.ZVILN_NAKAZ_NOM rabota_ZVILN_NAKAZ_NOM", "rabota.ZVILN_NAKAZ_DATA rabota_ZVILN_NAKAZ_DATA"})
        c.insert(c.size() - 1, QString::fromLatin1(col));
    return c;
}

// "(upper(column) like upper(value%))" with the typed text bound.
QString likeUpper(const QString& column)
{
    return QStringLiteral("(upper(%1 COLLATE WIN1251_UA) like upper(cast(%v as varchar(1000)) COLLATE WIN1251_UA))")
        .arg(column);
}

QString idList(const QString& column, const QList<int>& ids, QVariantList* values)
{
    QStringList terms;
    for (int id : ids) {
        // "+ 0" keeps the server off the index of a column with a handful of values
        terms << QStringLiteral("(%1 + 0 = %v)").arg(column);
        values->append(id);
    }
    return QStringLiteral("(%1)").arg(terms.join(QStringLiteral(" or ")));
}

const QString kOrderBy = QStringLiteral(
    "k_pd.dic_oblast_id, k_pd.gruppa, k_pd.territoriy, k_pd.nom_ustan, k_pd.PRIZVISCHE, k_pd.IMYA, k_pd.POBATKOVI, "
    "k_pd.NARODG_DATE");

} // namespace

bool TWorkerListFilter::NeedsMainPost() const
{
    return !subdivision.trimmed().isEmpty() || !staffPost.trimmed().isEmpty() || !staffKind.trimmed().isEmpty() ||
           !managementStaff.trimmed().isEmpty() || !category.trimmed().isEmpty() || baseLevel > 0 || HasTermDates();
}

bool TWorkerListFilter::NeedsEducation() const
{
    return !educationKind.trimmed().isEmpty() || !institute.trimmed().isEmpty() || baseLevel > 0;
}

void TWorkerListQuery::AddCondition(const QString& textWithSlots, const QVariantList& values)
{
    QString text = textWithSlots;
    for (const QVariant& v : values) {
        const int at = text.indexOf(QLatin1String("%v"));
        if (at < 0)
            break;
        const QString name = QStringLiteral("wl%1").arg(++m_nextParam);
        text.replace(at, 2, QLatin1Char(':') + name);
        m_params.insert(name, v);
    }
    m_conditions << text;
}

TWorkerListQuery TWorkerListQuery::FullList()
{
    TWorkerListQuery q;
    q.m_view = V::wvFull;
    q.m_columns = fullColumns();
    q.m_joins = {kJoinMed, kJoinSpec, kJoinStz, joinMainEducation(), kJoinRiven, joinCardMainPost(), kJoinKateg,
                 kJoinAttest, kJoinUstan};
    q.m_orderBy = kOrderBy;
    return q;
}

TWorkerListQuery TWorkerListQuery::Build(TWorkerRegistryView view, const TWorkerListFilter& f, const TWorkerListScope& scope)
{
    TWorkerListQuery q;
    if (view == V::wvNone)
        view = V::wvFull;
    if (view == V::wvFull) {
        q = FullList();
    } else if (view == V::wvPosts) {
        q = FullList();
        q.m_view = V::wvPosts;
        q.m_columns = postColumns();
        q.m_joins[5] = joinEveryPost();
    } else {
        // The short and payment lists join only what their columns and conditions need.
        const bool payment = view == V::wvPayment;
        q.m_view = view;
        q.m_orderBy = kOrderBy;
        q.m_columns = shortColumns(!payment && f.HasTermDates(), payment);
        q.m_joins = {kJoinStz, kJoinMed, kJoinUstan};
        const bool mainPost = payment || f.NeedsMainPost();
        if (mainPost)
            q.m_joins << joinFirstLivePost();
        if (f.NeedsEducation())
            q.m_joins << joinMainEducation();
        if (f.baseLevel > 0)
            q.m_joins << kJoinRiven;
        if (!f.category.trimmed().isEmpty())
            q.m_joins << kJoinKateg;
        if (mainPost)
            q.m_joins << kJoinAttest;
        if (payment || !f.speciality.trimmed().isEmpty())
            q.m_joins << kJoinSpec;
    }

    // The institutions.
    if (!scope.showAllRegions) {
        const std::pair<int, const char*> parts[] = {{scope.region, "k_pd.dic_oblast_id = %v"},
                                                     {scope.group, "k_pd.gruppa = %v"},
                                                     {scope.territory, "k_pd.territoriy = %v"},
                                                     {scope.institution, "k_pd.nom_ustan = %v"}};
        for (const auto& [value, text] : parts)
            if (value != -1)
                q.AddCondition(QString::fromLatin1(text), {value});
    }

    auto prefix = [](const QString& typed) { return QVariant(typed.trimmed() + QLatin1Char('%')); };
    auto blank = [](const QString& s) { return s.trimmed().isEmpty(); };

    if (f.birthFrom.isValid())                                                         // 1
        q.AddCondition(QStringLiteral("k_pd.NARODG_DATE >= %v"), {f.birthFrom});
    if (f.birthTo.isValid())                                                           // 2
        q.AddCondition(QStringLiteral("k_pd.NARODG_DATE <= %v"), {f.birthTo});
    if (!blank(f.surname))                                                             // 3
        q.AddCondition(likeUpper(QStringLiteral("k_pd.PRIZVISCHE")), {prefix(f.surname)});
    if (!blank(f.tabNumber))                                                           // 4
        q.AddCondition(likeUpper(QStringLiteral("k_pd.tab_nom")), {prefix(f.tabNumber)});
    if (!blank(f.phone))                                                               // 5
        q.AddCondition(likeUpper(QStringLiteral("k_pd.TEL")), {prefix(f.phone)});
    if (!blank(f.sex))                                                                 // 6
        q.AddCondition(likeUpper(QStringLiteral("k_pd.SEX")), {prefix(f.sex)});
    if (!f.statuses.isEmpty()) {                                                       // 7
        QVariantList values;
        const QString text = idList(QStringLiteral("k_pd.DIC_STAN_ZAPISI_ID"), f.statuses, &values);
        q.AddCondition(text, values);
    }
    if (f.internalPartTime) {                                                          // 8
        if (view == V::wvPosts)
            q.AddCondition(QStringLiteral("(rabota.dic_tip_sumis_id = 2)"));
        else
            q.AddCondition(QStringLiteral(
                "exists (select 1 from reg_kadr_rabota r1 where k_pd.dic_oblast_id = r1.dic_oblast_id and "
                "k_pd.gruppa = r1.gruppa and k_pd.territoriy = r1.territoriy and k_pd.nom_ustan = r1.nom_ustan and "
                "k_pd.reg_kadr_pd_id = r1.reg_kadr_pd_id and r1.stan_zapisi<>'2' and r1.dic_tip_sumis_id = 2)"));
    }
    if (!f.medTypes.isEmpty()) {                                                       // 9
        QVariantList values;
        const QString text = idList(QStringLiteral("k_pd.dic_med_prac_id2"), f.medTypes, &values);
        q.AddCondition(text, values);
    }
    if (!blank(f.subdivision))                                                         // 10
        q.AddCondition(likeUpper(QStringLiteral("rabota.NAZVA_PODR")), {prefix(f.subdivision)});
    if (!blank(f.educationKind))                                                       // 11
        q.AddCondition(likeUpper(QStringLiteral("obraz.med_not")), {prefix(f.educationKind)});
    if (f.baseLevel == 1 || f.baseLevel == 2)                                          // 12
        q.AddCondition(QStringLiteral("(riven.riven_base = %v)"), {QString::number(f.baseLevel)});
    else if (f.baseLevel == 3)
        q.AddCondition(QStringLiteral(
            "((riven.riven_base<>'1' and riven.riven_base<>'2') or (riven.riven_base is null))"));
    if (view == V::wvPosts && scope.postsPageShown) {                                  // 13
        if (f.postState > 0)
            q.AddCondition(QStringLiteral("(rabota.stan_zapisi = %v)"), {QString::number(f.postState)});
        if (f.employmentItem > 0)
            // the items stand in the order of the dictionary's codes, from 0
            q.AddCondition(QStringLiteral("(rabota.DIC_TIP_SUMIS_ID = %v)"), {f.employmentItem - 1});
    }
    if (!blank(f.institute))                                                           // 14
        q.AddCondition(likeUpper(QStringLiteral("obraz.nazva_institut")), {prefix(f.institute)});
    if (!blank(f.staffPost))                                                           // 15
        q.AddCondition(likeUpper(QStringLiteral("rabota.NAZVA_POS_SHTAT")), {prefix(f.staffPost)});
    if (!blank(f.speciality))                                                          // 16
        q.AddCondition(likeUpper(QStringLiteral("sp.NAZVA")), {prefix(f.speciality)});
    if (!blank(f.category))                                                            // 17
        q.AddCondition(likeUpper(QStringLiteral("kateg.NAZVA")), {f.category.trimmed()});
    if (f.termFrom.isValid())                                                          // 18
        q.AddCondition(QStringLiteral("attest.TERMIN_DATE_TO >= %v"), {f.termFrom});
    if (f.termTo.isValid())
        q.AddCondition(QStringLiteral("attest.TERMIN_DATE_TO <= %v"), {f.termTo});
    if (!blank(f.staffKind))                                                           // 19
        q.AddCondition(likeUpper(QStringLiteral("rabota.NAZVA_TIP_PRAC")), {prefix(f.staffKind)});
    if (!blank(f.managementStaff))                                                     // 20
        q.AddCondition(likeUpper(QStringLiteral("rabota.K_SKLAD")), {prefix(f.managementStaff)});
    if (f.birthMonth > 0)                                                              // 21
        q.AddCondition(QStringLiteral("(extract(month from k_pd.narodg_date) = %v)"), {f.birthMonth});
    if (f.birthDayFrom > 0)                                                            // 22
        q.AddCondition(QStringLiteral("(extract(day from k_pd.narodg_date) >= %v)"), {f.birthDayFrom});
    if (f.birthDayTo > 0)                                                              // 23
        q.AddCondition(QStringLiteral("(extract(day from k_pd.narodg_date) <= %v)"), {f.birthDayTo});
    const std::pair<const QString*, const char*> institutionLines[] = {
        {&f.regionName, "ustan.nazva_obl"},          {&f.groupName, "ustan.nazva_grp"},             // 24, 25
        {&f.territoryName, "ustan.nazva_ter"},                                                      // 26
        {&f.institutionNumber, "cast(ustan.nom_ustan as varchar(20))"},                             // 27
        {&f.fullType, "ustan.NAZVA_TIP_ZAKLADU"},    {&f.fullName, "ustan.povna_nazva"},            // 28, 29
        {&f.shortType, "ustan.NAZVA_TIP_USTAN"}};                                                   // 30
    for (const auto& [value, column] : institutionLines)
        if (!blank(*value))
            q.AddCondition(likeUpper(QString::fromLatin1(column)), {prefix(*value)});

    if (scope.noInstitutions)
        q.AddCondition(QStringLiteral("1=0"));
    return q;
}

void TWorkerListQuery::RestrictToWorker(int workerId, int region, int group, int territory, int institution)
{
    AddCondition(QStringLiteral("k_pd.reg_kadr_pd_id = %v"), {workerId});
    if (region != -1)
        AddCondition(QStringLiteral("k_pd.dic_oblast_id = %v and k_pd.gruppa = %v and k_pd.territoriy = %v and "
                                    "k_pd.nom_ustan = %v"),
                     {region, group, territory, institution});
}

QString TWorkerListQuery::fromClause() const
{
    return QStringLiteral("from reg_kadr_pd k_pd\n") + m_joins.join(QLatin1Char('\n'));
}

QString TWorkerListQuery::whereClause() const
{
    if (m_conditions.isEmpty())
        return QString();
    return QStringLiteral("\nwhere ") + m_conditions.join(QStringLiteral("\n  and "));
}

TSqlStatement TWorkerListQuery::Select() const
{
    QString sql = QStringLiteral("select ") + m_columns.join(QStringLiteral(", ")) + QLatin1Char('\n') + fromClause() +
                  whereClause();
    if (!m_orderBy.isEmpty())
        sql += QStringLiteral("\norder by ") + m_orderBy;
    return {sql, m_params};
}

TSqlStatement TWorkerListQuery::KeySelect() const
{
    return {QStringLiteral("select distinct k_pd.dic_oblast_id, k_pd.gruppa, k_pd.territoriy, k_pd.nom_ustan, "
                           "k_pd.reg_kadr_pd_id\n") +
                fromClause() + whereClause(),
            m_params};
}

TSqlStatement TWorkerListQuery::ExistsCondition(const QString& alias) const
{
    QStringList conds = m_conditions;
    for (const char* col : {"dic_oblast_id", "gruppa", "territoriy", "nom_ustan", "reg_kadr_pd_id"})
        conds << QStringLiteral("k_pd.%1 = %2.%1").arg(QString::fromLatin1(col), alias);
    return {QStringLiteral("exists (select 1 ") + fromClause() + QStringLiteral("\nwhere ") +
                conds.join(QStringLiteral("\n  and ")) + QLatin1Char(')'),
            m_params};
}

TWorkerListQuery TWorkerListQuery::WithEveryWorkerColumn() const
{
    TWorkerListQuery q = *this;
    static const QRegularExpression plainCardColumn(QStringLiteral("^k_pd\\.\\w+$"), QRegularExpression::CaseInsensitiveOption);
    QStringList columns{QStringLiteral("k_pd.*")};
    for (const QString& c : m_columns)
        if (c.compare(QLatin1String("k_pd.*"), Qt::CaseInsensitive) != 0 && !plainCardColumn.match(c.trimmed()).hasMatch())
            columns << c;
    q.m_columns = columns;
    return q;
}

QList<TExportSelect> RegisterExportSelects(const TWorkerListQuery& list)
{
    const TSqlStatement inList = list.ExistsCondition(QStringLiteral("a"));
    const QString c = QStringLiteral(" where ") + inList.sql;
    auto institutionOf = [](const char* x, const char* y) {
        return QStringLiteral("%1.dic_oblast_id=%2.dic_oblast_id and %1.gruppa=%2.gruppa and %1.territoriy=%2.territoriy "
                              "and %1.nom_ustan=%2.nom_ustan")
            .arg(QString::fromLatin1(x), QString::fromLatin1(y));
    };
    const QString workersOfC = QStringLiteral("REG_KADR_PD a on %1").arg(institutionOf("a", "c"));
    QList<TExportSelect> out;
    auto add = [&](const char* table, const char* alias, const QString& sql) {
        out.append({QString::fromLatin1(table), QString::fromLatin1(alias), {sql, inList.params}});
    };
    add("REG_USTAN", "c", QStringLiteral("select distinct c.* from REG_USTAN c join %1").arg(workersOfC) + c);
    add("REG_USTAN_SERT", "d",
        QStringLiteral("select distinct d.* from REG_USTAN_SERT d join REG_USTAN c on %1 join %2")
                .arg(institutionOf("d", "c"), workersOfC) + c);
    add("DIC_PODRAZD", "d",
        QStringLiteral("select distinct d.* from DIC_PODRAZD d join REG_USTAN c on %1 join %2")
                .arg(institutionOf("d", "c"), workersOfC) + c);
    add("REG_PODRAZD_SERT", "e",
        QStringLiteral("select distinct e.* from REG_PODRAZD_SERT e join DIC_PODRAZD d on %1 and "
                       "d.dic_podrazd_id=e.dic_podrazd_id join REG_USTAN c on %2 join %3")
                .arg(institutionOf("d", "e"), institutionOf("d", "c"), workersOfC) + c);
    const QString staffOfWorkers = QStringLiteral(
        "join REG_KADR_RABOTA c on c.org_dic_oblast_id=d.dic_oblast_id and c.org_gruppa=d.gruppa and "
        "c.org_territoriy=d.territoriy and c.org_nom_ustan=d.nom_ustan and c.reg_shtat_id=d.reg_shtat_id "
        "join REG_KADR_PD a on a.dic_oblast_id=c.dic_oblast_id and a.gruppa=c.gruppa and a.territoriy=c.territoriy and "
        "a.nom_ustan=c.nom_ustan and a.reg_kadr_pd_id=c.reg_kadr_pd_id");
    add("REG_SHTAT", "d", QStringLiteral("select distinct d.* from REG_SHTAT d ") + staffOfWorkers + c);
    const QString replacementStaff = QStringLiteral(
        "join REG_SHTAT d on d.dic_oblast_id=e.shtat_dic_oblast_id and d.gruppa=e.shtat_gruppa and "
        "d.territoriy=e.shtat_territoriy and d.nom_ustan=e.shtat_nom_ustan and d.reg_shtat_id=e.reg_shtat_id ");
    add("REG_SHTAT_ZAM_N", "f",
        QStringLiteral("select distinct f.* from REG_SHTAT_ZAM_N f join REG_SHTAT_ZAM e on %1 and "
                       "f.reg_shtat_zam_n_id=e.reg_shtat_zam_n_id ")
                .arg(institutionOf("f", "e")) + replacementStaff + staffOfWorkers + c);
    add("REG_SHTAT_ZAM", "e", QStringLiteral("select distinct e.* from REG_SHTAT_ZAM e ") + replacementStaff + staffOfWorkers + c);
    add("REG_KADR_PD", "a", QStringLiteral("select a.* from REG_KADR_PD a") + c);

    auto workerTable = [&](const QString& table) {
        return QStringLiteral("from REG_KADR_PD a join %1 c on a.dic_oblast_id=c.dic_oblast_id and a.gruppa=c.gruppa and "
                              "a.territoriy=c.territoriy and a.nom_ustan=c.nom_ustan and a.reg_kadr_pd_id=c.reg_kadr_pd_id")
            .arg(table);
    };
    for (const char* t : {"REG_RODYNA", "REG_KADR_OBRAZ", "REG_KADR_VCHEN", "REG_KADR_KVAL", "REG_KADR_ATTEST", "REG_KADR_DERG",
                          "REG_KADR_RABOTA", "REG_KADR_NEPRAC", "REG_KADR_VIDP", "REG_KADR_VIYSK", "REG_KADR_KATEG",
                          "REG_KADR_NAGOROD", "REG_KADR_VIBIR", "REG_KADR_TRUD", "REG_KADR_PRIZV", "REG_KADR_MOVA",
                          "REG_KADR_LICENS", "REG_KADR_GOL", "REG_KADR_OPL"})
        add(t, "c", QStringLiteral("select distinct c.* ") + workerTable(QString::fromLatin1(t)) + c);

    // The orders behind the workers' records, joined on the whole key of the order: its
    // institution, group of orders and number (an order number alone repeats between institutions).
    struct Link {
        const char* table;
        const char* suffix; // "" for the hiring order, "0" for the dismissal order of a post
    };
    const Link links[] = {{"REG_KADR_RABOTA", ""}, {"REG_KADR_RABOTA", "0"}, {"REG_KADR_VIDP", ""},
                          {"REG_KADR_ATTEST", ""}, {"REG_KADR_PRIZV", ""},   {"REG_KADR_TRUD", ""}};
    struct OrderTable {
        const char* table;
        QStringList keyColumns;
    };
    const OrderTable orderTables[] = {
        {"REG_NAKAZ_TXT_P", {"reg_nakaz_id", "reg_nakaz_txt_id", "reg_nakaz_txt_p_id"}},
        {"REG_NAKAZ_TXT", {"reg_nakaz_id", "reg_nakaz_txt_id"}},
        {"REG_NAKAZ", {"reg_nakaz_id"}},
    };
    for (const OrderTable& ot : orderTables) {
        QStringList blocks;
        for (const Link& l : links) {
            const QString sfx = QString::fromLatin1(l.suffix);
            QStringList on{institutionOf("rn", "c"),
                           QStringLiteral("rn.dic_gr_nakaz_id = c.dic_gr_nakaz_id%1").arg(sfx)};
            for (const QString& k : ot.keyColumns)
                on << QStringLiteral("rn.%1 = c.%1%2").arg(k, sfx);
            blocks << QStringLiteral("select rn.* ") + workerTable(QString::fromLatin1(l.table)) +
                          QStringLiteral(" join %1 rn on ").arg(QString::fromLatin1(ot.table)) +
                          on.join(QStringLiteral(" and ")) + c;
        }
        // union removes the duplicates
        add(ot.table, "rn", blocks.join(QStringLiteral("\r\n union \r\n")));
    }
    return out;
}

} // namespace vc::personnel
