#pragma once
// The vacation entitlement of a post, without a database: the working year, the days due, the
// deduction for unpaid leave after 24.12.2023, the days given back for sick leave during a
// vacation, the days left, and the recount of a working year's records.
#include "vacations/VacationCalendar.h"

#include <QDate>
#include <QHash>
#include <QList>

namespace vc::vacations {

// Unpaid leave shortens the main vacation only for days from this one on.
inline QDate SubDaysCutoff() { return QDate(2023, 12, 24); }

// The main annual vacation; the additional kinds proposed in proportion to the time worked; the
// unpaid-leave kinds that shorten the main vacation; the absence kind of sick leave.
inline constexpr int MainVacationKind = 1;
inline constexpr int UnpaidLeaveKinds[] = {90, 99, 100};
inline constexpr int SickLeaveAbsenceKind = 6;
bool IsProportionalKind(int kind); // 10, 11, 16
bool IsUnpaidLeaveKind(int kind);

// A working year (or any period of two dates); empty when either date is missing.
struct TVacationPeriod {
    QDate begin;
    QDate end;
    bool IsEmpty() const { return !begin.isValid() || !end.isValid(); }
    friend bool operator==(const TVacationPeriod&, const TVacationPeriod&) = default;
};

// The working year that starts on `begin`: twelve months less a day (29.02.2020 gives
// 29.02.2020–27.02.2021).
TVacationPeriod YearFrom(const QDate& begin);
// Both dates one year later (day clamped to the month).
TVacationPeriod IncPeriod(const TVacationPeriod& p);
// The same days and months moved by whole years so that the end falls in the year of `today`.
TVacationPeriod CurrentPeriod(const TVacationPeriod& p, const QDate& today);
// The working year of a post with no vacation recorded, hired on `hired`, as of `today`: the
// first working year, or, once twelve months from hiring have passed, the one ending this year.
TVacationPeriod PeriodFromHiring(const QDate& hired, const QDate& today);

// A vacation kind of the dictionary dic_vidpustka_vid; a kind missing there reads as all zero.
struct TVacationKindInfo {
    int id = 0;
    bool countByPeriod = false;   // period_1 "+"
    bool countsHolidays = false;  // holiday "так"
    int dni = 0;                  // default days
};

// The days of the main vacation and of the two additional kinds of a post's staff row.
struct TStaffRowDays {
    bool found = false;
    int mainDays = 0;
    int kind1 = 0, days1 = 0;
    int kind2 = 0, days2 = 0;
};

// One vacation record (reg_kadr_vidp) as the entitlement reads it; empty dates are invalid.
struct TVacationRecord {
    int id = 0;
    int kind = 0;
    int postId = -1; // reg_kadr_rabota_id, -1 when null
    int keyPostId = -1; // reg_key_rabota_id (the post the record is credited to), -1 when null
    QString postName, podrName; // NAZVA_DOLGN, NAZVA_PODR
    TVacationPeriod year;
    QDate from, to;           // the vacation
    int due = 0;              // VIDP_KILK_DNIV
    int used = 0;             // VIKOR_DNI
    int rest = 0;             // OSTAL_DNI
    int comp = 0;             // KOMP_DNI
    QDate recallFrom, recallTo;
    int recallDays = 0;       // OTZIV_DNI
    int subDays = 0;          // SUBDAYS
    int addDays = 0;          // ADDDAYS
};

// A period of leave or absence (unpaid leave, sick leave).
struct TLeave {
    QDate from, to;
};

// Round half away from zero, to two decimals first and then to a whole number (as the pay rules).
int RoundDays(double value);

// The days of the `days` due in `period` that remain after `decDays` days of leave from
// 24.12.2023 on; with `fullPeriod` the days of the period before 24.12.2023 are earned in full.
// Example: 24 days, 01.06.2023–31.05.2024, 30 days of leave: 2 days are taken off.
int DecVacationDays(int days, const TVacationPeriod& period, int decDays, bool fullPeriod);

// The days of `leaves` that lie within the working year from 24.12.2023 on.
int UnpaidDaysInYear(const TVacationPeriod& year, const QList<TLeave>& leaves);

// The deduction of a working year: 0 for a kind other than the main one and for a year that ends
// on or before 24.12.2023; else DecVacationDays(due, year, unpaid days, true).
int SubDaysDeduction(int kind, int due, const TVacationPeriod& year, const QList<TLeave>& unpaid);

// The sick-leave days that fall within the vacation dates of a record (each leave clipped).
int SickDaysInVacation(const QDate& from, const QDate& to, const QList<TLeave>& sickLeaves);

// The days due of a kind for a post: the due days of the earliest record of the kind in the
// working year, else the staff row's days (main kind, or either additional kind), else the kind's
// default days.
int DefaultDays(const TVacationKindInfo& kind, const QList<TVacationRecord>& recordsOfYear,
                const TStaffRowDays& staff);

// The proposal for an additional vacation of kind 10, 11 or 16: K days in proportion to the days
// of the working year (less its holidays) actually worked.
int ProportionalDays(int due, const TVacationPeriod& year, int holidays, int daysNotWorked);

// The days left of a working year with `due` days due after its records (of the kind, the post
// and the year): the vacation days (holidays before the cut-off left out for kinds counting them),
// recalls given back, compensation, deductions and sick-leave days given back; never negative.
int RestDays(int due, const QList<TVacationRecord>& records, const TVacationCalendar& calendar,
             const QHash<int, TVacationKindInfo>& kinds);

// The recount of the records of one working year, kind and post, in the order of their start
// (recall date for a record without vacation dates), then id. The first record's due days are
// the year's; each record's balance is the previous one less its days used, less the
// compensation, less its deduction, plus the recalled days and the sick leave inside it. The
// deduction of the year is carried once, by the first record (the others carry 0), so the
// remainder is the same however often the year is recounted.
struct TRecountedDays {
    int id = 0;
    int due = 0;
    int rest = 0; // never negative
    int addDays = 0;
    int subDays = 0;
    bool changed = false;
};
QList<TRecountedDays> RecountYear(const QList<TVacationRecord>& recordsInOrder, int yearDeduction,
                                  const QList<TLeave>& sickLeaves);
// The records in recount order.
QList<TVacationRecord> InRecountOrder(QList<TVacationRecord> records);

} // namespace vc::vacations
