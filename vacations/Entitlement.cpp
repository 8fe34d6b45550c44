#include "vacations/Entitlement.h"

#include <algorithm>
#include <cmath>

namespace vc::vacations {

bool IsProportionalKind(int kind) { return kind == 10 || kind == 11 || kind == 16; }

bool IsUnpaidLeaveKind(int kind) {
    return std::find(std::begin(UnpaidLeaveKinds), std::end(UnpaidLeaveKinds), kind) != std::end(UnpaidLeaveKinds);
}

TVacationPeriod YearFrom(const QDate& begin) {
    if (!begin.isValid())
        return {};
    return {begin, begin.addMonths(12).addDays(-1)};
}

TVacationPeriod IncPeriod(const TVacationPeriod& p) {
    if (p.IsEmpty())
        return p;
    return {p.begin.addYears(1), p.end.addYears(1)};
}

TVacationPeriod CurrentPeriod(const TVacationPeriod& p, const QDate& today) {
    if (p.IsEmpty() || !today.isValid())
        return p;
    const int shift = today.year() - p.end.year();
    if (shift == 0)
        return p;
    return {p.begin.addYears(shift), p.end.addYears(shift)};
}

TVacationPeriod PeriodFromHiring(const QDate& hired, const QDate& today) {
    TVacationPeriod p = YearFrom(hired);
    if (!p.IsEmpty() && today.isValid() && today > hired.addMonths(12))
        p = CurrentPeriod(p, today);
    return p;
}

int RoundDays(double value) {
    const double twoDecimals = std::round(value * 100.0) / 100.0; // std::round: half away from zero
    return int(std::round(twoDecimals));
}

int DecVacationDays(int days, const TVacationPeriod& period, int decDays, bool fullPeriod) {
    if (period.IsEmpty())
        return 0;
    int c = int(period.begin.daysTo(period.end)) + 1;
    const QDate cutoff = SubDaysCutoff();
    if (period.begin < cutoff) {
        if (fullPeriod) {
            const int d0 = int(period.begin.daysTo(cutoff)) + 1;
            days -= RoundDays(double(days) / c * d0);
            c = c - d0 + 1;
        } else {
            c = int(cutoff.daysTo(period.end)) + 1;
        }
    }
    if (c <= 0)
        return 0;
    return days - RoundDays(double(days) / c * (c - decDays));
}

namespace {

// The days of the leaves (those with both dates) that fall within `from` to `to`.
int daysWithin(const QList<TLeave>& leaves, const QDate& from, const QDate& to) {
    int n = 0;
    for (const TLeave& l : leaves) {
        if (!l.from.isValid() || !l.to.isValid())
            continue;
        const QDate a = std::max(l.from, from);
        const QDate b = std::min(l.to, to);
        if (a <= b)
            n += int(a.daysTo(b)) + 1;
    }
    return n;
}

} // namespace

int UnpaidDaysInYear(const TVacationPeriod& year, const QList<TLeave>& leaves) {
    if (year.IsEmpty())
        return 0;
    return daysWithin(leaves, std::max(year.begin, SubDaysCutoff()), year.end);
}

int SubDaysDeduction(int kind, int due, const TVacationPeriod& year, const QList<TLeave>& unpaid) {
    if (kind != MainVacationKind || year.IsEmpty())
        return 0;
    if (year.begin <= SubDaysCutoff() && year.end <= SubDaysCutoff())
        return 0;
    const int n = UnpaidDaysInYear(year, unpaid);
    if (n <= 0)
        return 0;
    return std::max(0, DecVacationDays(due, year, n, true));
}

int SickDaysInVacation(const QDate& from, const QDate& to, const QList<TLeave>& sickLeaves) {
    if (!from.isValid() || !to.isValid() || to < from)
        return 0;
    return daysWithin(sickLeaves, from, to);
}

int DefaultDays(const TVacationKindInfo& kind, const QList<TVacationRecord>& recordsOfYear,
                const TStaffRowDays& staff) {
    int days = 0;
    const TVacationRecord* earliest = nullptr;
    for (const TVacationRecord& r : recordsOfYear) {
        if (r.kind != kind.id)
            continue;
        if (!earliest || (r.from.isValid() && (!earliest->from.isValid() || r.from < earliest->from)))
            earliest = &r;
    }
    if (earliest)
        days = earliest->due;
    else if (staff.found) {
        if (kind.id == MainVacationKind)
            days = staff.mainDays;
        else if (kind.id == staff.kind1)
            days = staff.days1;
        else if (kind.id == staff.kind2)
            days = staff.days2;
    }
    return days == 0 ? kind.dni : days;
}

int ProportionalDays(int due, const TVacationPeriod& year, int holidays, int daysNotWorked) {
    if (year.IsEmpty())
        return due;
    const int n = int(year.begin.daysTo(year.end)) + 1 - holidays;
    if (n <= 0)
        return due;
    return int(std::round(double(due) / n * (n - daysNotWorked)));
}

int RestDays(int due, const QList<TVacationRecord>& records, const TVacationCalendar& calendar,
             const QHash<int, TVacationKindInfo>& kinds) {
    int rest = due;
    for (const TVacationRecord& r : records) {
        if (r.from.isValid())
            rest -= calendar.VacationDays(kinds.value(r.kind).countsHolidays, r.from, r.to.isValid() ? r.to : r.from);
        if (r.recallFrom.isValid() && r.recallTo.isValid())
            rest += int(r.recallFrom.daysTo(r.recallTo)) + 1;
        rest -= r.comp;
        rest -= r.subDays;
        rest += r.addDays;
    }
    return std::max(0, rest);
}

QList<TVacationRecord> InRecountOrder(QList<TVacationRecord> records) {
    const auto orderDate = [](const TVacationRecord& r) { return r.from.isValid() ? r.from : r.recallFrom; };
    std::stable_sort(records.begin(), records.end(), [&](const TVacationRecord& a, const TVacationRecord& b) {
        const QDate da = orderDate(a), db = orderDate(b);
        if (da != db) {
            if (!da.isValid())
                return false; // nulls last, as the database orders them ascending
            if (!db.isValid())
                return true;
            return da < db;
        }
        return a.id < b.id;
    });
    return records;
}

QList<TRecountedDays> RecountYear(const QList<TVacationRecord>& recordsInOrder, int yearDeduction,
                                  const QList<TLeave>& sickLeaves) {
    QList<TRecountedDays> out;
    int base = 0;
    int balance = 0;
    bool first = true;
    for (const TVacationRecord& r : recordsInOrder) {
        if (base == 0) {
            base = r.due;
            balance = base;
        }
        const int add = SickDaysInVacation(r.from, r.to, sickLeaves);
        const int sub = first ? yearDeduction : 0;
        first = false;
        balance -= r.used - r.recallDays + r.comp + sub - add;
        TRecountedDays d;
        d.id = r.id;
        d.due = base;
        d.rest = std::max(0, balance);
        d.addDays = add;
        d.subDays = sub;
        d.changed = d.rest != r.rest || d.due != r.due || d.addDays != r.addDays || d.subDays != r.subDays;
        out << d;
    }
    return out;
}

} // namespace vc::vacations
