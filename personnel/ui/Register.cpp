#include "personnel/ui/Register.h"

#include "core/objects/ApplicationInstance.h"
#include "core/data/VellData.h"
#include "core/rules/RulesHooks.h"
#include "personnel/Subsystem.h"
#include "personnel/card/ui/CardWindows.h"
#include "personnel/cardtabs/CardDictionaries.h"
#include "personnel/objects/Form17Attributes.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/interns/ui/FormRegIntern.h"
#include "personnel/posts/EmploymentTypes.h"
#include "shell/framework/TableDef.h"
#include "personnel/workhistory/WorkHistoryServices.h"
#include "personnel/workhistory/ui/ReportExperiencies.h"
#include "shell/mainwindow/Dispatcher.h"

namespace vc::personnel {

void RegisterSubsystem()
{
    (void)SubsystemName();
    RegisterWorkHistoryServices();
    // The length-of-service report of the main menu.
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TReportExperienciesForm.ShowReport"),
                                                  [](QObject*, const QVariant&) { TReportExperienciesForm::ShowReport(); });
    // The form 17 refresh of the core takes a worker's attributes from the personnel register.
    rulesHooks().computeForm17 = ComputeForm17;
    // The employment-type dictionary, browsed from the menu and picked from the post editors.
    RegisterTableDef(&FormDic_Tip_Sumis());
    // The dictionaries the card's tabs pick from, opened from the main menu by name.
    cardtabs::RegisterCardDictionaries();
    // The personnel card.
    RegisterCardWindows();
    // The commands that change workers check the logged-on user's role themselves.
    currentRoleProvider() = []() -> const ISecurityRole* { return &TApplicationInstance::Instance().UserRole(); };
    // The students' register ("Студенти"): a register of the main window without a number.
    TCommandDispatcher::instance().RegisterRegisterWindow(0, [] {
        return std::make_unique<TFormRegIntern>(requireVellData().pFIBDatabase());
    });
}

} // namespace vc::personnel
