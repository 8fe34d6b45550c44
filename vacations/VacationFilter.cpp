#include "vacations/VacationFilter.h"

#include <QSet>

namespace vc::vacations {

namespace {

bool passes(const TVacationRecord& r, const TVacationKinds& kinds, const TVacationFilter& f) {
    if (!f.kindText.trimmed().isEmpty() && !kinds.value(r.kind).name.contains(f.kindText.trimmed(), Qt::CaseInsensitive))
        return false;
    if (f.periodFrom.isValid() && (!r.year.begin.isValid() || r.year.begin < f.periodFrom))
        return false;
    if (f.periodTill.isValid() && (!r.year.end.isValid() || r.year.end > f.periodTill))
        return false;
    if (f.postId > 0 && r.postId != f.postId)
        return false;
    return true;
}

// The latest records of a kind among all the worker's records.
QSet<int> latestOfKind(const TWorkerVacationData& data, int kind, bool byPeriod) {
    QSet<int> out;
    if (!byPeriod) {
        // the newest by its start; a record without a start only when none has one
        const TVacationRecord* best = nullptr;
        for (const TVacationRecord& r : data.records) {
            if (r.kind != kind)
                continue;
            if (!best || (r.from.isValid() && (!best->from.isValid() || r.from > best->from)))
                best = &r;
        }
        if (best)
            out.insert(best->id);
        return out;
    }
    // per post (records without a post together): the records of its latest working period
    QHash<int, TVacationPeriod> latest;
    for (const TVacationRecord& r : data.records) {
        if (r.kind != kind)
            continue;
        auto it = latest.find(r.postId);
        if (it == latest.end())
            latest.insert(r.postId, r.year);
        else if (r.year.begin.isValid() && (!it->begin.isValid() || r.year.begin > it->begin))
            *it = r.year;
    }
    for (const TVacationRecord& r : data.records)
        if (r.kind == kind && latest.value(r.postId).begin == r.year.begin && latest.value(r.postId).end == r.year.end)
            out.insert(r.id);
    return out;
}

} // namespace

QList<int> FilterVacations(const TWorkerVacationData& data, const TVacationKinds& kinds, const TVacationFilter& f) {
    QList<int> ids;
    for (const TVacationRecord& r : data.records)
        if (passes(r, kinds, f))
            ids << r.id;
    if (!f.lastOnly)
        return ids;
    QSet<int> kindsMet;
    QSet<int> keep;
    for (const TVacationRecord& r : data.records) {
        if (!ids.contains(r.id) || kindsMet.contains(r.kind))
            continue;
        kindsMet.insert(r.kind);
        keep.unite(latestOfKind(data, r.kind, kinds.value(r.kind).countByPeriod));
    }
    // nothing collected: no condition
    if (keep.isEmpty())
        return ids;
    QList<int> out;
    for (int id : ids)
        if (keep.contains(id))
            out << id;
    return out;
}

} // namespace vc::vacations
