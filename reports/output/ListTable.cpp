#include "reports/output/ListTable.h"

#include "reports/output/ReportConditions.h"

#include "core/data/SqlText.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/rules/Formatting.h"
#include "reports/output/ReportQuery.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace vc::reports {

std::array<QString, 6> ListLevelPrefixes(bool grouping) { return ReportGroupPrefixes(grouping); }

std::array<QString, 6> ListLevelPrefixes()
{
    std::array<QString, 6> p;
    GetReportGroupPrefixes(p[0], p[1], p[2], p[3], p[4], p[5]);
    return p;
}

int TReportTable::FieldIndex(const QString& name) const
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant TReportTable::Value(int row, const QString& field) const
{
    const int i = FieldIndex(field);
    return i < 0 || row < 0 || row >= rows.size() ? QVariant() : rows[row].value(i);
}

int TReportTable::VisibleCount() const
{
    return int(std::count_if(fields.begin(), fields.end(), [](const TListField& f) { return f.visible; }));
}

const TReportTable* TReportTables::Find(const QString& name) const
{
    const auto it = m_tables.constFind(name);
    return it == m_tables.cend() ? nullptr : &it.value();
}

void TReportTables::Clear()
{
    for (TReportTable& t : m_tables)
        t.rows.clear();
}

// ---- names

TListNames::TListNames(db::Database& database, db::Transaction& tr) : m_db(&database), m_tr(&tr) {}

QString TListNames::lookup(const QString& cacheKey, const QString& sql, const QVariantMap& params)
{
    const auto it = m_cache.constFind(cacheKey);
    if (it != m_cache.cend())
        return it.value();
    db::Query q(*m_db, *m_tr);
    q.prepare(sql);
    for (auto p = params.cbegin(); p != params.cend(); ++p)
        q.setParam(p.key(), p.value());
    q.execute();
    QString v;
    if (q.next() && q.value(0).isValid())
        v = q.value(0).toString().trimmed();
    q.close();
    m_cache.insert(cacheKey, v);
    return v;
}

QString TListNames::Region(int region)
{
    return lookup(QStringLiteral("o%1").arg(region), QStringLiteral("select nazva from dic_oblast where dic_oblast_id = :r"),
                  {{QStringLiteral("r"), region}});
}

QString TListNames::Group(int region, int group)
{
    return lookup(QStringLiteral("g%1.%2").arg(region).arg(group),
                  QStringLiteral("select nazva from dic_gruppa where dic_oblast_id = :r and dic_gruppa_id = :g"),
                  {{QStringLiteral("r"), region}, {QStringLiteral("g"), group}});
}

QString TListNames::Territory(int region, int group, int territory)
{
    return lookup(QStringLiteral("t%1.%2.%3").arg(region).arg(group).arg(territory),
                  QStringLiteral("select nazva from dic_territoriy where dic_oblast_id = :r and dic_gruppa_id = :g "
                                 "and dic_territoriy_id = :t"),
                  {{QStringLiteral("r"), region}, {QStringLiteral("g"), group}, {QStringLiteral("t"), territory}});
}

QString TListNames::Institution(const TInstitutionKey& k)
{
    return lookup(QStringLiteral("u%1.%2.%3.%4").arg(k.Region).arg(k.Group).arg(k.Territory).arg(k.Institution),
                  QStringLiteral("select povna_nazva from reg_ustan where dic_oblast_id = :r and gruppa = :g "
                                 "and territoriy = :t and nom_ustan = :u"),
                  InstitutionKeyMap(k));
}

QString TListNames::Subdivision(const TInstitutionKey& k, int subdivision)
{
    const QString institution = QStringLiteral("p%1.%2.%3.%4.").arg(k.Region).arg(k.Group).arg(k.Territory).arg(k.Institution);
    const QString key = institution + QString::number(subdivision);
    const auto it = m_cache.constFind(key);
    if (it != m_cache.cend())
        return it.value();
    // the institution's subdivisions all at once
    const QString loaded = QStringLiteral("loaded:") + institution;
    if (!m_cache.contains(loaded)) {
        m_cache.insert(loaded, QString());
        db::Query q(*m_db, *m_tr);
        q.prepare(QStringLiteral("select dic_podrazd_id, prioritet, nazva from dic_podrazd where dic_oblast_id = :r "
                                 "and gruppa = :g and territoriy = :t and nom_ustan = :u"));
        BindInstitutionKey(q, k);
        q.execute();
        while (q.next())
            m_cache.insert(institution + QString::number(q.value(0).toInt()),
                           PriorityToDisplay(q.value(1).toString().trimmed()) + QStringLiteral("  ") +
                               q.value(2).toString().trimmed());
        q.close();
    }
    return m_cache.value(key);
}

