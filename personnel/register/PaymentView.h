#pragma once
// The register's view with pay: each worker's current pay (salary, increases, surcharges, perks,
// the monthly total and the yearly wage fund, tariff grade and category) from the card's pay
// summary, the page's client filter on those values and their totals.

#include "core/db/Decimal.h"
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace vc::personnel {

// The pay summary of a worker's current posts at a date.
struct TPaySummary {
    db::Decimal salary, increase, surcharge, perks;
    int grade = 0;
    QString category;
};

// The card's pay summary (the pay components tab's, set when the subsystem registers). Unset, the
// pay columns stay empty.
using TPaySummaryFunction =
    std::function<std::optional<TPaySummary>(db::Database& database, const TWorkerKey& worker, const QDate& date)>;
TPaySummaryFunction& PaySummaryFunction();

// The values a row shows: a value of 0 or less is not shown (null).
struct TPaymentValues {
    std::optional<db::Decimal> rate, salary, increase, salaryIncrease, surcharge, perks, wageFund;
    std::optional<int> grade;
    QString category;
};
// total = salary + increase + surcharge + perks; the wage fund is total × 12 rounded half away
// from zero to kopecks.
TPaymentValues PaymentValues(const TPaySummary& summary);

// Puts each row's values into the pay columns of the payment view's data set (kept in the cache,
// never written); the rows come back to where they were.
void FillPaymentColumns(db::Database& database, db::DataSet& ds, const QDate& date);

// The filter of the page "Оплата праці": blank members add no condition.
struct TPaymentFilter {
    QString grade;                        // "Тарифний розряд": the grade as typed
    QString salaryFrom, salaryTo;         // "Оклад" з / по
    QString monthFrom, monthTo;           // "ФЗП за місяць" з / по
    QString category;                     // "Категорія"
    bool IsEmpty() const;
};
// Whether a row with these values passes.
bool PassesPaymentFilter(const TPaymentFilter& filter, const std::optional<db::Decimal>& salary,
                         const std::optional<db::Decimal>& rate, const std::optional<int>& grade, const QString& category);
// Sets the filter on the data set (or takes it off when empty).
void ApplyPaymentFilter(db::DataSet& ds, const TPaymentFilter& filter);

// The totals of the rows that pass the data set's filter (nulls count 0).
struct TPaymentTotals {
    db::Decimal month, year, salary, increase, perks, surcharge;
};
TPaymentTotals CalcTotalPayment(db::DataSet& ds);
// A total as the page shows it: a plain decimal number without trailing zeros.
QString TotalText(const db::Decimal& value);

} // namespace vc::personnel
