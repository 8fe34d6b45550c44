#pragma once
// Pay components: rounding by the user's settings, the automatic percentages of the supplements
// the program derives itself, the amount of a percentage-based component, sums of components
// valid at a date, and the recalculation that writes new percentages and amounts back with a
// change report.
//
// Components of a worker's post are REG_KADR_OPL rows (their org_ columns hold the worker key,
// reg_kadr_rabota_id the post); components of a staff-schedule row are REG_SHTAT_OPL rows.
// A component is valid at a date D when OPL_FROM <= D (or empty) and OPL_TO > D (or empty).
//
// Money is exact: amounts are db::Decimal at two decimals, every rounding is half away from zero
// on the decimal value, and "changed" means "differs in kopecks" (see Money.h). Percentages are
// doubles, compared at two decimals the same way.
//
// Main thread only: the recalculations use the data module's shared scratch data set
// pFIBDataSetTemp2 and the sums its temporary query; a caller must not hold either across a call.

#include "core/data/SqlText.h"
#include "core/db/Decimal.h"
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vc {

// Pay kinds (dic_opl_id) with an automatic percentage, and the salary in calculation lists.
namespace paykind {
inline constexpr int Salary = 1;
inline constexpr int Category = 101;         // qualification-category supplement
inline constexpr int FixedPercent = 103;     // the percentage of DIC_OPL row 103
inline constexpr int HeadOfSubdivision = 105;
inline constexpr int DriverContinuity = 301; // continuous work of drivers
inline constexpr int MedicalSeniority = 320; // length of service of medical workers
} // namespace paykind

// ---- rounding

// Rounding methods of the settings vlRoundSalaryMethod and vlRoundBonusesMethod: 0 whole
// hryvnias, 1 tens of hryvnias, 2 kopecks (any other value: whole hryvnias).
// The value rounded to kopecks, then by the method; the result has two decimals.
db::Decimal RoundAmountByMethod(const db::Decimal& value, int method);
db::Decimal RoundSalaryAmount(const db::Decimal& value); // vlRoundSalaryMethod
db::Decimal RoundSalaryAmount(double value);
db::Decimal RoundBonusAmount(const db::Decimal& value); // vlRoundBonusesMethod
db::Decimal RoundBonusAmount(double value);
// The sum of the four values divided by how many of them are above 0; 0 when none is.
double GetPositiveAverage(double a, double b, double c, double d);

// ---- percentages

// The qualification-category supplement percentage (two decimals): categories 2, 3, 4 (second,
// first, highest) take vlCategoryBonus2/1/H for staff types 1 and 4 on a post other than 2006,
// and the MainNurse settings otherwise; any other category -1.
double GetCategoryBonusPercent(int category, int staffType, int postCode);

// The automatic percentage of pay kind 101, 320 or 301 for the worker's post at the working date
// (two decimals); -1 when there is none (other kinds always). Reads run in `transaction` (the
// default transaction when nullptr).
double GetAutoBonusPercent(int payKind, const TPostKey& post, db::Transaction* transaction = nullptr);

// The percentage for heading a subdivision by the rates of doctor-like staff rows in it and
// below it: up to 3 rates 10, up to 6 20, more 25; for the head of an emergency department (all
// staff rows counted) up to 40 rates 0, up to 120 10, up to 240 20, more 25.
int HeadBonusPercentForRates(const db::Decimal& rates, bool emergency);
int GetHeadBonusPercent(const TInstitutionKey& institution, int subdivisionId, bool emergency);

// The plain sum of procent of the post's components of kinds 101, 320, 301, 103 and 105 valid at
// the working date (only component `componentId` when it is 1 or more); 0 when none.
double SumWorkerBonusPercents(const TPostKey& post, int componentId = 0);

// Recomputes the percentages of the post's automatic components valid at the working date (only
// `componentId` when it is 1 or more) and writes the changed ones with the commit flag; `report`
// lists the changes ("<kind>: <old>% буде замінено на <new>%," one per line, the last without
// its comma; a single line break when nothing changes). Result: the sum of the new percentages,
// 0 when the post has no such component (report empty), -1 when a write could not be committed.
// With `commit` the pending changes of an earlier run without it are rolled back first.
double RecalcWorkerBonusPercents(bool commit, const TPostKey& post, db::Query& query, db::Transaction& transaction,
                                 QString& report, int componentId = 0, bool emergency = false);

// Write one component's new value on the query in its transaction (started when needed); with
// `commit` the transaction is committed, and a failed commit is rolled back and answered false.
// Without it the change stays pending (true). A component whose value is empty is written too.
bool UpdateWorkerPayPercent(db::Query& query, bool commit, const TWorkerKey& owner, int componentId, double percent);
bool UpdateWorkerPayAmount(db::Query& query, bool commit, const TWorkerKey& owner, int componentId,
                           const db::Decimal& amount);
bool UpdateStaffPayAmount(db::Query& query, bool commit, const TStaffKey& staffRow, int componentId,
                          const db::Decimal& amount);

// ---- amounts

// The salary of a staff row for a category: oklad_shtat, except on a row that is not a head's
// (k_sklad) and has no percentage salary (is_percent_chief_salar1 = 0), where categories 2, 3, 4
// take oklad_shtat_2, oklad_shtat_1, oklad_shtat_v. 0 when the row is missing. Read in `tr` when
// given (a recalculation reads the salaries it has just written), else in the default one.
db::Decimal GetStaffPostSalary(const TStaffKey& staffRow, int category, db::Transaction* tr = nullptr);

// A calculation list ("1,3-5,12%": codes, ranges, and digits with "%" for the codes of that
// three-digit prefix) as ranges of pay kinds; `salaryNamed` tells whether code 1 is named
// (alone or as the lower end of a range). An unparsable list gives no range.
struct TPayKindRange {
    qint64 low = 0;
    qint64 high = 0;
    friend bool operator==(const TPayKindRange&, const TPayKindRange&) = default;
};
QList<TPayKindRange> ParsePayKindList(const QString& calculationList, bool* salaryNamed = nullptr);
// The statement with the condition on k_opl.dic_opl_id of the list appended (bound parameters);
// the statement unchanged for an unparsable list.
SqlCondition AppendPayKindCondition(const QString& calculationList, const SqlCondition& sql, bool& salaryNamed);

// "from reg_kadr_opl k_opl where …": the post's other components (not `excludedComponentId`)
// valid at the working date, restricted to the kinds of the list.
SqlCondition GetWorkerPaymentSumSql(const QString& calculationList, const TPostKey& post, int excludedComponentId,
                                    bool& salaryNamed);
// The same at a working date the caller has read (PayWorkingDate) and keeps through its run.
SqlCondition GetWorkerPaymentSumSql(const QString& calculationList, const TPostKey& post, int excludedComponentId,
                                    bool& salaryNamed, const QDate& workingDate);

// The amount of a percentage-based component: (sum of the listed components + base) × percent
// / 100, rounded by vlRoundBonusesMethod. The base is the salary when the list names it (for
// kind 101 on a doctor's, pharmacist's, nursing head's or post-2006 staff row the calculation
// minimum wage at the working date instead), else 0. The sum runs on the query in the
// transaction (started when needed).
db::Decimal CalcWorkerPaymentAmount(const QString& calculationList, const TPostKey& post, int componentId,
                                    int staffRowId, int category, int payKind, double percent, db::Query& query,
                                    db::Transaction& transaction);
// The same over a staff row: the caller gives the from-part (the other components) and the salary.
db::Decimal CalcStaffPaymentAmount(const QString& calculationList, const SqlCondition& fromPart, int payKind,
                                   const db::Decimal& salary, double percent, db::Query& query,
                                   db::Transaction& transaction, const TStaffKey& staffRow);

// The sum of the amounts of the post's (staff row's) components of one kind valid at the date
// (an invalid date: the working date); 0 when none. Read in `tr` when given (what a
// recalculation compares with is what its own transaction holds), else in the scratch query.
db::Decimal SumWorkerPaymentAmount(const TPostKey& post, int payKind, const QDate& date = QDate(),
                                   db::Transaction* tr = nullptr);
db::Decimal SumStaffPaymentAmount(const TStaffKey& staffRow, int payKind, const QDate& date = QDate(),
                                  db::Transaction* tr = nullptr);

// Recompute and write the amounts of all components of one kind valid at the date (an invalid
// date: the working date), with a report like RecalcWorkerBonusPercents ("<kind>: <old> грн.
// буде замінено на <new> грн.,"). Result: the sum of the new amounts, 0 without components,
// -1.00 when a write could not be committed.
db::Decimal RecalcWorkerPaymentAmounts(bool commit, const TPostKey& post, int staffRowId, int category, int payKind,
                                       db::Query& query, db::Transaction& transaction, QString& report,
                                       const QDate& date = QDate());
db::Decimal RecalcStaffPaymentAmounts(bool commit, const TStaffKey& staffRow, int payKind, const db::Decimal& salary,
                                      db::Query& query, db::Transaction& transaction, QString& report,
                                      const QDate& date = QDate());

// ---- texts

// The suffix of a post name for its employment kind: 0 none, 1 and 2 " (суміс.)", 3 to 6
// " (суміщ.)", 201 to 203 " (надб.)", any other " (сум.)".
QString GetCombinationSuffix(int employmentKind);
// The same as an SQL expression over the alias (given with its dot, "r."); it differs for kind 5
// (" (сум.)") and gives "(внутр.суміс.)" for kind 0 when the post is not the current one.
QString GetCombinationSuffixSql(const QString& alias);

// The category of the attestation a post is linked to, valid at the date: its DIC_KATEG id and
// short name ("провізор-спец." for category 1 of a pharmacist); -1 and the short name of
// category 6 when there is no such attestation or it expired by the date.
int GetAttestationCategory(const TWorkerKey& worker, int attestationId, const QDate& date, QString& name);

// The program's working date; 30.12.1899 when none is set.
QDate PayWorkingDate();

} // namespace vc
