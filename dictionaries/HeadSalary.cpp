#include "dictionaries/HeadSalary.h"

#include "core/db/Database.h"
#include "core/db/SelectRows.h"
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
    return decimalOf(db::SelectValue(*tr,
                                     QStringLiteral("select oklad_shtat from reg_shtat where ") + QLatin1String(kKey) +
                                         QStringLiteral(" and reg_shtat_id = :s"),
                                     InstitutionKeyMap(headRow.Institution, {{QStringLiteral("s"), headRow.Staff}})));
}

TStaffKey HeadStaffRow(db::Database&, db::Transaction& tr, const TInstitutionKey& institution) {
    // The head's row named by the institution, else its row of the head's salary; none reads 0.
    TStaffKey key{institution, 0};
    key.Staff = db::SelectValue(tr, QStringLiteral("select nach_reg_shtat_id from reg_ustan where ") + QLatin1String(kKey),
                                InstitutionKeyMap(institution))
                    .toInt();
    if (key.Staff > 0)
        return key;
    key.Staff = db::SelectValue(tr,
                                QStringLiteral("select reg_shtat_id from reg_shtat where stavka > 0 and ") +
                                    QLatin1String(kKey) + QStringLiteral(" and is_percent_chief_salar1 = 4"),
                                InstitutionKeyMap(institution))
                    .toInt();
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
