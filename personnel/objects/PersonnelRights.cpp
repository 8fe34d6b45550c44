#include "personnel/objects/PersonnelRights.h"

#include "core/hooks/MessageDialog.h"

#include <QCoreApplication>

namespace vc::personnel {

std::function<const ISecurityRole*()>& currentRoleProvider() {
    static std::function<const ISecurityRole*()> provider;
    return provider;
}

bool IsRestrictedView() {
    const ISecurityRole* role = currentRoleProvider() ? currentRoleProvider()() : nullptr;
    return role && !role->Accessibly(TSecurityRoleAccess::raWorkers, TSecurityAccessAction::saView) &&
           role->Accessibly(TSecurityRoleAccess::raWorkers, TSecurityAccessAction::saRestrictedView);
}

bool MayViewWorkers() {
    const ISecurityRole* role = currentRoleProvider() ? currentRoleProvider()() : nullptr;
    if (!role || role->Accessibly(TSecurityRoleAccess::raWorkers, TSecurityAccessAction::saView) ||
        role->Accessibly(TSecurityRoleAccess::raWorkers, TSecurityAccessAction::saRestrictedView))
        return true;
    ShowError(NoRightsMessage());
    return false;
}

QString NoRightsMessage() {
    return QCoreApplication::translate("TWorkerUtil", "У Вас відсутні права для виконання даної операції!");
}

bool MayChangeWorkers() {
    const ISecurityRole* role = currentRoleProvider() ? currentRoleProvider()() : nullptr;
    if (!role || (role->Accessibly(TSecurityRoleAccess::raWorkers, TSecurityAccessAction::saEdit) && !IsRestrictedView()))
        return true;
    ShowError(NoRightsMessage());
    return false;
}

} // namespace vc::personnel
