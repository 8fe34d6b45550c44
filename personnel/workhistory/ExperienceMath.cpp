#include "personnel/workhistory/ExperienceMath.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <stdexcept>

namespace vc::personnel {

namespace {
const QDate kZeroDate(1899, 12, 30);

// The calendar date of a day number, the zero date included.
QDate decode(TDay day) {
    return kZeroDate.addDays(day);
}
} // namespace

TDay DayOf(const QDate& date) {
    return date.isValid() ? TDay(kZeroDate.daysTo(date)) : 0;
}

QDate DateOf(TDay day) {
    return day == 0 ? QDate() : decode(day);
}

namespace experience_math {

void SortPeriods(TExperiencePeriods& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const TExperiencePeriod& a, const TExperiencePeriod& b) { return a.BeginDate < b.BeginDate; });
}

TExperiencePeriods MergePeriods(TExperiencePeriods list) {
    SortPeriods(list);
    const size_t n = list.size();
    TDay e = 0;
    for (size_t k = 0; k + 1 < n; ++k) {
        TExperiencePeriod& cur = list[k];
        TExperiencePeriod& next = list[k + 1];
        if (cur.EndDate >= next.BeginDate) {
            e = std::max(e, cur.EndDate);
            next.EndDate = std::max(next.EndDate, cur.EndDate);
            cur.EndDate = next.BeginDate;
        }
    }
    if (e > 0 && n > 0 && list.back().EndDate < e)
        list.back().EndDate = e;

    TExperiencePeriods r;
    r.reserve(n);
    for (const TExperiencePeriod& p : list) {
        if (!r.empty() && r.back().EndDate > p.EndDate)
            r.push_back(p); // keeps an inverted period apart
        else if (!r.empty() && r.back().EndDate >= p.BeginDate)
            r.back().EndDate = p.EndDate;
        else
            r.push_back(p);
    }
    return r;
}

TExperiencePeriods SubtractPeriod(const TExperiencePeriod& counted, const TExperiencePeriods& deducted) {
    if (deducted.empty() || counted.EndDate < counted.BeginDate)
        return {counted}; // an inverted period counts nothing anyway
    TExperiencePeriods out;
    TExperiencePeriod cur = counted;
    for (const TExperiencePeriod& d : deducted) {
        if (d.EndDate < d.BeginDate)
            continue; // an inverted deduction holds no day
        if (d.EndDate < cur.BeginDate || d.BeginDate > cur.EndDate)
            continue; // no common day
        if (d.BeginDate > cur.BeginDate)
            out.push_back({cur.BeginDate, d.BeginDate - 1});
        if (d.EndDate >= cur.EndDate)
            return out; // nothing of the period is left after this deduction
        cur.BeginDate = d.EndDate + 1;
    }
    out.push_back(cur);
    return out;
}

TExperiencePeriods SubtractPeriods(const TExperiencePeriods& counted, const TExperiencePeriods& deducted) {
    TExperiencePeriods all;
    all.reserve(counted.size() + deducted.size());
    for (const TExperiencePeriod& p : counted) {
        const TExperiencePeriods pieces = SubtractPeriod(p, deducted);
        all.insert(all.end(), pieces.begin(), pieces.end());
    }
    return MergePeriods(std::move(all));
}

TExperienceAmount DiffDateValues30(TDay date1, TDay date2) {
    const QDate a = decode(std::min(date1, date2));
    const QDate b = decode(std::max(date1, date2));
    int y1 = a.year(), m1 = a.month(), d1 = a.day();
    int y2 = b.year(), m2 = b.month(), d2 = b.day();
    if (d2 < d1) {
        m2 -= 1;
        d2 += 30;
    }
    TExperienceAmount r;
    r.days = d2 - d1;
    if (m2 < m1) {
        y2 -= 1;
        m2 += 12;
    }
    r.months = m2 - m1;
    r.years = y2 - y1;
    return r;
}

void IncDateValues(int& adays, int& amonths, int& ayears, int aincdays, int aincmonths, int aincyears) {
    if (aincdays > 0) {
        adays += aincdays;
        IncDateValues(adays, amonths, ayears, 0, adays / 30, 0);
        adays %= 30;
    }
    if (aincmonths > 0) {
        amonths += aincmonths;
        IncDateValues(adays, amonths, ayears, 0, 0, amonths / 12);
        amonths %= 12;
    }
    ayears += aincyears;
}

TExperienceAmount SumPeriods(TExperiencePeriods list, const TExperienceAmount& base) {
    list = MergePeriods(std::move(list));
    const size_t n = list.size();
    int ay = base.years, am = base.months, ad = base.days;
    TExperienceAmount last = base;
    TDay previousEnd = 0;
    for (const TExperiencePeriod& p : list) {
        const TDay s = previousEnd > p.BeginDate ? previousEnd : p.BeginDate;
        previousEnd = p.EndDate;
        if (s == p.EndDate && n > 1 && !last.isZero()) {
            ad += 1;
        } else {
            last = DiffDateValues30(s, p.EndDate);
            if (!last.isZero() && p.EndDate >= s) {
                ad += last.days + 1;
                am += last.months;
                ay += last.years;
            }
        }
    }
    int days = 0, months = 0, years = 0;
    IncDateValues(days, months, years, ad, am, ay);
    return {years, months, days};
}

