#include "vacations/schedules/ScheduleDays.h"

#include "vacations/VacationCalendar.h"

#include <QCoreApplication>
#include <cmath>

namespace vc::schedules {

TDayType WeekdayFlag(const QDate& date) {
    switch (date.dayOfWeek()) {
    case 1: return dtMonday;
    case 2: return dtTuesday;
    case 3: return dtWednesday;
    case 4: return dtThursday;
    case 5: return dtFriday;
    case 6: return dtSaturday;
    default: return dtSunday;
    }
}

int WeekdayIndex(TDayType type) {
    for (int i = 0; i < 7; ++i)
        if (type & (dtMonday << i))
            return i;
    return -1;
}

namespace {

// The weekday set of a date: its weekday, a working day or a weekend day; a Friday up to the
// cut-off is also the day before the weekend.
TDayType schedWeekdaySet(const QDate& d) {
    const TDayType wd = WeekdayFlag(d);
    if (wd == dtSaturday || wd == dtSunday)
        return wd | dtWeekEnd;
    TDayType t = wd | dtWorkDay;
    if (wd == dtFriday && d <= vacations::HolidayCutoff())
        t |= dtBeforeWeekEnd;
    return t;
}

} // namespace

QList<TDayType> ScheduleDayTypes(const vacations::TVacationCalendar& calendar, int year, int month) {
    const QDate p1(year, month, 1);
    const int n = p1.daysInMonth();
    QList<TDayType> types(n + 1);
    for (int i = 0; i <= n; ++i)
        types[i] = schedWeekdaySet(p1.addDays(i));
    if (p1 < vacations::HolidayCutoff()) {
        for (int i = 0; i <= n; ++i)
            if (calendar.IsHoliday(p1.addDays(i)))
                types[i] = (types[i] & ~dtWorkDay) | dtHoliday | dtDayOff;
        for (int i = 0; i < n; ++i)
            if (types[i + 1] & dtHoliday)
                types[i] |= dtBeforeHoliday;
        const QDate p2 = p1.addDays(n - 1);
        for (const auto& t : calendar.Transfers()) {
            if (t.dayOff.isValid() && t.dayOff >= p1 && t.dayOff <= p2)
                types[int(p1.daysTo(t.dayOff))] = dtDayOff;
            if (t.workDay.isValid() && t.workDay >= p1 && t.workDay <= p2) {
                // the working day works as the weekday whose rest it took
                const QDate as = t.dayOff.isValid() ? t.dayOff : t.workDay;
                TDayType wt = (WeekdayFlag(as) & ~(dtSaturday | dtSunday)) ? WeekdayFlag(as) : dtMonday;
                wt |= dtWorkDay;
                if (calendar.IsHoliday(t.workDay.addDays(1)))
                    wt |= dtBeforeHoliday;
                types[int(p1.daysTo(t.workDay))] = wt;
            }
        }
    }
    // a holiday on a weekend gives its rest to the next working day
    for (int i = 0; i <= n; ++i) {
        if ((types[i] & dtHoliday) && (types[i] & dtWeekEnd)) {
            for (int j = i + 1; j <= n; ++j) {
                if (types[j] & dtWorkDay) {
                    types[j] = (types[j] & ~dtWorkDay) | dtDayOff;
                    break;
                }
            }
        }
    }
    return types;
}

bool IsScheduleMark(int startH) {
    return startH == MarkVacation || startH == MarkDayOff || startH == MarkBlank || startH == MarkNotEmployed ||
           startH == MarkNoData;
}

int TScheduleCell::Minutes() const {
    if (!IsWorkTime())
        return 0;
    return (FinishH - StartH) * 60 + FinishM - StartM - BreakH * 60 - BreakM;
}

QString TScheduleCell::Text(const QString& dayOffCaption) const {
    if (Empty)
        return QString();
    switch (StartH) {
    case MarkVacation: return QCoreApplication::translate("Schedule", "В");
    case MarkDayOff: return dayOffCaption;
    case MarkBlank: return QString();
    case MarkNotEmployed: return QStringLiteral("X");
    case MarkNoData: return QCoreApplication::translate("Schedule", "н/д");
    default:
        return QStringLiteral("%1:%2-%3:%4")
            .arg(StartH)
            .arg(StartM, 2, 10, QLatin1Char('0'))
            .arg(FinishH)
            .arg(FinishM, 2, 10, QLatin1Char('0'));
    }
}

QString MinutesTotalText(int minutes) { return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60); }

