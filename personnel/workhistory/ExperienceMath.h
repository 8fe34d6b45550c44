#pragma once
// The arithmetic of the length of service: periods of whole days, their merging and deduction,
// and amounts in 30-day months and 12-month years. No database here: the callers read the stored
// record and the book periods and hand them over.

#include <QDate>
#include <QString>
#include <vector>

namespace vc::personnel {

// A day as a number: days since 30.12.1899, so that 0 is the "zero date" that stands for no date.
using TDay = int;
TDay DayOf(const QDate& date); // an invalid date gives 0
QDate DateOf(TDay day);        // 0 gives an invalid date

struct TExperiencePeriod {
    TDay BeginDate = 0;
    TDay EndDate = 0;
    friend bool operator==(const TExperiencePeriod&, const TExperiencePeriod&) = default;
};
using TExperiencePeriods = std::vector<TExperiencePeriod>;

// An amount of service.
struct TExperienceAmount {
    int years = 0;
    int months = 0;
    int days = 0;
    int total30() const { return years * 360 + months * 30 + days; }
    bool isZero() const { return years + months + days == 0; }
    friend bool operator==(const TExperienceAmount&, const TExperienceAmount&) = default;
};

namespace experience_math {

// Orders by BeginDate; equal beginnings keep their order.
void SortPeriods(TExperiencePeriods& list);
// The union of overlapping or touching periods; an inverted period (end before begin) that
// begins inside an earlier period vanishes into it, one that begins after it stays apart.
TExperiencePeriods MergePeriods(TExperiencePeriods list);
// What remains of `counted` after the deducted periods (merged, ascending) are taken out. A
// deducted period removes every one of its days, its first and last included.
TExperiencePeriods SubtractPeriod(const TExperiencePeriod& counted, const TExperiencePeriods& deducted);
// The pieces of every counted period, concatenated and merged.
TExperiencePeriods SubtractPeriods(const TExperiencePeriods& counted, const TExperiencePeriods& deducted);
// The difference of two dates in 30-day months, the earlier date first; no day added.
TExperienceAmount DiffDateValues30(TDay date1, TDay date2);
// Adds an amount with carrying (30 days a month, 12 months a year); held values are carried only
// when the matching increment is not zero.
void IncDateValues(int& adays, int& amonths, int& ayears, int aincdays, int aincmonths, int aincyears);
// The sum of the (merged) periods, both ends of each counted, on top of a base amount.
TExperienceAmount SumPeriods(TExperiencePeriods list, const TExperienceAmount& base);
// The calendar difference of two dates (real month lengths); no day added.
TExperienceAmount GetExperienceByDate(TDay begin, TDay end);

} // namespace experience_math

// The worker's stored record of a kind, as the computation needs it.
struct TStoredExperienceInput {
    bool exists = false;
    TExperienceAmount amount;
    TDay baseDate = 0; // ACCEDEDATE; 0 when it is NULL
};

// One book entry of the kind (its begin not after the calculation date).
struct TBookPeriodInput {
    TDay from = 0;
    TDay to = 0; // 0: still running
    bool subtract = false;
};

struct TExperienceOutcome {
    TExperienceAmount amount;
    // The calculation date lies before the stored record's base date and the stored amount is
    // not zero: the amount is the stored one reduced by the time between the two dates.
    bool beforeBase = false;
};

// The length of service on `adate` counting only time from `abdate` on (0: no limit).
// `nullBaseDate` stands in for a stored record without a base date (the working date).
TExperienceOutcome CalcExperience(const TStoredExperienceInput& stored, const std::vector<TBookPeriodInput>& book,
                                  TDay abdate, TDay adate, TDay nullBaseDate);

// "років:" Y "  міс:" M "  дн:" D.
QString GetExperienceText(int years, int months, int days);
// The description with its "%d" placeholders replaced by years, months and days in this order
// ("%%" is a percent sign). Any other placeholder is refused (std::invalid_argument).
QString FormatExperience(const QString& description, const TExperienceAmount& amount);
// The text of a computation: the before-base message, the description filled in, or
// GetExperienceText when the description is empty.
QString ExperienceOutcomeText(const TExperienceOutcome& outcome, const QString& description);
// The message of the before-base mode.
QString BeforeBaseMessage();

// The kinds listed in a book entry's EXPERIENCIES: whole items of a comma-separated list.
QStringList SplitKindList(const QString& list);
bool KindListContains(const QString& list, const QString& shortName);
// The list without the kind (every whole item equal to it), joined by ", ".
QString RemoveKindFromList(const QString& list, const QString& shortName);

} // namespace vc::personnel
