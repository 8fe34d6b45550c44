#include "reports/engine/DrillDown.h"

#include "core/rules/RetirementAge.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/StoredSelect.h"
#include "core/db/Transaction.h"
#include "core/rules/Formatting.h"
#include "reports/lists/InternalLists.h"
#include "reports/output/ReportQuery.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace vc::reports {

namespace {

using S = TDrillDownSource;
using K = TDrillDownKind;

const QList<TDrillDownRoute> kRoutes = {
    {S::Form20Table1100, "DrillDownForm20Table1100", K::StaffPosts, true, true},
    {S::Form20Table1101, "DrillDownForm20Table1101", K::Persons, true, true},
    {S::Form20Table1103, "DrillDownForm20Table1103", K::StaffPosts, true, true},
    {S::Form20Table1104, "DrillDownForm20Table1104", K::StaffPosts, true, true},
    {S::Form20Table1105, "DrillDownForm20Table1105", K::StaffPosts, true, true},
    {S::Form20Table1106, "DrillDownForm20Table1106", K::StaffPosts, true, true},
    {S::ExtendedForm20Table1100, "DrillDownForm20Table1100", K::StaffPosts, true, true},
    {S::ExtendedForm20Table1101, "DrillDownExtendedForm20Table1101", K::Persons, true, true},
    {S::Form46Table1, "DrillDownForm46Table1", K::StaffPosts, true, true},
    {S::Form46Table2, "DrillDownForm46Table2", K::StaffPosts, true, true},
    {S::Form17Table1000, "DrillDownForm17Table1000", K::Persons, true, true},
    {S::Form17Table1001, "DrillDownForm17Table1001", K::Persons, true, true},
    {S::Form17Tables1003And1004, "DrillDownForm17Tables1003And1004", K::Persons, true, true},
    {S::ExtendedForm17Table1000, "DrillDownForm17Table1000", K::Persons, true, true},
    {S::ExtendedForm17Table1001, "DrillDownForm17Table1001", K::Persons, true, true},
    {S::Form40Table7, "DrillDownForm40Table7", K::Persons, true, true},
    {S::Form40Table7a, "DrillDownForm40Table7a", K::Persons, true, true},
    {S::Form40Table8, "DrillDownForm40Table8", K::Persons, true, true},
    {S::Form40Table8a, "DrillDownForm40Table8a", K::Persons, true, true},
    {S::Form46Table1Ed2013, "DrillDownForm46Table1Ed2013", K::StaffPosts, true, true},
    {S::Form46Table2Ed2013, "DrillDownForm46Table2Ed2013", K::StaffPosts, true, true},
    {S::Form46LcTable1Ed2013, "DrillDownForm46LcTable1Ed2013", K::StaffPosts, true, true},
    {S::Form46LcTable2Ed2013, "DrillDownForm46LcTable2Ed2013", K::StaffPosts, true, true},
    {S::Form40Table7Ed2013, "DrillDownForm40Table7Ed2013", K::Persons, true, true},
    {S::Form40Table7aEd2013, "DrillDownForm40Table7aEd2013", K::Persons, true, true},
    {S::Form40Table8Ed2013, "DrillDownForm40Table8Ed2013", K::Persons, true, true},
    {S::Form40Table8aEd2013, "DrillDownForm40Table8aEd2013", K::Persons, true, true},
    {S::Form24Table2100, "DrillDownForm24Table2100", K::StaffPosts, true, true},
    {S::Form22Section2, "DrillDownForm22Section2", K::StaffPosts, true, true},
    {S::Form25Table2100, "DrillDownForm25Table2100", K::StaffPosts, true, true},
    {S::Form17Table1000Ru, "DrillDownForm17Table1000Ru", K::StaffPosts, true, true},
    {S::EmployeesAtPartialRates, "DrillDownEmployeesAtPartialRates", K::Persons, false, true},
    {S::NszuStaffSchedule, "DrillDownNszuStaffSchedule", K::StaffPosts, false, true},
};

QString trimmed(const QVariant& v) { return v.toString().trimmed(); }

// names in the order of the Ukrainian alphabet
bool nameLess(const QString& a, const QString& b)
{
    thread_local const QCollator collator(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    return collator.compare(a, b) < 0;
}

QString stPolWords(const QString& code)
{
    if (code == QLatin1String("0"))
        return QCoreApplication::translate("vc::reports::DrillDown", "стаціонар");
    if (code == QLatin1String("1"))
        return QCoreApplication::translate("vc::reports::DrillDown", "поліклініка");
    if (code == QLatin1String("2"))
        return QStringLiteral("-");
    if (code == QLatin1String("3"))
        return QCoreApplication::translate("vc::reports::DrillDown", "відділ проф.дезинфекції (для СЕС)");
    return code;
}

QString financingWords(const QString& code)
{
    if (code == QLatin1String("0"))
        return QCoreApplication::translate("vc::reports::DrillDown", "бюджет");
    if (code == QLatin1String("1"))
        return QCoreApplication::translate("vc::reports::DrillDown", "госпрозрахунок");
    return code;
}

// A row definition of DIC_ZVIT with its own row number.
struct TDefinition {
    int nomStr = 0;
    int kodStr = 0;
    TRowDefinition def;
};

QList<TDefinition> readDefinitions(db::Database& database, db::Transaction& tr, int reportId, int nomStr)
{
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select nom_str, kod_str, u_kod_z, kod_z, u_kod_po, kod_po, u_dic_spec_id, dic_spec_id, "
                             "u_dic_med_prac_id, dic_med_prac_id, prim from dic_zvit "
                             "where dic_zvit_id = :report and nom_str = :row order by kod_str"));
    q.setParam(QStringLiteral("report"), reportId);
    q.setParam(QStringLiteral("row"), nomStr);
    q.execute();
    QList<TDefinition> out;
    while (q.next()) {
        TDefinition d;
        d.nomStr = q.value(0).toInt();
        d.kodStr = q.value(1).toInt();
        d.def.opFrom = trimmed(q.value(2));
        d.def.codeFrom = trimmed(q.value(3));
        d.def.opTo = trimmed(q.value(4));
        d.def.codeTo = trimmed(q.value(5));
        d.def.opSpeciality = trimmed(q.value(6));
        if (!q.value(7).isNull())
            d.def.speciality = q.value(7).toInt();
        d.def.opStaffType = trimmed(q.value(8));
        if (!q.value(9).isNull())
            d.def.staffType = q.value(9).toInt();
        d.def.ownSelect = q.value(10).toString();
        out << d;
    }
    return out;
}

// How one staff-post breakdown selects its posts and the workers on them.
struct TStaffMember {
    QString baseWhere;           // the conditions of the default select (after "where")
    bool joinInstitutionKind = true;
    QString extra;               // after the default select and after a row's own select
    bool financing = true;       // the chosen financing source
    bool rowConditions = true;   // the row's conditions on the posts
    bool subdivision = true;     // the subdivision conditions of the report window
    QString institutionClause;   // after the select, on "ustan"
    bool postNamesFromPost = false; // subdivision, speciality and post names from the post's first record
    bool f20Rules = false;       // table 1100: no admission-ward doctors, no interns (by row)
    bool ownSelectOnly = false;  // only the rows' own selects (no default)
    QString assignmentFilter;    // on the post's records "r"
    bool detailB = false;        // the worker's staff type named (and required)
};

struct TPostKey {
    TInstitutionKey institution;
    int staffId = 0;
    bool operator==(const TPostKey& o) const { return institution == o.institution && staffId == o.staffId; }
};
size_t qHash(const TPostKey& k, size_t seed = 0)
{
    return ::qHash(k.institution.Region, seed) ^ ::qHash(k.institution.Group * 31 + k.institution.Territory, seed) ^
           ::qHash(k.institution.Institution * 131 + k.staffId, seed);
}

// The parameters :o, :g, :t, :n and :s of a staff post.
QVariantMap postParams(const TPostKey& k)
{
    return {{QStringLiteral("o"), k.institution.Region},
            {QStringLiteral("g"), k.institution.Group},
            {QStringLiteral("t"), k.institution.Territory},
            {QStringLiteral("n"), k.institution.Institution},
            {QStringLiteral("s"), k.staffId}};
}

// The parameters :o, :g, :t, :n and :w of a worker.
QVariantMap personParams(const TInstitutionKey& k, int worker)
{
    return {{QStringLiteral("o"), k.Region},
            {QStringLiteral("g"), k.Group},
            {QStringLiteral("t"), k.Territory},
            {QStringLiteral("n"), k.Institution},
            {QStringLiteral("w"), worker}};
}

// A row number as the report shows it (a whole hundred as its hundreds).
QString rowLabel(int nomStr) { return nomStr % 100 == 0 ? QString::number(nomStr / 100) : QString::number(nomStr); }

void noDefinitions(TDrillDownResult& out, const QString& row, int reportId)
{
    out.protocol << QCoreApplication::translate("vc::reports::DrillDown", "Рядок %1 звіту %2 не має визначень: його посади не виводяться")
                        .arg(row)
                        .arg(reportId);
}

void skipDefinition(TDrillDownResult& out, const TDefinition& d, int reportId, const QString& why)
{
    out.protocol << QCoreApplication::translate("vc::reports::DrillDown", "Рядок %1 звіту %2 (визначення %3) пропущено: %4")
                        .arg(rowLabel(d.nomStr))
                        .arg(reportId)
                        .arg(d.kodStr)
                        .arg(why);
}

// A definition's statement prepared, the row's own select only as one SELECT; false, with the
// reason, when the own select is refused.
bool prepareDefinition(db::Query& q, const QString& sql, bool own, QString* why)
{
    if (!own) {
        q.prepare(sql);
        return true;
    }
    if (db::PrepareStoredSelect(q, sql, why))
        return true;
    if (why->isEmpty())
        *why = QCoreApplication::translate("vc::reports::DrillDown", "власний запит рядка не є запитом SELECT");
    return false;
}

const QString kOccupiedOrMain = QStringLiteral(
    "  and ((r.stan_zapisi='1') "
    "   or (r.dic_tip_sumis_id = 0 "
    "  and r.NOVIY = 'так' "
    "  and not ((r.postiyno = 'тимчасово') and (r.za_osn = 'так')) "
    "  and (r.stan_zapisi <> '2') and (r.stan_zapisi <> '4'))) ");

