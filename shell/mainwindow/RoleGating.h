#pragma once
// Which main-menu commands a user sees and may run: by the connection's user and role, by the
// kind of connection, by the user's access profile and by a few settings.
#include "core/objects/SecurityRole.h"

#include <QString>

#include <vector>

namespace vc {

// What the log-on tells about the user.
struct TLogonFacts {
    QString user;         // the user name as the connection holds it
    QString role;         // the role chosen at log-on; empty for none
    bool localConnection; // the database path has no server part
};

// The user name that, with the role POWERADMIN, sees the menu "&ADMIN" (the report and table
// metadata dictionaries). Kept in KeyReg.ini [Security] AdminUserName; "QOLY_XEP" when unset.
QString AdministratorUserName();
inline const char* const kPowerAdminRole = "POWERADMIN";
inline const char* const kSchedulerRole = "SCHEDULER";

// Visibility of the administrative entries, computed after a successful log-on.
struct TMenuVisibility {
    bool userRights = false;    // "Права користувачів" (N117, N118, N118z)
    bool systemLog = false;     // "Системний лог" (actSysLog)
    bool adminMenu = false;     // "&ADMIN" with its "Звіти" and "Таблиці" (N91, N110, N91z, N110z)
    bool fullMenuBar = true;    // the full menu bar
    bool schedulerBar = false;  // the reduced bar of the scheduler role
};
TMenuVisibility ComputeMenuVisibility(const TLogonFacts& facts,
                                      const QString& administratorName = AdministratorUserName());

// The commands the access profile enables: an action is enabled when any of its (area, action)
// pairs is allowed.
struct TAccessGate {
    const char* action;
    const char* caption;
    std::vector<std::pair<TSecurityRoleAccess, TSecurityAccessAction>> anyOf;
};
const std::vector<TAccessGate>& AccessGates();
bool IsGateOpen(const TAccessGate& gate, const ISecurityRole& role);

// Commands of database maintenance run only for SYSDBA or over a local connection.
bool MayMaintainDatabase(const TLogonFacts& facts);

} // namespace vc
