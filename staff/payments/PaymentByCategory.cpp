#include "staff/payments/PaymentByCategory.h"

#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/Money.h"
#include "core/rules/PaySupplements.h"
#include "staff/PaymentValues.h"
#include "staff/SalaryRules.h"
#include "staff/StaffSql.h"

#include <QMap>
#include <algorithm>

namespace vc::staff {

namespace {

db::Decimal fundOf(const db::Decimal& rates, const db::Decimal& salary)
{
    return RoundDecimal(DecimalMul(rates, RoundSalaryAmount(salary)), 2).rescaled(2);
}

} // namespace

TGradeFundResult PaymentByCategory(const TInstitutionKey& institution, int subdivision, const QDate& date,
                                   const std::function<bool(int, int)>& progress)
{
    db::Transaction tr(requireMainConnection(), db::TransactionParams::readOnly());
    tr.start();
    TStatementCache statements(tr.database());
    QVariantMap p = institutionParams(institution);
    QString where = institutionWhere(QStringLiteral("s."));
    if (subdivision >= 0) {
        QVariantMap sp = p;
        sp.insert(QStringLiteral("sub"), subdivision);
        const auto code = scalarValue(tr, QStringLiteral("select prioritet from dic_podrazd where ") +
                                              institutionWhere() + QStringLiteral(" and dic_podrazd_id = :sub"),
                                      sp);
        where += QStringLiteral(" and (s.dic_podrazd_id = :sub or d.prioritet like :below)");
        p.insert(QStringLiteral("sub"), subdivision);
        p.insert(QStringLiteral("below"),
                 (code && !isNullValue(*code) ? code->toString().trimmed() : QString()) + QStringLiteral(".%"));
    }
    const QString from = QStringLiteral(" from reg_shtat s left join dic_podrazd d on d.dic_oblast_id = "
                                        "s.dic_oblast_id and d.gruppa = s.gruppa and d.territoriy = s.territoriy "
                                        "and d.nom_ustan = s.nom_ustan and d.dic_podrazd_id = s.dic_podrazd_id "
                                        "where ") +
                         where;
    struct Row {
        TStaffKey key;
        int grade, postCode, staffType, calcType;
        db::Decimal vacant;
    };
    QList<Row> rows;
    {
        db::Query q(tr.database(), tr);
        q.prepare(QStringLiteral("select s.reg_shtat_id, s.dic_tarif_id, s.k4_prof, s.dic_med_prac_id, "
                                 "s.is_percent_chief_salar1, s.stavka_svob") +
                  from + QStringLiteral(" order by d.prioritet, s.dic_med_prac_id, s.reg_shtat_id"));
        q.setParams(p);
        q.execute();
        while (q.next())
            rows.append({{institution, intValue(q.value(0))}, intValue(q.value(1)), intValue(q.value(2)),
                         intValue(q.value(3)), intValue(q.value(4)), moneyValue(q.value(5))});
    }
    // the true count: the posts held now on the rows counted
    const auto total = scalarValue(tr,
                                   QStringLiteral("select count(*) from reg_kadr_rabota r where r.stan_zapisi = '1' "
                                                  "and exists (select 1") +
                                       from +
                                       QStringLiteral(" and r.org_dic_oblast_id = s.dic_oblast_id and "
                                                      "r.org_gruppa = s.gruppa and r.org_territoriy = s.territoriy "
                                                      "and r.org_nom_ustan = s.nom_ustan and "
                                                      "r.reg_shtat_id = s.reg_shtat_id)"),
                                   p);
    const int count = total ? intValue(*total) : 0;
    QMap<int, TGradeFund> grades;
    const auto add = [&](int grade, const db::Decimal& rates, const db::Decimal& fund) {
        TGradeFund& g = grades[grade];
        g.Grade = grade;
        g.Rates = DecimalAdd(g.Rates, rates);
        g.Fund = DecimalAdd(g.Fund, fund);
    };
    db::Query posts(tr.database(), tr);
    posts.prepare(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                 "reg_kadr_rabota_id, stavka from reg_kadr_rabota where stan_zapisi = '1' and ") +
                  institutionWhere(QStringLiteral("org_")) +
                  QStringLiteral(" and reg_shtat_id = :reg_shtat_id order by reg_kadr_pd_id, reg_kadr_rabota_id"));
    int done = 0;
    for (const Row& r : rows) {
        if (r.vacant.units > 0)
            add(r.grade, r.vacant,
                fundOf(r.vacant, TPaymentUtil::GetStaffSalary(r.key, date, 0, false, true, false, &tr)));
        struct Post {
            TPostKey key;
            db::Decimal rates;
        };
        QList<Post> held;
        posts.setParams(staffParams(r.key));
        posts.execute();
        while (posts.next())
            held.append({{{{intValue(posts.value(0)), intValue(posts.value(1)), intValue(posts.value(2)),
                            intValue(posts.value(3))},
                           intValue(posts.value(4))},
                          intValue(posts.value(5))},
                         moneyValue(posts.value(6))});
        posts.close();
        for (const Post& post : held) {
            int category = -1;
            TPaymentUtil::GetQualificationCategory(category, post.key.Worker, r.key.Staff, r.postCode, r.staffType,
                                                   date, &tr);
            const int inc = (r.calcType == 0 && category >= 2 && category <= 4) ? category - 1 : 0;
            const db::Decimal salary = TPaymentUtil::GetStaffSalary(r.key, date, inc, false, true, false, &tr);
            const db::Decimal pay = payments::GetCurrentWorkerPaymentByPost(post.key, date, -1, false, false, &tr);
            add(r.grade + inc, post.rates, DecimalAdd(fundOf(post.rates, salary), pay));
            if (progress && !progress(++done, count)) {
                tr.commit();
                return {{}, true};
            }
        }
    }
    tr.commit();
    TGradeFundResult result;
    result.Grades = grades.values(); // QMap: ascending by grade
    return result;
}

