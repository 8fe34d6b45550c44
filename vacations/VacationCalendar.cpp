#include "vacations/VacationCalendar.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

#include <limits>

namespace vc::vacations {

TVacationCalendar TVacationCalendar::Read() { return TVacationCalendar(ReadHolidays(), ReadDayTransfers()); }

TVacationCalendar TVacationCalendar::Read(db::Database& db, db::Transaction& tr) {
    TVacationCalendar c;
    tr.startIfNeeded();
    db::Query q(db, tr);
    q.setSql(QStringLiteral("select svyata_date, nazva, die_from, die_to from DIC_SVYATA order by dic_svyata_id"));
    q.execute();
    while (q.next())
        c.m_holidays.append({q.value(0).toDate(), q.value(1).toString(), q.value(2).toDate(), q.value(3).toDate()});
    q.close();
    q.setSql(QStringLiteral("select date_from, date_to from DIC_DAY_TRANSFER order by dic_day_transfer_id"));
    q.execute();
    while (q.next())
        c.m_transfers.append({q.value(0).toDate(), q.value(1).toDate()});
    c.markHolidays();
    return c;
}

void TVacationCalendar::markHolidays() {
    m_marks.clear();
    for (const THoliday& h : m_holidays) {
        if (!h.date.isValid())
            continue;
        THolidayMark m;
        m.monthDay = h.date.month() * 100 + h.date.day();
        m.after = h.dieFrom.isValid() ? h.dieFrom.toJulianDay() : std::numeric_limits<qint64>::min();
        m.before = h.dieTo.isValid() ? h.dieTo.toJulianDay() : std::numeric_limits<qint64>::max();
        m_marks << m;
    }
}

bool TVacationCalendar::IsHoliday(const QDate& day) const {
    // the same rule as HolidayOn, without taking the holidays' dates apart for every day
    if (!day.isValid() || m_marks.isEmpty())
        return false;
    int y = 0, m = 0, d = 0;
    day.getDate(&y, &m, &d);
    const int monthDay = m * 100 + d;
    const qint64 jd = day.toJulianDay();
    for (const THolidayMark& h : m_marks)
        if (h.monthDay == monthDay && h.after < jd && jd < h.before)
            return true;
    return false;
}

QString TVacationCalendar::HolidayName(const QDate& day) const {
    if (!day.isValid())
        return QString();
    const auto name = HolidayOn(m_holidays, day);
    return name ? (name->isEmpty() ? QStringLiteral(" ") : *name) : QString();
}

bool TVacationCalendar::LengthensVacation(const QDate& day) const {
    return day.isValid() && day < HolidayCutoff() && IsHoliday(day);
}

int TVacationCalendar::VacationHolidays(bool countsHolidays, const QDate& from, const QDate& to) const {
    if (!countsHolidays || !from.isValid() || !to.isValid() || to < from)
        return 0;
    int n = 0;
    const QDate cutoff = HolidayCutoff();
    for (QDate d = from; d <= to && d < cutoff; d = d.addDays(1))
        if (IsHoliday(d))
            ++n;
    return n;
}

int TVacationCalendar::VacationDays(bool countsHolidays, const QDate& from, const QDate& to) const {
    if (!from.isValid() || !to.isValid() || to < from)
        return 0;
    return int(from.daysTo(to)) + 1 - VacationHolidays(countsHolidays, from, to);
}

QDate TVacationCalendar::VacationEnd(bool countsHolidays, int days, const QDate& start) const {
    if (!start.isValid() || days < 1)
        return start;
    QDate end = start.addDays(days - 1);
    if (!countsHolidays)
        return end;
    const QDate cutoff = HolidayCutoff();
    for (QDate d = start; d <= end && d < cutoff; d = d.addDays(1))
        if (IsHoliday(d))
            end = end.addDays(1);
    return end;
}

QStringList TVacationCalendar::HolidayLines(bool countsHolidays, const QDate& from, const QDate& to) const {
    QStringList out;
    if (!countsHolidays || !from.isValid() || !to.isValid())
        return out;
    for (QDate d = from; d <= to; d = d.addDays(1)) {
        const QString name = HolidayName(d);
        if (!name.isEmpty())
            out << DateText(d) + QStringLiteral(": ") + name.trimmed();
    }
    return out;
}

QList<int> TVacationCalendar::HolidayDaysOfMonth(const QDate& month) const {
    QList<int> out;
    if (!month.isValid())
        return out;
    const QDate first(month.year(), month.month(), 1);
    for (QDate d = first; d.month() == first.month(); d = d.addDays(1))
        if (IsHoliday(d))
            out << d.day();
    return out;
}

int TVacationCalendar::WorkDays(const QDate& from, const QDate& to) const {
    return CountWorkingDays(m_holidays, m_transfers, from, to);
}

bool CountsHolidays(const QString& holidayFlag) { return holidayFlag.trimmed() == QStringLiteral("так"); }

} // namespace vc::vacations