QString TSchedulePost::PostKindText() const {
    switch (PostKind) {
    case 0: return QCoreApplication::translate("Schedule", "осн. м. роб.");
    case 1: return QCoreApplication::translate("Schedule", "зов. сум.");
    case 2: return QCoreApplication::translate("Schedule", "сумісництво");
    default: return QString();
    }
}

TScheduleMonth::TScheduleMonth(int year, int month, QList<TDayType> dayTypes, bool isNew)
    : m_year(year), m_month(month), m_from(year, month, 1), m_dayTypes(std::move(dayTypes)), m_isNew(isNew) {
    m_days = m_from.daysInMonth();
    m_till = m_from.addDays(m_days - 1);
    if (m_dayTypes.size() != m_days + 1)
        m_dayTypes.resize(m_days + 1);
}

void TScheduleMonth::SetCell(TSchedulePost& post, int day, const TScheduleCell& cell, bool changed) {
    if (day < 0 || day > 33)
        return;
    TScheduleCell c = cell;
    if (c.BreakH < 0 || c.BreakM < 0) {
        c.BreakH = post.Days[size_t(day)].BreakH;
        c.BreakM = post.Days[size_t(day)].BreakM;
    }
    if (post.Days[size_t(day)] == c)
        return;
    post.Days[size_t(day)] = c;
    if (changed) {
        post.IsChanged = true;
        m_needSave = true;
    }
}

void TScheduleMonth::SetCellMark(TSchedulePost& post, int day, int mark, bool changed) {
    if (day < 0 || day > 33)
        return;
    if (mark == MarkBlank && post.Days[size_t(day)].IsMark(MarkDayOff))
        return;
    SetCell(post, day, TScheduleCell::Mark(mark), changed);
}

int TScheduleMonth::TypeForRate(double rate, int ownType, const std::array<int, 4>& rateTypes) {
    auto is = [rate](double v) { return std::abs(rate - v) < 1e-9; };
    if (ownType > 0)
        return ownType;
    if (is(0.75))
        return rateTypes[1];
    if (is(0.5))
        return rateTypes[2];
    if (is(0.25))
        return rateTypes[3];
    if (rate > 1e-9 || rate < -1e-9)
        return rateTypes[0];
    return 0;
}

void TScheduleMonth::fillWeekDay(TSchedulePost& post, int day, const TWorkType& type, bool changed) {
    const TDayType t = DayType(day);
    if (t & dtDayOff) {
        SetCellMark(post, day, MarkDayOff, changed);
        return;
    }
    const int wd = WeekdayIndex(t);
    if (wd < 0)
        return;
    const TDaySpan& span = type.Week[size_t(wd)];
    const bool weekend = wd >= 5;
    if (span.StartH < 1 || span.FinishH < 1) {
        SetCellMark(post, day, weekend ? MarkDayOff : MarkBlank, changed);
        return;
    }
    TDaySpan s = span;
    if (t & dtBeforeHoliday)
        s = wd == 4 ? type.BeforeHolidayFriday : type.BeforeHoliday;
    SetCell(post, day, TScheduleCell::Time(s.StartH, s.StartM, s.FinishH, s.FinishM, type.BreakH, type.BreakM),
            changed);
}

void TScheduleMonth::FillFromWorkType(TSchedulePost& post, const TWorkType& type) {
    const bool changed = m_isNew;
    const TDaySpan& mo = type.Week[0];
    SetCell(post, 0, TScheduleCell::Time(mo.StartH, mo.StartM, mo.FinishH, mo.FinishM, type.BreakH, type.BreakM),
            changed);
    for (int d = 1; d <= m_days + 1; ++d)
        fillWeekDay(post, d, type, changed);
}

