#include "reports/lists/SubdivisionSummary.h"

#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/Money.h"
#include "reports/output/ReportQuery.h"
#include "staff/StaffSql.h"

#include <QHash>
#include <QMap>
#include <map>
#include <cmath>
#include <tuple>

namespace vc::lists {

namespace {

using staff::intValue;
using staff::isNullValue;
using staff::moneyValue;

// "<alias>dic_oblast_id = :region and ..." for the parts of the key that are chosen, and the
// chosen subdivision with the ones below it
QString conditionsFilter(const TSummaryConditions& c, const QString& alias, bool withSubdivision, QVariantMap& params)
{
    QString sql = reports::ChosenKeyCondition({c.region, c.group, c.territory, c.institution}, alias, params);
    if (withSubdivision && c.subdivision != -1) {
        sql += QStringLiteral(" and (") + alias + QStringLiteral("prioritet like :branch or ") + alias +
               QStringLiteral("dic_podrazd_id = :subdivision)");
        params.insert(QStringLiteral("branch"), c.prioritet.trimmed() + QStringLiteral(".%"));
        params.insert(QStringLiteral("subdivision"), c.subdivision);
    }
    return sql;
}

struct SummarySubdivision {
    TInstitutionKey institution;
    int id = 0;
    QString prioritet;
    QString name;
    QString institutionName;
};

struct SummaryStaffRow {
    TStaffKey key;
    int subdivision = 0;
    QString prioritet;             // its subdivision's
    int medType = 0;
    db::Decimal rates, free, occupied;
    int vacantCategory = 0;
    db::Decimal salary, salary2, salary1, salaryV;
    db::Decimal fund{0, 2};

