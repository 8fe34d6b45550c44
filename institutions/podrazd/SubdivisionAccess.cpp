#include "institutions/podrazd/SubdivisionAccess.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/keys/SelectionLists.h"
#include "core/log/Log.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/SqlNames.h"
#include "institutions/podrazd/SubdivisionUtil.h"
#include "shell/mainwindow/RoleGating.h"
#include "shell/pickers/WorkerSelect.h"
#include "shell/startup/StartUp.h"

#include <exception>

namespace vc {

TSubdivisionAccess& TSubdivisionAccess::GetInstance() {
    static TSubdivisionAccess instance;
    return instance;
}

int TSubdivisionAccess::Add(const TSubdivisionKey& key) {
    m_keys.append(key);
    return int(m_keys.size()) - 1;
}

bool TSubdivisionAccess::Load(db::Database& database, const QString& user) {
    m_keys.clear();
    try {
        db::Transaction tr(database, db::TransactionParams::readOnly());
        db::Query q(database, tr);
        q.prepare(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id "
                                 "from reg_subdivision_access where login = :login order by reg_subdivision_access_id"));
        q.setParam(QStringLiteral("login"), user.toUpper());
        q.execute();
        while (q.next())
            m_keys.append({{q.asInt(QStringLiteral("DIC_OBLAST_ID")), q.asInt(QStringLiteral("GRUPPA")),
                            q.asInt(QStringLiteral("TERRITORIY")), q.asInt(QStringLiteral("NOM_USTAN"))},
                           q.asInt(QStringLiteral("DIC_PODRAZD_ID"))});
        q.close();
        tr.commit();
        return true;
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("TSubdivisionAccess.Load: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

void TSubdivisionAccess::Store(db::Database& database, const QString& user) const {
    db::Transaction tr(database);
    tr.start();
    db::Query q(database, tr);
    q.prepare(QStringLiteral("delete from reg_subdivision_access where login = :login"));
    q.setParam(QStringLiteral("login"), user.toUpper());
    q.execute();
    q.prepare(QStringLiteral("insert into reg_subdivision_access (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                             "dic_podrazd_id, login) values (:r, :g, :t, :u, :s, :login)"));
    for (const TSubdivisionKey& k : m_keys) {
        BindInstitutionKey(q, k.Institution);
        q.setParam(QStringLiteral("s"), k.Subdivision);
        q.setParam(QStringLiteral("login"), user.toUpper());
        q.execute();
    }
    tr.commit(); // an error rolls back with the transaction object
}

QString TSubdivisionAccess::GetCondition(const QString& aprefix, const QString& apostfix, bool schedulerRole) const {
    if (!IsSqlNameOrPrefix(aprefix) || !IsSqlNameOrPrefix(apostfix))
        return QStringLiteral(" and (0 = 1) ");
    if (m_keys.isEmpty())
        return schedulerRole ? QStringLiteral(" and (0 = 1) ") : QString();
    QStringList parts;
    for (const TSubdivisionKey& k : m_keys)
        parts << QStringLiteral("(") + TSubdivisionUtil::GetCondition(k, aprefix, apostfix, false) + QStringLiteral(")");
    return QStringLiteral(" and (") + parts.join(QStringLiteral(" or ")) + QStringLiteral(")");
}

QString SubdivisionAccessConditionFor(const db::Database& database, const QString& prefix) {
    const bool scheduler =
        database.params().role.compare(QLatin1String(kSchedulerRole), Qt::CaseInsensitive) == 0;
    return TSubdivisionAccess::GetInstance().GetCondition(prefix, QString(), scheduler);
}

void RegisterSubdivisionAccessHooks() {
    StartupHooks().loadSubdivisionAccess = [](const QString& user) {
        TSubdivisionAccess::GetInstance().Load(requireMainConnection(), user); // a failure is logged by Load
    };
    SetSubdivisionAccessCondition(
        [](const QString& prefix) { return SubdivisionAccessConditionFor(requireMainConnection(), prefix); });
}

} // namespace vc