void TListNames::prefetch(const QString& stem, const QString& table, const QString& column, const QList<int>& ids)
{
    if (!m_db)
        return;
    QList<int> missing;
    for (int id : ids)
        if (!m_cache.contains(stem + QString::number(id)) && !missing.contains(id))
            missing << id;
    for (int from = 0; from < missing.size(); from += 500) {
        const QList<int> part = missing.mid(from, 500);
        QStringList names;
        for (int i = 0; i < part.size(); ++i)
            names << QStringLiteral(":id%1").arg(i);
        db::Query q(*m_db, *m_tr);
        q.prepare(QStringLiteral("select %1, nazva from %2 where %1 in (").arg(column, table) + names.join(QStringLiteral(", ")) +
                  QLatin1Char(')'));
        for (int i = 0; i < part.size(); ++i)
            q.setParam(QStringLiteral("id%1").arg(i), part[i]);
        q.execute();
        while (q.next())
            m_cache.insert(stem + QString::number(q.value(0).toInt()),
                           q.value(1).isValid() ? q.value(1).toString().trimmed() : QString());
        q.close();
        for (int id : part)
            if (!m_cache.contains(stem + QString::number(id)))
                m_cache.insert(stem + QString::number(id), QString());
    }
}

void TListNames::PrefetchPosts(const QList<int>& ids) { prefetch(QStringLiteral("d"), QStringLiteral("dic_dolgnost"), QStringLiteral("k4_prof"), ids); }

void TListNames::PrefetchSpecialities(const QList<int>& ids)
{
    prefetch(QStringLiteral("s"), QStringLiteral("dic_spec"), QStringLiteral("dic_spec_id"), ids);
}

QString TListNames::StaffType(int id)
{
    return lookup(QStringLiteral("m%1").arg(id), QStringLiteral("select nazva from dic_med_prac where dic_med_prac_id = :id"),
                  {{QStringLiteral("id"), id}});
}

QString TListNames::Post(int k4prof)
{
    return lookup(QStringLiteral("d%1").arg(k4prof), QStringLiteral("select nazva from dic_dolgnost where k4_prof = :id"),
                  {{QStringLiteral("id"), k4prof}});
}

QString TListNames::Speciality(int id)
{
    return lookup(QStringLiteral("s%1").arg(id), QStringLiteral("select nazva from dic_spec where dic_spec_id = :id"),
                  {{QStringLiteral("id"), id}});
}

// ---- grouping

namespace {

// the key of a row on a level: every part of the unit's key, the higher levels' parts included,
// so that institution 5 of two territories are two units
struct LevelKey {
    int parts[6] = {0, 0, 0, 0, 0, 0};
    QString prioritet;
    bool operator==(const LevelKey& o) const
    {
        return std::equal(std::begin(parts), std::end(parts), std::begin(o.parts)) && prioritet == o.prioritet;
    }
};

LevelKey keyOf(const TWorkRow& r, int level)
{
    LevelKey k;
    k.parts[0] = r.institution.Region;
    if (level >= lvGroup)
        k.parts[1] = r.institution.Group;
    if (level >= lvTerritory)
        k.parts[2] = r.institution.Territory;
    if (level >= lvInstitution)
        k.parts[3] = r.institution.Institution;
    if (level >= lvSubdivision) {
        k.parts[4] = r.subdivision;
        k.prioritet = r.prioritet;
    }
    if (level >= lvStaffType)
        k.parts[5] = r.staffType;
    return k;
}

bool ticked(const TListLevels& l, int level)
{
    switch (level) {
    case lvRegion: return l.region;
    case lvGroup: return l.group;
    case lvTerritory: return l.territory;
    case lvInstitution: return l.institution;
    case lvSubdivision: return l.subdivision;
    case lvStaffType: return l.staffType;
    default: return false;
    }
}

void addCounts(QVector<double>& to, const QVector<double>& from)
{
    if (to.size() < from.size())
        to.resize(from.size());
    for (int i = 0; i < from.size(); ++i)
        to[i] += from[i];
}

void joinTexts(QStringList& to, const QStringList& from)
{
    if (to.size() < from.size())
        to.resize(from.size());
    for (int i = 0; i < from.size(); ++i)
        if (to[i].isEmpty())
            to[i] = from[i];
}

} // namespace

