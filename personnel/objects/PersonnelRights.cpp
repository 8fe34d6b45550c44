#include "personnel/objects/PersonnelRights.h"

#include "core/hooks/MessageDialog.h"

#include <QCoreApplication>

namespace vc::personnel {

std::function<const ISecurityRole*()>& currentRoleProvider() {
    static std::function<const ISecurityRole*()> provider;
    return provider;
}

QString NoRightsMessage() {
    return QCoreApplication::translate("TWorkerUtil", "У Вас відсутні права для виконання даної операції!");
}

bool MayChangeWorkers() {
    const ISecurityRole* role = currentRoleProvider() ? currentRoleProvider()() : nullptr;
    if (!role || role->Accessibly(TSecurityRoleAccess::raWorkers, TSecurityAccessAction::saEdit))
        return true;
    ShowError(NoRightsMessage());
    return false;
}

} // namespace vc::personnel
