#include "reports/lists/MilitaryPersons.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "reports/output/ReportQuery.h"

#include <QCoreApplication>

namespace vc::lists {

namespace {


int countOf(db::Database& database, db::Transaction& tr, const QString& sql, const QVariantMap& params)
{
    db::Query q(database, tr);
    reports::RunSelect(q, sql, params);
    return q.next() && q.value(0).isValid() ? q.value(0).toInt() : 0;
}

} // namespace

TInstitutionScope TInstitutionScope::Of(const TInstitutionKey& key)
{
    TInstitutionScope s;
    if (key.Region <= 0)
        return s;
    s.Region = key.Region;
    if (key.Group < 0)
        return s;
    s.Group = key.Group;
    if (key.Territory < 0)
        return s;
    s.Territory = key.Territory;
    if (key.Institution >= 0)
        s.Institution = key.Institution;
    return s;
}

void ScopeNames(db::Database& database, const TInstitutionScope& scope, QString names[4])
{
    for (int i = 0; i < 4; ++i)
        names[i].clear();
    if (scope.Whole())
        return;
    QVariantMap params;
    reports::ReadFirstRow(database,
                          QStringLiteral("select first 1 ustan.nazva_obl, ustan.nazva_grp, ustan.nazva_ter, "
                                         "ustan.povna_nazva from reg_ustan ustan where 0 = 0") +
                              ScopeCondition(scope, QStringLiteral("ustan"), params),
                          params, [&](const db::Query& q) {
                              const int parts[4] = {scope.Region, scope.Group, scope.Territory, scope.Institution};
                              for (int i = 0; i < 4; ++i)
                                  if (parts[i] != -1)
                                      names[i] = q.value(i).toString().trimmed();
                          });
}

QString ScopeCondition(const TInstitutionScope& scope, const QString& alias, QVariantMap& params)
{
    QString c;
    const struct {
        int value;
        const char* column;
        const char* param;
    } parts[] = {{scope.Region, "dic_oblast_id", "scope_r"},
                 {scope.Group, "gruppa", "scope_g"},
                 {scope.Territory, "territoriy", "scope_t"},
                 {scope.Institution, "nom_ustan", "scope_u"}};
    for (const auto& p : parts) {
        if (p.value == -1)
            continue;
        c += QStringLiteral(" and %1.%2 = :%3").arg(alias, QLatin1String(p.column), QLatin1String(p.param));
        params.insert(QLatin1String(p.param), p.value);
    }
    return c;
}

QList<TMilitaryPersonsRow> CountMilitaryPersons(db::Database& database, const TInstitutionScope& scope,
                                                const QDate& dateOn)
{
    QVariantMap base{{QStringLiteral("DateOn"), dateOn}};
    const QString b =
        QStringLiteral("select count(t.reg_kadr_viysk_id) cnt from reg_kadr_viysk t "
                       "inner join reg_kadr_pd p on (p.dic_oblast_id = t.dic_oblast_id and p.gruppa = t.gruppa and "
                       "p.territoriy = t.territoriy and p.nom_ustan = t.nom_ustan and "
                       "p.reg_kadr_pd_id = t.reg_kadr_pd_id) "
                       "where p.dic_stan_zapisi_id not in (8, 9) "
                       "and ((t.status = 'Перебуває на обліку') or (t.status is null) or "
                       "((t.status = 'Знятий з обліку') and (t.oblik_date > :DateOn)))") +
        ScopeCondition(scope, QStringLiteral("t"), base);
    const struct {
        const char* category;
        const char* filter;
        const char* sex; // nullptr: either
        bool ranks;      // officers and privates counted
    } categories[] = {
        {QT_TRANSLATE_NOOP("vc::lists::MilitaryPersons", "Лікарі (чоловіки)"),
         " and t.vidnoshennya = 0 and p.dic_med_prac_id2 in (1, 4) and p.sex = :Sex", "чоловіча", true},
        {QT_TRANSLATE_NOOP("vc::lists::MilitaryPersons", "Лікарі (жінки)"),
         " and t.vidnoshennya = 0 and p.dic_med_prac_id2 in (1, 4) and p.sex = :Sex", "жіноча", true},
        {QT_TRANSLATE_NOOP("vc::lists::MilitaryPersons", "Середній медперсонал"),
         " and t.vidnoshennya = 0 and p.dic_med_prac_id2 in (2, 5)", nullptr, true},
        {QT_TRANSLATE_NOOP("vc::lists::MilitaryPersons", "Інший медперсонал"),
         " and t.vidnoshennya = 0 and p.dic_med_prac_id2 in (3, 6)", nullptr, true},
        {QT_TRANSLATE_NOOP("vc::lists::MilitaryPersons", "Призовники"), " and t.vidnoshennya = 2", nullptr, false},
    };
    QList<TMilitaryPersonsRow> rows;
    TMilitaryPersonsRow total;
    total.category = QCoreApplication::translate("vc::lists::MilitaryPersons", "ВСЬОГО");
    db::RunInTransaction(database, [&](db::Transaction& tr) {
        for (const auto& c : categories) {
            QVariantMap params = base;
            if (c.sex)
                params.insert(QStringLiteral("Sex"), QString::fromUtf8(c.sex));
            const QString sql = b + QLatin1String(c.filter);
            TMilitaryPersonsRow r;
            r.category = QCoreApplication::translate("vc::lists::MilitaryPersons", c.category);
            r.quantity = countOf(database, tr, sql, params);
            r.reserved = countOf(database, tr, sql + QStringLiteral(" and t.dic_pridatnist_id = 2"), params);
            if (c.ranks) {
                r.officers = countOf(database, tr, sql + QStringLiteral(" and t.dic_rid_viysk_id = 1"), params);
                r.soldiers = countOf(database, tr, sql + QStringLiteral(" and t.dic_rid_viysk_id = 2"), params);
            }
            total.quantity += r.quantity;
            total.reserved += r.reserved;
            total.officers += r.officers;
            total.soldiers += r.soldiers;
            rows << r;
        }
    }, db::TransactionParams::readOnly());
    rows << total;
    return rows;
}

} // namespace vc::lists
