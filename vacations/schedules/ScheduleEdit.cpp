#include "vacations/schedules/ScheduleEdit.h"

#include <QCoreApplication>

namespace vc::schedules {

bool TScheduleEditor::mayChange(TSchedulePost& post, int day, const TScheduleQuestions& ask) {
    if (!post.Days[size_t(day)].IsMark(MarkVacation))
        return true;
    if (!m_vacationAsked) {
        m_vacationAsked = true;
        m_vacationAnswer = ask.ReplaceVacation && ask.ReplaceVacation();
    }
    return m_vacationAnswer;
}

bool TScheduleEditor::mayWrite(TSchedulePost& post, int day, const TScheduleQuestions& ask) {
    return !post.Days[size_t(day)].IsMark(MarkNotEmployed) && mayChange(post, day, ask);
}

void TScheduleEditor::forSelectedDays(const TScheduleSelection& sel,
                                      const std::function<void(TSchedulePost&, int)>& visit) {
    for (int i : sel.Posts) {
        TSchedulePost& p = m_month.Posts[i];
        for (int d = std::max(1, sel.FirstDay); d <= sel.LastDay && d <= m_month.Days() + 1; ++d)
            visit(p, d);
    }
}

void TScheduleEditor::finish(const TScheduleSelection& sel) {
    for (int i : sel.Posts)
        if (i >= 0 && i < m_month.Posts.size())
            m_month.RecalcRowTotal(m_month.Posts[i]);
    m_vacationAsked = false;
    m_vacationAnswer = false;
}

QString TScheduleEditor::ApplyType(const TScheduleSelection& sel, const TWorkType& type, const TScheduleQuestions& ask) {
    if (type.IsDuty())
        return SetDuty(sel, type, ask);
    forSelectedDays(sel, [&](TSchedulePost& p, int d) {
        const TDayType t = m_month.DayType(d);
        if ((t & dtDayOff) || p.Days[size_t(d)].IsMark(MarkNotEmployed)) {
            if (mayChange(p, d, ask))
                m_month.SetCellMark(p, d, MarkDayOff, true);
            return;
        }
        if (!mayChange(p, d, ask))
            return;
        const int wd = WeekdayIndex(t);
        if (wd < 0)
            return;
        const TDaySpan& s = type.Week[size_t(wd)];
        if (s.StartH < 1 || s.FinishH < 1)
            m_month.SetCellMark(p, d, wd >= 5 ? MarkDayOff : MarkBlank, true);
        else
            m_month.SetCell(p, d, TScheduleCell::Time(s.StartH, s.StartM, s.FinishH, s.FinishM, type.BreakH, type.BreakM),
                            true);
    });
    finish(sel);
    return QString();
}

void TScheduleEditor::SetManual(const TScheduleSelection& sel, const TScheduleCell& cell, bool dayOff,
                                const TScheduleQuestions& ask) {
    const bool one = sel.FirstDay == sel.LastDay;
    forSelectedDays(sel, [&](TSchedulePost& p, int d) {
        if (!mayWrite(p, d, ask))
            return;
        const TScheduleCell& c = p.Days[size_t(d)];
        const bool calendarOff = IsCalendarDayOff(m_month.DayType(d));
        if (!dayOff) {
            if ((one || !calendarOff) && !(c == cell))
                m_month.SetCell(p, d, cell, true);
        } else if (!c.IsMark(MarkDayOff) && !c.IsMark(MarkBlank)) {
            m_month.SetCellMark(p, d, calendarOff ? MarkDayOff : MarkBlank, true);
        }
    });
    finish(sel);
}

QString TScheduleEditor::SetDuty(const TScheduleSelection& sel, const TWorkType& type, const TScheduleQuestions& ask) {
    const int a = sel.FirstDay;
    if (a < 1 || sel.Posts.isEmpty())
        return QString();
    const int last = m_month.Days() + 1;
    if (sel.Posts.size() == 1) {
        TSchedulePost& p = m_month.Posts[sel.Posts.first()];
        auto at = [&](int d) { return d <= last ? p.Days[size_t(d)] : TScheduleCell(); };
        if (at(a).IsMark(MarkVacation) || at(a + 1).IsMark(MarkVacation)) {
            m_vacationAsked = true;
            m_vacationAnswer = ask.ReplaceVacation && ask.ReplaceVacation();
            if (!m_vacationAnswer) {
                finish(sel);
                return QString();
            }
        }
        if (at(a).IsMark(MarkNotEmployed) || at(a + 1).IsMark(MarkNotEmployed)) {
            finish(sel);
            return QCoreApplication::translate(
                "Schedule", "Не можливо встановити Чергування. В даний період працівник звільнений з посади");
        }
    }
    const int b = std::max(0, type.BeforeDuty), after = std::max(0, type.AfterDuty);
    const TScheduleCell first = TScheduleCell::Time(type.Duty1.StartH, type.Duty1.StartM, type.Duty1.FinishH,
                                                    type.Duty1.FinishM, type.Duty1BreakH, type.Duty1BreakM);
    const TScheduleCell second = TScheduleCell::Time(type.Duty2.StartH, type.Duty2.StartM, type.Duty2.FinishH,
                                                     type.Duty2.FinishM, type.Duty2BreakH, type.Duty2BreakM);
    for (int i : sel.Posts) {
        TSchedulePost& p = m_month.Posts[i];
        if (p.Days[size_t(a)].IsMark(MarkNotEmployed) || (a + 1 <= last && p.Days[size_t(a + 1)].IsMark(MarkNotEmployed)))
            continue;
        auto put = [&](int d, const TScheduleCell& c) {
            if (d >= 1 && d <= last && !p.Days[size_t(d)].IsMark(MarkNotEmployed) && mayChange(p, d, ask))
                m_month.SetCell(p, d, c, true);
        };
        auto blank = [&](int d) {
            if (d >= 1 && d <= last && !p.Days[size_t(d)].IsMark(MarkNotEmployed) && mayChange(p, d, ask))
                m_month.SetCellMark(p, d, MarkBlank, true);
        };
        for (int r = a; r <= sel.LastDay && r <= last; r += b + after + 2) {
            put(r, first);
            int s = r;
            if (type.HasSecondDutyDay() && r + 1 <= last) {
                put(r + 1, second);
                s = r + 1;
            }
            for (int d = r - b; d < r; ++d)
                if (d > 0)
                    blank(d);
            for (int d = s + 1; d <= s + after; ++d)
                blank(d);
        }
    }
    finish(sel);
    return QString();
}

void TScheduleEditor::SetDayOff(const TScheduleSelection& sel, const TScheduleQuestions& ask) {
    forSelectedDays(sel, [&](TSchedulePost& p, int d) {
        const TScheduleCell& c = p.Days[size_t(d)];
        const bool calendarOff = IsCalendarDayOff(m_month.DayType(d));
        if (calendarOff && (c.Empty || c.IsMark(MarkDayOff) || c.IsMark(MarkBlank)))
            return;
        if (mayWrite(p, d, ask))
            m_month.SetCellMark(p, d, calendarOff ? MarkDayOff : MarkBlank, true);
    });
    finish(sel);
}

void TScheduleEditor::SetVacation(const TScheduleSelection& sel) {
    forSelectedDays(sel, [&](TSchedulePost& p, int d) {
        if (!(m_month.DayType(d) & dtHoliday))
            m_month.SetCellMark(p, d, MarkVacation, true);
    });
    finish(sel);
}

bool TScheduleEditor::Copy(const TScheduleSelection& sel) {
    if (!sel.IsOneCell() || sel.FirstDay < 1)
        return false;
    m_copy = m_month.Posts[sel.Posts.first()].Days[size_t(sel.FirstDay)];
    m_hasCopy = true;
    return true;
}

void TScheduleEditor::Paste(const TScheduleSelection& sel, const TScheduleQuestions& ask) {
    if (!m_hasCopy)
        return;
    bool daysOffAsked = false, daysOffAnswer = false;
    forSelectedDays(sel, [&](TSchedulePost& p, int d) {
        if (!mayWrite(p, d, ask))
            return;
        if (IsCalendarDayOff(m_month.DayType(d)) && !sel.IsOneCell()) {
            if (!daysOffAsked) {
                daysOffAsked = true;
                daysOffAnswer = ask.ReplaceDaysOff && ask.ReplaceDaysOff();
            }
            if (!daysOffAnswer)
                return;
        }
        if (!(p.Days[size_t(d)] == m_copy))
            m_month.SetCell(p, d, m_copy, true);
    });
    finish(sel);
}

int TScheduleEditor::ManualMinutes(const TScheduleCell& c) {
    return (c.FinishH - c.StartH - c.BreakH) * 60 + (c.FinishM - c.StartM - c.BreakM);
}

QString TScheduleEditor::CheckManual(const TScheduleCell& c) {
    if (ManualMinutes(c) < 0)
        return QCoreApplication::translate("Schedule", "Тривалість робочого дня не може бути від'ємною");
    if (c.FinishH == 24 && c.FinishM > 0)
        return QCoreApplication::translate("Schedule", "Некоректно заповнений час закінчення робочого дня");
    return QString();
}

} // namespace vc::schedules
