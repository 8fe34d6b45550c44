#include "staff/StaffUtil.h"

#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/StaffTypeRules.h"
#include "staff/SalaryRules.h"
#include "staff/StaffSql.h"

namespace vc::staff {

bool IsFlatSalaryRow(int staffType, int postCode)
{
    return staffType == 3 || (staffType == 1 && (postCode == 1035 || postCode == 1100)) ||
           (staffType == 4 && postCode == 4006);
}

bool IsOthersTariffRow(int staffType, int postCode) { return staffType == 6 && !IsDoctorLikePost(postCode); }

bool CompareSalaryByTariff(const TStaffKey& staff, const QDate& date, db::Transaction* tr)
{
    db::Transaction& t = transactionOrDefault(tr);
    db::Query q(t.database(), t);
    q.setSql(QStringLiteral("select dic_tarif_id, dic_med_prac_id, k4_prof, oklad_shtat, oklad_shtat_2, oklad_shtat_1, "
                            "oklad_shtat_v from reg_shtat where ") +
             staffWhere());
    q.prepare();
    bindParams(q, staffParams(staff));
    q.execute();
    if (!q.next())
        return false;
    const int g = intValue(q.value(0));
    const bool flat = IsFlatSalaryRow(intValue(q.value(1)), intValue(q.value(2)));
    const db::Decimal stored[4] = {moneyValue(q.value(3)), moneyValue(q.value(4)), moneyValue(q.value(5)),
                                   moneyValue(q.value(6))};
    q.close();
    const int levels = flat ? 1 : 4;
    for (int i = 0; i < levels; ++i)
        if (stored[i] != TPaymentUtil::GetSalaryByTariff(g + i, date, &t))
            return false;
    return true;
}

int UpdateStaffTariff(const TInstitutionKey& institution, db::Transaction& tr)
{
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral(
                  "update reg_shtat set oklad_shtat_2 = dic_tarif_id, oklad_shtat_1 = dic_tarif_id + 2, oklad_shtat_v = null "
                  "where dic_med_prac_id = 6 and ((IS_PERCENT_CHIEF_SALAR1 <> 2) and (IS_PERCENT_CHIEF_SALAR1 <> 3)) and "
                  "(((oklad_shtat_2 = 0) or (oklad_shtat_2 > 25)) or (((oklad_shtat_1 = 0) or (oklad_shtat_1 > 25)))) and "
                  "not ((k4_prof = 6006) or (k4_prof = 6039) or (k4_prof = 6166) or (k4_prof = 6291) or (k4_prof = 6292) "
                  "or (k4_prof = 6293) or (k4_prof = 6074)) and ") +
              institutionWhere());
    bindParams(q, institutionParams(institution));
    q.execute();
    return int(q.rowsAffected());
}

} // namespace vc::staff
