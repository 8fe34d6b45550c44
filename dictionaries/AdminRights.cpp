#include "dictionaries/AdminRights.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

#include <QCoreApplication>

namespace vc::dictionaries {

bool IsAdministratorRole(const QString& role) {
    const QString r = role.trimmed().toUpper();
    return r == QStringLiteral("POWERADMIN") || r == QStringLiteral("RDB$ADMIN");
}

bool IsDictionaryAdministrator(db::Database& db) {
    db::Transaction tr(db, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(db, tr);
    q.prepare(QStringLiteral("select current_role from rdb$database"));
    q.execute();
    const bool admin = q.next() && IsAdministratorRole(q.value(0).toString());
    tr.commit();
    return admin;
}

QString AdministratorRequiredText() {
    return QCoreApplication::translate("vc::dictionaries",
                                       "Ця дія дозволена лише користувачу з роллю адміністратора (POWERADMIN).");
}

} // namespace vc::dictionaries
