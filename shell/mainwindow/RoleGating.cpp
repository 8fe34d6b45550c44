#include "shell/mainwindow/RoleGating.h"

#include "core/settings/Settings.h"

namespace vc {

QString AdministratorUserName()
{
    return TSettings::GetInstance()->stringValue(TIniSetting::isAdminUserName);
}

TMenuVisibility ComputeMenuVisibility(const TLogonFacts& facts, const QString& administratorName)
{
    const bool sysdba = facts.user == QLatin1String("SYSDBA");
    const bool powerAdmin = facts.role == QLatin1String(kPowerAdminRole);
    const bool scheduler = facts.role == QLatin1String(kSchedulerRole);

    TMenuVisibility v;
    v.userRights = sysdba || (facts.localConnection && powerAdmin);
    v.systemLog = sysdba;
    // Exact, case-sensitive comparisons; an empty administrator name opens nothing.
    v.adminMenu = powerAdmin && !administratorName.isEmpty() && facts.user == administratorName;
    v.fullMenuBar = !scheduler;
    v.schedulerBar = scheduler;
    return v;
}

const std::vector<TAccessGate>& AccessGates()
{
    using A = TSecurityRoleAccess;
    using S = TSecurityAccessAction;
    static const std::vector<TAccessGate> gates{
        {"N18z", "Кадри", {{A::raWorkers, S::saView}, {A::raWorkers, S::saRestrictedView}}},
        {"N14z", "Штатний розпис", {{A::raStaff, S::saView}}},
        {"N122z", "Відомість замін штатного розпису", {{A::raStaff, S::saView}}},
        {"N88z", "Накази", {{A::raOrders, S::saView}}},
        {"actSchedule", "Графік роботи", {{A::raWorkSchedule, S::saView}}},
        {"actVacationSchedule", "Графік відпусток", {{A::raVacationSchedule, S::saView}}},
    };
    return gates;
}

bool IsGateOpen(const TAccessGate& gate, const ISecurityRole& role)
{
    for (const auto& [area, action] : gate.anyOf)
        if (role.Accessibly(area, action))
            return true;
    return false;
}

bool MayMaintainDatabase(const TLogonFacts& facts)
{
    return facts.user == QLatin1String("SYSDBA") || facts.localConnection;
}

} // namespace vc