void AddEmptyGroupRows(db::Database& database, db::Transaction& tr, const TListConditions& c, QList<TWorkRow>& rows,
                       int countSize)
{
    const TListLevels& l = c.levels;
    int deepest = -1;
    if (l.region && l.emptyRegion)
        deepest = lvRegion;
    if (l.group && l.emptyGroup)
        deepest = lvGroup;
    if (l.territory && l.emptyTerritory)
        deepest = lvTerritory;
    if (l.institution && l.emptyInstitution)
        deepest = lvInstitution;
    if (l.subdivision && l.emptySubdivision)
        deepest = lvSubdivision;
    if (deepest < 0)
        return;
    const bool bySubdivision = c.subdivision != -1 || !c.subdivisionName.trimmed().isEmpty() || c.subdivisionType != -1;
    int joins = deepest;
    if (bySubdivision)
        joins = lvSubdivision;
    else if (c.institution != -1 || !c.medLevel.trimmed().isEmpty())
        joins = std::max(joins, int(lvInstitution));
    else if (c.territory != -1)
        joins = std::max(joins, int(lvTerritory));
    else if (c.group != -1)
        joins = std::max(joins, int(lvGroup));
    QString sql = QStringLiteral("select distinct o.sort_id, o.dic_oblast_id, %1, %2, %3, %4, %5 from dic_oblast o ")
                      .arg(deepest >= lvGroup ? QStringLiteral("g.dic_gruppa_id") : QStringLiteral("-1"),
                           deepest >= lvTerritory ? QStringLiteral("t.dic_territoriy_id") : QStringLiteral("-1"),
                           deepest >= lvInstitution ? QStringLiteral("u.nom_ustan") : QStringLiteral("-1"),
                           deepest >= lvSubdivision ? QStringLiteral("p.dic_podrazd_id") : QStringLiteral("-1"),
                           deepest >= lvSubdivision ? QStringLiteral("p.prioritet") : QStringLiteral("cast(null as varchar(100))"));
    if (joins >= lvGroup)
        sql += QStringLiteral("left join dic_gruppa g on o.dic_oblast_id = g.dic_oblast_id ");
    if (joins >= lvTerritory)
        sql += QStringLiteral("left join dic_territoriy t on g.dic_oblast_id = t.dic_oblast_id and g.dic_gruppa_id = t.dic_gruppa_id ");
    if (joins >= lvInstitution)
        sql += QStringLiteral("left join reg_ustan u on t.dic_oblast_id = u.dic_oblast_id and t.dic_gruppa_id = u.gruppa "
                              "and t.dic_territoriy_id = u.territoriy ");
    if (joins >= lvSubdivision)
        sql += QStringLiteral("left join dic_podrazd p on u.dic_oblast_id = p.dic_oblast_id and u.gruppa = p.gruppa "
                              "and u.territoriy = p.territoriy and u.nom_ustan = p.nom_ustan ");
    sql += QStringLiteral("where 0 = 0 ");
    QVariantMap params;
    const std::pair<const char*, int> parts[] = {{"o.dic_oblast_id", c.region},
                                                 {"g.dic_gruppa_id", c.group},
                                                 {"t.dic_territoriy_id", c.territory},
                                                 {"u.nom_ustan", c.institution}};
    int n = 0;
    for (const auto& [column, value] : parts) {
        ++n;
        if (value == -1 || joins < n - 1)
            continue;
        sql += QStringLiteral("and %1 = :k%2 ").arg(QLatin1String(column)).arg(n);
        params.insert(QStringLiteral("k%1").arg(n), value);
    }
    reports::AddTextCondition(sql, params, QStringLiteral("and u.med_level = :medLevel "), QStringLiteral("medLevel"),
                              c.medLevel);
    if (bySubdivision) {
        const TSqlPart part = ListSubdivisionCondition(c, QStringLiteral("p"), QStringLiteral("empty"));
        sql += part.sql + QLatin1Char(' ');
        for (auto it = part.params.cbegin(); it != part.params.cend(); ++it)
            params.insert(it.key(), it.value());
    }

    // a unit is there when a row has its keys down to the unit's level
    auto unitOf = [deepest](int region, int group, int territory, int institution, int subdivision) {
        return std::make_tuple(region, deepest >= lvGroup ? group : -1, deepest >= lvTerritory ? territory : -1,
                               deepest >= lvInstitution ? institution : -1, deepest >= lvSubdivision ? subdivision : -1);
    };
    std::set<std::tuple<int, int, int, int, int>> present;
    for (const TWorkRow& r : rows)
        present.insert(unitOf(r.institution.Region, r.institution.Group, r.institution.Territory,
                              r.institution.Institution, r.subdivision));
    db::Query q(database, tr);
    q.prepare(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.setParam(it.key(), it.value());
    q.execute();
    auto orMinusOne = [](const QVariant& v) { return v.isNull() || !v.isValid() ? -1 : v.toInt(); };
    while (q.next()) {
        TWorkRow r;
        r.sortId = q.value(0).toInt();
        r.institution = {orMinusOne(q.value(1)), orMinusOne(q.value(2)), orMinusOne(q.value(3)), orMinusOne(q.value(4))};
        r.subdivision = orMinusOne(q.value(5));
        r.prioritet = q.value(6).toString().trimmed();
        const auto unit = unitOf(r.institution.Region, r.institution.Group, r.institution.Territory,
                                 r.institution.Institution, r.subdivision);
        if (!present.insert(unit).second)
            continue;
        r.counts.resize(countSize);
        r.empty = true;
        rows << r;
    }
}

QList<TListLine> GroupWorkRows(QList<TWorkRow> rows, const TGroupingRule& grouping, TListNames& names)
{
    const TListLevels& l = grouping.levels;
    int deepest = -1; // the deepest ticked place level: its key and every higher part order the rows
    for (int level = lvRegion; level <= lvSubdivision; ++level)
        if (ticked(l, level))
            deepest = level;
    const bool lines = l.post || l.speciality;
    auto lineKey = [&](const TWorkRow& r) { return l.post ? r.post : r.speciality; };
    QHash<int, QString> lineNames;
    auto lineName = [&](const TWorkRow& r) {
        const int k = lineKey(r);
        auto it = lineNames.constFind(k);
        if (it == lineNames.cend())
            it = lineNames.insert(k, k < 0 ? QString() : l.post ? names.Post(k) : names.Speciality(k));
        return it.value();
    };
    if (lines) {
        QList<int> keys;
        for (const TWorkRow& r : rows)
            if (lineKey(r) >= 0)
                keys << lineKey(r);
        if (l.post)
            names.PrefetchPosts(keys);
        else
            names.PrefetchSpecialities(keys);
        for (const TWorkRow& r : rows)
            lineName(r);
    }
    // ascending: the units in the order of their keys, the subdivisions by their codes, the
    // lines by their names
    std::stable_sort(rows.begin(), rows.end(), [&](const TWorkRow& a, const TWorkRow& b) {
        if (deepest >= lvRegion) {
            const auto ka = std::make_tuple(a.sortId, a.institution.Region);
            const auto kb = std::make_tuple(b.sortId, b.institution.Region);
            if (ka != kb)
                return ka < kb;
        }
        if (deepest >= lvGroup && a.institution.Group != b.institution.Group)
            return a.institution.Group < b.institution.Group;
        if (deepest >= lvTerritory && a.institution.Territory != b.institution.Territory)
            return a.institution.Territory < b.institution.Territory;
        if (deepest >= lvInstitution && a.institution.Institution != b.institution.Institution)
            return a.institution.Institution < b.institution.Institution;
        if (deepest >= lvSubdivision) {
            if (a.prioritet != b.prioritet)
                return a.prioritet < b.prioritet;
            if (a.subdivision != b.subdivision)
                return a.subdivision < b.subdivision;
        }
        if (l.staffType && a.staffType != b.staffType)
            return a.staffType < b.staffType;
        if (lines) {
            const QString na = lineNames.value(lineKey(a)), nb = lineNames.value(lineKey(b));
            if (na != nb)
                return na < nb;
            return lineKey(a) < lineKey(b);
        }
        return false;
    });

    // the sums of every unit of every ticked level
    auto unitName = [&](const TWorkRow& r, int level) -> QString {
        switch (level) {
        case lvRegion: return names.Region(r.institution.Region);
        case lvGroup: return names.Group(r.institution.Region, r.institution.Group);
        case lvTerritory: return names.Territory(r.institution.Region, r.institution.Group, r.institution.Territory);
        case lvInstitution: return names.Institution(r.institution);
        case lvSubdivision: return r.subdivision < 0 ? QString() : names.Subdivision(r.institution, r.subdivision);
        case lvStaffType: return r.staffType < 0 ? QString() : names.StaffType(r.staffType);
        default: return QString();
        }
    };
    // a subdivision sums its own rows and those of every subdivision below it (by code), within
    // the unit above it; a subdivision that has no name counts only where it stands
    auto subdivisionSums = [&](const TWorkRow& head, int from, QVector<double>& sums, QStringList& texts) {
        const LevelKey outer = keyOf(head, lvInstitution);
        const QString code = head.prioritet;
        for (int i = from; i < rows.size(); ++i) {
            const TWorkRow& r = rows[i];
            if (!(keyOf(r, lvInstitution) == outer))
                break;
            if (r.prioritet == code) {
                if (r.subdivision != head.subdivision)
                    continue;
            } else if (code.isEmpty() || !r.prioritet.startsWith(code + QLatin1Char('.'))) {
                break; // past the branch
            } else if (unitName(r, lvSubdivision).isEmpty()) {
                continue;
            }
            addCounts(sums, r.counts);
            if (grouping.joinTexts)
                joinTexts(texts, r.texts);
        }
    };

    QList<TListLine> out;
    int i = 0;
    while (i < rows.size()) {
        const TWorkRow& first = rows[i];
        // the levels whose unit begins here
        int changed = lvPost;
        if (i == 0) {
            changed = lvRegion;
        } else {
            for (int level = lvRegion; level <= lvStaffType; ++level)
                if (ticked(l, level) && !(keyOf(rows[i - 1], level) == keyOf(first, level))) {
                    changed = level;
                    break;
                }
        }
        for (int level = changed; level <= lvStaffType; ++level) {
            if (!ticked(l, level) || (first.empty && level == lvStaffType))
                continue;
            const QString name = unitName(first, level);
            if (name.isEmpty() && level != lvRegion && level != lvStaffType)
                continue;
            TListLine line;
            line.level = level;
            line.caption = grouping.prefixes[size_t(level)] + name;
            line.institution = first.institution;
            line.subdivision = first.subdivision;
            line.staffType = first.staffType;
            if (level == lvSubdivision) {
                subdivisionSums(first, i, line.counts, line.texts);
            } else {
                const LevelKey k = keyOf(first, level);
                for (int j = i; j < rows.size() && keyOf(rows[j], level) == k; ++j) {
                    addCounts(line.counts, rows[j].counts);
                    if (grouping.joinTexts)
                        joinTexts(line.texts, rows[j].texts);
                }
            }
            if (line.counts.isEmpty())
                line.counts.resize(first.counts.size());
            if (grouping.derive)
                grouping.derive(line.counts);
            out << line;
        }
        // the rows of the innermost unit: one line per post or speciality
        int end = i + 1;
        while (end < rows.size()) {
            bool same = true;
            for (int level = lvRegion; level <= lvStaffType && same; ++level)
                if (ticked(l, level) && !(keyOf(rows[end], level) == keyOf(first, level)))
                    same = false;
            if (!same)
                break;
            ++end;
        }
        if (lines) {
            for (int j = i; j < end;) {
                if (rows[j].empty) {
                    ++j;
                    continue;
                }
                TListLine line;
                line.level = lvPost;
                line.name = lineName(rows[j]);
                line.post = rows[j].post;
                line.speciality = rows[j].speciality;
                line.institution = rows[j].institution;
                line.subdivision = rows[j].subdivision;
                line.staffType = rows[j].staffType;
                const int key = lineKey(rows[j]);
                int k = j;
                for (; k < end && lineKey(rows[k]) == key; ++k) {
                    addCounts(line.counts, rows[k].counts);
                    joinTexts(line.texts, rows[k].texts);
                }
                if (grouping.derive && !(grouping.keepRowShares && k == j + 1))
                    grouping.derive(line.counts);
                out << line;
                j = k;
            }
        }
        i = end;
    }
    return out;
}

void FillResultTable(TReportTable& table, const QList<TListLine>& lines)
{
    table.rows.clear();
    const int countFields = int(table.fields.size()) - 2;
    for (const TListLine& line : lines) {
        QVariantList row;
        row << line.caption << (line.level == lvPost ? QVariant(line.name) : QVariant(QString()));
        int c = 0;
        for (; c < countFields && c < line.counts.size(); ++c) {
            const TListField& f = table.fields[c + 2];
            if (f.kind == TFieldKind::Integer)
                row << QVariant(qint64(std::llround(line.counts[c])));
            else
                row << QVariant(line.counts[c]);
        }
        for (int t = 0; c < countFields; ++c, ++t)
            row << QVariant(line.texts.value(t));
        table.rows << row;
    }
}

} // namespace vc::reports
