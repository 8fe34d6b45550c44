#pragma once
// The salaries of the tariff grid from the minimum wage. From 1 July 2011 the salaries of grades
// 1 to 14 are the fixed amounts of the minimum-wage row in force; the higher grades (and every
// grade before that date) are the calculation value times the grade's coefficient, raised to the
// minimum wage before 1 January 2017. Amounts are rounded to whole hryvnias or, with the rounding
// setting 1, to whole tens (halves away from zero).
#include "core/db/Forward.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace vc::dictionaries {

struct TMinimalSalaryRow {
    QDate begin;
    double minimalSalary = 0; // MINIMAL_SALARY
    double calcValue = 0;     // MINIMAL_SALARY_CALC
};

// The fixed salary of a grade at a date (the row in force), nullopt when none is fixed.
using TFixedSalary = std::function<std::optional<double>(int grade, const QDate& date)>;

// The salary of one grade from the row; roundMethod is the setting vlRoundSalaryMethod.
double GradeSalary(int grade, double coefficient, const TMinimalSalaryRow& row, const TFixedSalary& fixedSalary,
                   int roundMethod);
// Rounding of the setting: 1 tens, anything else whole hryvnias.
double RoundGradeSalary(double value, int roundMethod);

// The fixed salaries of DIC_MINIMAL_SALARY (the row with the latest BEGINDATE not after the date).
TFixedSalary FixedSalariesOf(db::Database& db);

// "Розрахунок окладів": every grade of DIC_TARIF gets its salary from the minimum-wage row
// `minimalSalaryId`, in one transaction (all grades or none). Returns the number of grades;
// a database error is raised with nothing changed. `progress` (optional) is told each grade.
int RecalculateTariffGrid(db::Database& db, int minimalSalaryId, int roundMethod,
                          const std::function<void(int done, int count)>& progress = {});

} // namespace vc::dictionaries