TExperienceAmount GetExperienceByDate(TDay begin, TDay end) {
    const QDate a = decode(std::min(begin, end));
    const QDate b = decode(std::max(begin, end));
    TExperienceAmount r;
    r.years = b.year() - a.year();
    if (b.month() < a.month()) {
        r.months = 12;
        r.years -= 1;
    }
    r.months += b.month() - a.month();
    if (b.day() < a.day()) {
        r.days = a.daysInMonth();
        if (r.months > 0) {
            r.months -= 1;
        } else {
            r.years -= 1;
            r.months = 11;
        }
    }
    r.days += b.day() - a.day();
    return r;
}

} // namespace experience_math

using namespace experience_math;

TExperienceOutcome CalcExperience(const TStoredExperienceInput& stored, const std::vector<TBookPeriodInput>& book,
                                  TDay abdate, TDay adate, TDay nullBaseDate) {
    TExperienceAmount base;
    TDay b = 0;
    if (stored.exists) {
        base = stored.amount;
        b = stored.baseDate > 0 ? stored.baseDate : nullBaseDate;
    }

    TExperiencePeriods counted, deducted;
    bool beforeBase = false;
    TDay floor = 0;
    if (stored.exists) {
        if (adate < b && !base.isZero()) {
            beforeBase = true;
        } else if (adate >= b) {
            counted.push_back({b, b}); // the base date itself
            floor = b;
        } else {
            counted.push_back({b, adate});
        }
    }

    for (const TBookPeriodInput& row : book) {
        if (row.from == 0 || row.from > adate)
            continue;
        TExperiencePeriod p{std::max(row.from, b), row.to > 0 ? row.to : adate};
        (row.subtract ? deducted : counted).push_back(p);
    }

    for (TExperiencePeriods* list : {&counted, &deducted}) {
        for (TExperiencePeriod& p : *list) {
            if (p.EndDate > adate)
                p.EndDate = adate;
            if (abdate > 0 && p.BeginDate < abdate)
                p.BeginDate = abdate;
        }
    }
    counted = MergePeriods(std::move(counted));
    deducted = MergePeriods(std::move(deducted));
    counted = SubtractPeriods(counted, deducted);

    TExperienceOutcome out;
    if (beforeBase) {
        out.beforeBase = true;
        TExperienceAmount diff = DiffDateValues30(adate, b);
        diff.days += 1;
        if (diff.total30() > base.total30())
            return out; // nothing is left of the stored amount
        int y = base.years, m = base.months, d = base.days;
        if (d < diff.days) {
            if (m == 0) {
                y -= 1;
                m = 12;
            }
            m -= 1;
            d += 30;
        }
        d -= diff.days;
        if (m < diff.months) {
            y -= 1;
            m += 12;
        }
        m -= diff.months;
        y -= diff.years;
        y += m / 12;
        m %= 12;
        out.amount = {y, m, d};
        return out;
    }

    if (floor > 0) {
        for (TExperiencePeriod& p : counted) {
            if (p.BeginDate < floor)
                p.BeginDate = floor;
            if (p.EndDate < floor)
                p.EndDate = floor;
        }
        counted = MergePeriods(std::move(counted));
    }
    out.amount = SumPeriods(std::move(counted), base);
    return out;
}

QString GetExperienceText(int years, int months, int days) {
    return QStringLiteral("років:%1  міс:%2  дн:%3").arg(years).arg(months).arg(days);
}

QString FormatExperience(const QString& description, const TExperienceAmount& amount) {
    const int values[3] = {amount.years, amount.months, amount.days};
    int next = 0;
    QString out;
    out.reserve(description.size() + 8);
    for (qsizetype i = 0; i < description.size(); ++i) {
        const QChar c = description.at(i);
        if (c != u'%') {
            out += c;
            continue;
        }
        if (i + 1 >= description.size())
            throw std::invalid_argument("format ends with %");
        const QChar directive = description.at(++i);
        if (directive == u'%') {
            out += u'%';
        } else if (directive == u'd' && next < 3) {
            out += QString::number(values[next++]);
        } else {
            throw std::invalid_argument("format of the length of service takes three %d only");
        }
    }
    return out;
}

QString BeforeBaseMessage() {
    return QCoreApplication::translate("TExperienceUtil", "Дата розрахунку менша за дату початку відліку");
}

QString ExperienceOutcomeText(const TExperienceOutcome& outcome, const QString& description) {
    if (outcome.beforeBase)
        return BeforeBaseMessage();
    if (!description.isEmpty())
        return FormatExperience(description, outcome.amount);
    return GetExperienceText(outcome.amount.years, outcome.amount.months, outcome.amount.days);
}

QStringList SplitKindList(const QString& list) {
    QStringList out;
    for (const QString& item : list.split(u',')) {
        const QString t = item.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

bool KindListContains(const QString& list, const QString& shortName) {
    const QString name = shortName.trimmed();
    if (name.isEmpty())
        return false;
    for (const QString& item : list.split(u','))
        if (item.trimmed() == name)
            return true;
    return false;
}

QString RemoveKindFromList(const QString& list, const QString& shortName) {
    const QString name = shortName.trimmed();
    QStringList kept;
    for (const QString& item : SplitKindList(list))
        if (item != name)
            kept << item;
    return kept.join(QStringLiteral(", "));
}

} // namespace vc::personnel
