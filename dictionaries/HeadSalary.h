#pragma once
// The head-salary dictionary's rules: the check of the amount before a save, the head's staff
// row of an institution, and the salary "Розрахувати" proposes for it. The proposal comes from
// the staff schedule's calculator, which the staff subsystem sets at start-up; until it does,
// the head's row's own stored salary serves.
#include "core/db/Decimal.h"
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>

namespace vc::dictionaries {

// The salary the head's staff row should have on the date; `decidedBy` names the worker whose
// pay decided it (his post and subdivision), empty when it is the head's own. Database errors
// are raised.
using HeadSalaryCalculator =
    std::function<db::Decimal(const QDate& date, const TStaffKey& headRow, QString& decidedBy, db::Transaction* tr)>;

// Sets the calculator and returns the previous one (an empty one restores the stored salary).
HeadSalaryCalculator SetHeadSalaryCalculator(HeadSalaryCalculator calculator);
// The calculator's least body: the row's stored salary (OKLAD_SHTAT), nobody named.
db::Decimal StoredHeadRowSalary(const QDate& date, const TStaffKey& headRow, QString& decidedBy, db::Transaction* tr);

// The head's staff row of the institution: the one the institution names (NACH_REG_SHTAT_ID),
// else the first row with a rate whose calculation type is "оклад керівника" (4). Staff 0 when
// there is none.
TStaffKey HeadStaffRow(db::Database& database, db::Transaction& tr, const TInstitutionKey& institution);

struct THeadSalaryProposal {
    bool found = false;   // the institution has a head's staff row
    db::Decimal salary;   // whole hryvnias (scale 2), rounded half away from zero
    QString note;         // "Змінено оклад керівника згідно окладу …" when another's pay decided it
};
// What "Розрахувати" puts into the row; all in one read-only transaction.
THeadSalaryProposal ProposeHeadSalary(db::Database& database, const TInstitutionKey& institution, const QDate& date);

// The save check of "Оклад": empty when the row may be saved, else the message.
QString CheckHeadSalaryAmount(const QVariant& salary);

} // namespace vc::dictionaries
