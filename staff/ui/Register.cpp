#include "staff/ui/Register.h"

#include "core/rules/PayServices.h"
#include "dictionaries/HeadSalary.h"
#include "shell/settingsui/PrgTuningHooks.h"
#include "staff/Payment.h"
#include "staff/SalaryRules.h"
#include "staff/StaffUtil.h"
#include "staff/Subsystem.h"
#include "staff/payments/ui/MinDefaultSalaryForm.h"
#include "staff/ui/FormReg_Shtat.h"
#include "staff/ui/ShtatSalaryRecalc.h"
#include "staff/ui/StaffRowPicker.h"
#include "core/hooks/MessageDialog.h"

#include <QCoreApplication>
#include "staff/ui/ChangeStatementRegister.h"
#include "core/connection/MainConnection.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/state/RegisterNavigation.h"
#include "core/state/RegisterState.h"
#include "staff/QualificationCategory.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/startup/StartUp.h"
#include "core/hooks/DataModuleHooks.h"
#include "institutions/ustan/UstanEditor.h"
#include "institutions/ustan/UstanRegister.h"

#include <QApplication>

namespace vc::staff {

namespace {

// The staff-schedule register on screen (not as a picker); null when none.
TFormReg_Shtat* shownStaffSchedule()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TFormReg_Shtat*>(w); f && f->isVisible() && !f->IsPicking())
            return f;
    return nullptr;
}

} // namespace

void RegisterSubsystem()
{
    (void)SubsystemName();
    // The institution register's current row is followed by the staff schedule on screen.
    dataModuleHooks().staffScheduleShowing = [] { return shownStaffSchedule() != nullptr; };
    ustan::UstanRegisterHooks().staffScheduleFollows = [] {
        const TFormReg_Shtat* f = shownStaffSchedule();
        return f && f->isEnabled();
    };
    // The subdivision register's current row, while the staff schedule shows subdivisions (or its
    // workers by subdivision): the staff schedule takes that subdivision, and its own lists follow.
    dataModuleHooks().staffScheduleShowsSubdivision = [] {
        const TFormReg_Shtat* f = shownStaffSchedule();
        return f && (f->SubdivisionMode() != TSubdivisionMode::ByInstitutions ||
                     f->WorkersMode() == TStaffWorkersMode::BySubdivision);
    };
    registerNavigationHooks().syncStaffScheduleWithSubdivision = [](const TInstitutionKey& institution, int subdivision) {
        if (TFormReg_Shtat* f = shownStaffSchedule())
            f->FollowSubdivision(institution, subdivision);
    };
    // Its workers by subdivision were read again as it took the subdivision (by the window's own
    // statement, values bound): the data module's filter text is not needed.
    dataModuleHooks().staffScheduleWorkersBySubdivision = [] { return false; };
    dataModuleHooks().selectStaffScheduleWorkers = [](const QString&) {
        if (TFormReg_Shtat* f = shownStaffSchedule())
            f->SelectShtatKadrs();
    };
    // The window is made when the user opens it and freed when closed: nothing is made ahead or
    // kept hidden between runs.
    dataModuleHooks().ensureStaffScheduleWindow = [] {};
    registerNavigationHooks().freeHiddenStaffSchedule = [] {};
    // ... by taking that institution in its own tree, with its subdivisions and staff rows
    registerNavigationHooks().refilterStaffScheduleForInstitution = [] {
        if (TFormReg_Shtat* f = shownStaffSchedule()) {
            const TInstitutionKey k = RegisterState::instance().CurrentInstitution;
            f->ChooseInstitutions(k.Region, k.Group, k.Territory, k.Institution);
        }
    };
    // The start-up check of the tariff grid against the minimum wage, and its recalculation.
    StartupHooks().validTariffScale = [](const QDate& date) { return TPaymentUtil::ValidTariffScale(date); };
    StartupHooks().updateTariffScale = [](const QDate& date) { TPaymentUtil::UpdateTariffScale(date); };
    // The worker's qualification category is a pay rule of the staff schedule.
    payServices().qualificationCategory = [](const TWorkerKey& worker, const QDate& date, int staffType, int postCode,
                                             int staffRowId) {
        int category = -1;
        TQualificationCategory::Get(category, worker, staffRowId, postCode, staffType, date);
        return category;
    };
    // "Розрахувати" of the head-salary dictionary: the salary the head's row should have.
    dictionaries::SetHeadSalaryCalculator(
        [](const QDate& date, const TStaffKey& headRow, QString& decidedBy, db::Transaction* tr) {
            return TPayment::GetCalculatedHeadSalary(date, headRow, decidedBy, tr);
        });
    // The settings window's minimum salaries of the staff rows.
    prgTuningHooks().showMinSalaryDetails = [](QWidget* parent) { TMinDefaultSalaryForm::ShowForInstitution(parent); };
    // "Розрахунок по оплаті праці" of the main menu
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TFShtatSalaryRecalc.ShowReport"),
                                                  [](QObject*, const QVariant&) { TFShtatSalaryRecalc::ShowReport(); });
    prgTuningHooks().applyMinSalaryDefaults = [](QWidget* parent) { TMinDefaultSalaryForm::ApplyDefaults(parent); };
    prgTuningHooks().openSalaryRecalc = [](QWidget* parent) {
        TFShtatSalaryRecalc form(parent);
        form.exec();
    };
    prgTuningHooks().salaryRecalcOpen = [] { return TFShtatSalaryRecalc::AnyOpen(); };
    // The staff-schedule register, register 3 of the dispatcher ("Штатний розпис").
    TCommandDispatcher::instance().RegisterRegisterWindow(3, [] { return std::make_unique<TFormReg_Shtat>(); });
    // The posts pick their staff row in the same register; not while it is on screen already.
    staffRowPicker() = [](db::Database&, const TStaffPickRequest& request, TStaffKey& chosen, QWidget* parent) {
        if (TFormReg_Shtat::AnyShowing()) {
            ShowWarning(QCoreApplication::translate("vc::staff::TFormReg_Shtat", "В даному режимі зміна посади заборонена!!!"));
            return false;
        }
        TFormReg_Shtat window(parent);
        window.SetPickRequest(request);
        if (window.exec() != QDialog::Accepted || request.viewOnly)
            return false;
        chosen = window.Chosen();
        return chosen.Staff > 0;
    };
    // The institution editor's head post: a row of the institution's staff schedule, picked in the
    // same register as a post's
    ustan::SetHeadPostPicker([](db::Database& database, db::Transaction&, const TInstitutionKey& institution,
                                int startStaffId) -> std::optional<ustan::THeadPostChoice> {
        TStaffPickRequest request;
        request.institution = institution;
        request.current = TStaffKey{institution, std::max(startStaffId, 0)};
        request.action = TStaffPickAction::Edit;
        TStaffKey chosen;
        if (!staffRowPicker()(database, request, chosen, QApplication::activeWindow()))
            return std::nullopt;
        return ustan::THeadPostChoice{chosen.Institution, chosen.Staff};
    });
    // "Відомість замін штатного розпису", register 4: shown for the current institution, chosen
    // in the institution register first when there is none.
    TCommandDispatcher::instance().RegisterRegister(4, [] {
        const TInstitutionKey& current = RegisterState::instance().CurrentInstitution;
        if (current.IsEmpty() && !RunInstitutionPicker(nullptr))
            return;
        if (db::Database* database = mainConnection()) {
            TFormReg_Shtat_Zam_N window(*database, TCommandDispatcher::instance().OwnerWindow());
            window.exec();
        }
    });
}

} // namespace vc::staff
