#include "dictionaries/SalaryGrades.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

#include <QVariantList>
#include <cmath>

namespace vc::dictionaries {

namespace {
const QDate kFixedFrom(2011, 7, 1);
const QDate kNoRaiseFrom(2017, 1, 1);

// A number read from the database: exact numerics come as Decimal.
double num(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>().toDouble();
    return v.toDouble();
}

double roundHalfAway(double v) { return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }
} // namespace

double RoundGradeSalary(double value, int roundMethod) {
    // Kopecks first, so that a binary fraction just below a half does not round down.
    const double cents = roundHalfAway(value * 100.0) / 100.0;
    if (roundMethod == 1)
        return roundHalfAway(cents / 10.0) * 10.0;
    return roundHalfAway(cents);
}

double GradeSalary(int grade, double coefficient, const TMinimalSalaryRow& row, const TFixedSalary& fixedSalary,
                   int roundMethod) {
    const QDate& d = row.begin;
    if (grade >= 1 && grade <= 14 && d.isValid() && d >= kFixedFrom && fixedSalary) {
        if (const std::optional<double> fixed = fixedSalary(grade, d); fixed && *fixed > 0)
            return RoundGradeSalary(*fixed, roundMethod);
    }
    double value = row.calcValue * coefficient;
    if (value < row.minimalSalary && (!d.isValid() || d < kNoRaiseFrom))
        value = row.minimalSalary;
    return RoundGradeSalary(value, roundMethod);
}

TFixedSalary FixedSalariesOf(db::Database& db) {
    return [&db](int grade, const QDate& date) -> std::optional<double> {
        if (grade < 1 || grade > 14)
            return std::nullopt;
        db::Transaction tr(db, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(db, tr);
        // The column name is made from the grade number, a whole number from 1 to 14.
        q.prepare(QStringLiteral("select first 1 salary") + QString::number(grade) +
                  QStringLiteral(" from dic_minimal_salary where begindate <= :d order by begindate desc"));
        q.setParam(QStringLiteral("d"), date);
        q.execute();
        std::optional<double> out;
        if (q.next() && q.value(0).isValid())
            out = num(q.value(0));
        tr.commit();
        return out;
    };
}

int RecalculateTariffGrid(db::Database& db, int minimalSalaryId, int roundMethod,
                          const std::function<void(int, int)>& progress) {
    db::Transaction tr(db);
    tr.start();
    TMinimalSalaryRow row;
    {
        db::Query q(db, tr);
        q.prepare(QStringLiteral("select begindate, minimal_salary, minimal_salary_calc from dic_minimal_salary "
                                 "where dic_minimal_salary_id = :id"));
        q.setParam(QStringLiteral("id"), minimalSalaryId);
        q.execute();
        if (!q.next())
            throw db::DbError(QStringLiteral("DIC_MINIMAL_SALARY %1").arg(minimalSalaryId));
        row.begin = q.value(0).toDate();
        row.minimalSalary = num(q.value(1));
        row.calcValue = num(q.value(2));
    }
    QList<std::pair<int, double>> grades;
    {
        db::Query q(db, tr);
        q.prepare(QStringLiteral("select dic_tarif_id, koef from dic_tarif order by dic_tarif_id"));
        q.execute();
        while (q.next())
            grades.append({q.value(0).toInt(), num(q.value(1))});
    }
    const TFixedSalary fixed = FixedSalariesOf(db);
    int done = 0;
    for (const auto& [grade, koef] : grades) {
        db::Query u(db, tr);
        u.prepare(QStringLiteral("update dic_tarif set oklad = :oklad where dic_tarif_id = :id"));
        u.setParam(QStringLiteral("oklad"), GradeSalary(grade, koef, row, fixed, roundMethod));
        u.setParam(QStringLiteral("id"), grade);
        u.execute();
        if (progress)
            progress(++done, int(grades.size()));
    }
    tr.commit();
    return int(grades.size());
}

} // namespace vc::dictionaries
