#pragma once
// Staff-schedule helpers: row classes, the check of a row's stored salaries against the tariff
// grid, and the repair of the grade ranges of other-staff rows.

#include "core/keys/Keys.h"

#include <QDate>

namespace vc::db {
class Transaction;
}

namespace vc::staff {

// One salary for every category: junior staff (type 3), interns (type 1 with post 1035 or 1100,
// type 4 with post 4006).
bool IsFlatSalaryRow(int staffType, int postCode);
// Other (non-medical) staff whose post is not counted with doctors.
bool IsOthersTariffRow(int staffType, int postCode);

// The row's stored salaries equal the grid salaries of its grade and the three above on the date
// (a flat row compares OKLAD_SHTAT only). False for a missing row.
bool CompareSalaryByTariff(const TStaffKey& staff, const QDate& date, db::Transaction* tr = nullptr);

// Gives other-staff rows of the institution whose grade range is missing or outside 1..25 the
// range grade .. grade + 2 (rows whose salary is a percentage and doctor-like posts excepted).
// Runs in the caller's transaction; the number of rows changed.
int UpdateStaffTariff(const TInstitutionKey& institution, db::Transaction& tr);

} // namespace vc::staff
