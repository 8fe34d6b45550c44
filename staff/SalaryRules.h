#pragma once
// The post salary of a staff-schedule row on a date: the tariff grid and its coefficients, the
// minimum wage in force, the grade salaries of the tariff list and the built-in grade amounts of
// 2011 and 2012, the grade raised by the worker's qualification category, the five ways a row's
// salary is calculated, the averages used for vacant rates and the rounding.
//
// Money is exact (db::Decimal at two decimals). A database error is never read as zero: it is
// raised and stops the caller; only a row that does not exist counts as 0. Rows whose salary is a
// percentage of another row (the chief physician's or the chief accountant's) are followed with
// a guard: a row met again on the way gives 0 and a line in the log.
//
// Reads run in the given transaction, the default transaction when none is given.

#include "core/db/Decimal.h"
#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "core/rules/PayServices.h"

#include <QDate>
#include <QList>
#include <QString>
#include <map>
#include <optional>
#include <utility>

namespace vc::staff {

// Salary calculation types of REG_SHTAT.IS_PERCENT_CHIEF_SALAR1.
namespace salarytype {
inline constexpr int Tariff = 0;
inline constexpr int Manual = 1;
inline constexpr int ChiefPhysicianPercent = 2;
inline constexpr int ChiefAccountantPercent = 3;
inline constexpr int HeadSalary = 4;
} // namespace salarytype

// The grade salaries of the tariff list apply from this date (grades 1 to 14).
QDate TariffListStart();
// Before this date a salary computed from a coefficient is never below the minimum wage.
QDate MinimalWageFloorEnd();
// Grades 1 to 25.
bool IsValidTariffGrade(int grade);
// Category 2, 3, 4 (second, first, highest) raise the grade by 1, 2, 3; any other by 0.
int GradesForCategory(int category);
// The mean of the values above 0, rounded half away from zero to kopecks; 0 when none is.
db::Decimal PositiveAverage(const QList<db::Decimal>& values);

// The institution's head row, named by REG_USTAN (NACH_*); nullopt when the institution has no
// row there.
std::optional<TStaffKey> HeadStaffRow(db::Transaction& tr, const TInstitutionKey& institution);
// The institution's first chief-accountant row (post code 201, lowest id); nullopt when none.
std::optional<TStaffKey> ChiefAccountantStaffRow(db::Transaction& tr, const TInstitutionKey& institution);
// The head salary in force for the institution on the date: the row with the latest BEGINDATE
// not after it, of rows with the same date the highest DIC_HEAD_SALARY_ID; 0 when none.
db::Decimal HeadSalaryInForce(db::Transaction& tr, const TInstitutionKey& institution, const QDate& date);
// The salary of a row paid as the head (calculation type HeadSalary), not yet rounded: without
// `fromDictionary` its `stored` salary; with it, 0 when the institution names no head row, the
// head salary in force for the head's own row (`stored` when that is 0), `stored` for any other.
db::Decimal HeadRowSalary(db::Transaction& tr, const TStaffKey& staff, const db::Decimal& stored, const QDate& date,
                          bool fromDictionary);

class TPaymentUtil {
public:
    // The minimum wage in force on the date (the row with the latest BEGINDATE not after it);
    // zeros when there is none.
    static TMinimalWage GetMinimalWage(const QDate& date, db::Transaction* tr = nullptr);
    // coefficient × MinimalWageCalc, raised to MinimalWage when `floor`, rounded to tens of
    // hryvnias when vlRoundSalaryMethod is 1 and to whole hryvnias otherwise (never kopecks).
    static db::Decimal CalcTariffSalary(double coefficient, const TMinimalWage& wage, bool floor);
    // The built-in grade amounts of 1 July 2011 to 31 December 2012 (grades 1..7); 0 elsewhere.
    static db::Decimal BuiltInGradeSalary(int grade, const QDate& date);
    // The grade salary of the tariff list in force, else the built-in amount; 0 for a grade
    // outside 1..14 or a date before the tariff list.
    static db::Decimal GetConstantSalary(int grade, const QDate& date, db::Transaction* tr = nullptr);
    // The salary of a grade on a date: the constant salary where there is one, else the
    // coefficient of DIC_TARIF times the minimum wage (with the floor before 2017).
    static db::Decimal GetSalaryByTariff(int grade, const QDate& date, db::Transaction* tr = nullptr);
    // DIC_TARIF.KOEF of the grade; 0 when the grade has no row.
    static double GetTariffCoefficient(int grade, db::Transaction* tr = nullptr);

    // The row's salary on the date, rounded by vlRoundSalaryMethod. `incTariff`: grades to add
    // for the worker's category (negative counts as 0); `mvalue`: average over the category
    // levels (vacant rates); `useDic`: compute from the grid (false: the salaries stored in the
    // row); `vacant`: the rates are vacant. 0 for a row that does not exist.
    static db::Decimal GetStaffSalary(const TStaffKey& staff, const QDate& date, int incTariff, bool mvalue,
                                      bool useDic, bool vacant, db::Transaction* tr = nullptr);
    // The mean grade salary over the grade range (OKLAD_SHTAT_2..OKLAD_SHTAT_1) of the row.
    static db::Decimal GetAvgSalary(const TStaffKey& staff, const QDate& date, db::Transaction* tr = nullptr);
    // The yearly salary fund of one rate: GetStaffSalary (from the grid, not vacant) summed over
    // the twelve monthly dates from `date` on.
    static db::Decimal GetStaffSalaryForYear(const TStaffKey& staff, const QDate& date, int incTariff, bool mvalue,
                                             db::Transaction* tr = nullptr);

    // What GetQualificationCategory reads that stays the same through a run writing nothing (a
    // list): the staff rows' specialities and the short name of "no category".
    struct TCategoryReads {
        std::map<std::pair<TInstitutionKey, int>, std::optional<int>> specialities;
        std::optional<QString> noneName;
    };
    // The qualification category of the worker on a staff row on the date: its short name;
    // `category` receives its DIC_KATEG id or -1. `postCode` -1 reads it from the row. With
    // `kept`, those reads are made once and kept there.
    static QString GetQualificationCategory(int& category, const TWorkerKey& worker, int staffRowId, int postCode,
                                            int staffType, const QDate& date, db::Transaction* tr = nullptr,
                                            TCategoryReads* kept = nullptr);
    // Grades to add for the category of the post's worker on its staff row.
    static int GetIncTarif(const TPostKey& post, const QDate& date, db::Transaction* tr = nullptr);
    // DIC_DOLGNOST.DIC_TARIF_ID of a post code; 0 when absent.
    static int GetPostTariff(int postCode, db::Transaction* tr = nullptr);

    // Every stored grid salary (DIC_TARIF.OKLAD) equals the computed one on the date (an invalid
    // date: the working date). An empty grid is valid.
    static bool ValidTariffScale(const QDate& date = QDate());
    // Rewrites DIC_TARIF.OKLAD of every grade for the date in one transaction of its own: all
    // grades or, on a failure (raised), none.
    static void UpdateTariffScale(const QDate& date = QDate());
};

} // namespace vc::staff
