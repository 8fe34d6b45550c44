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

namespace {
// SYSDBA itself or an administrator role, as the server reports the attachment.
bool runsAsAdministrator(db::Database& db) {
    db::Transaction tr(db, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(db, tr);
    q.prepare(QStringLiteral("select current_user, current_role from rdb$database"));
    q.execute();
    bool admin = false;
    if (q.next())
        admin = q.value(0).toString().trimmed().compare(QLatin1String("SYSDBA"), Qt::CaseInsensitive) == 0 ||
                IsAdministratorRole(q.value(1).toString());
    tr.commit();
    return admin;
}
} // namespace

bool MayStandardiseDictionaries(db::Database& db) { return !db.isRemote() || runsAsAdministrator(db); }

std::unique_ptr<db::Database> LocalStandardisationAttachment(db::Database& db) {
    if (db.isRemote() || runsAsAdministrator(db))
        return nullptr;
    db::ConnectParams p = db.params();
    p.user = QStringLiteral("SYSDBA");
    p.password.clear();
    p.role.clear();
    auto admin = std::make_unique<db::Database>(p);
    admin->attach();
    return admin;
}

QString StandardisationRefusedText() {
    return QCoreApplication::translate("vc::dictionaries",
                                       "Приведення довідників до еталонного вигляду дозволено лише користувачу SYSDBA");
}

} // namespace vc::dictionaries
