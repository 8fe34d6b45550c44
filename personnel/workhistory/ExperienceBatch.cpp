#include "personnel/workhistory/ExperienceBatch.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/objects/Institution.h"

#include <algorithm>

namespace vc::personnel {

namespace {

TWorkerKey keyOf(const db::Query& q) {
    return {{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()}, q.value(4).toInt()};
}

int intOr0(const QVariant& v) {
    return v.isValid() ? v.toInt() : 0;
}

} // namespace

bool TExperienceBatch::Load(TExperienceSource src, const TInstitutionKey& key,
                            const std::function<bool(qint64)>& progress) {
    m_workers.clear();
    m_shortNames.clear();
    src.tr.startIfNeeded();
    m_workingDate = DayOf(WorkingDate(src.db));
    qint64 rows = 0;
    const auto tick = [&]() { return !progress || (++rows % 2000) != 0 || progress(rows); };
    const SqlCondition scope = TInstitutionUtil::GetScopeCondition(key);

    {
        db::Query q(src.db, src.tr);
        q.prepare(QStringLiteral("select dic_experience_type_id, shortname from dic_experience_type"));
        q.execute();
        while (q.next())
            m_shortNames.insert(q.value(0).toInt(), q.value(1).toString().trimmed());
    }
    {
        db::Query q(src.db, src.tr);
        q.prepare(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                 "dic_experience_type_id, years, months, days, accededate from reg_kadr_experience "
                                 "where ") +
                  scope.text);
        q.setParams(scope.params);
        q.execute();
        while (q.next()) {
            Stored s;
            s.kind = intOr0(q.value(5));
            s.input.exists = true;
            s.input.amount = {intOr0(q.value(6)), intOr0(q.value(7)), intOr0(q.value(8))};
            s.input.baseDate = DayOf(q.value(9).toDate());
            m_workers[keyOf(q)].stored.push_back(s);
            if (!tick())
                return false;
        }
    }
    {
        db::Query q(src.db, src.tr);
        q.prepare(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                 "trud_date_from, trud_date_to, experiencies, substract from reg_kadr_trud where ") +
                  scope.text + QStringLiteral(" and trud_date_from is not null and experiencies is not null"));
        q.setParams(scope.params);
        q.execute();
        while (q.next()) {
            BookRow r;
            r.kinds = SplitKindList(q.value(7).toString());
            if (r.kinds.isEmpty())
                continue;
            r.from = DayOf(q.value(5).toDate());
            r.to = DayOf(q.value(6).toDate());
            r.subtract = q.value(8).toString().trimmed() == QLatin1String("1");
            m_workers[keyOf(q)].book.push_back(std::move(r));
            if (!tick())
                return false;
        }
    }
    for (auto& [worker, data] : m_workers)
        std::stable_sort(data.book.begin(), data.book.end(),
                         [](const BookRow& a, const BookRow& b) { return a.from < b.from; });
    return true;
}

TExperienceOutcome TExperienceBatch::Compute(const TWorkerKey& worker, int kind, const QDate& adate,
                                             const QDate& abdate) const {
    const auto it = m_workers.find(worker);
    TStoredExperienceInput stored;
    std::vector<TBookPeriodInput> book;
    const TDay date = DayOf(adate);
    if (it != m_workers.end()) {
        for (const Stored& s : it->second.stored)
            if (s.kind == kind) {
                stored = s.input;
                break;
            }
        const QString name = m_shortNames.value(kind);
        if (!name.isEmpty())
            for (const BookRow& r : it->second.book)
                if (r.from <= date && r.kinds.contains(name))
                    book.push_back({r.from, r.to, r.subtract});
    }
    return CalcExperience(stored, book, DayOf(abdate), date, m_workingDate);
}

} // namespace vc::personnel
