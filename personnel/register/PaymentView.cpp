#include "personnel/register/PaymentView.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/RowWalk.h"

namespace vc::personnel {

namespace {

using db::Decimal;

Decimal add(const Decimal& a, const Decimal& b)
{
    const int scale = std::max(a.scale, b.scale);
    return Decimal(a.rescaled(scale).units + b.rescaled(scale).units, scale);
}

std::optional<Decimal> positive(const Decimal& d)
{
    return d.units > 0 ? std::optional<Decimal>(d) : std::nullopt;
}

std::optional<Decimal> decimalOf(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return v.value<Decimal>();
    bool ok = false;
    const Decimal d = Decimal::fromString(v.toString(), &ok);
    return ok ? std::optional<Decimal>(d) : std::nullopt;
}

// A typed bound: digits only (the page's boxes take nothing else); anything else is no bound.
std::optional<Decimal> bound(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const Decimal d = Decimal::fromString(t, &ok);
    return ok ? std::optional<Decimal>(d) : std::nullopt;
}

QVariant toVariant(const std::optional<Decimal>& d) { return d ? QVariant::fromValue(*d) : QVariant(); }

} // namespace

TPaySummaryFunction& PaySummaryFunction()
{
    static TPaySummaryFunction f;
    return f;
}

TPaymentValues PaymentValues(const TPaySummary& s)
{
    TPaymentValues v;
    const Decimal total = add(add(s.salary, s.increase), add(s.surcharge, s.perks));
    v.rate = positive(total);
    v.salary = positive(s.salary);
    v.increase = positive(s.increase);
    v.salaryIncrease = positive(add(s.salary, s.increase));
    v.surcharge = positive(s.surcharge);
    v.perks = positive(s.perks);
    if (total.units > 0)
        v.wageFund = Decimal(total.units * 12, total.scale).rescaled(2);
    if (s.grade > 0)
        v.grade = s.grade;
    v.category = s.category.trimmed();
    return v;
}

void FillPaymentColumns(db::Database& database, db::DataSet& ds, const QDate& date)
{
    const TPaySummaryFunction& summary = PaySummaryFunction();
    if (!summary || !ds.isOpen() || ds.isEmpty() || !ds.hasField(QStringLiteral("RATE")) || !ds.cachedUpdates() ||
        ds.updatesPending())
        return;
    // a summary that fails leaves no value half set in the cache
    struct Undo {
        db::DataSet& ds;
        bool done = false;
        ~Undo()
        {
            if (done)
                return;
            if (ds.state() != db::DataSetState::Browse)
                ds.cancel();
            ds.cancelUpdates();
        }
    } undo{ds};
    db::ForEachRow(ds, [&] {
        if (ds.isNull(QStringLiteral("REG_KADR_PD_ID")))
            return;
        const TWorkerKey worker{{ds.value(QStringLiteral("DIC_OBLAST_ID")).toInt(), ds.value(QStringLiteral("GRUPPA")).toInt(),
                                 ds.value(QStringLiteral("TERRITORIY")).toInt(), ds.value(QStringLiteral("NOM_USTAN")).toInt()},
                                ds.value(QStringLiteral("REG_KADR_PD_ID")).toInt()};
        const std::optional<TPaySummary> s = summary(database, worker, date);
        if (!s)
            return;
        const TPaymentValues v = PaymentValues(*s);
        ds.edit();
        ds.setValue(QStringLiteral("RATE"), toVariant(v.rate));
        ds.setValue(QStringLiteral("SALARY"), toVariant(v.salary));
        ds.setValue(QStringLiteral("INCREASE"), toVariant(v.increase));
        ds.setValue(QStringLiteral("SALARYINCREASE"), toVariant(v.salaryIncrease));
        ds.setValue(QStringLiteral("SURCHARGE"), toVariant(v.surcharge));
        ds.setValue(QStringLiteral("PERKS"), toVariant(v.perks));
        ds.setValue(QStringLiteral("WAGEFUND"), toVariant(v.wageFund));
        ds.setValue(QStringLiteral("TARIF"), v.grade ? QVariant(*v.grade) : QVariant());
        ds.setValue(QStringLiteral("CATEGORY"), v.category.isEmpty() ? QVariant() : QVariant(v.category));
        ds.post();
    });
    // the values stay in the cache: nothing is written
    ds.commitUpdates();
    undo.done = true;
}

bool TPaymentFilter::IsEmpty() const
{
    return grade.trimmed().isEmpty() && salaryFrom.trimmed().isEmpty() && salaryTo.trimmed().isEmpty() &&
           monthFrom.trimmed().isEmpty() && monthTo.trimmed().isEmpty() && category.trimmed().isEmpty();
}

bool PassesPaymentFilter(const TPaymentFilter& f, const std::optional<db::Decimal>& salary,
                         const std::optional<db::Decimal>& rate, const std::optional<int>& grade, const QString& category)
{
    if (!f.grade.trimmed().isEmpty() && (!grade || QString::number(*grade) != f.grade.trimmed()))
        return false;
    const auto within = [](const std::optional<Decimal>& v, const QString& from, const QString& to) {
        const std::optional<Decimal> lo = bound(from), hi = bound(to);
        if (!lo && !hi)
            return true;
        if (!v)
            return false;
        return (!lo || Decimal::compare(*v, *lo) >= 0) && (!hi || Decimal::compare(*v, *hi) <= 0);
    };
    if (!within(salary, f.salaryFrom, f.salaryTo) || !within(rate, f.monthFrom, f.monthTo))
        return false;
    return f.category.trimmed().isEmpty() || category.trimmed() == f.category.trimmed();
}

void ApplyPaymentFilter(db::DataSet& ds, const TPaymentFilter& filter)
{
    if (filter.IsEmpty()) {
        ds.setFiltered(false);
        return;
    }
    ds.setFilter([filter](const db::RowRef& row) {
        const QVariant grade = row.value(QStringLiteral("TARIF"));
        return PassesPaymentFilter(filter, decimalOf(row.value(QStringLiteral("SALARY"))), decimalOf(row.value(QStringLiteral("RATE"))),
                                   grade.isValid() && !grade.isNull() ? std::optional<int>(grade.toInt()) : std::nullopt,
                                   row.value(QStringLiteral("CATEGORY")).toString());
    });
    ds.setFiltered(true);
}

TPaymentTotals CalcTotalPayment(db::DataSet& ds)
{
    TPaymentTotals t;
    if (!ds.isOpen() || !ds.hasField(QStringLiteral("RATE")))
        return t;
    const struct {
        const char* field;
        Decimal TPaymentTotals::*total;
    } sums[] = {{"RATE", &TPaymentTotals::month},        {"WAGEFUND", &TPaymentTotals::year},
                {"SALARY", &TPaymentTotals::salary},     {"INCREASE", &TPaymentTotals::increase},
                {"PERKS", &TPaymentTotals::perks},       {"SURCHARGE", &TPaymentTotals::surcharge}};
    for (const auto& s : sums) {
        const int f = ds.fieldIndex(QLatin1String(s.field));
        for (int r = 0; r < ds.recordCount(); ++r)
            if (const std::optional<Decimal> v = decimalOf(ds.valueAt(r, f)))
                t.*s.total = add(t.*s.total, *v);
    }
    return t;
}

QString TotalText(const db::Decimal& value)
{
    QString text = value.toString();
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

} // namespace vc::personnel
