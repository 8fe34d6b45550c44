#pragma once
// Exact decimal arithmetic for money and percentages.
//
// Amounts (NUMERIC columns) travel as db::Decimal. Percentages are stored as double precision;
// they enter the arithmetic through their decimal text of 15 significant digits, which is the
// number the user typed (24.1 stays 24.1, never 24.099999999999998). Every rounding is half
// away from zero on the exact decimal value, so that 1.005 rounds to 1.01 and two amounts that
// should be equal compare equal.

#include "core/db/Decimal.h"

#include <QString>

namespace vc {

// The double as a decimal at `scale` digits after the point (0 to 15), rounded half away from
// zero from its 15-significant-digit decimal text. Infinite and NaN give 0; a value too large
// for 18 digits at that scale keeps fewer digits after the point (the scale shrinks).
db::Decimal DecimalOf(double value, int scale);
// A value rounded half away from zero to `scale` digits (0 to 18); a finer scale keeps the value.
db::Decimal RoundDecimal(const db::Decimal& value, int scale);
// Rounded half away from zero to whole tens (the result at the value's scale, at least 0).
db::Decimal RoundDecimalToTens(const db::Decimal& value);

db::Decimal DecimalAdd(const db::Decimal& a, const db::Decimal& b);
db::Decimal DecimalSub(const db::Decimal& a, const db::Decimal& b);
// a × b exactly (scales add up; at most 18 — finer digits are rounded half away from zero).
db::Decimal DecimalMul(const db::Decimal& a, const db::Decimal& b);
// value × percent / 100, rounded half away from zero to `scale` digits.
db::Decimal PercentOf(const db::Decimal& value, double percent, int scale = 2);

// Money at two decimals.
inline db::Decimal Kopecks(double value) { return DecimalOf(value, 2); }
inline db::Decimal Hryvnias(qint64 units) { return db::Decimal(units * 100, 2); }
// The two values are the same once rounded to kopecks (two decimals).
bool SameKopecks(double a, double b);
bool SameKopecks(const db::Decimal& a, const db::Decimal& b);

// The shortest text of a number as the program writes numbers in messages: the point as the
// separator, no trailing zeros after it ("1234.5", "1235", "24.1", "-1").
QString NumberText(double value);
QString NumberText(const db::Decimal& value);

} // namespace vc