    // the salary of the row for a category: the second, the first and the highest have columns
    // of their own
    db::Decimal forCategory(int category) const
    {
        switch (category) {
        case 2: return salary2;
        case 3: return salary1;
        case 4: return salaryV;
        default: return salary;
        }
    }
};

struct SummaryPost {
    db::Decimal rates;
    double koef = 0;
    int category = 0;
    QDate attestationEnd;
};

using StaffId = std::tuple<int, int, int, int, int>;
StaffId idOf(const TStaffKey& k)
{
    return {k.Institution.Region, k.Institution.Group, k.Institution.Territory, k.Institution.Institution, k.Staff};
}

db::Decimal times(const db::Decimal& rates, const db::Decimal& salary)
{
    return RoundDecimal(DecimalMul(rates, salary), 2).rescaled(2);
}

bool sameInstitution(const TInstitutionKey& a, const TInstitutionKey& b)
{
    return a.Region == b.Region && a.Group == b.Group && a.Territory == b.Territory && a.Institution == b.Institution;
}

// the subdivision's own rows and those of the subdivisions below it
bool inBranch(const SummaryStaffRow& r, const SummarySubdivision& s)
{
    return sameInstitution(r.key.Institution, s.institution) &&
           (r.subdivision == s.id || r.prioritet.startsWith(s.prioritet + QLatin1Char('.')));
}

void add(TSummaryRow& to, const TSummaryRow& from)
{
    to.rates = DecimalAdd(to.rates, from.rates);
    to.doctors = DecimalAdd(to.doctors, from.doctors);
    to.middle = DecimalAdd(to.middle, from.middle);
    to.junior = DecimalAdd(to.junior, from.junior);
    to.others = DecimalAdd(to.others, from.others);
    to.fund = DecimalAdd(to.fund, from.fund);
}

} // namespace

QList<TSummaryRow> BuildSubdivisionSummary(db::Database& database, const TSummaryConditions& c,
                                           const std::function<bool(int, int)>& progress)
{
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    QList<SummarySubdivision> subdivisions;
    QList<SummaryStaffRow> staffRows;
    {
        QVariantMap params;
        const QString filter = conditionsFilter(c, QStringLiteral("podr."), true, params);
        db::Query q(database, tr);
        reports::RunSelect(
            q,
            QStringLiteral("select podr.dic_oblast_id, podr.gruppa, podr.territoriy, podr.nom_ustan, "
                           "podr.dic_podrazd_id, podr.prioritet, podr.nazva, ustan.povna_nazva "
                           "from dic_podrazd podr join reg_ustan ustan on ustan.dic_oblast_id = podr.dic_oblast_id "
                           "and ustan.gruppa = podr.gruppa and ustan.territoriy = podr.territoriy "
                           "and ustan.nom_ustan = podr.nom_ustan where 1 = 1") +
                filter +
                QStringLiteral(" order by podr.dic_oblast_id, podr.gruppa, podr.territoriy, podr.nom_ustan, "
                               "podr.prioritet, podr.dic_podrazd_id, podr.nazva"),
            params);
        while (q.next())
            subdivisions.append({{intValue(q.value(0)), intValue(q.value(1)), intValue(q.value(2)), intValue(q.value(3))},
                                 intValue(q.value(4)),
                                 q.value(5).toString().trimmed(),
                                 q.value(6).toString().trimmed(),
                                 q.value(7).toString().trimmed()});
    }
    {
        QVariantMap params;
        QString sql = QStringLiteral(
                          "select shtat.dic_oblast_id, shtat.gruppa, shtat.territoriy, shtat.nom_ustan, shtat.reg_shtat_id, "
                          "shtat.dic_podrazd_id, podrazd.prioritet, shtat.dic_med_prac_id, shtat.stavka, shtat.stavka_svob, "
                          "shtat.stavka_zan, shtat.dic_kateg_id, shtat.oklad_shtat, shtat.oklad_shtat_2, shtat.oklad_shtat_1, "
                          "shtat.oklad_shtat_v from reg_shtat shtat join dic_podrazd podrazd on "
                          "podrazd.dic_oblast_id = shtat.dic_oblast_id and podrazd.gruppa = shtat.gruppa and "
                          "podrazd.territoriy = shtat.territoriy and podrazd.nom_ustan = shtat.nom_ustan and "
                          "podrazd.dic_podrazd_id = shtat.dic_podrazd_id where shtat.stavka > 0") +
                      conditionsFilter(c, QStringLiteral("podrazd."), true, params);
        reports::AddTextCondition(sql, params, QStringLiteral(" and shtat.shtat_bud_hoz = :financing"),
                                  QStringLiteral("financing"), c.financing);
        db::Query q(database, tr);
        reports::RunSelect(q, sql, params);
        while (q.next()) {
            SummaryStaffRow r;
            r.key = {{intValue(q.value(0)), intValue(q.value(1)), intValue(q.value(2)), intValue(q.value(3))},
                     intValue(q.value(4))};
            r.subdivision = intValue(q.value(5));
            r.prioritet = q.value(6).toString().trimmed();
            r.medType = isNullValue(q.value(7)) ? 0 : intValue(q.value(7));
            r.rates = moneyValue(q.value(8));
            r.free = moneyValue(q.value(9));
            r.occupied = moneyValue(q.value(10));
            r.vacantCategory = isNullValue(q.value(11)) ? 0 : intValue(q.value(11));
            r.salary = moneyValue(q.value(12));
            r.salary2 = moneyValue(q.value(13));
            r.salary1 = moneyValue(q.value(14));
            r.salaryV = moneyValue(q.value(15));
            staffRows.append(r);
        }
    }
    // the occupied posts of the rows, with the end of the attestation each is linked to
    std::map<StaffId, QList<SummaryPost>> posts;
    {
        QVariantMap params;
        db::Query q(database, tr);
        reports::RunSelect(
            q,
            QStringLiteral("select r.org_dic_oblast_id, r.org_gruppa, r.org_territoriy, r.org_nom_ustan, "
                           "r.reg_shtat_id, r.stavka, sumis.koef, r.dic_kateg_id, attest.termin_date_to "
                           "from reg_kadr_rabota r join dic_tip_sumis sumis on sumis.dic_tip_sumis_id = r.dic_tip_sumis_id "
                           "left join reg_kadr_attest attest on attest.dic_oblast_id = r.attest_dic_oblast_id "
                           "and attest.gruppa = r.attest_gruppa and attest.territoriy = r.attest_territoriy "
                           "and attest.nom_ustan = r.attest_nom_ustan and attest.reg_kadr_pd_id = r.attest_reg_kadr_pd_id "
                           "and attest.reg_kadr_attest_id = r.reg_kadr_attest_id "
                           "where r.stan_zapisi = '1'") +
                conditionsFilter(c, QStringLiteral("r.org_"), false, params),
            params);
        while (q.next()) {
            const TStaffKey key{{intValue(q.value(0)), intValue(q.value(1)), intValue(q.value(2)), intValue(q.value(3))},
                                intValue(q.value(4))};
            SummaryPost p;
            p.rates = moneyValue(q.value(5));
            p.koef = isNullValue(q.value(6)) ? 0.0 : staff::doubleValue(q.value(6));
            p.category = isNullValue(q.value(7)) ? 0 : intValue(q.value(7));
            p.attestationEnd = isNullValue(q.value(8)) ? QDate() : q.value(8).toDate();
            posts[idOf(key)].append(p);
        }
    }
    tr.commit();

    // the fund of each row: its free rates at the salary of the row's category for vacancies,
    // each post at the salary of its worker's category while the attestation holds
    for (SummaryStaffRow& r : staffRows) {
        r.fund = times(r.free, r.forCategory(r.vacantCategory));
        if (r.occupied.units <= 0)
            continue;
        const auto held = posts.find(idOf(r.key));
        if (held == posts.end())
            continue;
        for (const SummaryPost& p : held->second) {
            // a kind of employment whose coefficient counts as nothing adds nothing
            if (std::nearbyint(p.koef) == 0)
                continue;
            const bool expired = p.attestationEnd.isValid() && p.attestationEnd <= c.date;
            r.fund = DecimalAdd(r.fund, times(p.rates, expired ? r.salary : r.forCategory(p.category)));
        }
    }

    QList<TSummaryRow> result;
    int institutionAt = -1;
    int number = 0;
    const bool onlyWithRates = !c.financing.trimmed().isEmpty();
    auto closeInstitution = [&] {
        if (institutionAt >= 0 && onlyWithRates && result[institutionAt].rates.units <= 0)
            result.removeAt(institutionAt);
        institutionAt = -1;
    };
    for (int i = 0; i < subdivisions.size(); ++i) {
        if (progress && !progress(i, int(subdivisions.size())))
            break;
        const SummarySubdivision& s = subdivisions[i];
        if (institutionAt < 0 || !sameInstitution(result[institutionAt].institution, s.institution)) {
            closeInstitution();
            TSummaryRow head;
            head.institution = s.institution;
            head.name = head.institutionName = s.institutionName;
            result.append(head);
            institutionAt = int(result.size()) - 1;
            number = 0;
        }
        TSummaryRow row;
        row.institution = s.institution;
        row.subdivision = s.id;
        row.prioritet = s.prioritet;
        row.name = s.name;
        row.institutionName = s.institutionName;
        for (const SummaryStaffRow& r : staffRows) {
            if (!inBranch(r, s))
                continue;
            row.rates = DecimalAdd(row.rates, r.rates);
            row.fund = DecimalAdd(row.fund, r.fund);
            db::Decimal* kind = nullptr;
            switch (r.medType) {
            case 1: case 4: kind = &row.doctors; break;
            case 2: case 5: kind = &row.middle; break;
            case 3: kind = &row.junior; break;
            case 6: kind = &row.others; break;
            default: break;
            }
            if (kind)
                *kind = DecimalAdd(*kind, r.rates);
        }
        // the institution counts the uppermost subdivisions of the selection: one below another
        // that is summarised is counted within it already
        bool below = false;
        for (const SummarySubdivision& other : subdivisions)
            if (sameInstitution(other.institution, s.institution) && other.id != s.id && !other.prioritet.isEmpty() &&
                s.prioritet.startsWith(other.prioritet + QLatin1Char('.'))) {
                below = true;
                break;
            }
        if (!below)
            add(result[institutionAt], row);
        if (onlyWithRates && row.rates.units <= 0)
            continue;
        row.number = ++number;
        result.append(row);
    }
    closeInstitution();
    return result;
}

} // namespace vc::lists
