#pragma once
// The internal lists of the personnel department: staffing completeness, age distribution and
// the hiring and dismissal journals. Each is built through the attachment it is given, into a
// result table of its own (the caller's), so that two workstations running the same list at
// once each get their own complete result.

#include "reports/output/ListPrint.h"
#include "reports/output/ListQuery.h"
#include "reports/output/ListTable.h"

#include <QDate>
#include <QStringList>

#include <functional>

namespace vc::db {
class Database;
}

namespace vc::lists {

using reports::TReportTable;

// What a list prints with: template, first data row, rows between the column labels and the
// data, the date line.
struct TListLayout {
    QString templateName;
    int firstDataRow = 15;
    int headerOffset = 5;
    bool dateShown = false;
    bool periodShown = false;
    bool staffTypeLine = true;
};

// ---- staffing completeness ("Укомплектованість")

struct TStaffingOptions {
    // "Враховувати вид працевлашт. без відпрацюван. роб. часу в зайнятих посадах": unticked, the
    // rates of kinds of employment without working time count as vacant
    bool ignoreWithoutWorking = false;
};
// POVNA_NAZVA, NAZVA, STAVKA, STAVKA_ZAN, STAVKA_SVOB, gr7, STAVKA_FIZ, st_fiz_excluding,
// st_fiz_including, gr5, gr8.
TReportTable BuildStaffingReport(db::Database& database, const reports::TListConditions& c, const TStaffingOptions& o = {},
                                 QString* conditionText = nullptr);
TListLayout StaffingLayout();

// ---- age distribution ("Розподіл по віку")

struct TAgeResult {
    TReportTable table; // POVNA_NAZVA, NAZVA, gr3 .. gr19
    // persons on the counted posts without a birth date: named here, left out of the counts
    QStringList withoutBirthDate;
};
// The age in completed years on `date` puts a person in a band of their sex.
int AgeBandField(bool woman, int age); // the index of the band among gr3..gr19 (0 is gr3)
TAgeResult BuildAgeDistributionReport(db::Database& database, const reports::TListConditions& c, const QDate& date,
                                      QString* conditionText = nullptr);
TListLayout AgeDistributionLayout();

// ---- hiring and dismissal journals

struct TJournalOptions {
    QDate from, to;                 // either may be empty: no bound
    // hiring: main and temporarily absent workers, external part-timers, dismissed workers
    // dismissal: all dismissed, main workers, external part-timers
    bool category[3] = {true, true, true};
    reports::TListConditions conditions;     // institution, staff type, financing, levels (region..subdivision)
};
// nom_pp, PRIN_DATE, TAB_NOM, fio, NAZVA_PODR, NAZVA_POS_SHTAT, PRIN_NAKAZ, prim (the keys
// after them are not shown)
TReportTable BuildHiringJournal(db::Database& database, const TJournalOptions& o, QString* conditionText = nullptr);
// nom_pp, ZVILN_DATA, TAB_NOM, fio, NAZVA_PODR, NAZVA_POS_SHTAT, ZVILN_NAKAZ, prim
TReportTable BuildDismissalJournal(db::Database& database, const TJournalOptions& o, QString* conditionText = nullptr);
TListLayout HiringJournalLayout();
TListLayout DismissalJournalLayout();

// "№12 від 01.02.2026р.", "від 01.02.2026р." or "№12 " by the order's number and date.
QString OrderText(const QVariant& number, const QVariant& date);

} // namespace vc::lists
