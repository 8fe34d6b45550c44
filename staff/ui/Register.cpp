#include "staff/ui/Register.h"

#include "core/rules/PayServices.h"
#include "shell/settingsui/PrgTuningHooks.h"
#include "staff/PersonnelFacing.h"
#include "staff/SalaryRules.h"
#include "staff/StaffUtil.h"
#include "staff/Subsystem.h"
#include "staff/payments/ui/MinDefaultSalaryForm.h"

namespace vc::staff {

void RegisterSubsystem()
{
    (void)SubsystemName();
    // The worker's qualification category is a pay rule of the staff schedule.
    payServices().qualificationCategory = [](const TWorkerKey& worker, const QDate& date, int staffType, int postCode,
                                             int staffRowId) {
        int category = -1;
        TPaymentUtil::GetQualificationCategory(category, worker, staffRowId, postCode, staffType, date);
        return category;
    };
    // The posts' use of a staff row's rates, recounted in the caller's transaction.
    personnelFacing().recountStaffRow = [](db::Database&, db::Transaction& tr, const TStaffKey& staff) {
        RecountStaffRates(staff, tr);
    };
    // The settings window's minimum salaries of the staff rows.
    prgTuningHooks().showMinSalaryDetails = [](QWidget* parent) { TMinDefaultSalaryForm::ShowForInstitution(parent); };
    prgTuningHooks().applyMinSalaryDefaults = [](QWidget* parent) { TMinDefaultSalaryForm::ApplyDefaults(parent); };
}

} // namespace vc::staff
