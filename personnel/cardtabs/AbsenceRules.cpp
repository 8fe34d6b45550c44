#include "personnel/cardtabs/AbsenceRules.h"

#include <QCoreApplication>

namespace vc::cardtabs {

TAbsenceDays CountAbsenceDays(const QDate& from, const QDate& to, const QList<THoliday>& holidays,
                              const QList<TDayTransfer>& transfers) {
    TAbsenceDays r;
    if (!from.isValid() || !to.isValid() || to < from)
        return r;
    r.days = int(from.daysTo(to)) + 1;
    r.workDays = CountWorkingDays(holidays, transfers, from, to);
    return r;
}

QList<TCheckFinding> CheckAbsenceRow(const TAbsenceCheckInput& in) {
    using K = TCheckKind;
    QList<TCheckFinding> out;
    const QString from = QStringLiteral("NEPRAC_DATE_FROM");
    if (in.from.isValid() && in.to.isValid() && in.to < in.from) {
        out.append({K::Error, from,
                    DatesOrderMessage(QCoreApplication::translate("AbsenceRules", "Відсутність з:"),
                                      QCoreApplication::translate("AbsenceRules", "по:"))});
        return out;
    }
    if (in.days < in.workDays) {
        out.append({K::Error, QStringLiteral("WORK_DAYS"),
                    QCoreApplication::translate("AbsenceRules", "Кількість робочих днів більша за загальну кількість днів непрацездатності.")});
        return out;
    }
    if (in.overlapsAbsence) {
        out.append({K::Error, from,
                    QCoreApplication::translate("AbsenceRules", "Період: \"Непрацездатність з\"-\"по\" пересікається з уже існуючими!!!")});
        return out;
    }
    if (in.overlapsVacation)
        out.append({K::ConfirmAsk, from,
                    QCoreApplication::translate("AbsenceRules", "Період: \"Непрацездатність з\"-\"по\" пересікається з існуючою відпусткою!!!\r\nПродовжити?")});
    return out;
}

TAbsenceCalendars AbsenceCalendarMonths(const QDate& first, const QDate& last) {
    TAbsenceCalendars c;
    if (!first.isValid())
        return c;
    const QDate end = last.isValid() && last >= first ? last : first;
    c.firstMonth = QDate(first.year(), first.month(), 1);
    c.from1 = first;
    if (end.year() == first.year() && end.month() == first.month()) {
        c.to1 = end;
        return c;
    }
    c.to1 = QDate(first.year(), first.month(), first.daysInMonth());
    c.second = true;
    c.secondMonth = QDate(end.year(), end.month(), 1);
    c.from2 = c.secondMonth;
    c.to2 = end;
    return c;
}

} // namespace vc::cardtabs
