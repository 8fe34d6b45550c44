#include "reports/lists/InternalLists.h"
#include "reports/lists/InternalListRows.h"

#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/Dates.h"
#include "personnel/objects/WorkerNames.h"
#include "reports/output/ReportQuery.h"

#include <QCoreApplication>
#include <QHash>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

// The staffing completeness and the age distribution of the staff.

namespace vc::lists {

using namespace vc::reports;
using namespace listrows;

// ---- staffing completeness

TReportTable BuildStaffingReport(db::Database& database, const TListConditions& c, const TStaffingOptions& o,
                                 QString* conditionText)
{
    TReportTable table;
    table.fields = listFieldsOf(
        c,
        {{"STAVKA", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Посад всього")},
         {"STAVKA_ZAN", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Зайнятих")},
         {"STAVKA_SVOB", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Вакантних посад")},
         {"gr7", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Вакантних посад повних")},
         {"STAVKA_FIZ", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Фіз. осіб(з декрет.)")},
         {"st_fiz_excluding", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Фіз. осіб(без декрет.)")},
         {"st_fiz_including", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "З них працюють тимч.(без декрет.)")},
         {"gr5", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Дефіцит фіз. осіб (абс.)")},
         {"gr8", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "% укомплектованості")}},
        TFieldKind::Integer,
        {QStringLiteral("STAVKA"), QStringLiteral("STAVKA_ZAN"), QStringLiteral("STAVKA_SVOB"), QStringLiteral("gr5")});
    if (o.internDistribution)
        table.fields << TListField{QStringLiteral("intern_pib"),
                                   QCoreApplication::translate("vc::lists::InternalLists", "Прізвище інтерна"), TFieldKind::Text}
                     << TListField{QStringLiteral("intern_vnz"),
                                   QCoreApplication::translate("vc::lists::InternalLists", "Назва ВНЗ, що закінчив"),
                                   TFieldKind::Text}
                     << TListField{QStringLiteral("intern_year"),
                                   QCoreApplication::translate("vc::lists::InternalLists", "Рік закінчення інтернатури"),
                                   TFieldKind::Text};
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    QList<StaffRow> staff = readStaffRows(database, tr, c, o.internDistribution, QString(), conditionText);
    // only the subdivisions marked for the intern report stand as subdivisions
    if (o.internDistribution && o.internReport && c.levels.subdivision) {
        QVariantMap keyParams;
        std::set<StaffId> marked;
        reports::ForEachRow(database, tr,
                            QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id from dic_podrazd "
                                           "where internreport = 1") +
                                keyFilter(c, QString(), keyParams),
                            keyParams, [&](const db::Query& q) { marked.insert(keyOf(q)); });
        for (StaffRow& s : staff) {
            const TInstitutionKey& k = s.work.institution;
            if (!marked.count({k.Region, k.Group, k.Territory, k.Institution, s.work.subdivision})) {
                s.work.subdivision = -1;
                s.work.prioritet.clear();
            }
        }
    }
    // the interns assigned to each staff row (posts not dismissed), by name: their names, the
    // school of their main education and the year their internship ends ("-" when unknown)
    std::map<StaffId, std::array<QStringList, 3>> interns;
    if (o.internDistribution) {
        QVariantMap internParams;
        db::Query q(database, tr);
        reports::RunSelect(
            q,
            QStringLiteral(
                "select x.intern_dic_oblast_id, x.intern_gruppa, x.intern_territoriy, x.intern_nom_ustan, "
                "x.intern_reg_shtat_id, p.fio, o.nazva_institut, (select first 1 kv.prohod_date_to from reg_kadr_kval kv "
                "where kv.dic_oblast_id = p.dic_oblast_id and kv.gruppa = p.gruppa and kv.territoriy = p.territoriy "
                "and kv.nom_ustan = p.nom_ustan and kv.reg_kadr_pd_id = p.reg_kadr_pd_id and kv.dic_vid_pidg_id = 2 "
                "order by kv.prohod_date_from desc) "
                "from (select distinct r.intern_dic_oblast_id, r.intern_gruppa, r.intern_territoriy, r.intern_nom_ustan, "
                "r.intern_reg_shtat_id, r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id "
                "from reg_kadr_rabota r where r.stan_zapisi <> '2' and r.intern_reg_shtat_id is not null") +
                keyFilter(c, QStringLiteral("r.intern_"), internParams) +
                QStringLiteral(") x join reg_kadr_pd p on p.dic_oblast_id = x.dic_oblast_id and p.gruppa = x.gruppa "
                               "and p.territoriy = x.territoriy and p.nom_ustan = x.nom_ustan and p.reg_kadr_pd_id = "
                               "x.reg_kadr_pd_id left join reg_kadr_obraz o on o.dic_oblast_id = p.dic_oblast_id and "
                               "o.gruppa = p.gruppa and o.territoriy = p.territoriy and o.nom_ustan = p.nom_ustan and "
                               "o.reg_kadr_pd_id = p.reg_kadr_pd_id and o.reg_kadr_obraz_id = p.reg_kadr_obraz_id "
                               "order by p.fio"),
            internParams);
        while (q.next()) {
            auto& texts = interns[keyOf(q)];
            if (!isNull(q.value(5))) {
                texts[0] << q.value(5).toString();
                const QString school = q.value(6).toString();
                texts[1] << (school.isEmpty() ? QStringLiteral("-") : school);
            }
            const QDate end = q.value(7).toDate();
            texts[2] << (end.isValid() ? QString::number(end.year()) : QStringLiteral("-"));
        }
    }
    QVariantMap params;
    const QString filter = keyFilter(c, QStringLiteral("r.org_"), params);
    // persons on main posts (the main employment, the main post, active), and those of them
    // working temporarily in a free place
    const QString persons = QStringLiteral(
        "select org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, count(*) from "
        "(select distinct r.org_dic_oblast_id, r.org_gruppa, r.org_territoriy, r.org_nom_ustan, r.reg_shtat_id, "
        "r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id from reg_kadr_rabota r "
        "where r.dic_tip_sumis_id = 0 and r.noviy = 'так' and r.stan_zapisi = '1'%1%2) "
        "group by org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id");
    const auto main = perStaffRow(database, tr, persons.arg(QString(), filter), params);
    const auto temporary = perStaffRow(
        database, tr, persons.arg(QStringLiteral(" and r.postiyno = 'тимчасово' and r.za_osn = 'ні'"), filter), params);
    std::map<StaffId, double> withoutWorkingTime;
    if (!o.ignoreWithoutWorking)
        withoutWorkingTime = perStaffRow(
            database, tr,
            QStringLiteral("select r.org_dic_oblast_id, r.org_gruppa, r.org_territoriy, r.org_nom_ustan, r.reg_shtat_id, "
                           "sum(r.stavka) from reg_kadr_rabota r join dic_tip_sumis tips on tips.dic_tip_sumis_id = "
                           "r.dic_tip_sumis_id where r.stan_zapisi = '1' and tips.tip2 = 1 and not (r.postiyno = "
                           "'тимчасово' and r.za_osn = 'так')") +
                filter +
                QStringLiteral(" group by r.org_dic_oblast_id, r.org_gruppa, r.org_territoriy, r.org_nom_ustan, "
                               "r.reg_shtat_id"),
            params);
    tr.commit();

    QList<TWorkRow> work;
    for (StaffRow& s : staff) {
        const StaffId id = staffIdOf(s);
        const double moved = withoutWorkingTime.count(id) ? round2(withoutWorkingTime.at(id)) : 0.0;
        const double dek = round2(s.dek);
        s.work.counts = {round2(s.stavka),
                         round2(s.zan) + dek - moved,
                         round2(s.svob) - dek + moved,
                         std::trunc(s.svob - dek),
                         double(s.fiz),
                         main.count(id) ? main.at(id) : 0.0,
                         temporary.count(id) ? temporary.at(id) : 0.0,
                         s.stavka - s.fiz,
                         0};
        if (o.internDistribution) {
            // one intern a line; the names and schools of a line kept to 512 characters
            const auto found = interns.find(id);
            const std::array<QStringList, 3> none;
            const std::array<QStringList, 3>& texts = found == interns.end() ? none : found->second;
            const QString separator = QStringLiteral(", \n");
            s.work.texts = {texts[0].join(separator).left(512), texts[1].join(separator).left(512),
                            texts[2].join(separator)};
        }
        work << s.work;
    }
    // the share of posts held by persons, from the summed figures
    FillResultTable(table, groupLines(database, c, work, table, [](QVector<double>& v) {
        v[8] = v[0] != 0 ? std::round(v[4] / v[0] * 100.0) : 0;
        v[0] = round2(v[0]);
        v[1] = round2(v[1]);
        v[2] = round2(v[2]);
        v[7] = round2(v[7]);
    }));
    return table;
}

TListLayout StaffingLayout(bool internDistribution)
{
    if (internDistribution)
        return {QStringLiteral("ukompl_intern.xlt"), 13, 2, false, false, true};
    return {QStringLiteral("ukompl.xlt"), 12, 2, false, false, true};
}

// ---- age distribution

int AgeBandField(bool woman, int age)
{
    if (woman) {
        const int band = age <= 29 ? 0 : age <= 39 ? 1 : age <= 49 ? 2 : age == 50 ? 3 : age <= 59 ? 4 : age <= 64 ? 5 : 6;
        return 10 + band; // gr13..gr19
    }
    const int band = age <= 34 ? 0 : age <= 44 ? 1 : age <= 54 ? 2 : age <= 59 ? 3 : age <= 64 ? 4 : age <= 69 ? 5 : 6;
    return 2 + band; // gr5..gr11
}

TAgeResult BuildAgeDistributionReport(db::Database& database, const TListConditions& c, const QDate& date,
                                      QString* conditionText)
{
    TAgeResult result;
    TReportTable& table = result.table;
    table.fields = listFieldsOf(c,
                                {{"gr3", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "чол.+ жін. фіз. осіб")},
                                 {"gr4", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "чол.")},
                                 {"gr5", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "34 і менше")},
                                 {"gr6", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "35-44")},
                                 {"gr7", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "45-54")},
                                 {"gr8", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "55-59")},
                                 {"gr9", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "60-64")},
                                 {"gr10", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "65-69")},
                                 {"gr11", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "70 і більше")},
                                 {"gr12", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "жін.")},
                                 {"gr13", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "29 і менше")},
                                 {"gr14", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "30-39")},
                                 {"gr15", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "40-49")},
                                 {"gr16", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "50-50")},
                                 {"gr17", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "51-59")},
                                 {"gr18", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "60-64")},
                                 {"gr19", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "65 і більше")}},
                                TFieldKind::Integer);
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    QList<StaffRow> staff = readStaffRows(database, tr, c, false, QStringLiteral(" and shtat.stavka_fiz > 0"), conditionText);
    // the persons whose main job is on a staff row of their own institution
    QVariantMap params;
    const QString filter = keyFilter(c, QStringLiteral("r.org_"), params);
    std::map<StaffId, QVector<double>> counts;
    {
        db::Query q(database, tr);
        reports::RunSelect(
            q,
            QStringLiteral(
                "select distinct r.org_dic_oblast_id, r.org_gruppa, r.org_territoriy, r.org_nom_ustan, r.reg_shtat_id, "
                "k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id, k.sex, k.narodg_date, k.fio "
                "from reg_kadr_rabota r join reg_kadr_pd k on k.dic_oblast_id = r.dic_oblast_id and k.gruppa = r.gruppa "
                "and k.territoriy = r.territoriy and k.nom_ustan = r.nom_ustan and k.reg_kadr_pd_id = r.reg_kadr_pd_id "
                "where r.org_dic_oblast_id = r.dic_oblast_id and r.org_gruppa = r.gruppa and r.org_territoriy = "
                "r.territoriy and r.org_nom_ustan = r.nom_ustan and r.dic_tip_sumis_id = 0 and r.noviy = 'так' "
                "and r.stan_zapisi <> '2'") +
                filter,
            params);
        while (q.next()) {
            const StaffId id = keyOf(q);
            QVector<double>& v = counts[id];
            if (v.isEmpty())
                v.resize(17);
            const QDate birth = q.value(11).toDate();
            if (!birth.isValid()) {
                result.withoutBirthDate << q.value(12).toString().trimmed();
                continue;
            }
            const bool woman = q.value(10).toString().trimmed() == QStringLiteral("жіноча");
            v[0] += 1;                 // gr3
            v[woman ? 9 : 1] += 1;     // gr12 or gr4
            v[AgeBandField(woman, FullYearsBetween(date, birth))] += 1;
        }
    }
    tr.commit();
    QList<TWorkRow> work;
    for (StaffRow& s : staff) {
        const auto it = counts.find(staffIdOf(s));
        if (it == counts.end() || it->second[0] == 0)
            continue; // posts without counted persons are not listed
        s.work.counts = it->second;
        work << s.work;
    }
    FillResultTable(table, groupLines(database, c, work, table, {}));
    result.withoutBirthDate.removeDuplicates();
    return result;
}

TListLayout AgeDistributionLayout() { return {QStringLiteral("rozp_vik.xlt"), 14, 4, true, false, true}; }

} // namespace vc::lists
