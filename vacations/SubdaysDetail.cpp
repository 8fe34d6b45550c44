#include "vacations/SubdaysDetail.h"

#include <algorithm>
#include <cmath>

namespace vc::vacations {

namespace {

bool isUnpaidKind(int kind) { return kind == 90 || kind == 99 || kind == 100; }

// Half away from zero to one decimal, then to a whole number.
int roundOneDecimal(double value) {
    const double oneDecimal = std::round(value * 10.0) / 10.0;
    return int(std::round(oneDecimal));
}

} // namespace

TSubdaysDetail SubdaysDetail(const TWorkerVacationData& data, const TVacationKinds& kinds, int postId,
                             const TVacationPeriod& year, int commonDays, const QString& sickLeaveName) {
    TSubdaysDetail d;
    d.year = year;
    d.commonDays = commonDays;
    if (year.IsEmpty())
        return d;
    const QList<int> posts = postId >= 1 ? PostChain(data, postId) : QList<int>();
    const auto ofPost = [&](const TVacationRecord& r) { return posts.isEmpty() || posts.contains(r.postId); };
    const QDate date1 = std::max(year.begin, SubDaysCutoff());
    const QDate date2 = year.end;
    d.yearDays = int(std::abs(year.begin.daysTo(year.end))) + 1;
    QList<TVacationRecord> unpaid;
    for (const TVacationRecord& r : data.records) {
        if (!isUnpaidKind(r.kind) || !ofPost(r) || !r.from.isValid() || !r.to.isValid())
            continue;
        if ((r.from >= date1 && r.from <= date2) || (r.to >= date1 && r.to <= date2))
            unpaid << r;
    }
    std::stable_sort(unpaid.begin(), unpaid.end(), [](const TVacationRecord& a, const TVacationRecord& b) { return a.from < b.from; });
    for (const TVacationRecord& r : unpaid) {
        TSubdaysDetailRow row;
        row.kindName = kinds.value(r.kind).name;
        row.from = r.from;
        row.to = r.to;
        row.length = r.used;
        const QDate a = std::max(r.from, date1), b = std::min(r.to, date2);
        row.subDays = a <= b ? int(a.daysTo(b)) + 1 : 0;
        d.notCounted += row.subDays;
        row.days = commonDays - roundOneDecimal(double(commonDays) * d.notCounted / d.yearDays);
        d.rows << row;
    }
    d.reduction = DecVacationDays(commonDays, year, d.notCounted, true);
    // the sick leaves inside the year's annual vacations: their days inside each vacation
    for (const TVacationRecord& v : data.records) {
        if (v.kind != MainVacationKind || v.year != year || (postId >= 1 && v.postId != postId) || !v.from.isValid() ||
            !v.to.isValid())
            continue;
        for (const TLeave& l : data.sickLeaves) {
            if (!l.from.isValid() || !l.to.isValid() || l.to < v.from || l.from > v.to)
                continue;
            TSubdaysDetailRow row;
            row.sickLeave = true;
            row.kindName = sickLeaveName;
            row.from = l.from;
            row.to = l.to;
            row.length = int(l.from.daysTo(l.to)) + 1;
            row.changeDays = int(std::max(l.from, v.from).daysTo(std::min(l.to, v.to))) + 1;
            d.sickDays += row.changeDays;
            d.rows << row;
        }
    }
    return d;
}

} // namespace vc::vacations
