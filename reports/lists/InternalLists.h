#pragma once
// The internal lists of the personnel department: staffing completeness, age distribution and
// the hiring and dismissal journals. Each is built through the attachment it is given, into a
// result table of its own (the caller's), so that two workstations running the same list at
// once each get their own complete result.

#include "core/db/Forward.h"
#include "core/rules/RetirementAge.h"
#include "reports/output/ListPrint.h"
#include "reports/output/ListQuery.h"
#include "reports/output/ListTable.h"

#include <QDate>
#include <QStringList>

#include <functional>

namespace vc::lists {

// The internal lists of "Документи".
enum class TListKind {
    Staffing,
    AgeDistribution,
    HiringJournal,
    DismissalJournal,
    Attestation,
    NotAttested,
    Qualification,
    VacantPosts,
    WorkingPensioners,
    PartialRates
};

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
    // "Звіт з урахуванням розподілу інтернів": the staff rows interns are assigned to are kept
    // without rates too, and every post line names its interns, their schools and the years
    // their internship ends
    bool internDistribution = false;
    // "Відображення у звіті  відмічених підрозділів" (with the distribution and the subdivision
    // level): only the subdivisions marked for the intern report are shown as such, the staff
    // rows of the others are counted under no subdivision
    bool internReport = false;
};
// POVNA_NAZVA, NAZVA, STAVKA, STAVKA_ZAN, STAVKA_SVOB, gr7, STAVKA_FIZ, st_fiz_excluding,
// st_fiz_including, gr5, gr8; with the intern distribution also intern_pib, intern_vnz,
// intern_year (one intern a line).
TReportTable BuildStaffingReport(db::Database& database, const reports::TListConditions& c, const TStaffingOptions& o = {},
                                 QString* conditionText = nullptr);
TListLayout StaffingLayout(bool internDistribution = false);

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

// ---- the lists of a staff group: attestation, not attested, qualification improvement
// The staff group is a list of staff-type codes ("1, 4" doctors and pharmacists, "2, 5" nurses
// and pharmacists' assistants, "6" others). Only posts of those types on which the staff schedule
// records persons take part, and on them the persons who hold the post as their main job (main
// employment, main post, not dismissed from it) in their own institution.
struct TStaffGroupOptions {
    QString medTypeIds = QStringLiteral("1, 4");
    QDate date;                 // attestation lists: terms running to this date or beyond; empty: any term
    QDate from, to;             // qualification list: courses that ended within; either may be empty
    bool byPeople = false;      // qualification list, "По кількості лікарів": a person once, by the latest course
    // isGetSpecForAttest: unset, the attestations and courses of nurses (staff type 2) count in
    // any speciality
    bool specForAttest = true;
};
struct TStaffGroupResult {
    TReportTable table;
    // persons without a counted attestation on posts without a speciality (up to 7 named)
    QStringList withoutSpeciality;
    int withoutSpecialityCount = 0;
};
// POVNA_NAZVA, NAZVA, STAVKA_FIZ, gr4 .. gr15 (gr12 .. gr15 hidden for "2, 5"); the shares of
// the categories (gr7, gr9, gr11) empty where nobody has a category.
TStaffGroupResult BuildAttestationList(db::Database& database, const reports::TListConditions& c,
                                       const TStaffGroupOptions& o, QString* conditionText = nullptr);
// POVNA_NAZVA, NAZVA, STAVKA_FIZ, gr4, gr5
TStaffGroupResult BuildNotAttestedList(db::Database& database, const reports::TListConditions& c,
                                       const TStaffGroupOptions& o, QString* conditionText = nullptr);
// POVNA_NAZVA, NAZVA, STAVKA_FIZ, gr4 .. gr13 (gr6, gr7, gr9, gr10, gr12, gr13 hidden for "2, 5")
TReportTable BuildQualificationList(db::Database& database, const reports::TListConditions& c,
                                    const TStaffGroupOptions& o, QString* conditionText = nullptr);
TListLayout AttestationLayout(const QString& medTypeIds);
TListLayout NotAttestedLayout();
TListLayout QualificationLayout(const QString& medTypeIds);
// The warning about the cards without the speciality of their main post; empty for none.
QString CardsWithoutSpecialityWarning(const QStringList& names, int count);

// ---- vacant and part-time-held posts
// POVNA_NAZVA, NAZVA, STAVKA_SVOB, STAVKA_ZAN_D, STAVKA_ZAN_S, STAVKA_ZAN_S_ZOV (rates); posts
// with all four 0 left out.
TReportTable BuildVacantPostsReport(db::Database& database, const reports::TListConditions& c,
                                    QString* conditionText = nullptr);
TListLayout VacantPostsLayout();

// ---- working pensioners
// The retirement-age rules are the program's one set (core/rules/RetirementAge.h): the
// statutory forms and these lists count pensioners alike.
inline int WomanPensionAgeMonths(const QDate& birth) { return WomanCohortMonths(birth); }
struct TPensionersOptions {
    QDate date;                    // the report date
    bool otherPensioners = false;  // CheckBox21: those drawing a pension for a disability and the like
};
struct TPensionersResult {
    TReportTable table; // POVNA_NAZVA, NAZVA, STAVKA_FIZ, gr4 .. gr13 (.. gr15 with the other pensioners)
    QStringList withoutBirthDate; // left out of the age classes
};
TPensionersResult BuildWorkingPensionersReport(db::Database& database, const reports::TListConditions& c,
                                               const TPensionersOptions& o, QString* conditionText = nullptr);
TListLayout WorkingPensionersLayout(bool otherPensioners);

// ---- employees at partial rates
// One line per institution with its region, group and territory totals above when ticked:
// POVNA_NAZVA, NAZVA, gr3 (0.25), gr4 (0.5), gr5 (0.75), gr6, gr7 (Form 20 persons), gr8 (%), then
// the hidden keys DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN of the line (-1 below its level)
// for the drill-down into the persons of a line.
TReportTable BuildEmployeesAtPartialRatesReport(db::Database& database, const reports::TListConditions& c,
                                                QString* conditionText = nullptr);
TListLayout PartialRatesLayout();
// A person the report counts, with the rate it is counted at.
struct TPartialRatePerson {
    TInstitutionKey institution;
    int worker = 0;
    QString name, tabNumber;
    int rateIndex = 0; // 0: 0.25, 1: 0.5, 2: 0.75
    double rate = 0;
};
// The persons behind a line of the report ("Роз'яснення звіту"): those the line counts, by the
// line's keys (-1: every value below its level) and the report's conditions.
QList<TPartialRatePerson> PartialRatePersons(db::Database& database, const reports::TListConditions& c,
                                             const TInstitutionKey& line);
// A person counts at `rate` when the main-place rates of the chosen financing sum to it and all
// main-place rates to less than 1.
bool AtPartialRate(double chosenSum, double allSum, double rate);

} // namespace vc::lists
