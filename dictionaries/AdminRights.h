#pragma once
// Who may change the reference dictionaries for every user (reference scripts, correction,
// recoding, the report-row SQL): the administrators. The server decides: the attachment's active
// role must be POWERADMIN or RDB$ADMIN. The login name proves nothing and is never compared.
#include <QString>

namespace vc::db {
class Database;
struct ConnectParams;
}

namespace vc::dictionaries {

// The roles that count as administrator.
bool IsAdministratorRole(const QString& role);
// The attachment's active role (CURRENT_ROLE) is an administrator role. A database error is
// raised.
bool IsDictionaryAdministrator(db::Database& db);

// The refusal shown to a user without the role.
QString AdministratorRequiredText();

} // namespace vc::dictionaries
