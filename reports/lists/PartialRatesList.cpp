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

// The employees at partial rates.

namespace vc::lists {

using namespace vc::reports;
using namespace listrows;

// ---- employees at partial rates

bool AtPartialRate(double chosenSum, double allSum, double rate)
{
    return std::llround(chosenSum * 100.0) == std::llround(rate * 100.0) && std::llround(allSum * 100.0) < 100;
}

namespace {

// The persons the report counts: the main workers whose main-place rates of the chosen financing
// sum to 0.25, 0.5 or 0.75 and all of whose main-place rates sum to less than 1, of the chosen
// staff type (the card's dic_med_prac_id2); within `line` when given (-1: any value below its
// level), of the institutions of the chosen level of care. The count and the explanation of a
// line read them here alike.
QList<TPartialRatePerson> readPartialRatePersons(db::Database& database, db::Transaction& tr, const TListConditions& c,
                                                 const TInstitutionKey* line)
{
    QVariantMap params;
    QString sql = QStringLiteral(
        "select k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id, r.stavka, s.shtat_bud_hoz, "
        "k.fio, k.tab_nom "
        "from reg_kadr_pd k join reg_kadr_rabota r on k.dic_oblast_id = r.dic_oblast_id and k.gruppa = r.gruppa "
        "and k.territoriy = r.territoriy and k.nom_ustan = r.nom_ustan and k.reg_kadr_pd_id = r.reg_kadr_pd_id "
        "left join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa "
        "and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id "
        "where k.dic_stan_zapisi_id = 0 and r.dic_tip_sumis_id = 0 and r.stan_zapisi <> '2'") +
        keyFilter(c, QStringLiteral("k."), params);
    if (line)
        sql += reports::ChosenKeyCondition(*line, QStringLiteral("k."), params, QStringLiteral("line_"));
    reports::AddTextCondition(sql, params,
                              QStringLiteral(" and exists (select 1 from reg_ustan u where u.dic_oblast_id = k.dic_oblast_id and "
                                             "u.gruppa = k.gruppa and u.territoriy = k.territoriy and u.nom_ustan = k.nom_ustan "
                                             "and u.med_level = :medLevel)"),
                              QStringLiteral("medLevel"), c.medLevel);
    if (c.staffType != -1) {
        sql += QStringLiteral(" and k.dic_med_prac_id2 = :staffType");
        params.insert(QStringLiteral("staffType"), c.staffType);
    }
    sql += QStringLiteral(" order by 1, 2, 3, 4, 5");
    db::Query q(database, tr);
    reports::RunSelect(q, sql, params);
    const QString financing = c.financing.trimmed();
    QList<TPartialRatePerson> persons;
    TPartialRatePerson current;
    bool any = false;
    double all = 0, chosen = 0;
    auto close = [&] {
        if (!any)
            return;
        const double rates[3] = {0.25, 0.5, 0.75};
        for (int i = 0; i < 3; ++i)
            if (AtPartialRate(chosen, all, rates[i])) {
                current.rateIndex = i;
                current.rate = rates[i];
                persons << current;
            }
    };
    while (q.next()) {
        const TInstitutionKey k{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
        const int worker = q.value(4).toInt();
        if (!any || !(k == current.institution) || worker != current.worker) {
            close();
            current = {};
            current.institution = k;
            current.worker = worker;
            current.name = q.value(7).toString().trimmed();
            current.tabNumber = q.value(8).toString().trimmed();
            any = true;
            all = chosen = 0;
        }
        const double rate = toNumber(q.value(5));
        all += rate;
        if (financing.isEmpty() || q.value(6).toString().trimmed() == financing)
            chosen += rate;
    }
    close();
    return persons;
}

} // namespace

QList<TPartialRatePerson> PartialRatePersons(db::Database& database, const TListConditions& c, const TInstitutionKey& line)
{
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    QList<TPartialRatePerson> persons = readPartialRatePersons(database, tr, c, &line);
    tr.commit();
    return persons;
}

TReportTable BuildEmployeesAtPartialRatesReport(db::Database& database, const TListConditions& c, QString* conditionText)
{
    TReportTable table;
    table.fields = fieldsOf({{"gr3", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "0,25")},
                             {"gr4", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "0,50")},
                             {"gr5", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "0,75")},
                             {"gr6", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "всього")},
                             {"gr7", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "фіз. осіб ф20")},
                             {"gr8", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "% (всього/фіз.ос.ф20 *100)")}},
                            TFieldKind::Integer);
    table.fields[1].caption = QString(10, QLatin1Char(' '));
    for (const char* key : {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN"})
        table.fields << TListField{QLatin1String(key), QString(), TFieldKind::Integer, false};
    // the conditions named on the printed list
    QString text;
    if (!c.medLevel.trimmed().isEmpty())
        text += QCoreApplication::translate("vc::lists::InternalLists", "Рівень медичної допомоги: ") + c.medLevel.trimmed() + QStringLiteral(". ");
    if (c.staffType != -1)
        text += QCoreApplication::translate("vc::lists::InternalLists", "Тип мед. персоналу: ") + c.staffTypeName + QStringLiteral(". ");
    if (!c.financing.trimmed().isEmpty())
        text += QCoreApplication::translate("vc::lists::InternalLists", "Фінансування: ") + c.financing.trimmed() + QStringLiteral(". ");
    if (conditionText)
        *conditionText = text.isEmpty() ? QString() : QLatin1Char('(') + text.left(text.size() - 2) + QLatin1Char(')');

    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    QList<TWorkRow> work;
    {
        QVariantMap params;
        QString sql = QStringLiteral("select obl1.sort_id, u.dic_oblast_id, u.gruppa, u.territoriy, u.nom_ustan from reg_ustan u "
                                     "inner join dic_oblast obl1 on u.dic_oblast_id = obl1.dic_oblast_id where 0 = 0") +
                      keyFilter(c, QStringLiteral("u."), params);
        reports::AddTextCondition(sql, params, QStringLiteral(" and u.med_level = :medLevel"), QStringLiteral("medLevel"),
                                  c.medLevel);
        db::Query q(database, tr);
        reports::RunSelect(q, sql, params);
        while (q.next()) {
            TWorkRow w;
            w.sortId = toInt(q.value(0), 0);
            w.institution = {q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt()};
            w.counts = {0, 0, 0, 0, 0, 0};
            work << w;
        }
    }
    QHash<QString, int> at; // the work row of an institution
    auto instKey = [](int r, int g, int t, int u) { return QStringLiteral("%1.%2.%3.%4").arg(r).arg(g).arg(t).arg(u); };
    for (int i = 0; i < work.size(); ++i) {
        const TInstitutionKey& k = work[i].institution;
        at.insert(instKey(k.Region, k.Group, k.Territory, k.Institution), i);
    }
    // Form 20 persons of the staff schedule
    {
        QVariantMap params;
        QString sql = QStringLiteral("select s.dic_oblast_id, s.gruppa, s.territoriy, s.nom_ustan, sum(s.stavka_fiz_20) "
                                     "from reg_shtat s where 0 = 0") +
                      keyFilter(c, QStringLiteral("s."), params);
        if (c.staffType != -1) {
            sql += QStringLiteral(" and s.dic_med_prac_id = :staffType");
            params.insert(QStringLiteral("staffType"), c.staffType);
        }
        reports::AddTextCondition(sql, params, QStringLiteral(" and s.shtat_bud_hoz = :financing"), QStringLiteral("financing"),
                                  c.financing);
        sql += QStringLiteral(" group by s.dic_oblast_id, s.gruppa, s.territoriy, s.nom_ustan");
        db::Query q(database, tr);
        reports::RunSelect(q, sql, params);
        while (q.next()) {
            auto it = at.constFind(instKey(q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()));
            if (it != at.cend())
                work[it.value()].counts[4] = std::trunc(toNumber(q.value(4)));
        }
    }
    // the persons at partial rates, each counted at its rate
    for (const TPartialRatePerson& person : readPartialRatePersons(database, tr, c, nullptr)) {
        const TInstitutionKey& k = person.institution;
        const int institution = at.value(instKey(k.Region, k.Group, k.Territory, k.Institution), -1);
        if (institution >= 0)
            work[institution].counts[person.rateIndex] += 1;
    }
    tr.commit();
    TListConditions levels = c;
    levels.levels = {};
    levels.levels.region = c.levels.region;
    levels.levels.group = c.levels.group;
    levels.levels.territory = c.levels.territory;
    levels.levels.institution = true;
    levels.levels.emptyRegion = c.levels.emptyRegion;
    levels.levels.emptyGroup = c.levels.emptyGroup;
    levels.levels.emptyTerritory = c.levels.emptyTerritory;
    const QList<TListLine> lines = groupLines(database, levels, work, table, [](QVector<double>& v) {
        v[3] = v[0] + v[1] + v[2];
        v[5] = percent(v[3], v[4]);
    });
    FillResultTable(table, lines);
    // the keys of each line, -1 below its level
    for (int i = 0; i < lines.size(); ++i) {
        const TListLine& l = lines[i];
        QVariantList& row = table.rows[i];
        row[8] = l.institution.Region;
        row[9] = l.level >= lvGroup ? l.institution.Group : -1;
        row[10] = l.level >= lvTerritory ? l.institution.Territory : -1;
        row[11] = l.level >= lvInstitution ? l.institution.Institution : -1;
    }
    return table;
}

TListLayout PartialRatesLayout() { return {QStringLiteral("EmployeesAtPartialRates.xlt"), 13, 5, false, false, true}; }

} // namespace vc::lists
