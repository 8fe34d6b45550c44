#include "personnel/register/CardP2.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/Dates.h"
#include "core/rules/Form17.h"
#include "personnel/workhistory/Experience.h"
#include "personnel/objects/WorkerSql.h"

#include <QVariantMap>

namespace vc::personnel {

namespace {

using Row = QVariantMap; // upper-case column names

// The card is the statutory Ukrainian form: its words are the form's, whatever the interface language.
QString formText(const char* text) { return QString::fromUtf8(text); }

QString blank(const QString& s)
{
    const QString t = s.trimmed();
    return t.isEmpty() ? QStringLiteral(" ") : t;
}
bool isBlank(const QVariant& v)
{
    const QString t = v.toString().trimmed();
    return t.isEmpty() || t == QLatin1String("-");
}
QString line(int n) { return QString(n, QLatin1Char('_')); }
QString fullDate(const QVariant& v) { return v.toDate().isValid() ? v.toDate().toString(QStringLiteral("dd.MM.yyyy")) : QString(); }
// The dates of the card's tables are written in full, as the blank writes them (two-digit years
// of birth and of appointments would be ambiguous).
QString shortDate(const QVariant& v) { return fullDate(v); }
// A date in the card's text as the blank writes it: "22.04.1964 р."; nothing when unknown.
QString yearDate(const QVariant& v) { return v.toDate().isValid() ? fullDate(v) + QStringLiteral(" р.") : QString(); }
// The form of study as the blank names it ("денна, вечірня, заочна"); the card stores the kind of
// study ("денний", "вечірній", "заочний").
QString studyForm(const QString& stored)
{
    const QString t = stored.trimmed();
    if (t == QStringLiteral("денний"))
        return QStringLiteral("денна");
    if (t == QStringLiteral("вечірній"))
        return QStringLiteral("вечірня");
    if (t == QStringLiteral("заочний"))
        return QStringLiteral("заочна");
    return t;
}
QString year(const QVariant& v) { return v.toDate().isValid() ? QString::number(v.toDate().year()) : QString(); }

class Reader {
public:
    Reader(db::Database& database, const TWorkerKey& w) : m_db(database), m_tr(database, db::TransactionParams::readOnly()), m_w(w)
    {
        m_tr.start();
    }
    ~Reader()
    {
        if (m_tr.isActive())
            m_tr.commit();
    }
    db::Transaction& transaction() { return m_tr; }
    // The rows of a select whose text names the worker's key as :dic_oblast_id … :reg_kadr_pd_id.
    QList<Row> rows(const QString& sql, const QVariantMap& extra = {})
    {
        db::Query q(m_db, m_tr);
        q.prepare(sql);
        q.setParams(WorkerParams(m_w));
        BindNamed(q, extra);
        q.execute();
        QList<Row> out;
        while (q.next()) {
            Row r;
            for (int i = 0; i < q.fieldCount(); ++i)
                r.insert(q.field(i).name.toUpper(), q.value(i));
            out << r;
        }
        q.close();
        return out;
    }
    // " where <p>dic_oblast_id = :dic_oblast_id and …"
    static QString of(const char* prefix) { return QStringLiteral(" where ") + WorkerParamCondition(QLatin1String(prefix)) + QLatin1Char(' '); }
    db::Database& database() { return m_db; }

private:
    db::Database& m_db;
    db::Transaction m_tr;
    TWorkerKey m_w;
};

QString periodCondition(const char* column, const TP2Options& o, QVariantMap* params)
{
    QString c;
    if (o.PeriodD1.isValid()) {
        c += QStringLiteral(" and %1 >= :d1").arg(QLatin1String(column));
        params->insert(QStringLiteral("d1"), o.PeriodD1);
    }
    if (o.PeriodD2.isValid()) {
        c += QStringLiteral(" and %1 <= :d2").arg(QLatin1String(column));
        params->insert(QStringLiteral("d2"), o.PeriodD2);
    }
    return c;
}

} // namespace

TCardP2 BuildCardP2(db::Database& database, const TWorkerKey& w, const TP2Options& o)
{
    TCardP2 card;
    for (int i = 0; i < p2TableCount; ++i)
        card.tables.append({QStringLiteral("<!!!!%1>").arg(i == p2QualificationExtended ? 8
                                                          : i == p2Attestation          ? 9
                                                          : i == p2Posts                ? 6
                                                          : i == p2Vacations            ? 7
                                                                                        : i),
                            {}, 0, false, -1});
    Reader rd(database, w);
    const QList<Row> found = rd.rows(QStringLiteral("select k.*, u.povna_nazva, u.kod_edrpou from reg_kadr_pd k left join "
                                                    "reg_ustan u on u.dic_oblast_id = k.dic_oblast_id and u.gruppa = k.gruppa "
                                                    "and u.territoriy = k.territoriy and u.nom_ustan = k.nom_ustan") +
                                     Reader::of("k."));
    if (found.isEmpty())
        return card;
    card.found = true;
    const Row& k = found.first();
    card.fio = k.value(QStringLiteral("FIO")).toString();
    auto& m = card.markers;
    auto v = [&k](const char* name) { return k.value(QLatin1String(name)); };

    // 1. Institution; 2. the header row.
    m[QStringLiteral("<reg_ustan.NAZVA>")] = v("POVNA_NAZVA").toString();
    m[QStringLiteral("<KOD_EDRPOU>")] = blank(v("KOD_EDRPOU").toString());
    const int status = v("DIC_STAN_ZAPISI_ID").toInt();
    const QString kind = status == 1 ? formText("за сумісництвом") : (status == 8 || status == 9) ? QString() : formText("основна");
    card.tables[p2Header].rows << QStringList{fullDate(v("T2_DATE")),
                                              blank(o.tabNumber.trimmed().isEmpty() ? v("TAB_NOM").toString() : o.tabNumber),
                                              blank(v("IDENT_KOD").toString()), blank(v("SEX").toString()), kind};
    // 3-5. Name, birth, citizenship.
    m[QStringLiteral("<reg_kadr_pd.PRIZVISCHE>")] = v("PRIZVISCHE").toString();
    m[QStringLiteral("<reg_kadr_pd.IMYA>")] = v("IMYA").toString();
    m[QStringLiteral("<reg_kadr_pd.POBATKOVI>")] = v("POBATKOVI").toString();
    m[QStringLiteral("<reg_kadr_pd.NARODG_DATE>")] = yearDate(v("NARODG_DATE"));
    m[QStringLiteral("<addressl>")] = o.ShablonInd == 1 ? formText("Місце народження: ") : QString();
    m[QStringLiteral("<address>")] = o.ShablonInd == 1 ? blank(v("NARODG_MISCE").toString()) : QString();
    m[QStringLiteral("<reg_kadr_pd.GROMAD_UKR>")] =
        v("GROMAD_UKR").toString().trimmed() == QStringLiteral("так") ? formText("України") : line(6);

    // 6-8. Education.
    const QString education = QStringLiteral(
        "select obraz.reg_kadr_obraz_id, obraz.NAZVA_INSTITUT, obraz.VID_NAVCH, diplom.nazva diplom_nazva, obraz.DIPLOM_SER, "
        "obraz.DIPLOM_NOM, obraz.DIPLOM_VID_DATE, riven.nazva riven_nazva, obraz.NAZVA_SPEC_DIPL, obraz.NAZVA_KVAL_DIPL "
        "from reg_kadr_obraz obraz left join dic_diplom diplom on diplom.dic_diplom_id = obraz.dic_diplom_id "
        "left join dic_riven_osvit riven on riven.dic_riven_osvit_id = obraz.dic_riven_osvit_id") +
                              Reader::of("obraz.") + QStringLiteral(" order by obraz.DIPLOM_VID_DATE, obraz.reg_kadr_obraz_id");
    const QList<Row> schools = rd.rows(education);
    QString level;
    for (const Row& r : schools)
        if (!v("REG_KADR_OBRAZ_ID").isNull() && r.value(QStringLiteral("REG_KADR_OBRAZ_ID")) == v("REG_KADR_OBRAZ_ID"))
            level = blank(r.value(QStringLiteral("RIVEN_NAZVA")).toString());
    m[QStringLiteral("<dic_riven_osvit.NAZVA>")] = level;
    for (const Row& r : schools) {
        const QVariant institute = r.value(QStringLiteral("NAZVA_INSTITUT"));
        if (isBlank(institute) && r.value(QStringLiteral("DIPLOM_VID_DATE")).isNull())
            continue;
        QString diploma;
        if (!isBlank(institute)) {
            diploma = blank(r.value(QStringLiteral("DIPLOM_NAZVA")).toString());
            if (!isBlank(r.value(QStringLiteral("DIPLOM_SER"))))
                diploma += formText(": серія ") + r.value(QStringLiteral("DIPLOM_SER")).toString().trimmed();
            if (!isBlank(r.value(QStringLiteral("DIPLOM_NOM"))))
                diploma += QStringLiteral(" №") + r.value(QStringLiteral("DIPLOM_NOM")).toString().trimmed();
        }
        card.tables[p2Education].rows << QStringList{isBlank(institute) ? QString() : blank(institute.toString()), diploma,
                                                     year(r.value(QStringLiteral("DIPLOM_VID_DATE")))};
    }
    card.tables[p2Education].emptyRows = o.EmpRowCntEducation;
    for (const Row& r : schools) {
        const QVariant s = r.value(QStringLiteral("NAZVA_SPEC_DIPL")), q = r.value(QStringLiteral("NAZVA_KVAL_DIPL")),
                       f = r.value(QStringLiteral("VID_NAVCH"));
        if (isBlank(s) && isBlank(q) && isBlank(f))
            continue;
        card.tables[p2Speciality].rows << QStringList{isBlank(s) ? QString() : blank(s.toString()),
                                                      isBlank(q) ? QString() : blank(q.toString()),
                                                      isBlank(f) ? QString() : blank(studyForm(f.toString()))};
    }
    card.tables[p2Speciality].emptyRows = o.EmpRowCntEducation;

    // 9. Degrees and titles.
    for (const Row& r : rd.rows(QStringLiteral("select v.DIPLOM_SER, v.DIPLOM_NOM, v.DIPLOM_VID_DATE, stup.nazva stup_nazva "
                                               "from reg_kadr_vchen v left join dic_vchen_stup stup on "
                                               "stup.dic_vchen_stup_id = v.dic_vchen_stup_id") +
                                Reader::of("v.") +
                                QStringLiteral(" and v.TIP_VCHEN in ('ступінь', 'звання') order by v.reg_kadr_vchen_id"))) {
        const QVariant ser = r.value(QStringLiteral("DIPLOM_SER")), nom = r.value(QStringLiteral("DIPLOM_NOM")),
                       date = r.value(QStringLiteral("DIPLOM_VID_DATE")), name = r.value(QStringLiteral("STUP_NAZVA"));
        if (isBlank(ser) && isBlank(nom) && isBlank(name) && date.isNull())
            continue;
        QString diploma;
        if (!isBlank(ser))
            diploma += formText("серія ") + ser.toString().trimmed();
        if (!isBlank(nom))
            diploma += QStringLiteral(" №") + nom.toString().trimmed();
        if (!date.isNull())
            diploma += formText(" від ") + fullDate(date);
        card.tables[p2Science].rows << QStringList{QString(), diploma.trimmed(), year(date),
                                                   isBlank(name) ? QString() : name.toString().trimmed()};
    }
    card.tables[p2Science].emptyRows = o.EmpRowCntScience;

    // 10-11. Hire date and length of service.
    const QDate hired = v("PRIN_DATE").toDate();
    m[QStringLiteral("<reg_kadr_pd.PRIN_DATE>")] =
        hired.isValid() ? yearDate(hired)
                        : QStringLiteral("\"") + line(3) + QStringLiteral("\"") + line(18) + QStringLiteral("20") + line(4) +
                              QStringLiteral("р");
    const char* const service[2][3] = {{"<reg_kadr_pd.STAG_YEAR>", "<reg_kadr_pd.STAG_MONTH>", "<reg_kadr_pd.STAG_DAY>"},
                                       {"<reg_kadr_pd.STAG_YEAR2>", "<reg_kadr_pd.STAG_MONTH2>", "<reg_kadr_pd.STAG_DAY2>"}};
    for (int kindId = 1; kindId <= 2; ++kindId) {
        TExperienceAmount a;
        if (hired.isValid())
            TExperienceUtil::GetExperience(TExperienceSource{database, rd.transaction()}, hired, w, kindId, QString(), &a);
        const bool any = hired.isValid() && (a.years || a.months || a.days);
        m[QLatin1String(service[kindId - 1][0])] = any ? QString::number(a.years) : line(6);
        m[QLatin1String(service[kindId - 1][1])] = any ? QString::number(a.months) : line(6);
        m[QLatin1String(service[kindId - 1][2])] = any ? QString::number(a.days) : line(6);
    }

    // 12. Last job and dismissal.
    m[QStringLiteral("<reg_kadr_pd.ZVILN_DATA>")] =
        !v("P2_LAST_JOB_DISMISS_DATE").isNull()
            ? blank(yearDate(v("P2_LAST_JOB_DISMISS_DATE")))
            : QStringLiteral("\"") + line(3) + QStringLiteral("\" ") + line(16) + QStringLiteral("20") + line(3) + QStringLiteral("р.");
    m[QStringLiteral("<reg_kadr_pd.ZVILN_DATA2>")] = status == 9 && !v("ZVILN_DATA").isNull()
                                                          ? blank(yearDate(v("ZVILN_DATA"))) + QStringLiteral(" ")
                                                          : line(11);
    m[QStringLiteral("<reg_kadr_pd.P2_DISMISS_REASON>")] =
        v("P2_DISMISS_REASON").isNull() ? line(68) : blank(v("P2_DISMISS_REASON").toString());
    m[QStringLiteral("<reg_kadr_pd.P2_DISMISS_REASON2>")] = line(62);
    m[QStringLiteral("<reg_kadr_pd.P2_LAST_JOB>")] = v("P2_LAST_JOB").isNull() ? line(29) : blank(v("P2_LAST_JOB").toString());
    m[QStringLiteral("<reg_kadr_pd.P2_LAST_POST>")] = v("P2_LAST_POST").isNull() ? line(39) : blank(v("P2_LAST_POST").toString());

    // 13. Pension categories.
    QStringList pensions;
    for (const Row& r : rd.rows(QStringLiteral("select inv.nazva inv_nazva from reg_kadr_kateg kateg left join dic_invalidnist "
                                               "inv on inv.dic_invalidnist_id = kateg.dic_invalidnist_id") +
                                Reader::of("kateg.") + QStringLiteral(" and inv.PENSIYA = 'так'")))
        pensions << blank(r.value(QStringLiteral("INV_NAZVA")).toString());
    m[QStringLiteral("<reg_kadr_kateg.dic_invalidnist_id>")] = pensions.isEmpty() ? line(101) : pensions.join(QStringLiteral(", "));

    // 14-15. Marital status, family.
    QString marital = QStringLiteral(" ");
    if (!v("DIC_ROD_STAN_ID").isNull())
        for (const Row& r : rd.rows(QStringLiteral("select nazva from dic_rod_stan where dic_rod_stan_id = :id"),
                                    {{QStringLiteral("id"), v("DIC_ROD_STAN_ID")}}))
            marital = blank(r.value(QStringLiteral("NAZVA")).toString());
    m[QStringLiteral("<reg_kadr_pd.dic_rod_stan_id>")] = marital;
    m[QStringLiteral("<rod.date>")] = o.YearOrDate != 0 ? formText("Дата") : formText("Рік");
    for (const Row& r : rd.rows(QStringLiteral("select rodyna.NARODG_DATE, rodyna.PRIZVISCHE, rodyna.IMYA, rodyna.POBATKOVI, "
                                               "rod.nazva rod_nazva from reg_rodyna rodyna left join dic_chlen_rod rod on "
                                               "rod.dic_chlen_rod_id = rodyna.dic_chlen_rod_id") +
                                Reader::of("rodyna.") + QStringLiteral(" order by rodyna.NARODG_DATE, rodyna.reg_rodyna_id"))) {
        const QVariant kin = r.value(QStringLiteral("ROD_NAZVA")), born = r.value(QStringLiteral("NARODG_DATE"));
        QStringList name;
        for (const char* c : {"PRIZVISCHE", "IMYA", "POBATKOVI"})
            if (!isBlank(r.value(QLatin1String(c))))
                name << r.value(QLatin1String(c)).toString().trimmed();
        if (isBlank(kin) && name.isEmpty() && born.isNull())
            continue;
        card.tables[p2Family].rows << QStringList{isBlank(kin) ? QString() : blank(kin.toString()), name.join(QLatin1Char(' ')),
                                                  born.isNull() ? QString() : o.YearOrDate != 0 ? fullDate(born) : year(born)};
    }
    card.tables[p2Family].emptyRows = o.EmpRowCntFamily;

    // 16-18. Addresses, passport.
    auto address = [&](const char* index, const char* text, const char* region, const char* district) {
        const QString a = o.isObl ? AddRegionToAddress(v(region).toInt(), v(district).toInt(), v(text).toString())
                                  : v(text).toString();
        return blank(v(index).toString()) + QLatin1Char(' ') + a;
    };
    QString home = address("ADRES_IND", "ADRES", "ADRES_DIC_OBLAST_ID", "ADRES_DIC_RAYON_USTAN_ID");
    if (!isBlank(v("TEL")))
        home += formText(", тел: ") + v("TEL").toString().trimmed();
    if (!isBlank(v("TEL_MOB")))
        home += formText(", моб: ") + v("TEL_MOB").toString().trimmed();
    m[QStringLiteral("<reg_kadr_pd.ADRES>")] = home;
    m[QStringLiteral("<reg_kadr_pd.PROPISKA>")] = address("PROP_IND", "PROPISKA", "PROP_DIC_OBLAST_ID", "PROP_DIC_RAYON_USTAN_ID");
    m[QStringLiteral("<reg_kadr_pd.PASPORT_SER>")] = v("PASPORT_SER").toString();
    m[QStringLiteral("<reg_kadr_pd.PASPORT_NOM>")] = v("PASPORT_NOM").toString();
    m[QStringLiteral("<reg_kadr_pd.PASPORT_VID_KIM>")] = v("PASPORT_VID_KIM").toString();
    m[QStringLiteral("<reg_kadr_pd.PASPORT_VID_DATE>")] = yearDate(v("PASPORT_VID_DATE"));

    // 19. Military registration.
    const QList<Row> military = rd.rows(
        QStringLiteral("select first 1 k_viysk.KATEG_OBLIK, k_viysk.VOS, k_viysk.BRON, pridatnist.nazva pridatnist_nazva, "
                       "viyskomat.nazva viyskomat_nazva, viyskomat1.nazva address_viyskomat_nazva, gr_oblik.nazva gr_oblik_nazva, "
                       "sklad.nazva sklad_nazva, viysk_zvan.nazva viysk_zvan_nazva, k_viysk.POSV_SER, k_viysk.POSV_NOM "
                       "from reg_kadr_viysk k_viysk "
                       "left join dic_gr_oblik gr_oblik on gr_oblik.dic_gr_oblik_id = k_viysk.dic_gr_oblik_id "
                       "left join dic_sklad sklad on sklad.dic_rid_viysk_id = k_viysk.dic_rid_viysk_id and "
                       "sklad.dic_sklad_id = k_viysk.dic_sklad_id "
                       "left join dic_viysk_zvan viysk_zvan on viysk_zvan.dic_viysk_zvan_id = k_viysk.dic_viysk_zvan_id "
                       "left join dic_pridatnist pridatnist on pridatnist.dic_pridatnist_id = k_viysk.dic_pridatnist_id "
                       "left join dic_viyskomat viyskomat on viyskomat.dic_oblast_id = k_viysk.viyskomat_dic_oblast_id and "
                       "viyskomat.dic_viyskomat_id = k_viysk.dic_viyskomat_id "
                       "left join dic_viyskomat viyskomat1 on viyskomat1.dic_oblast_id = k_viysk.address_viyskomat_dic_oblast_id "
                       "and viyskomat1.dic_viyskomat_id = k_viysk.address_dic_viyskomat_id") +
        Reader::of("k_viysk.") + QStringLiteral(" order by k_viysk.reg_kadr_viysk_id desc"));
    const Row mil = military.value(0);
    const struct {
        const char* marker;
        const char* column;
        int filler;
    } militaryMarkers[] = {{"<dic_gr_oblik.NAZVA>", "GR_OBLIK_NAZVA", 30},      {"<dic_sklad.NAZVA>", "SKLAD_NAZVA", 34},
                           {"<dic_viysk_zvan.NAZVA>", "VIYSK_ZVAN_NAZVA", 26},  {"<reg_kadr_viysk.VOS>", "VOS", 12},
                           {"<dic_pridatnist.NAZVA>", "PRIDATNIST_NAZVA", 34},
                           {"<registration_dic_viyskomat.NAZVA>", "VIYSKOMAT_NAZVA", 26},
                           {"<address_dic_viyskomat.NAZVA>", "ADDRESS_VIYSKOMAT_NAZVA", 26}};
    for (const auto& mm : militaryMarkers) {
        const QVariant value = mil.value(QLatin1String(mm.column));
        m[QLatin1String(mm.marker)] = isBlank(value) ? line(mm.filler) : value.toString().trimmed();
    }
    const QVariant bron = mil.value(QStringLiteral("BRON"));
    m[QStringLiteral("<reg_kadr_viysk.BRON>")] = bron.isValid() && bron.toInt() != 0 ? QString::number(bron.toInt()) : line(29);
    const QVariant kateg = mil.value(QStringLiteral("KATEG_OBLIK")), ser = mil.value(QStringLiteral("POSV_SER")),
                   nom = mil.value(QStringLiteral("POSV_NOM"));
    if (isBlank(kateg) && isBlank(ser) && isBlank(nom))
        m[QStringLiteral("<reg_kadr_viysk.KATEG_OBLIK>")] = line(27);
    else if (!ser.toString().isEmpty() || !nom.toString().isEmpty())
        m[QStringLiteral("<reg_kadr_viysk.KATEG_OBLIK>")] =
            kateg.toString() + formText("  посвідчення ") + ser.toString() + QStringLiteral("  ") + nom.toString();
    else
        m[QStringLiteral("<reg_kadr_viysk.KATEG_OBLIK>")] = kateg.toString();

    // 20. Qualification: the standard card's table or the extended one.
    m[QStringLiteral("<kval.name>")] = o.ShablonInd == 1 ? formText("КВАЛІФІКАЦІЯ")
                                                         : formText("ПРОФЕСІЙНА ОСВІТА НА ВИРОБНИЦТВІ (ЗА РАХУНОК ПІДПРИЄМСТВА - "
                                                               "РОБОТОДАВЦЯ)");
    const int qualTable = o.ShablonInd == 1 ? p2QualificationExtended : p2Qualification;
    card.tables[o.ShablonInd == 1 ? p2Qualification : p2QualificationExtended].remove = true;
    for (const Row& r : rd.rows(QStringLiteral("select kval.PROHOD_DATE_FROM, kval.PROHOD_DATE_TO, kval.nazva_spec, "
                                               "prohodg.nazva prohodg_nazva, vid.nazva vid_nazva from reg_kadr_kval kval "
                                               "left join dic_prohodg prohodg on prohodg.dic_prohodg_id = kval.dic_prohodg_id "
                                               "left join dic_vid_pidg vid on vid.dic_vid_pidg_id = kval.dic_vid_pidg_id") +
                                Reader::of("kval.") + QStringLiteral(" order by kval.PROHOD_DATE_FROM, kval.reg_kadr_kval_id"))) {
        const QVariant from = r.value(QStringLiteral("PROHOD_DATE_FROM")), to = r.value(QStringLiteral("PROHOD_DATE_TO")),
                       place = r.value(QStringLiteral("PROHODG_NAZVA")), what = r.value(QStringLiteral("VID_NAZVA")),
                       speciality = r.value(QStringLiteral("NAZVA_SPEC"));
        if (o.ShablonInd == 1) {
            if (isBlank(place) && isBlank(what) && isBlank(speciality) && from.isNull() && to.isNull())
                continue;
            card.tables[qualTable].rows << QStringList{blank(shortDate(from)), blank(shortDate(to)), blank(what.toString()),
                                                       blank(place.toString()), blank(speciality.toString())};
        } else {
            if (isBlank(place) && isBlank(what) && from.isNull() && to.isNull())
                continue;
            QString period;
            if (!from.isNull())
                period += formText("з ") + blank(shortDate(from));
            if (!to.isNull())
                period += formText(" по ") + blank(shortDate(to));
            card.tables[qualTable].rows << QStringList{QString(), blank(place.toString()), period.trimmed(),
                                                       blank(what.toString())};
        }
    }
    card.tables[qualTable].emptyRows = o.EmpRowCntQualification;

    // 21. Attestation (the extended card only).
    m[QStringLiteral("<attest.name>")] = o.ShablonInd == 1 ? QStringLiteral("ІV. ") + formText("АТЕСТАЦІЯ") : QString();
    if (o.ShablonInd == 1) {
        for (const Row& r : rd.rows(QStringLiteral("select attest.ATTEST_DATE, attest.ATTEST_NAKAZ_DATE, attest.ATTEST_NAKAZ_NOM, "
                                                   "kateg.nazva nazva, kateg.dic_kateg_id, attest.nazva_spec nazva1 from "
                                                   "reg_kadr_attest attest join dic_kateg kateg on kateg.dic_kateg_id = "
                                                   "attest.dic_kateg_id") +
                                    Reader::of("attest.") + QStringLiteral(" order by attest.ATTEST_DATE, attest.reg_kadr_attest_id"))) {
            const QVariant date = r.value(QStringLiteral("ATTEST_DATE")), speciality = r.value(QStringLiteral("NAZVA1")),
                           orderDate = r.value(QStringLiteral("ATTEST_NAKAZ_DATE"));
            const QString orderNo = r.value(QStringLiteral("ATTEST_NAKAZ_NOM")).toString().trimmed();
            const bool noOrder = orderNo.isEmpty() || orderNo == QLatin1String("0");
            if (date.isNull() && isBlank(speciality) && orderDate.isNull() && noOrder)
                continue;
            const QString category = v("DIC_MED_PRAC_ID2").toInt() == 4 && r.value(QStringLiteral("DIC_KATEG_ID")).toInt() == 1
                                         ? formText("провізор-спеціаліст")
                                         : blank(r.value(QStringLiteral("NAZVA")).toString());
            card.tables[p2Attestation].rows << QStringList{blank(shortDate(date)), blank(speciality.toString()), category,
                                                           blank(shortDate(orderDate)), noOrder ? QString() : orderNo};
        }
        card.tables[p2Attestation].emptyRows = o.EmpRowCntAttestation;
    } else {
        card.tables[p2Attestation].remove = true;
    }

    // 22. Appointments and transfers: the card's posts and the work-book records marked for it.
    m[QStringLiteral("<pos.num>")] = o.ShablonInd == 1 ? QStringLiteral("V.") : QStringLiteral("ІV.");
    QVariantMap period;
    const QString postPeriod = periodCondition("r.PRIYIOM_DATE_ON", o, &period);
    const QString bookPeriod = periodCondition("t.TRUD_DATE_FROM", o, &period);
    const QList<Row> posts = rd.rows(
        QStringLiteral("select r.PRIYIOM_DATE_ON, 1 pos_trud, r.NAZVA_PODR, r.NAZVA_POS_SHTAT NAZVA_POS, d.zkpptr, "
                       "s.DIC_TARIF_ID, r.NAKAZ_NOM, r.NAKAZ_DATA NAKAZ_DATE, r.stavka stavka1 from reg_kadr_rabota r "
                       "left join reg_shtat s on r.ORG_DIC_OBLAST_ID = s.DIC_OBLAST_ID and r.ORG_GRUPPA = s.GRUPPA and "
                       "r.ORG_TERRITORIY = s.TERRITORIY and r.ORG_NOM_USTAN = s.NOM_USTAN and r.REG_SHTAT_ID = s.REG_SHTAT_ID "
                       "left join dic_dolgnost d on s.k4_prof = d.k4_prof") +
            Reader::of("r.") + QStringLiteral(" and r.in_p2 = 'так'") + postPeriod +
            QStringLiteral(" union all select t.TRUD_DATE_FROM, 2, t.NAZVA_PODR, t.NAZVA_POS, cast(null as varchar(6)), "
                           "cast(-1 as integer), t.NAKAZ_NOM, t.NAKAZ_DATE, cast(0 as numeric(15, 2)) from reg_kadr_trud t") +
            Reader::of("t.") + QStringLiteral(" and t.in_p2 = 'так'") + bookPeriod + QStringLiteral(" order by 1, 2"),
        period);
    QDate lastDate;
    QString lastPodr, lastPos;
    bool first = true;
    for (const Row& r : posts) {
        const QDate date = r.value(QStringLiteral("PRIYIOM_DATE_ON")).toDate();
        const QString podr = r.value(QStringLiteral("NAZVA_PODR")).toString().trimmed();
        const QString pos = r.value(QStringLiteral("NAZVA_POS")).toString().trimmed();
        if (!first && date == lastDate && podr == lastPodr && pos == lastPos)
            continue;
        first = false;
        lastDate = date, lastPodr = podr, lastPos = pos;
        const double rate = r.value(QStringLiteral("STAVKA1")).toDouble();
        const QVariant tarif = r.value(QStringLiteral("DIC_TARIF_ID"));
        const QString orderNo = r.value(QStringLiteral("NAKAZ_NOM")).toString().trimmed();
        QString order;
        if (!orderNo.isEmpty() && orderNo != QLatin1String("0")) {
            order = QStringLiteral("№") + orderNo;
            if (!r.value(QStringLiteral("NAKAZ_DATE")).isNull())
                order += QStringLiteral(", ") + shortDate(r.value(QStringLiteral("NAKAZ_DATE")));
        }
        card.tables[p2Posts].rows << QStringList{date.isValid() ? shortDate(date) : QString(), blank(podr), blank(pos),
                                                 blank(r.value(QStringLiteral("ZKPPTR")).toString()),
                                                 rate != 0 ? QString::number(rate) : QString(),
                                                 tarif.isValid() && tarif.toInt() != -1 ? QString::number(tarif.toInt()) : QString(),
                                                 order, QString()};
    }
    card.tables[p2Posts].emptyRows = o.EmpRowCntPosts;
    if (!o.isPostSize)
        card.tables[p2Posts].removeColumn = 4;

    // 23. Vacations.
    m[QStringLiteral("<vidp.num>")] = o.ShablonInd == 1 ? QStringLiteral("VI.") : QStringLiteral("V.");
    QVariantMap vperiod;
    QString vcond;
    if (o.PeriodD1.isValid()) {
        vcond += QStringLiteral(" and ((rv.VIDP_DATE_FROM >= :d1) or (rv.OTZIV_DATE_FROM >= :d1))");
        vperiod.insert(QStringLiteral("d1"), o.PeriodD1);
    }
    if (o.PeriodD2.isValid()) {
        vcond += QStringLiteral(" and ((rv.VIDP_DATE_FROM <= :d2) or (rv.OTZIV_DATE_TO <= :d2))");
        vperiod.insert(QStringLiteral("d2"), o.PeriodD2);
    }
    QList<THoliday> holidays;
    bool holidaysRead = false;
    for (const Row& r : rd.rows(
             QStringLiteral("select case when rv.vidp_date_from is null then rv.otziv_date_from when rv.otziv_date_from is null "
                            "then rv.vidp_date_from when rv.vidp_date_from > rv.otziv_date_from then rv.vidp_date_from else "
                            "rv.otziv_date_from end vidp_otziv, rv.reg_kadr_vidp_id, rv.period_date_from, rv.period_date_to, "
                            "rv.vidp_date_from, rv.vidp_date_to, rv.otziv_date_from, rv.otziv_date_to, vid.nazva vid_nazva, vid.holiday, "
                            "rv.nakaz_nom, rv.nakaz_data, rv.vikor_dni, rv.komp_dni from reg_kadr_vidp rv left join "
                            "dic_vidpustka_vid vid on rv.dic_vidpustka_vid_id = vid.dic_vidpustka_vid_id") +
                 Reader::of("rv.") + vcond + QStringLiteral(" order by 1, 2"),
             vperiod)) {
        const QString from = blank(shortDate(r.value(QStringLiteral("PERIOD_DATE_FROM"))));
        const QString to = blank(shortDate(r.value(QStringLiteral("PERIOD_DATE_TO"))));
        const QString orderNo = r.value(QStringLiteral("NAKAZ_NOM")).toString().trimmed();
        QString order = QStringLiteral(" ");
        if (!orderNo.isEmpty() && orderNo != QLatin1String("0")) {
            order = QStringLiteral("№") + orderNo;
            if (!r.value(QStringLiteral("NAKAZ_DATA")).isNull())
                order += QStringLiteral(", ") + shortDate(r.value(QStringLiteral("NAKAZ_DATA")));
        }
        const QString days = QString::number(r.value(QStringLiteral("VIKOR_DNI")).toInt() + r.value(QStringLiteral("KOMP_DNI")).toInt());
        const QString vFrom = blank(shortDate(r.value(QStringLiteral("VIDP_DATE_FROM"))));
        const QString vTo = blank(shortDate(r.value(QStringLiteral("VIDP_DATE_TO"))));
        const QDate recallFrom = r.value(QStringLiteral("OTZIV_DATE_FROM")).toDate();
        if (recallFrom.isValid()) {
            const QDate recallTo = r.value(QStringLiteral("OTZIV_DATE_TO")).toDate();
            // the days recalled, net of the holidays the vacation's kind does not count
            QString recallDays;
            if (recallTo.isValid()) {
                const QString flag = r.value(QStringLiteral("HOLIDAY")).toString().trimmed();
                if (!holidaysRead && flag == QStringLiteral("так")) {
                    for (const Row& h : rd.rows(QStringLiteral("select svyata_date, nazva, die_from, die_to from DIC_SVYATA "
                                                               "order by dic_svyata_id")))
                        holidays.append({h.value(QStringLiteral("SVYATA_DATE")).toDate(), h.value(QStringLiteral("NAZVA")).toString(),
                                         h.value(QStringLiteral("DIE_FROM")).toDate(), h.value(QStringLiteral("DIE_TO")).toDate()});
                    holidaysRead = true;
                }
                QString list;
                recallDays = QString::number(recallFrom.daysTo(recallTo) -
                                             CountHolidaysInPeriod(holidays, list, flag, recallFrom, recallTo) + 1);
            }
            card.tables[p2Vacations].rows << QStringList{formText("відкликання"), from, to, recallDays, blank(shortDate(recallFrom)),
                                                         blank(shortDate(recallTo)), order};
            if (r.value(QStringLiteral("VIDP_DATE_FROM")).toDate().isValid())
                card.tables[p2Vacations].rows << QStringList{formText("подовження"), from, to, days, vFrom, vTo, order};
        } else {
            card.tables[p2Vacations].rows << QStringList{blank(r.value(QStringLiteral("VID_NAZVA")).toString()), from, to, days,
                                                         vFrom, vTo, order};
        }
    }
    card.tables[p2Vacations].emptyRows = o.EmpRowCntVacations;
    if (!o.isDaysCount)
        card.tables[p2Vacations].removeColumn = 3;

    // 27. The photo (its format is told from its bytes when it is printed).
    if (o.isFoto && !v("PHOTO").isNull() && !v("PHOTO_EXT").isNull())
        card.photo = v("PHOTO").toByteArray();

    // 24-26. Housing, personnel officer, creation date.
    if (v("DIC_GITLO_ID").isNull() || v("DIC_GITLO_ID").toInt() != 7) {
        m[QStringLiteral("<dodatok>")] = line(86);
    } else {
        QString order;
        if (!isBlank(v("HOUSE_ORDER_NUMBER")))
            order = QStringLiteral("№") + v("HOUSE_ORDER_NUMBER").toString().trimmed();
        if (!v("HOUSE_ORDER_DATE").isNull())
            order += formText(" від ") + yearDate(v("HOUSE_ORDER_DATE"));
        m[QStringLiteral("<dodatok>")] = order.isEmpty() ? formText("був забезпечений  службовим житлом  ") + line(50)
                                                         : formText("був забезпечений  службовим житлом розпорядженням ") + order;
    }
    m[QStringLiteral("<PersonnelOfficerPost>")] =
        o.isPersonnelOfficer && !o.PersonnelOfficerPost.trimmed().isEmpty() ? o.PersonnelOfficerPost : line(35);
    m[QStringLiteral("<PersonnelOfficerName>")] =
        o.isPersonnelOfficer && !o.PersonnelOfficerName.trimmed().isEmpty() ? o.PersonnelOfficerName : line(23);
    m[QStringLiteral("<CreationDate>")] = o.isCreationDate && o.CreationDate.isValid()
                                              ? fullDate(o.CreationDate)
                                              : QStringLiteral("\"") + line(3) + QStringLiteral("\" ") + line(12) +
                                                    QStringLiteral(" 20") + line(2) + QStringLiteral("р.");
    return card;
}

} // namespace vc::personnel
