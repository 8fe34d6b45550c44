#include "dictionaries/HeadSalary.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"

#include <QCoreApplication>

namespace vc::dictionaries {

namespace {

HeadSalaryCalculator& calculatorSlot() {
    static HeadSalaryCalculator slot;
    return slot;
}

const char* const kKey = "dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u";

void bindKey(db::Query& q, const TInstitutionKey& k) {
    BindInstitutionKey(q, k);
}

db::Decimal decimalOf(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>();
    if (!v.isValid() || v.isNull())
        return db::Decimal(0, 2);
    return db::Decimal::fromDouble(v.toDouble(), 2);
}

} // namespace

HeadSalaryCalculator SetHeadSalaryCalculator(HeadSalaryCalculator calculator) {
    HeadSalaryCalculator previous = std::move(calculatorSlot());
    calculatorSlot() = std::move(calculator);
    return previous;
}

db::Decimal StoredHeadRowSalary(const QDate&, const TStaffKey& headRow, QString& decidedBy, db::Transaction* tr) {
    decidedBy.clear();
    if (!tr)
        return db::Decimal(0, 2);
    db::Query q(tr->database(), *tr);
    q.prepare(QStringLiteral("select oklad_shtat from reg_shtat where ") + QLatin1String(kKey) +
              QStringLiteral(" and reg_shtat_id = :s"));
    bindKey(q, headRow.Institution);
    q.setParam(QStringLiteral("s"), headRow.Staff);
    q.execute();
    return q.next() ? decimalOf(q.value(0)) : db::Decimal(0, 2);
}

TStaffKey HeadStaffRow(db::Database& database, db::Transaction& tr, const TInstitutionKey& institution) {
    TStaffKey key{institution, 0};
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select nach_reg_shtat_id from reg_ustan where ") + QLatin1String(kKey));
    bindKey(q, institution);
    q.execute();
    if (q.next() && !q.value(0).isNull())
        key.Staff = q.value(0).toInt();
    q.close();
    if (key.Staff > 0)
        return key;
    q.prepare(QStringLiteral("select reg_shtat_id from reg_shtat where stavka > 0 and ") + QLatin1String(kKey) +
              QStringLiteral(" and is_percent_chief_salar1 = 4"));
    bindKey(q, institution);
    q.execute();
    key.Staff = q.next() ? q.value(0).toInt() : 0;
    return key;
}

THeadSalaryProposal ProposeHeadSalary(db::Database& database, const TInstitutionKey& institution, const QDate& date) {
    THeadSalaryProposal p;
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    const TStaffKey head = HeadStaffRow(database, tr, institution);
    if (head.Staff <= 0) {
        tr.commit();
        p.salary = db::Decimal(0, 2);
        return p;
    }
    QString decidedBy;
    const HeadSalaryCalculator& calc = calculatorSlot();
    const db::Decimal amount = calc ? calc(date, head, decidedBy, &tr) : StoredHeadRowSalary(date, head, decidedBy, &tr);
    tr.commit();
    p.found = true;
    p.salary = amount.rescaled(0).rescaled(2);
    if (!decidedBy.isEmpty())
        p.note = QCoreApplication::translate("vc::dictionaries", "Змінено оклад керівника згідно окладу ") + decidedBy;
    return p;
}

QString CheckHeadSalaryAmount(const QVariant& salary) {
    double value = 0;
    if (salary.metaType() == QMetaType::fromType<db::Decimal>()) {
        value = salary.value<db::Decimal>().toDouble();
    } else if (salary.isValid() && !salary.isNull() && !salary.toString().trimmed().isEmpty()) {
        db::Decimal d;
        if (!db::Decimal::parse(salary.toString().trimmed(), &d))
            return QCoreApplication::translate("vc::dictionaries", "Необхідно внести коректне значення окладу головного лікаря.");
        value = d.toDouble();
    }
    if (value == 0)
        return QCoreApplication::translate("vc::dictionaries", "Необхідно внести значення окладу головного лікаря.");
    if (value < 0)
        return QCoreApplication::translate("vc::dictionaries", "Значення окладу головного лікаря повинно бути більше за нуль.");
    return {};
}

} // namespace vc::dictionaries
