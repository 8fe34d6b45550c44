#pragma once
// The statutory retirement age: men at 60 years (720 months); women at 55 years (660 months),
// raised from 1 October 2011 by six months for each half-year cohort of birth up to 60 years.
// With the neighbouring-country edition switched on (AllowConterminalFeatures) the flat rule
// holds: men 60, women 55. Every report that counts or lists pensioners asks these routines, so
// one rule serves the statutory forms and the internal and operational lists alike.
//
// Dates are calendar days; "D plus N months" keeps the day of the month, or takes the month's
// last day when the target month has no such day. None of the routines reads the database.

#include <QDate>

namespace vc {

// BirthDate plus Months months is on or before OnDate (an age is reached on the day itself).
// False when either date is missing.
bool AgeReached(int months, const QDate& onDate, const QDate& birthDate);

// The women's retirement age in months of a birth date's half-year cohort (660 up to
// 30.09.1956, 666 for 01.10.1956..31.03.1957, ... 714 for 01.10.1960..31.03.1961, then 720).
int WomanCohortMonths(const QDate& birthDate);

// Whether the person has reached retirement age on `onDate`. The caller must judge a missing
// birth date itself (a person whose age cannot be told is not "not retired"); here it gives false.
bool ReachedPensionAge(bool isWoman, const QDate& birthDate, const QDate& onDate);

// The women's retirement age in months that applies on `onDate`.
int PensionAgeMonths(const QDate& onDate);

// The latest birth date of a woman who has reached retirement age on `onDate`; during a fixed
// half-year (October to March, 2011/12 to 2020/21) nobody new reaches it and the limit stays.
QDate PensionBirthDateLimit(const QDate& onDate);

} // namespace vc