void TScheduleMonth::FillDutyCycle(TSchedulePost& post, const TWorkType& type,
                                   const QMap<int, TScheduleCell>& previous, int previousDays) {
    const int last = m_days + 1;
    const int b = std::max(0, type.BeforeDuty);
    const int a = std::max(0, type.AfterDuty);
    const bool second = type.HasSecondDutyDay();
    const TScheduleCell first = TScheduleCell::Time(type.Duty1.StartH, type.Duty1.StartM, type.Duty1.FinishH,
                                                    type.Duty1.FinishM, type.Duty1BreakH, type.Duty1BreakM);
    const TScheduleCell next = TScheduleCell::Time(type.Duty2.StartH, type.Duty2.StartM, type.Duty2.FinishH,
                                                   type.Duty2.FinishM, type.Duty2BreakH, type.Duty2BreakM);
    auto blank = [&](int day) {
        if (day >= 1 && day <= last)
            SetCellMark(post, day, MarkBlank, true);
    };

    // where the previous month's cycle stands: its last day holds a duty's first day (finish 24),
    // or a second day (start 0) lies k days before its end
    int q = 0;
    const int l = previousDays;
    const TScheduleCell lastCell = previous.value(l);
    if (lastCell.IsWorkTime() && lastCell.FinishH == 24) {
        if (second)
            SetCell(post, 1, next, true);
        for (int d = 2; d <= a + b + 1; ++d)
            blank(d);
        q = a + b + 1;
    } else {
        for (int d = l; d >= l - b - a - 1 && d >= 1; --d) {
            const TScheduleCell c = previous.value(d);
            if (c.IsWorkTime() && c.StartH == 0 && (c.FinishH > 0 || c.FinishM > 0)) {
                const int k = l - d;
                q = std::max(0, b + a - k);
                for (int x = 1; x <= q; ++x)
                    blank(x);
                break;
            }
        }
    }
    while (q < last) {
        const int r = q + 1;
        SetCell(post, r, first, true);
        int s = r;
        if (second && r + 1 <= last) {
            SetCell(post, r + 1, next, true);
            s = r + 1;
        }
        for (int d = r - b; d < r; ++d)
            if (d > 0)
                blank(d);
        for (int d = s + 1; d <= s + a; ++d)
            blank(d);
        q += b + a + 2;
    }
}

void TScheduleMonth::MarkDismissal(TSchedulePost& post) {
    if (post.PostState != QLatin1String("2") || !post.CloseDate.isValid() || post.CloseDate >= m_till)
        return;
    // the close date is the last working day
    const int from = post.CloseDate < m_from ? 1 : int(m_from.daysTo(post.CloseDate)) + 2;
    for (int d = from; d <= m_days; ++d)
        SetCellMark(post, d, MarkNotEmployed, true);
}

void TScheduleMonth::MarkVacations(TSchedulePost& post, const QList<TScheduleVacation>& vacations) {
    const QDate end = m_till.addDays(1);
    for (const auto& v : vacations) {
        if (post.WorkerStatus == 6 && (v.Kind == 51 || v.Kind == 74) && post.PostState != QLatin1String("3"))
            continue;
        const QDate from = std::max(v.From, m_from);
        const QDate till = std::min(v.Till, end);
        for (QDate d = from; d.isValid() && d <= till; d = d.addDays(1)) {
            const int day = int(m_from.daysTo(d)) + 1;
            if (DayType(day) & (dtWorkDay | dtWeekEnd))
                SetCellMark(post, day, MarkVacation, true);
        }
    }
}

void TScheduleMonth::CompleteRow(TSchedulePost& post) {
    const TScheduleCell day0 = post.Days[0];
    for (int d = 1; d <= m_days + 1; ++d) {
        if (!post.Days[size_t(d)].Empty)
            continue;
        if (!m_isNew && d == m_days + 1)
            SetCellMark(post, d, MarkNoData, false);
        else if (IsCalendarDayOff(DayType(d)))
            SetCellMark(post, d, MarkDayOff, false);
        else if (day0.Empty)
            SetCell(post, d, TScheduleCell::Time(0, 0, 0, 0), false);
        else
            SetCell(post, d, day0, false);
    }
    if (post.Days[33].Empty)
        SetCellMark(post, 33, MarkNoData, false);
    RecalcRowTotal(post);
}

void TScheduleMonth::RecalcRowTotal(TSchedulePost& post) const {
    int sum = 0;
    for (int d = 1; d <= m_days; ++d)
        sum += post.Days[size_t(d)].Minutes();
    post.MinutesTotal = sum;
}

QList<int> TScheduleMonth::DaysToStore(const TSchedulePost& post) const {
    QList<int> days;
    const TScheduleCell day0 = post.Days[0].Empty ? TScheduleCell::Time(0, 0, 0, 0) : post.Days[0];
    for (int d = 0; d <= m_days + 1; ++d) {
        const TScheduleCell& c = post.Days[size_t(d)];
        if (d >= 1 && d <= m_days - 1 && (DayType(d) & dtWorkDay) && c == day0)
            continue;
        if (d > 0 && (c.Empty || c.IsMark(MarkNoData)))
            continue;
        days << d;
    }
    return days;
}

} // namespace vc::schedules
