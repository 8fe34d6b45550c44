#include "core/rules/RetirementAge.h"

#include "core/settings/SettingsFiles.h"

namespace vc {

namespace {

constexpr int kMen = 720;
constexpr int kWomenFlat = 660;

// The first day of the raised cohorts and the first report date the raise applies on.
const QDate& firstRaisedCohort()
{
    static const QDate d(1956, 10, 1);
    return d;
}
const QDate& raiseStart()
{
    static const QDate d(2011, 10, 1);
    return d;
}

} // namespace

bool AgeReached(int months, const QDate& onDate, const QDate& birthDate)
{
    if (!onDate.isValid() || !birthDate.isValid())
        return false;
    return birthDate.addMonths(months) <= onDate;
}

int WomanCohortMonths(const QDate& birthDate)
{
    if (!birthDate.isValid() || birthDate < firstRaisedCohort())
        return kWomenFlat;
    // half-years counted from 1 October 1956: 0 → 666, 1 → 672, ... 8 → 714, later 720
    const int monthsSince = (birthDate.year() - 1956) * 12 + birthDate.month() - 10;
    const int halfYear = monthsSince / 6;
    return halfYear >= 9 ? kMen : 666 + 6 * halfYear;
}

bool ReachedPensionAge(bool isWoman, const QDate& birthDate, const QDate& onDate)
{
    if (AgeReached(kMen, onDate, birthDate))
        return true;
    if (!isWoman)
        return false;
    if (AllowConterminalFeatures() || onDate < raiseStart())
        return AgeReached(kWomenFlat, onDate, birthDate);
    return AgeReached(WomanCohortMonths(birthDate), onDate, birthDate);
}

QDate PensionBirthDateLimit(const QDate& onDate)
{
    if (!onDate.isValid())
        return {};
    if (AllowConterminalFeatures() || onDate < raiseStart())
        return onDate.addMonths(-kWomenFlat);
    if (onDate >= QDate(2021, 4, 1))
        return onDate.addMonths(-kMen);
    // half-years from 1 October 2011: an even one (October to March) holds the last birth day
    // of the cohort that reached the age; an odd one (April to September) moves with the date
    const int halfYear = ((onDate.year() - 2011) * 12 + onDate.month() - 10) / 6;
    const int j = halfYear / 2;
    if (halfYear % 2 == 0)
        return firstRaisedCohort().addMonths(6 * j).addDays(-1);
    return onDate.addMonths(-(666 + 6 * j));
}

int PensionAgeMonths(const QDate& onDate)
{
    if (AllowConterminalFeatures())
        return kWomenFlat;
    const QDate limit = PensionBirthDateLimit(onDate);
    if (!limit.isValid())
        return kWomenFlat;
    return WomanCohortMonths(limit);
}

} // namespace vc