db::Decimal TValuesByType::IncreaseSummary() const
{
    db::Decimal sum(0, 2);
    for (int f = IncreaseQualification; f <= IncreaseDisutility; ++f)
        sum = DecimalAdd(sum, Values[size_t(f)]);
    return sum;
}

QString TSummaryValues::GetHighLevelPriority(const QString& priority)
{
    const int dot = priority.lastIndexOf(u'.');
    return dot < 0 ? priority : priority.left(dot);
}

void TSummaryValues::AddValues(TValuesByTypes& destination, const TValuesByTypes& source)
{
    for (int i = 0; i < destination.size() && i < source.size(); ++i) {
        TValuesByType& d = destination[i];
        if (d.WorkerType == 0)
            d.WorkerType = source[i].WorkerType;
        for (size_t f = 0; f < d.Values.size(); ++f)
            d.Values[f] = DecimalAdd(d.Values[f], source[i].Values[f]);
    }
}

void TSummaryValues::SetValues(const QString& priority, const TValuesByTypes& values, int bookmark)
{
    QString level = GetHighLevelPriority(priority);
    for (;;) {
        auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.priority == level; });
        if (it == m_entries.end()) {
            Entry e;
            e.priority = level;
            e.values = TValuesByTypes(TypeCount);
            e.bookmark = bookmark;
            m_entries.append(e);
            it = m_entries.end() - 1;
        }
        AddValues(it->values, values);
        const QString upper = GetHighLevelPriority(level);
        if (upper == level)
            break;
        level = upper;
    }
}

const TValuesByTypes* TSummaryValues::GetValue(const QString& priority) const
{
    for (const Entry& e : m_entries)
        if (e.priority == priority)
            return &e.values;
    return nullptr;
}

int TSummaryValues::GetBookmark(const QString& priority) const
{
    for (const Entry& e : m_entries)
        if (e.priority == priority)
            return e.bookmark;
    return -1;
}

TValuesByType TSummaryValues::Summary(const TValuesByTypes& values, int count)
{
    TValuesByType sum;
    for (db::Decimal& v : sum.Values)
        v = db::Decimal(0, 2);
    for (int i = 0; i < count && i < values.size(); ++i)
        for (size_t f = 0; f < sum.Values.size(); ++f)
            sum.Values[f] = DecimalAdd(sum.Values[f], values[i].Values[f]);
    return sum;
}

} // namespace vc::staff
