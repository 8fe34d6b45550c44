#pragma once
// Staff-schedule helpers: row classes, the check of a row's stored salaries against the tariff
// grid, and the repair of the grade ranges of other-staff rows.

#include "core/db/Decimal.h"
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>

namespace vc::staff {

// One salary for every category: junior staff (type 3), interns (type 1 with post 1035 or 1100,
// type 4 with post 4006).
bool IsFlatSalaryRow(int staffType, int postCode);
// Other (non-medical) staff whose post is not counted with doctors.
bool IsOthersTariffRow(int staffType, int postCode);

// The row's stored salaries equal the grid salaries of its grade and the three above on the date
// (a flat row compares OKLAD_SHTAT only). False for a missing row.
bool CompareSalaryByTariff(const TStaffKey& staff, const QDate& date, db::Transaction* tr = nullptr);
// The same for a row's values not stored yet: `salaries` are OKLAD_SHTAT, _2, _1 and _V.
bool CompareSalaryByTariff(int grade, int staffType, int postCode, const db::Decimal (&salaries)[4], const QDate& date,
                           db::Transaction* tr = nullptr);

// Gives other-staff rows of the institution whose grade range is missing or outside 1..25 the
// range grade .. grade + 2 (rows whose salary is a percentage and doctor-like posts excepted).
// Runs in the caller's transaction; the number of rows changed.
int UpdateStaffTariff(const TInstitutionKey& institution, db::Transaction& tr);

// Keys, conditions, names of the workers on a row and the one-row grade repair.
class TStaffUtil {
public:
    TStaffUtil() = delete;

    // The key of the data set's current row; all zeros when it cannot be read.
    static TStaffKey GetStaffKey(const db::DataSet* ads);
    static TStaffKey GetStaffKey(int aregion, int agroup, int aterritory, int ainstitution, int astaff)
    {
        return {{aregion, agroup, aterritory, ainstitution}, astaff};
    }
    // The key of the query's current row; every part -1 without a query or a row.
    static TStaffKey GetStaffKeyFromQuery(const db::Query* aquery);
    static bool SetKey(TStaffKey* apkey, const TInstitutionKey& ainstitution, int astaff);
    // No institution, or a row number below 1.
    static bool EmptyStaff(const TStaffKey& astaff);
    static bool EqualKeys(const TStaffKey& akey, const TStaffKey& aotherkey) { return akey == aotherkey; }
    // The five parts of the key, each prefix + column + postfix = the number, joined by " and ".
    static QString GetCondition(const TStaffKey& akey, const QString& aprefix = QString(),
                                const QString& apostfix = QString());
    // What belongs to the staff row of the data set's current row, in the table alias `atable`;
    // for "rabota" the posts on the row of its own institution. Empty when it cannot be read.
    static QString Condition(const db::DataSet* ads, const QString& atable);

    // "Surname Name Patronymic" of the first worker with an active post on the row (with `amain`
    // a main post); empty when none.
    static QString GetFirstWorker(const TStaffKey& astaff, bool amain);
    // The worker on the head's row (working, away, standing in or candidate; main, not dismissed),
    // in full or in the signature form "Surname N. P."; empty when none.
    static QString GetInstitutionHead(const TStaffKey& astaff, bool anameshort);
    // The row's post code is an intern's (1035, 4006); a missing row is not.
    static bool IsInternPost(const TStaffKey& akey, db::Transaction* tr = nullptr);
    // The grade-range repair of UpdateStaffTariff for one row, in the caller's transaction.
    static int UpdateStaffRecordTariff(const TStaffKey& akey, db::Transaction& tr);
};

} // namespace vc::staff

namespace vc::staff {

// How the posts on a staff row use its rates: occupied (state 1, rate × occupancy coefficient),
// of which combined jobs, temporarily free (held by absent workers less what substitutes took),
// physical persons and permanent persons. Only posts of the row's own institution count;
// dismissed posts never.
struct TStaffRates {
    db::Decimal Occupied{0, 2};
    db::Decimal Combined{0, 2};
    db::Decimal TemporarilyFree{0, 2};
    int Persons = 0;
    int PermanentPersons = 0;
    db::Decimal Rates{0, 2}; // STAVKA of the row
};
TStaffRates CountStaffRates(const TStaffKey& staff, db::Transaction& tr);
// The posts take no more rates than the row has (occupied + temporarily free ≤ STAVKA).
bool ValidRates(const TStaffKey& staff, db::Transaction* tr = nullptr);
// Stores the counts in the row (STAVKA_ZAN, STAVKA_SVOB = STAVKA − occupied, STAVKA_ZAN_SUM,
// STAVKA_ZAN_DEK, STAVKA_FIZ, STAVKA_FIZ_20) in the caller's transaction, not committed.
void RecountStaffRates(const TStaffKey& staff, db::Transaction& tr);
// The same as one action of its own: a transaction of its own, committed; false (rolled back)
// on an error. Nothing else pending anywhere is committed with it.
bool Conversion(const TStaffKey& staff);

} // namespace vc::staff
