#pragma once
#include <QString>
#include <functional>
#include <memory>

namespace vc {

// Areas of the access profile.
enum class TSecurityRoleAccess { raUndefined = 0, raWorkers = 1, raStaff = 2, raOrders = 3, raWorkSchedule = 4,
                                 raVacationSchedule = 5 };
// Actions within an area.
enum class TSecurityAccessAction { saView = 0, saEdit = 1, saDelete = 2, saRestrictedView = 3 };

// The logged-on user's security role: setting the user name loads that user's denied areas and
// actions; Accessibly answers whether one is allowed. The user administration registers the real
// role at start-up (SetSecurityRoleFactory); until then a role denies nothing.
class ISecurityRole {
public:
    virtual ~ISecurityRole() = default;
    virtual QString UserName() const = 0;
    // Stores the login and reloads the user's denied items.
    virtual void SetUserName(const QString& name) = 0;
    // True unless a loaded item denies that area and action.
    virtual bool Accessibly(TSecurityRoleAccess area, TSecurityAccessAction action) const = 0;
};

using SecurityRoleFactory = std::function<std::unique_ptr<ISecurityRole>()>;
// Sets the maker of roles (an empty one restores the default) and returns the previous one.
SecurityRoleFactory SetSecurityRoleFactory(SecurityRoleFactory factory);
// A new empty role from the registered maker.
std::unique_ptr<ISecurityRole> CreateSecurityRole();

} // namespace vc