const QString kTable1100Filter = QStringLiteral(
    "  and ((r.stan_zapisi='1') "
    "   or (r.dic_tip_sumis_id in (0, 1, 2) "
    "  and not ((r.postiyno = 'тимчасово') and (r.za_osn = 'так')) "
    "  and (r.stan_zapisi <> '2') and (r.stan_zapisi <> '4'))) ");

const QString kBaseEducation = QStringLiteral(
    "exists (select o.reg_kadr_obraz_id from reg_kadr_obraz o "
    "inner join DIC_RIVEN_OSVIT ro on ro.DIC_RIVEN_OSVIT_ID = o.DIC_RIVEN_OSVIT_ID "
    "where o.dic_oblast_id = kadr.dic_oblast_id and o.gruppa = kadr.gruppa and o.territoriy = kadr.territoriy "
    "and o.nom_ustan = kadr.nom_ustan and o.reg_kadr_pd_id = kadr.reg_kadr_pd_id and ro.riven_base = '1') ");

class TBreakdown {
public:
    TBreakdown(db::Database& database, db::Transaction& tr, const TDrillDownRequest& rq, TDrillDownResult& out)
        : m_db(database), m_tr(tr), m_rq(rq), m_out(out)
    {
    }

    // The staff posts of the row's definitions, in the order found, each once.
    QList<TPostKey> posts(const TStaffMember& m, int reportId, int nomStr)
    {
        const QList<TDefinition> defs = readDefinitions(m_db, m_tr, reportId, nomStr);
        if (defs.isEmpty()) {
            noDefinitions(m_out, rowLabel(nomStr), reportId);
            return {};
        }
        QList<TPostKey> keys;
        QSet<TPostKey> seen;
        int index = 0;
        for (const TDefinition& d : defs) {
            const QString tag = QStringLiteral("d%1").arg(index++);
            int codeFrom = -1, codeTo = -1;
            try {
                ParseCodeBounds(codeFrom, codeTo, d.def.codeFrom, d.def.codeTo);
            } catch (const std::invalid_argument&) {
                skip(d, reportId, QCoreApplication::translate("vc::reports::DrillDown", "невірні межі кодів посад"));
                continue;
            }
            const bool own = !d.def.ownSelect.trimmed().isEmpty();
            if (!own && m.ownSelectOnly) {
                skip(d, reportId, QCoreApplication::translate("vc::reports::DrillDown", "немає власного запиту"));
                continue;
            }
            TSqlPart part;
            if (own) {
                part.sql = d.def.ownSelect + QLatin1Char('\n') + m.extra;
            } else {
                part.sql = QStringLiteral(
                    "select shtat.dic_oblast_id, shtat.gruppa, shtat.territoriy, shtat.nom_ustan, shtat.reg_shtat_id "
                    "from reg_shtat shtat "
                    "inner join reg_ustan ustan on ustan.dic_oblast_id = shtat.dic_oblast_id and ustan.gruppa = shtat.gruppa "
                    "and ustan.territoriy = shtat.territoriy and ustan.nom_ustan = shtat.nom_ustan "
                    "inner join dic_podrazd podr on podr.dic_oblast_id = shtat.dic_oblast_id and podr.gruppa = shtat.gruppa "
                    "and podr.territoriy = shtat.territoriy and podr.nom_ustan = shtat.nom_ustan "
                    "and podr.dic_podrazd_id = shtat.dic_podrazd_id \n");
                if (m.joinInstitutionKind)
                    part.sql += QStringLiteral("inner join dic_tip_zakladu tip_zakladu on "
                                               "ustan.dic_tip_zakladu_id = tip_zakladu.dic_tip_zakladu_id \n");
                part.sql += QStringLiteral("where ") + m.baseWhere + QLatin1Char('\n') + m.extra;
            }
            part.sql += m.institutionClause;
            if (m.financing && !m_rq.conditions.financing.isEmpty()) {
                part.sql += QStringLiteral(" and shtat.SHTAT_BUD_HOZ = :%1_fin \n").arg(tag);
                part.params.insert(tag + QStringLiteral("_fin"), m_rq.conditions.financing);
            }
            if (m.rowConditions) {
                try {
                    part += GetRowStaffCondition(d.def, codeFrom, codeTo, m_rq.conditions, tag);
                } catch (const std::invalid_argument& e) {
                    skip(d, reportId, QString::fromStdString(e.what()));
                    continue;
                }
            }
            if (m.f20Rules) {
                const int n = d.nomStr;
                if ((n >= 300 && n <= 8300) || (n >= 8500 && n <= 8900) || n == 9100)
                    part.sql += QStringLiteral(
                        "  and ((shtat.k4_prof_z<>1075) or (shtat.k4_prof_z is null)) \n"
                        "  and (not (coalesce(podr.PRIYOM, '')='так' and shtat.dic_med_prac_id=1 \n"
                        "       and ((shtat.k4_prof_z <> 1035) or (shtat.k4_prof_z is null)) ))\n");
                if (n != 100 && n != 200 && n != 9000 && n != 11000)
                    part.sql += QStringLiteral("  and ((shtat.k4_prof_z <> 1035) or (shtat.k4_prof_z is null))\n");
            }
            if (m.subdivision)
                part += GetSubdivisionCondition(m_rq.conditions, QStringLiteral("podr"), true, true, tag + QStringLiteral("_sub"));

            db::Query q(m_db, m_tr);
            if (QString why; !prepareDefinition(q, part.sql, own, &why)) {
                skip(d, reportId, why);
                continue;
            }
            q.setParams(part.params);
            q.execute();
            const int cols[5] = {q.fieldIndex(QStringLiteral("DIC_OBLAST_ID")), q.fieldIndex(QStringLiteral("GRUPPA")),
                                 q.fieldIndex(QStringLiteral("TERRITORIY")), q.fieldIndex(QStringLiteral("NOM_USTAN")),
                                 q.fieldIndex(QStringLiteral("REG_SHTAT_ID"))};
            if (std::any_of(std::begin(cols), std::end(cols), [](int c) { return c < 0; })) {
                q.close();
                skip(d, reportId, QCoreApplication::translate("vc::reports::DrillDown", "власний запит рядка не дає ключа посади"));
                continue;
            }
            while (q.next()) {
                TPostKey k{{q.value(cols[0]).toInt(), q.value(cols[1]).toInt(), q.value(cols[2]).toInt(), q.value(cols[3]).toInt()},
                           q.value(cols[4]).toInt()};
                if (!seen.contains(k)) {
                    seen.insert(k);
                    keys << k;
                }
            }
            q.close();
        }
        return keys;
    }

    QList<TDrillDownPost> postRows(const QList<TPostKey>& keys)
    {
        QList<TDrillDownPost> out;
        if (keys.isEmpty())
            return out;
        db::Query q(m_db, m_tr);
        q.prepare(QStringLiteral(
            "select shtat.prioritet, shtat.nazva, shtat.stavka, shtat.stavka_zan, "
            "coalesce(shtat.stavka_zan, 0) + coalesce(shtat.stavka_zan_dek, 0), shtat.stavka_fiz, shtat.stavka_fiz_20, "
            "ustan.povna_nazva, podr.nazva, podr.st_pol, podr.bud_hoz "
            "from reg_shtat shtat "
            "join reg_ustan ustan on ustan.dic_oblast_id = shtat.dic_oblast_id and ustan.gruppa = shtat.gruppa "
            "and ustan.territoriy = shtat.territoriy and ustan.nom_ustan = shtat.nom_ustan "
            "left join dic_podrazd podr on podr.dic_oblast_id = shtat.dic_oblast_id and podr.gruppa = shtat.gruppa "
            "and podr.territoriy = shtat.territoriy and podr.nom_ustan = shtat.nom_ustan "
            "and podr.dic_podrazd_id = shtat.dic_podrazd_id "
            "where shtat.dic_oblast_id = :o and shtat.gruppa = :g and shtat.territoriy = :t and shtat.nom_ustan = :n "
            "and shtat.reg_shtat_id = :s"));
        for (const TPostKey& k : keys) {
            q.setParams(postParams(k));
            q.execute();
            if (q.next()) {
                TDrillDownPost p;
                p.institution = k.institution;
                p.staffId = k.staffId;
                p.prioritet = trimmed(q.value(0));
                p.name = trimmed(q.value(1));
                p.rates = q.value(2).toDouble();
                p.occupied = q.value(3).toDouble();
                p.occupiedAll = q.value(4).toDouble();
                p.persons = q.value(5).toDouble();
                p.personsF20 = q.value(6).toDouble();
                p.institutionName = trimmed(q.value(7));
                p.subdivisionName = trimmed(q.value(8));
                p.stPol = stPolWords(trimmed(q.value(9)));
                p.financing = financingWords(trimmed(q.value(10)));
                out << p;
            }
            q.close();
        }
        std::stable_sort(out.begin(), out.end(), [](const TDrillDownPost& a, const TDrillDownPost& b) {
            return nameLess(a.name, b.name);
        });
        return out;
    }

