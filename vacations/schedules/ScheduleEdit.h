#pragma once
// Editing a schedule month's grid: the selected days of the selected posts take a work-time type,
// a hand-entered working day, a duty cycle, a day off or a vacation, or a copied cell. Every
// changed cell marks its post changed and the month unsaved, and the post's total is recounted.
#include "vacations/schedules/ScheduleDays.h"

#include <functional>

namespace vc::schedules {

// Posts (indexes into the month's posts) and days (1 … N + 1) of a selection.
struct TScheduleSelection {
    QList<int> Posts;
    int FirstDay = 1;
    int LastDay = 1;
    bool IsOneCell() const { return Posts.size() == 1 && FirstDay == LastDay; }
};

// The questions an action may ask the user; each is asked at most once per action. Unset: No.
struct TScheduleQuestions {
    // "Виділений період у працівника містить відпустку.\r\nЗамінити її новим значанням?"
    std::function<bool()> ReplaceVacation;
    // "Виділена область містить вихідні дні. Замінити їх новим значенням?"
    std::function<bool()> ReplaceDaysOff;
};

class TScheduleEditor {
public:
    explicit TScheduleEditor(TScheduleMonth& month) : m_month(month) {}

    // "Довідник": a working-week type by weekday (a duty type runs SetDuty).
    QString ApplyType(const TScheduleSelection& sel, const TWorkType& type, const TScheduleQuestions& ask);
    // "Змінити": the dialog's working day, or a day off ("Вихідний" "так").
    void SetManual(const TScheduleSelection& sel, const TScheduleCell& cell, bool dayOff, const TScheduleQuestions& ask);
    // "Чергування": a duty cycle from the first selected day; a message when it cannot be set.
    QString SetDuty(const TScheduleSelection& sel, const TWorkType& type, const TScheduleQuestions& ask);
    // "Вихідний": a day-off mark on a calendar day off, a blank on another day.
    void SetDayOff(const TScheduleSelection& sel, const TScheduleQuestions& ask);
    // "Відпустка": every selected day that is not a holiday.
    void SetVacation(const TScheduleSelection& sel);
    // "Копіювати": false for more than one cell ("Копіювання можливе лише для однієї комірки").
    bool Copy(const TScheduleSelection& sel);
    bool HasCopy() const { return m_hasCopy; }
    // "Вставити": the copied cell into the selected days.
    void Paste(const TScheduleSelection& sel, const TScheduleQuestions& ask);

    // The dialog "Робочий день": the day's length in minutes (negative when the times are not
    // consistent) and the reason it cannot be taken, empty when it can.
    static int ManualMinutes(const TScheduleCell& cell);
    static QString CheckManual(const TScheduleCell& cell);

private:
    bool mayChange(TSchedulePost& post, int day, const TScheduleQuestions& ask);
    // The post is employed on the day and the day may be changed (mayChange).
    bool mayWrite(TSchedulePost& post, int day, const TScheduleQuestions& ask);
    // `visit` for every selected post and every selected day of it (from day 1 to the day after
    // the month at the most).
    void forSelectedDays(const TScheduleSelection& sel, const std::function<void(TSchedulePost&, int)>& visit);
    void finish(const TScheduleSelection& sel);

    TScheduleMonth& m_month;
    TScheduleCell m_copy;
    bool m_hasCopy = false;
    bool m_vacationAsked = false;
    bool m_vacationAnswer = false;
};

} // namespace vc::schedules
