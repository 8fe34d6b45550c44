#pragma once
// The pay fund by tariff grade of an institution (or of a subdivision and those below it) on a
// date: vacant rates at the row's own grade and salary, the rates of each worker at the grade his
// qualification category gives (on rows paid by the grid) with his salary and pay rows. And the
// running totals of pay components per worker type over the levels of the subdivision codes.

#include "core/db/Decimal.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <functional>

namespace vc::staff {

struct TGradeFund {
    int Grade = 0; // 0: rows without a grade
    db::Decimal Rates{0, 2};
    db::Decimal Fund{0, 2};
};

struct TGradeFundResult {
    QList<TGradeFund> Grades; // by grade, ascending
    bool Cancelled = false;   // the progress answered stop: nothing is given
};

// `subdivision` below 0: the whole institution. `progress` (done, total) is called after every
// worker post of the rows counted (total: how many there are); answering false stops the run.
// Database errors are raised.
TGradeFundResult PaymentByCategory(const TInstitutionKey& institution, int subdivision, const QDate& date,
                                   const std::function<bool(int done, int total)>& progress = {});

// The amounts of one worker type.
struct TValuesByType {
    enum Field {
        IncreaseQualification,
        IncreaseOperativeness,
        IncreaseDiploma,
        IncreaseOther,
        IncreaseDisutility,
        Salary,
        Rate,
        RatePlurality,
        Surcharge,
        SurchargePercent,
        SurchargeAbsolute,
        Allowance,
        AllowancePercent,
        AllowanceAbsolute,
        Fund,
        FieldCount
    };
    int WorkerType = 0; // 0: not set yet
    std::array<db::Decimal, FieldCount> Values{};
    db::Decimal IncreaseSummary() const;
};
using TValuesByTypes = QList<TValuesByType>;

// Totals per worker type for every level of the subdivision codes ("1", "1.2", "1.2.3").
class TSummaryValues {
public:
    static constexpr int TypeCount = 8;

    // "1.2.3" gives "1.2"; a code without a point is its own upper level.
    static QString GetHighLevelPriority(const QString& priority);
    // Adds `values` into every level above `priority` (a code without a point: into its own entry).
    void SetValues(const QString& priority, const TValuesByTypes& values, int bookmark = -1);
    // The entry of the code; nullptr when it has none.
    const TValuesByTypes* GetValue(const QString& priority) const;
    int GetBookmark(const QString& priority) const;
    // The column sums of the first `count` elements.
    static TValuesByType Summary(const TValuesByTypes& values, int count);
    static void AddValues(TValuesByTypes& destination, const TValuesByTypes& source);

private:
    struct Entry {
        QString priority;
        TValuesByTypes values;
        int bookmark = -1;
    };
    QList<Entry> m_entries;
};

} // namespace vc::staff