    // The workers on the posts: the member's filter, an extra condition on the worker ("kadr"),
    // and those of a staff type `drop` says left out.
    void workers(const TStaffMember& m, const QList<TPostKey>& keys, const QString& extraDetail,
                 const std::function<bool(int)>& drop)
    {
        if (keys.isEmpty())
            return;
        QString sql = QStringLiteral(
            "select r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id, r.reg_kadr_rabota_id, "
            "kadr.dic_med_prac_id2, r.stavka, r.priyiom_date_on, r.priyiom_date_off, r.noviy, r.stan_zapisi, "
            "r.nazva_pos_shtat, r.postiyno, r.za_osn, kadr.fio, kadr.tab_nom, kadr.dic_stan_zapisi_id, tip.koef, "
            "tip.nazva, tip.tip2, ustan.povna_nazva, podr.nazva, podr.st_pol, "
            "case when r.dic_tip_sumis_id = 0 and r.noviy = 'так' "
            "and not ((r.postiyno = 'тимчасово') and (r.za_osn = 'так')) "
            "and (r.stan_zapisi <> '2') and (r.stan_zapisi <> '4') then 1 else 0 end");
        sql += QStringLiteral(", s.nazva2, riven.nazva, obraz.med_not, r.nepolniy, shtat.shtat_bud_hoz, podr.bud_hoz");
        if (m.detailB)
            sql += QStringLiteral(", medprac.nazva, r.nazva_spec, r.nazva_pos");
        sql += QStringLiteral(
            " from reg_kadr_rabota r "
            "join dic_tip_sumis tip on tip.dic_tip_sumis_id = r.dic_tip_sumis_id "
            "join reg_kadr_pd kadr on kadr.dic_oblast_id = r.dic_oblast_id and kadr.gruppa = r.gruppa "
            "and kadr.territoriy = r.territoriy and kadr.nom_ustan = r.nom_ustan and kadr.reg_kadr_pd_id = r.reg_kadr_pd_id "
            "left join dic_stan_zapisi s on s.dic_stan_zapisi_id = kadr.dic_stan_zapisi_id "
            "left join reg_kadr_obraz obraz on obraz.dic_oblast_id = kadr.dic_oblast_id and obraz.gruppa = kadr.gruppa "
            "and obraz.territoriy = kadr.territoriy and obraz.nom_ustan = kadr.nom_ustan "
            "and obraz.reg_kadr_pd_id = kadr.reg_kadr_pd_id and obraz.reg_kadr_obraz_id = kadr.reg_kadr_obraz_id "
            "left join dic_riven_osvit riven on riven.dic_riven_osvit_id = obraz.dic_riven_osvit_id "
            "join reg_ustan ustan on ustan.dic_oblast_id = r.dic_oblast_id and ustan.gruppa = r.gruppa "
            "and ustan.territoriy = r.territoriy and ustan.nom_ustan = r.nom_ustan "
            "join reg_shtat shtat on shtat.dic_oblast_id = r.org_dic_oblast_id and shtat.gruppa = r.org_gruppa "
            "and shtat.territoriy = r.org_territoriy and shtat.nom_ustan = r.org_nom_ustan "
            "and shtat.reg_shtat_id = r.reg_shtat_id "
            "join dic_podrazd podr on podr.dic_oblast_id = shtat.dic_oblast_id and podr.gruppa = shtat.gruppa "
            "and podr.territoriy = shtat.territoriy and podr.nom_ustan = shtat.nom_ustan "
            "and podr.dic_podrazd_id = shtat.dic_podrazd_id ");
        if (m.detailB)
            sql += QStringLiteral("join dic_med_prac medprac on kadr.dic_med_prac_id2 = medprac.dic_med_prac_id ");
        sql += QStringLiteral("where r.org_dic_oblast_id = :o and r.org_gruppa = :g and r.org_territoriy = :t "
                              "and r.org_nom_ustan = :n and r.reg_shtat_id = :s \n") +
               m.assignmentFilter + extraDetail;
        db::Query q(m_db, m_tr);
        q.prepare(sql);
        db::Query names(m_db, m_tr);
        if (m.postNamesFromPost)
            names.prepare(QStringLiteral("select first 1 nazva_podr, nazva_spec, nazva_pos_shtat from reg_kadr_rabota "
                                         "where org_dic_oblast_id = :o and org_gruppa = :g and org_territoriy = :t "
                                         "and org_nom_ustan = :n and reg_shtat_id = :s"));
        for (const TPostKey& k : keys) {
            // the names the post's first record carries, for every worker on the post
            bool named = false;
            QString postSubdivision, postSpeciality, postName;
            if (m.postNamesFromPost) {
                names.setParams(postParams(k));
                names.execute();
                if (names.next()) {
                    named = true;
                    postSubdivision = trimmed(names.value(0));
                    postSpeciality = trimmed(names.value(1));
                    postName = trimmed(names.value(2));
                }
                names.close();
            }
            q.setParams(postParams(k));
            q.execute();
            while (q.next()) {
                TDrillDownWorker w;
                w.institution = {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
                w.worker = q.value(4).toInt();
                w.assignment = q.value(5).toInt();
                w.staffType = q.value(6).isNull() ? 0 : q.value(6).toInt();
                if (drop && drop(w.staffType))
                    continue;
                const QString id = QStringLiteral("%1.%2.%3.%4.%5.%6")
                                       .arg(w.institution.Region)
                                       .arg(w.institution.Group)
                                       .arg(w.institution.Territory)
                                       .arg(w.institution.Institution)
                                       .arg(w.worker)
                                       .arg(w.assignment);
                if (m_listed.contains(id))
                    continue;
                m_listed.insert(id);
                w.rate = q.value(7).toDouble();
                w.dateOn = q.value(8).toDate();
                w.dateOff = q.value(9).toDate();
                w.mainPost = trimmed(q.value(10));
                w.postState = PostStateWords(trimmed(q.value(11)));
                w.postName = trimmed(q.value(12));
                w.permanence = trimmed(q.value(13));
                w.substitutes = trimmed(q.value(14));
                w.name = trimmed(q.value(15));
                w.tabNumber = trimmed(q.value(16));
                w.workerStateId = q.value(17).toInt();
                // the assignment type's coefficient taken as a whole number
                w.rateTimesKoef = w.rate * double(std::lround(q.value(18).toDouble()));
                w.assignmentType = trimmed(q.value(19));
                const bool noTime = trimmed(q.value(20)) == QLatin1String("1");
                w.rateCounted = (w.permanence == QStringLiteral("тимчасово") && w.substitutes == QStringLiteral("так")) || noTime
                                    ? 0.0
                                    : w.rate;
                w.institutionName = trimmed(q.value(21));
                w.subdivisionName = trimmed(q.value(22));
                w.stPol = stPolWords(trimmed(q.value(23)));
                w.countedF20 = q.value(24).toInt();
                w.workerState = trimmed(q.value(25));
                w.educationLevel = trimmed(q.value(26));
                w.medicalEducation = trimmed(q.value(27));
                w.partTime = trimmed(q.value(28));
                // self-financing: the post's source, else the subdivision's mark
                w.financing = financingWords(trimmed(q.value(29)) == QStringLiteral("госпрозрахунок") ||
                                                     trimmed(q.value(30)) == QLatin1String("1")
                                                 ? QStringLiteral("1")
                                                 : QStringLiteral("0"));
                if (m.detailB) {
                    w.staffTypeName = trimmed(q.value(31));
                    w.speciality = trimmed(q.value(32));
                    w.classifierPost = trimmed(q.value(33));
                }
                if (named) {
                    w.subdivisionName = postSubdivision;
                    w.speciality = postSpeciality;
                    w.postName = postName;
                }
                m_out.workers << w;
            }
            q.close();
        }
    }

private:
    void skip(const TDefinition& d, int reportId, const QString& why) { skipDefinition(m_out, d, reportId, why); }

    db::Database& m_db;
    db::Transaction& m_tr;
    const TDrillDownRequest& m_rq;
    TDrillDownResult& m_out;
    QSet<QString> m_listed;
};

const QStringList kStaffWorkerColumnsA = {
    QStringLiteral("tab_nom"),    QStringLiteral("fio"),        QStringLiteral("stavka"),          QStringLiteral("stavka3"),
    QStringLiteral("priyiom_date_on"), QStringLiteral("tip_nazva"), QStringLiteral("noviy"),      QStringLiteral("povna_nazva"),
    QStringLiteral("podr_nazva"), QStringLiteral("st_pol"),     QStringLiteral("shtat_nazva"),     QStringLiteral("stan_zapisi"),
    QStringLiteral("POSTIYNO"),   QStringLiteral("za_osn"),     QStringLiteral("STAVKA_FIZ_20")};
const QStringList kStaffWorkerColumnsB = {
    QStringLiteral("tab_nom"),    QStringLiteral("fio"),        QStringLiteral("stavka"),      QStringLiteral("priyiom_date_on"),
    QStringLiteral("tip_nazva"),  QStringLiteral("noviy"),      QStringLiteral("povna_nazva"), QStringLiteral("podr_nazva"),
    QStringLiteral("st_pol"),     QStringLiteral("spec_nazva"), QStringLiteral("shtat_nazva"), QStringLiteral("stan_zapisi"),
    QStringLiteral("POSTIYNO"),   QStringLiteral("STAVKA_FIZ_20"), QStringLiteral("med_nazva"), QStringLiteral("nazva_pos")};

QString staffPostTitle() { return QCoreApplication::translate("vc::reports::DrillDown", "Основна посада (назва в шт. розписі)"); }
QString classifierPostTitle() { return QCoreApplication::translate("vc::reports::DrillDown", "Основна посада (назва з класифікатора)"); }

int rowOf(const QVariant& v, bool* ok)
{
    const QString text = v.toString().trimmed();
    const int n = text.toInt(ok);
    return *ok ? n : 0;
}

// Form 20 table 1100 and its extended variant: up to two passes over the row's definitions and
// those of its partner row, dropping workers by their own staff type.
void table1100(TBreakdown& b, const TDrillDownRequest& rq, int reportId, int r, TDrillDownResult& out)
{
    TStaffMember m;
    m.baseWhere = QStringLiteral("ustan.f20 = 'так' \n  and podr.f20 = 'так' \n  and shtat.stavka>0 ");
    m.extra = QStringLiteral("  and shtat.stavka>0 \n");
    m.f20Rules = true;
    m.assignmentFilter = kTable1100Filter;
    out.postColumns = {QStringLiteral("PRIORITET"), QStringLiteral("NAZVA"), QStringLiteral("STAVKA"),
                       QStringLiteral("stavka_zan_all"), QStringLiteral("STAVKA_FIZ_20"), QStringLiteral("povna_nazva"),
                       QStringLiteral("nazva1"), QStringLiteral("ST_POL")};
    out.workerColumns = kStaffWorkerColumnsA;
    out.postNameTitle = staffPostTitle();

    const bool dental = rq.dentalInstruction;
    struct Pass {
        int nomStr;
        QString extraDetail;
        std::function<bool(int)> drop;
    };
    QList<Pass> passes;
    auto is = [](int v) { return [v](int t) { return t == v; }; };
    if (r == 1)
        passes << Pass{9300, QString(), is(2)};
    if (dental && (r == 47 || r == 93))
        passes << Pass{r == 47 ? 9300 : 4700, QString(), r == 47 ? is(2) : is(1)};
    if (r == 106 || r == 107)
        passes << Pass{r == 106 ? 10700 : 10600, QString(), r == 106 ? is(5) : is(4)};
    if (r == 109)
        passes << Pass{9200, QStringLiteral(" and not ") + kBaseEducation, {}};
    std::function<bool(int)> own;
    if (r == 1)
        own = is(2);
    else if (dental && (r == 47 || r == 48))
        own = is(2);
    else if (dental && r == 93)
        own = is(1);
    else if (r == 106)
        own = is(5);
    else if (r == 107)
        own = is(4);
    passes << Pass{r * 100, r == 92 ? QStringLiteral(" and ") + kBaseEducation : QString(), own};

    QList<TPostKey> last;
    for (const Pass& p : passes) {
        last = b.posts(m, reportId, p.nomStr);
        b.workers(m, last, p.extraDetail, p.drop);
    }
    out.posts = b.postRows(last);
}

// The staff-post members: how each selects its posts and the workers on them, and the columns
// its two grids show.
struct TStaffMemberRow {
    S source;
    TStaffMember member;
    QStringList postColumns;
    QStringList workerColumns;
};

QStringList columns(std::initializer_list<const char*> names)
{
    QStringList out;
    for (const char* n : names)
        out << QLatin1String(n);
    return out;
}

// Form 46, both editions: the posts with rates and their main-post holders, table 2 only the
// holders of the post's own institution; the 2013 edition by the institution kind of the
// department or the laboratory centre.
TStaffMemberRow form46Row(S source, bool table2, const QString& institutionClause)
{
    TStaffMember m{.baseWhere = QStringLiteral("0 = 0 \n  and shtat.stavka>0 "),
                   .joinInstitutionKind = false,
                   .extra = QStringLiteral("  and shtat.stavka>0 \n"),
                   .subdivision = false,
                   .institutionClause = institutionClause,
                   .postNamesFromPost = true,
                   .assignmentFilter = table2 ? QStringLiteral("  and r.dic_tip_sumis_id=0 and r.NOVIY='так' "
                                                               "  and r.dic_oblast_id = r.org_dic_oblast_id and r.gruppa = r.org_gruppa "
                                                               "  and r.territoriy = r.org_territoriy and r.nom_ustan = r.org_nom_ustan "
                                                               "  and r.stan_zapisi<>'2' ")
                                              : QStringLiteral("  and r.NOVIY='так' and r.stan_zapisi<>'2' ")};
    QStringList workers =
        columns({"tab_nom", "fio", "stavka", "priyiom_date_on", "tip_nazva", "noviy", "povna_nazva", "podr_nazva"});
    workers << (table2 ? columns({"riven_nazva", "MED_NOT", "NEPOLNIY", "spec_nazva", "shtat_nazva"})
                       : columns({"st_pol", "BUD_HOZ", "shtat_nazva", "status_prac"}));
    return {source, m,
            table2 ? columns({"PRIORITET", "NAZVA", "STAVKA", "stavka_zan_all", "STAVKA_FIZ", "povna_nazva", "nazva1"})
                   : columns({"PRIORITET", "NAZVA", "STAVKA", "stavka_zan_all", "STAVKA_FIZ", "povna_nazva", "nazva1", "ST_POL",
                              "BUD_HOZ"}),
            workers};
}

// Form 20 tables 1103 to 1106: filter P on the posts' records, details B.
TStaffMemberRow form20Row(S source, const QString& baseWhere, const QString& extra, bool financing)
{
    return {source,
            TStaffMember{.baseWhere = baseWhere,
                         .extra = QStringLiteral("  and shtat.stavka > 0 \n") + extra,
                         .financing = financing,
                         .assignmentFilter = kOccupiedOrMain,
                         .detailB = true},
            columns({"PRIORITET", "NAZVA", "STAVKA", "stavka_zan_all", "STAVKA_FIZ_20", "povna_nazva", "nazva1", "BUD_HOZ"}),
            kStaffWorkerColumnsB};
}

const QList<TStaffMemberRow>& staffMembers()
{
    static const QList<TStaffMemberRow> rows = {
        form20Row(S::Form20Table1103, QStringLiteral("shtat.k_sklad <> 'керівник' "),
                  QStringLiteral("  and shtat.dic_med_prac_id in (1, 2) \n"), true),
        form20Row(S::Form20Table1104, QStringLiteral("shtat.shtat_bud_hoz = 'госпрозрахунок' \n  and ustan.f20 = 'так' "), QString(),
                  false),
        form20Row(S::Form20Table1105,
                  QStringLiteral("shtat.shtat_bud_hoz = 'госпрозрахунок' \n  and podr.dic_tip_podrazd_id = 102 "), QString(), false),
        form20Row(S::Form20Table1106, QStringLiteral("podr.dic_tip_podrazd_id = 2 "), QString(), true),
        {S::Form17Table1000Ru,
         TStaffMember{.baseWhere = QStringLiteral("ustan.f20 = 'так' \n  and podr.f20 = 'так' \n  and shtat.stavka>0 "),
                      .extra = QStringLiteral("  and shtat.stavka>0 \n"),
                      .financing = false,
                      .assignmentFilter = QStringLiteral("  and not ((r.postiyno = 'тимчасово') and (r.za_osn = 'так')) "
                                                         "  and ((r.stan_zapisi='1') "
                                                         "   or (r.dic_tip_sumis_id = 0 "
                                                         "  and not ((r.postiyno = 'тимчасово') and (r.za_osn = 'так')) "
                                                         "  and (r.stan_zapisi <> '2') and (r.stan_zapisi <> '4'))) ")},
         columns({"PRIORITET", "NAZVA", "STAVKA", "stavka_zan_all", "STAVKA_FIZ_20", "povna_nazva", "nazva1", "ST_POL"}),
         columns({"tab_nom", "fio", "stavka", "priyiom_date_on", "tip_nazva", "noviy", "povna_nazva", "podr_nazva", "st_pol",
                  "BUD_HOZ", "shtat_nazva", "stan_zapisi", "POSTIYNO", "STAVKA_FIZ_20"})},
        form46Row(S::Form46Table1, false, QString()),
        form46Row(S::Form46Table2, true, QString()),
        form46Row(S::Form46Table1Ed2013, false, QStringLiteral(" and (ustan.dic_tip_zakladu_id between 225 and 229) \n")),
        form46Row(S::Form46Table2Ed2013, true, QStringLiteral(" and (ustan.dic_tip_zakladu_id between 225 and 229) \n")),
        form46Row(S::Form46LcTable1Ed2013, false, QStringLiteral(" and (ustan.dic_tip_zakladu_id between 230 and 234) \n")),
        form46Row(S::Form46LcTable2Ed2013, true, QStringLiteral(" and (ustan.dic_tip_zakladu_id between 230 and 234) \n")),
        {S::NszuStaffSchedule,
         TStaffMember{.financing = false,
                      .rowConditions = false,
                      .ownSelectOnly = true,
                      .assignmentFilter = QStringLiteral("  and (r.stan_zapisi='1') ")},
         columns({"PRIORITET", "NAZVA", "STAVKA", "STAVKA_ZAN", "STAVKA_FIZ_20", "povna_nazva", "nazva1", "ST_POL"}),
         kStaffWorkerColumnsA},
    };
    return rows;
}

// A staff-post member by its row: the posts of the row's definitions and the workers on them.
void staffMember(TBreakdown& b, S source, int reportId, int nomStr, TDrillDownResult& out)
{
    const auto& rows = staffMembers();
    const auto row = std::find_if(rows.begin(), rows.end(), [source](const TStaffMemberRow& r) { return r.source == source; });
    if (row == rows.end())
        return;
    out.postColumns = row->postColumns;
    out.workerColumns = row->workerColumns;
    out.postNameTitle = staffPostTitle();
    const QList<TPostKey> keys = b.posts(row->member, reportId, nomStr);
    b.workers(row->member, keys, QString(), {});
    out.posts = b.postRows(keys);
}

// The detail of a person the card-based members list (the partial-rates report, Form 17): his
// card with its category, speciality, subdivision, institution, post and state, the speciality
// and post by the columns the member names.
QString personDetailSql(const QString& speciality, const QString& post)
{
    return QStringLiteral(
               "select kadr.tab_nom, kadr.fio, kadr.dic_stan_zapisi_id, kateg.nazva, %1, rabota.nazva_podr, "
               "ustan.povna_nazva, %2, s.nazva2 "
               "from reg_kadr_pd kadr "
               "join reg_ustan ustan on ustan.dic_oblast_id = kadr.dic_oblast_id and ustan.gruppa = kadr.gruppa "
               "and ustan.territoriy = kadr.territoriy and ustan.nom_ustan = kadr.nom_ustan "
               "left join reg_kadr_rabota rabota on rabota.dic_oblast_id = kadr.dic_oblast_id and rabota.gruppa = kadr.gruppa "
               "and rabota.territoriy = kadr.territoriy and rabota.nom_ustan = kadr.nom_ustan "
               "and rabota.reg_kadr_pd_id = kadr.reg_kadr_pd_id and rabota.reg_kadr_rabota_id = kadr.reg_kadr_rabota_id "
               "left join dic_kateg kateg on kateg.dic_kateg_id = kadr.dic_kateg_id "
               "left join dic_spec sp on sp.dic_spec_id = kadr.dic_spec_id "
               "left join dic_dolgnost d on d.k4_prof = kadr.k4_prof "
               "left join dic_stan_zapisi s on s.dic_stan_zapisi_id = kadr.dic_stan_zapisi_id "
               "where kadr.dic_oblast_id = :o and kadr.gruppa = :g and kadr.territoriy = :t and kadr.nom_ustan = :n "
               "and kadr.reg_kadr_pd_id = :w")
        .arg(speciality, post);
}

// A person's key, and his personnel number, name and state from the first three columns of the
// detail the query stands on.
TDrillDownWorker personHead(db::Query& q, const TInstitutionKey& institution, int worker)
{
    TDrillDownWorker w;
    w.institution = institution;
    w.worker = worker;
    w.tabNumber = trimmed(q.value(0));
    w.name = trimmed(q.value(1));
    w.workerStateId = q.value(2).toInt();
    return w;
}

// The worker row of the person detail the query stands on.
TDrillDownWorker personWorker(db::Query& q, const TInstitutionKey& institution, int worker)
{
    TDrillDownWorker w = personHead(q, institution, worker);
    w.category = trimmed(q.value(3));
    w.speciality = trimmed(q.value(4));
    w.subdivisionName = trimmed(q.value(5));
    w.institutionName = trimmed(q.value(6));
    w.postName = trimmed(q.value(7));
    w.workerState = trimmed(q.value(8));
    return w;
}

// The persons of the partial-rates report's line, for the rate of the current cell's column: the
// persons the report counts (the same reader, the card's staff type DIC_MED_PRAC_ID2, rates
// compared in hundredths).
void partialRates(db::Database& database, db::Transaction& tr, const TDrillDownRequest& rq, TDrillDownResult& out)
{
    out.kind = K::Persons;
    out.workerColumns = {QStringLiteral("tab_nom"),     QStringLiteral("fio"),        QStringLiteral("stavka"),
                         QStringLiteral("povna_nazva"), QStringLiteral("podr_nazva"), QStringLiteral("spec_nazva"),
                         QStringLiteral("kateg_nazva"), QStringLiteral("shtat_nazva"), QStringLiteral("status_prac")};
    out.postNameTitle = classifierPostTitle();
    int only = -1;
    if (rq.column >= 2 && rq.column <= 4)
        only = rq.column - 2;
    const QList<lists::TPartialRatePerson> persons = lists::PartialRatePersons(database, rq.listConditions, rq.line);
    db::Query q(database, tr);
    q.prepare(personDetailSql(QStringLiteral("coalesce(sp.nazva, rabota.nazva_spec)"),
                              QStringLiteral("case when d.nazva is null then rabota.NAZVA_POS else d.nazva end")));
    for (int rate = 0; rate < 3; ++rate) {
        if (only != -1 && rate != only)
            continue;
        for (const lists::TPartialRatePerson& p : persons) {
            if (p.rateIndex != rate)
                continue;
            q.setParams(personParams(p.institution, p.worker));
            q.execute();
            if (q.next()) {
                TDrillDownWorker w = personWorker(q, p.institution, p.worker);
                w.rate = p.rate;
                out.workers << w;
            }
            q.close();
        }
    }
}


// ---- the person kind

// A person a row counts, with the staff post his row conditions read (when the select names one).
struct TPersonKey {
    TInstitutionKey institution;
    int worker = 0;
    TPostKey post;          // staffId 0: none
    QVariant postSpeciality; // the post's dic_spec_id
    QDate birth;
    QString sex;
    QString rural;          // the subdivision's mark, else the institution's
};

// The persons of the definitions `defs`; `build` makes a definition's statement (its own select
// with the pieces, or the default).
QList<TPersonKey> collectPersons(db::Database& database, db::Transaction& tr, const QList<TDefinition>& defs, int reportId,
                                 TDrillDownResult& out,
                                 const std::function<TSqlPart(const TDefinition&, int, int, const QString&)>& build)
{
    QList<TPersonKey> persons;
    QSet<QString> seen;
    int index = 0;
    auto skip = [&](const TDefinition& d, const QString& why) { skipDefinition(out, d, reportId, why); };
    for (const TDefinition& d : defs) {
        const QString tag = QStringLiteral("p%1").arg(index++);
        int codeFrom = -1, codeTo = -1;
        TSqlPart part;
        try {
            ParseCodeBounds(codeFrom, codeTo, d.def.codeFrom, d.def.codeTo);
            part = build(d, codeFrom, codeTo, tag);
        } catch (const std::invalid_argument& e) {
            skip(d, QString::fromStdString(e.what()));
            continue;
        }
        db::Query q(database, tr);
        if (QString why; !prepareDefinition(q, part.sql, !d.def.ownSelect.trimmed().isEmpty(), &why)) {
            skip(d, why);
            continue;
        }
        q.setParams(part.params);
        q.execute();
        auto col = [&](const char* name) { return q.fieldIndex(QLatin1String(name)); };
        const int key[5] = {col("DIC_OBLAST_ID"), col("GRUPPA"), col("TERRITORIY"), col("NOM_USTAN"), col("REG_KADR_PD_ID")};
        if (std::any_of(std::begin(key), std::end(key), [](int c) { return c < 0; })) {
            q.close();
            skip(d, QCoreApplication::translate("vc::reports::DrillDown", "власний запит рядка не дає ключа працівника"));
            continue;
        }
        const int post[5] = {col("POST_OBLAST"), col("POST_GRUPPA"), col("POST_TERRITORIY"), col("POST_NOM_USTAN"),
                             col("REG_SHTAT_ID")};
        const int specialityCol = col("POST_SPEC") >= 0 ? col("POST_SPEC") : col("DIC_SPEC_ID");
        const int birth = col("NARODG_DATE"), sex = col("SEX"), rural = col("RURAL_MARK");
        while (q.next()) {
            TPersonKey p;
            p.institution = {q.value(key[0]).toInt(), q.value(key[1]).toInt(), q.value(key[2]).toInt(), q.value(key[3]).toInt()};
            p.worker = q.value(key[4]).toInt();
            const QString id = DottedKey(p.institution, p.worker);
            if (seen.contains(id))
                continue;
            seen.insert(id);
            if (post[4] >= 0 && !q.value(post[4]).isNull()) {
                p.post.staffId = q.value(post[4]).toInt();
                p.post.institution = p.institution; // a stored select names the person's institution only
                if (post[0] >= 0)
                    p.post.institution = {q.value(post[0]).toInt(), q.value(post[1]).toInt(), q.value(post[2]).toInt(),
                                          q.value(post[3]).toInt()};
            }
            if (specialityCol >= 0)
                p.postSpeciality = q.value(specialityCol);
            if (birth >= 0)
                p.birth = q.value(birth).toDate();
            if (sex >= 0)
                p.sex = trimmed(q.value(sex));
            if (rural >= 0)
                p.rural = trimmed(q.value(rural));
            persons << p;
        }
        q.close();
    }
    return persons;
}

// The names of the post's first record (subdivision, speciality, post) over the worker's own.
void namesFromPost(db::Database& database, db::Transaction& tr, const TPostKey& post, TDrillDownWorker& w)
{
    if (!post.staffId)
        return;
    db::Query q(database, tr);
    reports::RunSelect(q,
                       QStringLiteral("select first 1 nazva_podr, nazva_spec, nazva_pos_shtat from reg_kadr_rabota "
                                      "where org_dic_oblast_id = :o and org_gruppa = :g and org_territoriy = :t "
                                      "and org_nom_ustan = :n and reg_shtat_id = :w"),
                       personParams(post.institution, post.staffId));
    if (q.next()) {
        w.subdivisionName = trimmed(q.value(0));
        w.speciality = trimmed(q.value(1));
        w.postName = trimmed(q.value(2));
    }
    q.close();
}

const QString kPersonSelect = QStringLiteral(
    "select pd.dic_oblast_id, pd.gruppa, pd.territoriy, pd.nom_ustan, pd.reg_kadr_pd_id, pd.narodg_date, pd.sex, "
    "case when podrazd.priznak is null or podrazd.priznak = '-' then ustan.priznak else podrazd.priznak end rural_mark "
    "from reg_kadr_pd pd "
    "inner join reg_ustan ustan on ustan.dic_oblast_id = pd.dic_oblast_id and ustan.gruppa = pd.gruppa "
    "and ustan.territoriy = pd.territoriy and ustan.nom_ustan = pd.nom_ustan "
    "left join reg_kadr_rabota wr on wr.dic_oblast_id = pd.dic_oblast_id and wr.gruppa = pd.gruppa "
    "and wr.territoriy = pd.territoriy and wr.nom_ustan = pd.nom_ustan and wr.reg_kadr_pd_id = pd.reg_kadr_pd_id "
    "and wr.reg_kadr_rabota_id = pd.reg_kadr_rabota_id "
    "left join reg_shtat ws on ws.dic_oblast_id = wr.org_dic_oblast_id and ws.gruppa = wr.org_gruppa "
    "and ws.territoriy = wr.org_territoriy and ws.nom_ustan = wr.org_nom_ustan and ws.reg_shtat_id = wr.reg_shtat_id "
    "left join dic_podrazd podrazd on podrazd.dic_oblast_id = ws.dic_oblast_id and podrazd.gruppa = ws.gruppa "
    "and podrazd.territoriy = ws.territoriy and podrazd.nom_ustan = ws.nom_ustan "
    "and podrazd.dic_podrazd_id = ws.dic_podrazd_id \n"
    "where (pd.dic_stan_zapisi_id in (0, 4, 6)) \n");

// Form 17 tables 1000 and 1001 (and their extended variants), tables 1003 and 1004: the persons
// of the row by the card's own post code, speciality and staff type.
void form17(db::Database& database, db::Transaction& tr, const TDrillDownRequest& rq, int reportId, int r, bool table1001,
            int retirementRow, TDrillDownResult& out)
{
    out.kind = K::Persons;
    out.workerColumns = {QStringLiteral("tab_nom"),     QStringLiteral("fio"),         QStringLiteral("povna_nazva"),
                         QStringLiteral("podr_nazva"),  QStringLiteral("spec_nazva"),  QStringLiteral("kateg_nazva"),
                         QStringLiteral("shtat_nazva"), QStringLiteral("status_prac")};
    out.postNameTitle = classifierPostTitle();
    const QList<TDefinition> defs = readDefinitions(database, tr, reportId, r * 100);
    if (defs.isEmpty()) {
        noDefinitions(out, QString::number(r), reportId);
        return;
    }
    const TConditionRecord& c = rq.conditions;
    QList<TPersonKey> persons = collectPersons(database, tr, defs, reportId, out, [&](const TDefinition& d, int from, int to, const QString& tag) {
        TSqlPart part;
        part.sql = d.def.ownSelect.trimmed().isEmpty() ? kPersonSelect : d.def.ownSelect + QLatin1Char('\n');
        part += GetRowWorkerCondition(d.def, from, to, c, tag);
        part += GetWorkerSubdivisionCondition(c, QStringLiteral("pd"), true, true, tag + QStringLiteral("_sub"));
        if (retirementRow == 2 && r == 2)
            part.sql += QStringLiteral("and ((((podrazd.priznak is null) or (podrazd.priznak = '-')) and (ustan.priznak = 'село')) "
                                       "or ((podrazd.priznak is not null) and (podrazd.priznak = 'село')))\n");
        return part;
    });
    if (retirementRow && r == 1) {
        // the retirement age on the report date
        if (!rq.reportDate.isValid()) {
            out.protocol << QCoreApplication::translate("vc::reports::DrillDown", "Не задана дата звіту: пенсійний вік не визначається");
            return;
        }
        QList<TPersonKey> aged;
        for (const TPersonKey& p : persons) {
            if (!p.birth.isValid())
                continue;
            const bool woman = p.sex == QStringLiteral("жіноча");
            const bool reached = rq.flatRetirementRule ? vc::AgeReached((woman ? 55 : 60) * 12, rq.reportDate, p.birth)
                                                       : vc::ReachedPensionAge(woman, p.birth, rq.reportDate);
            if (reached)
                aged << p;
        }
        persons = aged;
    }
    db::Query q(database, tr);
    q.prepare(personDetailSql(table1001 ? QStringLiteral("rabota.nazva_spec") : QStringLiteral("sp.nazva"),
                              table1001 ? QStringLiteral("rabota.nazva_pos") : QStringLiteral("d.nazva")));
    for (const TPersonKey& p : persons) {
        q.setParams(personParams(p.institution, p.worker));
        q.execute();
        if (q.next())
            out.workers << personWorker(q, p.institution, p.worker);
        q.close();
    }
}

// Form 20 table 1101 and its extended variant: the persons with a higher non-medical education
// on a counted main post, of the column's row (the table's one line counts row n in column n + 1).
void table1101(db::Database& database, db::Transaction& tr, const TDrillDownRequest& rq, int reportId, int rowCount,
               TDrillDownResult& out)
{
    out.kind = K::Persons;
    out.workerColumns = {QStringLiteral("tab_nom"),     QStringLiteral("fio"),      QStringLiteral("povna_nazva"),
                         QStringLiteral("podr_nazva"),  QStringLiteral("spec_nazva"), QStringLiteral("shtat_nazva"),
                         QStringLiteral("inst_nazva"),  QStringLiteral("spec_dipl_nazva")};
    out.postNameTitle = staffPostTitle();
    QList<int> rows;
    if (rq.column >= 2 && rq.column < 2 + rowCount)
        rows << rq.column - 1;
    else
        for (int n = 1; n <= rowCount; ++n)
            rows << n;
    QList<TDefinition> defs;
    for (int n : rows)
        defs << readDefinitions(database, tr, reportId, n * 100);
    if (defs.isEmpty()) {
        noDefinitions(out, QString::number(rows.size() == 1 ? rows.first() : 0), reportId);
        return;
    }
    const QString defaultSelect = QStringLiteral(
        "select pd.dic_oblast_id, pd.gruppa, pd.territoriy, pd.nom_ustan, pd.reg_kadr_pd_id, "
        "shtat.dic_oblast_id post_oblast, shtat.gruppa post_gruppa, shtat.territoriy post_territoriy, "
        "shtat.nom_ustan post_nom_ustan, shtat.reg_shtat_id "
        "from reg_kadr_pd pd "
        "join reg_ustan ustan on ustan.dic_oblast_id = pd.dic_oblast_id and ustan.gruppa = pd.gruppa "
        "and ustan.territoriy = pd.territoriy and ustan.nom_ustan = pd.nom_ustan "
        "join reg_kadr_rabota rabota on rabota.dic_oblast_id = pd.dic_oblast_id and rabota.gruppa = pd.gruppa "
        "and rabota.territoriy = pd.territoriy and rabota.nom_ustan = pd.nom_ustan "
        "and rabota.reg_kadr_pd_id = pd.reg_kadr_pd_id and pd.reg_kadr_rabota_id = rabota.reg_kadr_rabota_id "
        "join reg_kadr_obraz obraz on obraz.dic_oblast_id = pd.dic_oblast_id and obraz.gruppa = pd.gruppa "
        "and obraz.territoriy = pd.territoriy and obraz.nom_ustan = pd.nom_ustan "
        "and obraz.reg_kadr_pd_id = pd.reg_kadr_pd_id and pd.reg_kadr_obraz_id = obraz.reg_kadr_obraz_id "
        "join reg_shtat shtat on shtat.dic_oblast_id = rabota.org_dic_oblast_id and shtat.gruppa = rabota.org_gruppa "
        "and shtat.territoriy = rabota.org_territoriy and shtat.nom_ustan = rabota.org_nom_ustan "
        "and shtat.reg_shtat_id = rabota.reg_shtat_id "
        "join dic_podrazd podr on podr.dic_oblast_id = shtat.dic_oblast_id and podr.gruppa = shtat.gruppa "
        "and podr.territoriy = shtat.territoriy and podr.nom_ustan = shtat.nom_ustan "
        "and podr.dic_podrazd_id = shtat.dic_podrazd_id \n"
        "where rabota.dic_tip_sumis_id = 0 and rabota.NOVIY = 'так' "
        "and not ((rabota.postiyno = 'тимчасово') and (rabota.za_osn = 'так')) "
        "and rabota.stan_zapisi <> '2' and rabota.stan_zapisi <> '4' "
        "and obraz.DIC_RIVEN_OSVIT_ID = 1 and obraz.med_not = 'немедична' "
        "and ustan.f20 = 'так' and podr.f20 = 'так' \n");
    const QList<TPersonKey> persons =
        collectPersons(database, tr, defs, reportId, out, [&](const TDefinition& d, int, int, const QString&) {
            return BuildRowPersonsSql(d.def, defaultSelect, rq.conditions);
        });
    db::Query q(database, tr);
    q.prepare(QStringLiteral(
        "select kadr.tab_nom, kadr.fio, kadr.dic_stan_zapisi_id, ustan.povna_nazva, obraz.nazva_institut, dipl.nazva "
        "from reg_kadr_pd kadr "
        "join reg_ustan ustan on ustan.dic_oblast_id = kadr.dic_oblast_id and ustan.gruppa = kadr.gruppa "
        "and ustan.territoriy = kadr.territoriy and ustan.nom_ustan = kadr.nom_ustan "
        "join reg_kadr_obraz obraz on obraz.dic_oblast_id = kadr.dic_oblast_id and obraz.gruppa = kadr.gruppa "
        "and obraz.territoriy = kadr.territoriy and obraz.nom_ustan = kadr.nom_ustan "
        "and obraz.reg_kadr_pd_id = kadr.reg_kadr_pd_id and obraz.reg_kadr_obraz_id = kadr.reg_kadr_obraz_id "
        "left join dic_spec_dipl dipl on dipl.dic_spec_dipl_id = obraz.dic_spec_dipl_id "
        "where kadr.dic_oblast_id = :o and kadr.gruppa = :g and kadr.territoriy = :t and kadr.nom_ustan = :n "
        "and kadr.reg_kadr_pd_id = :w"));
    for (const TPersonKey& p : persons) {
        q.setParams(personParams(p.institution, p.worker));
        q.execute();
        if (q.next()) {
            TDrillDownWorker w = personHead(q, p.institution, p.worker);
            w.institutionName = trimmed(q.value(3));
            w.educationInstitution = trimmed(q.value(4));
            w.diplomaSpeciality = trimmed(q.value(5));
            namesFromPost(database, tr, p.post, w);
            out.workers << w;
        }
        q.close();
    }
}

// Form 40 tables 7, 7a (the latest course) and 8, 8a (the attestation category in force): the
// persons whose current main post the row's conditions select.
void form40(db::Database& database, db::Transaction& tr, const TDrillDownRequest& rq, int reportId, int r, int staffType,
            bool attestation, bool edition2013, TDrillDownResult& out)
{
    out.kind = K::Persons;
    out.workerColumns = {QStringLiteral("tab_nom"), QStringLiteral("fio"), QStringLiteral("povna_nazva"),
                         QStringLiteral("podr_nazva"), QStringLiteral("spec_nazva"), QStringLiteral("shtat_nazva")};
    if (attestation)
        out.workerColumns << QStringLiteral("kateg_nazva") << QStringLiteral("TERMIN_DATE_TO");
    else
        out.workerColumns << QStringLiteral("tip_z_nazva") << QStringLiteral("PROHOD_DATE_TO");
    out.postNameTitle = staffPostTitle();
    const QList<TDefinition> defs = readDefinitions(database, tr, reportId, r * 100);
    if (defs.isEmpty()) {
        noDefinitions(out, QString::number(r), reportId);
        return;
    }
    Q_UNUSED(edition2013) // the edition's extra column of the select lists nothing more here
    const QString base = QStringLiteral(
        "select pd.dic_oblast_id, pd.gruppa, pd.territoriy, pd.nom_ustan, pd.reg_kadr_pd_id, "
        "shtat.dic_oblast_id post_oblast, shtat.gruppa post_gruppa, shtat.territoriy post_territoriy, "
        "shtat.nom_ustan post_nom_ustan, shtat.reg_shtat_id, shtat.dic_spec_id post_spec "
        "from reg_kadr_pd pd "
        "inner join reg_ustan ustan on ustan.dic_oblast_id = pd.dic_oblast_id and ustan.gruppa = pd.gruppa "
        "and ustan.territoriy = pd.territoriy and ustan.nom_ustan = pd.nom_ustan "
        "inner join reg_kadr_rabota rabota on rabota.dic_oblast_id = pd.dic_oblast_id and rabota.gruppa = pd.gruppa "
        "and rabota.territoriy = pd.territoriy and rabota.nom_ustan = pd.nom_ustan "
        "and rabota.reg_kadr_pd_id = pd.reg_kadr_pd_id and pd.reg_kadr_rabota_id = rabota.reg_kadr_rabota_id "
        "inner join reg_shtat shtat on shtat.dic_oblast_id = rabota.org_dic_oblast_id and shtat.gruppa = rabota.org_gruppa "
        "and shtat.territoriy = rabota.org_territoriy and shtat.nom_ustan = rabota.org_nom_ustan "
        "and shtat.reg_shtat_id = rabota.reg_shtat_id \n"
        "where rabota.dic_tip_sumis_id = 0 and rabota.NOVIY = 'так' and rabota.stan_zapisi <> '2' \n");
    const QList<TPersonKey> persons =
        collectPersons(database, tr, defs, reportId, out, [&](const TDefinition& d, int from, int to, const QString& tag) {
            TSqlPart part;
            part.sql = d.def.ownSelect.trimmed().isEmpty() ? base : d.def.ownSelect + QLatin1Char('\n');
            if (staffType)
                part.sql += QStringLiteral("  and shtat.dic_med_prac_id = %1 \n").arg(staffType);
            part += GetRowStaffConditionFor(d.def, from, to, QStringLiteral("pd"), rq.conditions, tag);
            return part;
        });
    db::Query q(database, tr);
    q.prepare(QStringLiteral(
        "select kadr.tab_nom, kadr.fio, kadr.dic_stan_zapisi_id, ustan.povna_nazva, tip_z.nazva, kadr.dic_med_prac_id2 "
        "from reg_kadr_pd kadr "
        "join reg_ustan ustan on ustan.dic_oblast_id = kadr.dic_oblast_id and ustan.gruppa = kadr.gruppa "
        "and ustan.territoriy = kadr.territoriy and ustan.nom_ustan = kadr.nom_ustan "
        "left join dic_tip_zakladu tip_z on tip_z.dic_tip_zakladu_id = ustan.dic_tip_zakladu_id "
        "where kadr.dic_oblast_id = :o and kadr.gruppa = :g and kadr.territoriy = :t and kadr.nom_ustan = :n "
        "and kadr.reg_kadr_pd_id = :w"));
    db::Query course(database, tr);
    course.prepare(QStringLiteral("select first 1 prohod_date_to from reg_kadr_kval where dic_oblast_id = :o and gruppa = :g "
                                  "and territoriy = :t and nom_ustan = :n and reg_kadr_pd_id = :w "
                                  "order by prohod_date_to desc nulls last"));
    for (const TPersonKey& p : persons) {
        q.setParams(personParams(p.institution, p.worker));
        q.execute();
        if (!q.next()) {
            q.close();
            continue;
        }
        TDrillDownWorker w = personHead(q, p.institution, p.worker);
        w.institutionName = trimmed(q.value(3));
        if (!attestation)
            w.institutionKind = trimmed(q.value(4));
        const int ownType = q.value(5).isNull() ? -1 : q.value(5).toInt();
        q.close();
        namesFromPost(database, tr, p.post, w);
        if (!attestation) {
            course.setParams(personParams(p.institution, p.worker));
            course.execute();
            if (course.next())
                w.courseDate = course.value(0).toDate();
            course.close();
        } else {
            // the category of the latest term in force on the report date (every term without a
            // date), of the post's speciality but for middle staff when the setting says so
            const bool bySpeciality = ownType != 2 || rq.attestationSpecialityForMiddleStaff;
            if (bySpeciality && (p.postSpeciality.isNull() || !p.postSpeciality.isValid())) {
                out.protocol << QCoreApplication::translate("vc::reports::DrillDown",
                                                            "%1: посада без спеціальності, категорія атестації не визначається")
                                    .arg(w.name);
            } else {
                db::Query a(database, tr);
                QString sql = QStringLiteral(
                    "select first 1 a.termin_date_to, k.nazva from reg_kadr_attest a "
                    "join dic_kateg k on k.dic_kateg_id = a.dic_kateg_id "
                    "where a.dic_oblast_id = :o and a.gruppa = :g and a.territoriy = :t and a.nom_ustan = :n "
                    "and a.reg_kadr_pd_id = :w and a.dic_kateg_id in (1, 2, 3, 4) ");
                QVariantMap params = personParams(p.institution, p.worker);
                if (bySpeciality) {
                    sql += QStringLiteral("and a.dic_spec_id = :speciality ");
                    params.insert(QStringLiteral("speciality"), p.postSpeciality);
                }
                if (rq.reportDate.isValid()) {
                    sql += QStringLiteral("and a.termin_date_to >= :d ");
                    params.insert(QStringLiteral("d"), rq.reportDate);
                }
                sql += QStringLiteral("order by a.termin_date_to desc nulls last");
                reports::RunSelect(a, sql, params);
                if (a.next()) {
                    w.attestationTerm = a.value(0).toDate();
                    w.category = trimmed(a.value(1));
                }
                a.close();
            }
        }
        out.workers << w;
    }
}


// Forms 22 (section 2), 24 and 25 (table 2100): every staff post of the form's kind of
// subdivision or institution in the chosen scope, and the main-post holders on them. These forms
// read no row definitions, so every numbered row lists the same posts and persons.
void smallStaffForm(db::Database& database, db::Transaction& tr, const TDrillDownRequest& rq, S source, TBreakdown& b,
                    TDrillDownResult& out)
{
    out.kind = K::StaffPosts;
    out.postColumns = {QStringLiteral("PRIORITET"), QStringLiteral("NAZVA"), QStringLiteral("STAVKA"),
                       QStringLiteral("stavka_zan_all"), QStringLiteral("STAVKA_FIZ"), QStringLiteral("povna_nazva"),
                       QStringLiteral("nazva1")};
    if (source == S::Form24Table2100)
        out.postColumns << QStringLiteral("STAVKA_ZAN");
    out.workerColumns = {QStringLiteral("tab_nom"),    QStringLiteral("fio"),        QStringLiteral("stavka"),
                         QStringLiteral("priyiom_date_on"), QStringLiteral("tip_nazva"), QStringLiteral("noviy"),
                         QStringLiteral("povna_nazva"), QStringLiteral("podr_nazva"), QStringLiteral("shtat_nazva"),
                         QStringLiteral("POSTIYNO")};
    out.postNameTitle = staffPostTitle();
    const TConditionRecord& c = rq.conditions;
    TSqlPart posts;
    posts.sql = QStringLiteral(
        "select s.dic_oblast_id, s.gruppa, s.territoriy, s.nom_ustan, s.reg_shtat_id from reg_shtat s "
        "left join reg_ustan u on (s.dic_oblast_id = u.dic_oblast_id and s.gruppa = u.gruppa "
        "and s.territoriy = u.territoriy and s.nom_ustan = u.nom_ustan) "
        "left join dic_podrazd p on (s.dic_oblast_id = p.dic_oblast_id and s.gruppa = p.gruppa "
        "and s.territoriy = p.territoriy and s.nom_ustan = p.nom_ustan and s.dic_podrazd_id = p.dic_podrazd_id) ");
    if (source == S::Form24Table2100)
        posts.sql += QStringLiteral("where (p.dic_tip_podrazd_id = 106 or u.dic_tip_zakladu_id = 174 or u.dic_tip_zakladu_id = 173) ");
    else if (source == S::Form25Table2100)
        posts.sql += QStringLiteral("where (u.dic_tip_zakladu_id = 13 or u.dic_tip_zakladu_id = 14 or u.dic_tip_zakladu_id = 15) ");
    else
        posts.sql += QStringLiteral("where (p.dic_tip_podrazd_id = 5 or u.dic_tip_zakladu_id = 97 or u.dic_tip_zakladu_id = 85 "
                                    "or u.dic_tip_zakladu_id = 152) ");
    // the institution levels from the region down, each only below a chosen one
    const std::pair<const std::optional<int>*, const char*> levels[] = {
        {&c.region, "DIC_OBLAST_ID"}, {&c.group, "GRUPPA"}, {&c.territory, "TERRITORIY"}, {&c.institution, "NOM_USTAN"}};
    for (const auto& [value, column] : levels) {
        if (!*value)
            break;
        posts.sql += QStringLiteral(" and s.%1 = :scope_%1").arg(QLatin1String(column));
        posts.params.insert(QStringLiteral("scope_") + QLatin1String(column), **value);
    }
    if (c.subdivision && !c.subdivisionName.isEmpty()) {
        // the chosen subdivision and every one whose name begins with its name
        posts.sql += QStringLiteral(" and upper(p.nazva) starting with upper(:scope_name) ");
        posts.params.insert(QStringLiteral("scope_name"), c.subdivisionName);
    } else if (!c.subdivision && !c.subdivisionList.isEmpty()) {
        posts += GetSubdivisionListCondition(QStringLiteral("p"), c.subdivisionList, QStringLiteral("scope_list"));
    }
    QList<TPostKey> keys;
    {
        db::Query q(database, tr);
        reports::RunSelect(q, posts.sql, posts.params);
        while (q.next())
            keys << TPostKey{{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()}, q.value(4).toInt()};
        q.close();
    }
    out.posts = b.postRows(keys);

    TSqlPart workers;
    workers.sql = QStringLiteral(
        "select kadr.dic_oblast_id, kadr.gruppa, kadr.territoriy, kadr.nom_ustan, kadr.reg_kadr_pd_id, rabota.reg_kadr_rabota_id, "
        "kadr.tab_nom, kadr.fio, kadr.dic_stan_zapisi_id, rabota.stavka, rabota.priyiom_date_on, rabota.priyiom_date_off, "
        "rabota.noviy, tip.nazva, ustan.povna_nazva, podr.nazva, rabota.nazva_pos_shtat, rabota.postiyno "
        "from reg_kadr_pd kadr "
        "join reg_ustan ustan on ustan.dic_oblast_id = kadr.dic_oblast_id and ustan.gruppa = kadr.gruppa "
        "and ustan.territoriy = kadr.territoriy and ustan.nom_ustan = kadr.nom_ustan "
        "join reg_kadr_rabota rabota on rabota.dic_oblast_id = kadr.dic_oblast_id and rabota.gruppa = kadr.gruppa "
        "and rabota.territoriy = kadr.territoriy and rabota.nom_ustan = kadr.nom_ustan "
        "and rabota.reg_kadr_pd_id = kadr.reg_kadr_pd_id and rabota.reg_kadr_rabota_id = kadr.reg_kadr_rabota_id "
        "left join reg_shtat sh on sh.dic_oblast_id = rabota.org_dic_oblast_id and sh.gruppa = rabota.org_gruppa "
        "and sh.territoriy = rabota.org_territoriy and sh.nom_ustan = rabota.org_nom_ustan and sh.reg_shtat_id = rabota.reg_shtat_id "
        "left join dic_podrazd podr on podr.dic_oblast_id = sh.dic_oblast_id and podr.gruppa = sh.gruppa "
        "and podr.territoriy = sh.territoriy and podr.nom_ustan = sh.nom_ustan and podr.dic_podrazd_id = sh.dic_podrazd_id "
        "left join dic_tip_sumis tip on tip.dic_tip_sumis_id = rabota.dic_tip_sumis_id "
        "where rabota.org_dic_oblast_id = :o and rabota.org_gruppa = :g and rabota.org_territoriy = :t "
        "and rabota.org_nom_ustan = :n and rabota.reg_shtat_id = :s ");
    if (source != S::Form22Section2)
        workers.sql += QStringLiteral("and rabota.postiyno = 'постійно' ");
    workers.sql += QStringLiteral("and rabota.noviy = 'так' and rabota.stan_zapisi in ('1', '3', '4') "
                                  "and rabota.dic_tip_sumis_id <> 1 \n");
    workers += GetWorkerSubdivisionCondition(c, QStringLiteral("kadr"), true, true, QStringLiteral("wscope"));
    db::Query q(database, tr);
    q.prepare(workers.sql);
    for (const TPostKey& k : keys) {
        QVariantMap params = workers.params;
        params.insert(postParams(k));
        q.setParams(params);
        q.execute();
        while (q.next()) {
            TDrillDownWorker w;
            w.institution = {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
            w.worker = q.value(4).toInt();
            w.assignment = q.value(5).toInt();
            w.tabNumber = trimmed(q.value(6));
            w.name = trimmed(q.value(7));
            w.workerStateId = q.value(8).toInt();
            w.rate = q.value(9).toDouble();
            w.dateOn = q.value(10).toDate();
            w.dateOff = q.value(11).toDate();
            w.mainPost = trimmed(q.value(12));
            w.assignmentType = trimmed(q.value(13));
            w.institutionName = trimmed(q.value(14));
            w.subdivisionName = trimmed(q.value(15));
            w.postName = trimmed(q.value(16));
            w.permanence = trimmed(q.value(17));
            out.workers << w;
        }
        q.close();
    }
}

// ---- the members

enum class Routine { Table1100, StaffPosts, PartialRates, Form17, Table1101, SmallStaffForm, Form40 };

// One member of the drill-down: the routine that reads it, the report whose row definitions it
// reads (or the running report's id among its variants), how its rows are numbered, and the
// routine's own parameters.
struct TMember {
    S source;
    Routine routine;
    int reportId = 0;              // the definitions' report when the running one is no variant
    QList<QPair<int, int>> variants; // running report id -> the definitions' report
    bool anyRunning = false;       // the running report's id whenever one is given
    bool hundreds = true;          // row n is defined by NOM_STR n * 100 (else by n)
    bool table1001 = false;        // Form 17 table 1001: the post's speciality and name
    int retirementRow = 0;         // Form 17 tables 1003 and 1004: the retirement and rural rows
    int rowCount = 0;              // Form 20 table 1101: the rows its one line counts
    int staffType = 0;             // Form 40: the posts' staff type (0: any)
    bool attestation = false;      // Form 40 tables 8, 8a: the category in force
    bool edition2013 = false;      // Form 40 of 2013

    int reportIdFor(int running) const
    {
        if (anyRunning && running > 0)
            return running;
        for (const auto& [run, id] : variants)
            if (run == running)
                return id;
        return reportId;
    }
};

const QList<TMember>& members()
{
    using R = Routine;
    static const QList<TMember> rows = {
        {.source = S::Form20Table1100, .routine = R::Table1100, .reportId = 1, .variants = {{1, 1}, {40, 40}}},
        {.source = S::ExtendedForm20Table1100, .routine = R::Table1100, .reportId = 40, .variants = {{1, 1}, {40, 40}}},
        {.source = S::Form20Table1103, .routine = R::StaffPosts, .reportId = 3},
        {.source = S::Form20Table1104, .routine = R::StaffPosts, .reportId = 4, .variants = {{39, 39}}},
        {.source = S::Form20Table1105, .routine = R::StaffPosts, .reportId = 5},
        {.source = S::Form20Table1106, .routine = R::StaffPosts, .reportId = 6},
        {.source = S::Form17Table1000Ru, .routine = R::StaffPosts, .reportId = 101},
        {.source = S::Form46Table1, .routine = R::StaffPosts, .reportId = 20},
        {.source = S::Form46Table2, .routine = R::StaffPosts, .reportId = 21},
        {.source = S::Form46Table1Ed2013, .routine = R::StaffPosts, .reportId = 30},
        {.source = S::Form46Table2Ed2013, .routine = R::StaffPosts, .reportId = 31},
        {.source = S::Form46LcTable1Ed2013, .routine = R::StaffPosts, .reportId = 36},
        {.source = S::Form46LcTable2Ed2013, .routine = R::StaffPosts, .reportId = 37},
        // its rows are numbered by the bare row number
        {.source = S::NszuStaffSchedule, .routine = R::StaffPosts, .reportId = 41, .hundreds = false},
        {.source = S::EmployeesAtPartialRates, .routine = R::PartialRates},
        {.source = S::Form17Table1000, .routine = R::Form17, .reportId = 7},
        {.source = S::ExtendedForm17Table1000, .routine = R::Form17, .reportId = 7},
        {.source = S::Form17Table1001, .routine = R::Form17, .reportId = 8, .table1001 = true},
        {.source = S::ExtendedForm17Table1001, .routine = R::Form17, .reportId = 8, .table1001 = true},
        {.source = S::Form17Tables1003And1004, .routine = R::Form17, .reportId = 9, .variants = {{10, 10}, {171004, 10}},
         .retirementRow = 2},
        {.source = S::Form20Table1101, .routine = R::Table1101, .reportId = 2, .anyRunning = true, .rowCount = 4},
        {.source = S::ExtendedForm20Table1101, .routine = R::Table1101, .reportId = 38, .rowCount = 6},
        {.source = S::Form22Section2, .routine = R::SmallStaffForm},
        {.source = S::Form24Table2100, .routine = R::SmallStaffForm},
        {.source = S::Form25Table2100, .routine = R::SmallStaffForm},
        {.source = S::Form40Table7, .routine = R::Form40, .reportId = 22, .staffType = 1},
        {.source = S::Form40Table7a, .routine = R::Form40, .reportId = 23, .staffType = 2},
        {.source = S::Form40Table8, .routine = R::Form40, .reportId = 24, .staffType = 1, .attestation = true},
        {.source = S::Form40Table8a, .routine = R::Form40, .reportId = 25, .staffType = 2, .attestation = true},
        {.source = S::Form40Table7Ed2013, .routine = R::Form40, .reportId = 32, .staffType = 1, .edition2013 = true},
        {.source = S::Form40Table7aEd2013, .routine = R::Form40, .reportId = 33, .edition2013 = true},
        {.source = S::Form40Table8Ed2013, .routine = R::Form40, .reportId = 34, .staffType = 1, .attestation = true,
         .edition2013 = true},
        {.source = S::Form40Table8aEd2013, .routine = R::Form40, .reportId = 35, .attestation = true, .edition2013 = true},
    };
    return rows;
}

const TMember* memberOf(S source)
{
    for (const TMember& m : members())
        if (m.source == source)
            return &m;
    return nullptr;
}

} // namespace

const QList<TDrillDownRoute>& DrillDownRoutes() { return kRoutes; }

const TDrillDownRoute& DrillDownRoute(TDrillDownSource source)
{
    for (const TDrillDownRoute& r : kRoutes)
        if (r.source == source)
            return r;
    return kRoutes.first(); // every source has its entry
}

std::optional<TDrillDownSource> DrillDownSourceOfReport(int reportId)
{
    static const QHash<int, S> map = {
        {1, S::Form20Table1100},         {2, S::Form20Table1101},          {3, S::Form20Table1103},
        {4, S::Form20Table1104},         {39, S::Form20Table1104},         {5, S::Form20Table1105},
        {6, S::Form20Table1106},         {40, S::ExtendedForm20Table1100}, {38, S::ExtendedForm20Table1101},
        {20, S::Form46Table1},           {21, S::Form46Table2},            {7, S::Form17Table1000},
        {8, S::Form17Table1001},         {9, S::Form17Tables1003And1004},  {10, S::Form17Tables1003And1004},
        {77, S::ExtendedForm17Table1000}, {88, S::ExtendedForm17Table1001}, {22, S::Form40Table7},
        {23, S::Form40Table7a},          {24, S::Form40Table8},            {25, S::Form40Table8a},
        {30, S::Form46Table1Ed2013},     {31, S::Form46Table2Ed2013},      {36, S::Form46LcTable1Ed2013},
        {37, S::Form46LcTable2Ed2013},   {32, S::Form40Table7Ed2013},      {33, S::Form40Table7aEd2013},
        {34, S::Form40Table8Ed2013},     {35, S::Form40Table8aEd2013},     {2421, S::Form24Table2100},
        {2202, S::Form22Section2},       {2521, S::Form25Table2100},       {101, S::Form17Table1000Ru},
        {41, S::NszuStaffSchedule}};
    const auto it = map.constFind(reportId);
    if (it == map.constEnd())
        return std::nullopt;
    return *it;
}

QString PostStateWords(const QString& code)
{
    if (code == QLatin1String("1"))
        return QCoreApplication::translate("vc::reports::DrillDown", "зайнята");
    if (code == QLatin1String("2"))
        return QCoreApplication::translate("vc::reports::DrillDown", "вільна");
    if (code == QLatin1String("3"))
        return QCoreApplication::translate("vc::reports::DrillDown", "вільна тимч.");
    if (code == QLatin1String("4"))
        return QCoreApplication::translate("vc::reports::DrillDown", "без ставки");
    return QString();
}

TDrillDownResult DrillDown(db::Database& database, const TDrillDownRequest& rq)
{
    TDrillDownResult out;
    const TDrillDownRoute& route = DrillDownRoute(rq.source);
    out.kind = route.kind;
    bool numeric = false;
    const int r = rowOf(rq.rowNumber, &numeric);
    if (route.rowTest && (!numeric || r == 0))
        return out; // a total row: nothing behind it to list
    if (!route.available) {
        out.protocol << QCoreApplication::translate("vc::reports::DrillDown", "Роз'яснення цього звіту ще не побудоване");
        return out;
    }
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    TBreakdown b(database, tr, rq, out);
    const TMember* m = memberOf(rq.source);
    if (m && (m->hundreds || numeric)) {
        const int id = m->reportIdFor(rq.reportId);
        const int nomStr = m->hundreds ? r * 100 : r;
        switch (m->routine) {
        case Routine::Table1100:
            table1100(b, rq, id, r, out);
            break;
        case Routine::StaffPosts:
            staffMember(b, rq.source, id, nomStr, out);
            break;
        case Routine::PartialRates:
            partialRates(database, tr, rq, out);
            break;
        case Routine::Form17:
            form17(database, tr, rq, id, r, m->table1001, m->retirementRow, out);
            break;
        case Routine::Table1101:
            table1101(database, tr, rq, id, m->rowCount, out);
            break;
        case Routine::SmallStaffForm:
            smallStaffForm(database, tr, rq, rq.source, b, out);
            break;
        case Routine::Form40:
            form40(database, tr, rq, id, r, m->staffType, m->attestation, m->edition2013, out);
            break;
        }
    }
    tr.commit();
    std::stable_sort(out.workers.begin(), out.workers.end(), [](const TDrillDownWorker& a, const TDrillDownWorker& b) {
        return nameLess(a.name, b.name);
    });
    return out;
}

} // namespace vc::reports
