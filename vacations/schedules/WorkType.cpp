#include "vacations/schedules/WorkType.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

#include <QCoreApplication>
#include <cmath>

namespace vc::schedules {

namespace {

const char* const kWorkTypeDayPrefix[7] = {"mo", "tu", "we", "th", "fr", "sa", "su"};

int wtInt(const db::Query& q, const QString& name) {
    const int i = q.fieldIndex(name);
    return i < 0 ? 0 : q.value(i).toInt();
}


} // namespace

TWorkType TWorkType::NewDefaults(bool duty) {
    TWorkType t;
    t.RecType = duty ? 1 : 0;
    for (int d = 0; d < 5; ++d)
        t.Week[size_t(d)] = {8, 0, 17, 0};
    t.BreakH = 1;
    t.BeforeHoliday = {8, 0, 17, 8};
    t.BeforeHolidayFriday = {8, 0, 17, 0};
    t.BeforeDuty = 1;
    t.AfterDuty = 1;
    t.Duty1 = {8, 0, 24, 0};
    t.Duty2 = {0, 0, 8, 0};
    return t;
}

TWorkType TWorkType::FromColumns(const std::function<int(const QString&)>& number) {
    const auto span = [&](const QString& prefix) {
        return TDaySpan{number(prefix + QStringLiteral("_s_h")), number(prefix + QStringLiteral("_s_m")),
                        number(prefix + QStringLiteral("_f_h")), number(prefix + QStringLiteral("_f_m"))};
    };
    TWorkType t;
    for (int d = 0; d < 7; ++d)
        t.Week[size_t(d)] = span(QString::fromLatin1(kWorkTypeDayPrefix[d]));
    t.BreakH = number(QStringLiteral("break_h"));
    t.BreakM = number(QStringLiteral("break_m"));
    t.BeforeHoliday = span(QStringLiteral("bh"));
    t.BeforeHolidayFriday = span(QStringLiteral("bhf"));
    t.BeforeDuty = number(QStringLiteral("before_duty"));
    t.AfterDuty = number(QStringLiteral("after_duty"));
    t.Duty1 = span(QStringLiteral("duty_1"));
    t.Duty1BreakH = number(QStringLiteral("duty_1_b_h"));
    t.Duty1BreakM = number(QStringLiteral("duty_1_b_m"));
    t.Duty2 = span(QStringLiteral("duty_2"));
    t.Duty2BreakH = number(QStringLiteral("duty_2_b_h"));
    t.Duty2BreakM = number(QStringLiteral("duty_2_b_m"));
    return t;
}

TWorkType TWorkType::FromQuery(const db::Query& q) {
    TWorkType t = FromColumns([&q](const QString& column) { return wtInt(q, column); });
    t.Id = wtInt(q, QStringLiteral("dic_work_type_id"));
    t.Name = q.value(QStringLiteral("nazva")).toString();
    t.RecType = wtInt(q, QStringLiteral("rec_type"));
    t.WorkDays = q.value(QStringLiteral("work_days")).toString();
    t.Duration = q.value(QStringLiteral("duration")).toDouble();
    return t;
}

std::optional<TWorkType> TWorkType::Read(db::Database& db, db::Transaction& tr, int id) {
    tr.startIfNeeded();
    db::Query q(db, tr);
    q.setSql(QStringLiteral("select * from dic_work_type where dic_work_type_id = :p_dic_work_type_id"));
    q.setParam(QStringLiteral("p_dic_work_type_id"), id);
    q.execute();
    if (!q.next())
        return std::nullopt;
    return FromQuery(q);
}

TWorkTypeTicks DefaultTicks(const TWorkType& type) {
    TWorkTypeTicks ticks{};
    for (int d = 0; d < 7; ++d)
        ticks[size_t(d)] = !type.Week[size_t(d)].IsEmpty();
    ticks[7] = !type.Duty1.IsEmpty();
    ticks[8] = !type.Duty2.IsEmpty();
    return ticks;
}

TWorkTypeTotals RecalcTotals(const TWorkType& type, const TWorkTypeTicks& ticks) {
    TWorkTypeTotals t;
    const int brk = type.BreakMinutes();
    for (int d = 0; d < 7; ++d) {
        if (!ticks[size_t(d)])
            continue;
        int len = type.Week[size_t(d)].Minutes();
        if (len > 0)
            len -= brk;
        t.Day[size_t(d)] = len;
    }
    t.BeforeHoliday = type.BeforeHoliday.Minutes() - brk;
    t.BeforeHolidayFriday = type.BeforeHolidayFriday.Minutes() - brk;
    const int b1 = type.Duty1BreakH * 60 + type.Duty1BreakM;
    const int b2 = type.Duty2BreakH * 60 + type.Duty2BreakM;
    t.Duty1 = ticks[7] ? type.Duty1.Minutes() - b1 : 0;
    t.Duty2 = ticks[8] ? type.Duty2.Minutes() - b2 : 0;
    t.DutyBreak = b1 + b2;
    if (type.IsDuty()) {
        t.All = t.Duty1 + t.Duty2;
    } else {
        for (int d : t.Day)
            t.All += d;
    }
    return t;
}

QString MakeWorkDaysText(const TWorkType& type, const TWorkTypeTicks& ticks) {
    if (type.IsDuty())
        return QCoreApplication::translate("WorkType", "Чергування");
    static const char* const names[7] = {QT_TRANSLATE_NOOP("WorkType", "Пн."), QT_TRANSLATE_NOOP("WorkType", "Вт."),
                                         QT_TRANSLATE_NOOP("WorkType", "Ср."), QT_TRANSLATE_NOOP("WorkType", "Чт."),
                                         QT_TRANSLATE_NOOP("WorkType", "Пт."), QT_TRANSLATE_NOOP("WorkType", "Сб."),
                                         QT_TRANSLATE_NOOP("WorkType", "Нд.")};
    QStringList days;
    for (int d = 0; d < 7; ++d)
        if (ticks[size_t(d)])
            days << QCoreApplication::translate("WorkType", names[d]);
    return days.join(QLatin1Char(','));
}

double DurationValue(int minutes) {
    // the whole part is hours, the two decimals minutes; a negative total keeps its sign
    const int sign = minutes < 0 ? -1 : 1;
    const int m = std::abs(minutes);
    return sign * ((m / 60) + (m % 60) / 100.0);
}

QString DurationText(double duration) {
    const double whole = std::trunc(duration);
    // the minutes are the two decimals; halves away from zero (std::round)
    const int minutes = int(std::round((duration - whole) * 100));
    QString text = QString::number(qint64(whole)) + QCoreApplication::translate("WorkType", "г. ");
    if (minutes > 0)
        text += QString::number(minutes) + QCoreApplication::translate("WorkType", "хв.");
    return text;
}

int NegativeDay(const TWorkTypeTotals& totals, const TWorkTypeTicks& ticks) {
    for (int d = 0; d < 7; ++d)
        if (ticks[size_t(d)] && totals.Day[size_t(d)] < 0)
            return d;
    return -1;
}

} // namespace vc::schedules
