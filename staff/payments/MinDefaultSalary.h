#pragma once
// The minimum salary a staff row is topped up to (REG_SHTAT.ADDPAYMENT): the defaults of the
// settings for doctors (staff type 1) and the middle medical staff (type 2), and the amounts per
// post code that the window "Мінімальна сума заробітної плати" edits.
//
// Everything works on one institution (the user's bound one, else the current one), in the
// caller's transaction; failures are raised, never swallowed. Amounts are kopecks.

#include "core/db/Decimal.h"
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QList>
#include <QString>
#include <optional>

namespace vc::staff {

// The institution these writes concern: the one the user is bound to, else the current
// institution of the registers; none when neither is set.
std::optional<TInstitutionKey> MinDefaultInstitution();

struct TMinDefaultCount {
    int Doctors = 0; // rows of staff type 1 written
    int Middle = 0;  // rows of staff type 2 written
};

// Writes the defaults of vlMinDoctorSalary and vlMinMidleSalary into ADDPAYMENT of the
// institution's rows of types 1 and 2: rows without an amount, or with `force` every row whose
// amount differs. Rows of other types are never touched.
TMinDefaultCount RecalcMinDefault(db::Transaction& tr, const TInstitutionKey& institution, bool force);

// One grid row: every row of the institution with this post code and amount.
struct TPostMinSalary {
    QString PostName;
    int PostCode = 0;
    db::Decimal Loaded{0, 2}; // the amount as stored
    db::Decimal Amount{0, 2}; // the amount as edited (kopecks kept)
};

// The post codes and amounts of the institution's rows that have an amount or are of type 1 or 2,
// by post name.
QList<TPostMinSalary> LoadPostSalaries(db::Transaction& tr, const TInstitutionKey& institution);
// Writes each row whose edited amount differs in kopecks from the loaded one into the rows of its
// code that hold the loaded amount; the number of staff rows changed.
int SavePostSalaries(db::Transaction& tr, const TInstitutionKey& institution, const QList<TPostMinSalary>& rows);

} // namespace vc::staff
