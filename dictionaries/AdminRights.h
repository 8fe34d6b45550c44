#pragma once
// Who may change the reference dictionaries for every user (reference scripts, correction,
// recoding, the report-row SQL): the administrators. The server decides: the attachment's active
// role must be POWERADMIN or RDB$ADMIN. The login name proves nothing and is never compared.
#include "core/db/Forward.h"

#include <QString>

#include <memory>

namespace vc::dictionaries {

// The roles that count as administrator.
bool IsAdministratorRole(const QString& role);
// The attachment's active role (CURRENT_ROLE) is an administrator role. A database error is
// raised.
bool IsDictionaryAdministrator(db::Database& db);

// The refusal shown to a user without the role.
QString AdministratorRequiredText();

// The standardisation of the dictionaries by their reference scripts is open to the database
// administrator SYSDBA (as the server reports the attachment's user), to the administrator role,
// and to every user of a database file on this computer (whom the embedded engine trusts anyway);
// such a user's scripts run on an attachment of the file's administrator. A database error is
// raised.
bool MayStandardiseDictionaries(db::Database& db);
// For a user of a local database file who is neither SYSDBA nor an administrator: an attachment
// of the file's administrator (SYSDBA, no password: the embedded engine trusts the
// operating-system user) on which the reference scripts run. Null when `db` itself may run them
// or is on a server. A database error is raised.
std::unique_ptr<db::Database> LocalStandardisationAttachment(db::Database& db);
// The refusal of the standardisation to a user of a server database.
QString StandardisationRefusedText();

} // namespace vc::dictionaries
