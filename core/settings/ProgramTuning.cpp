#include "core/settings/ProgramTuning.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/log/Log.h"

#include <QVariant>

namespace vc {

namespace {

enum RegLogState { RegLogOn = 1, RegLogSuspended = 2 };

// Runs one statement in a transaction of its own and commits it; a failure is logged.
bool execCommitted(db::Database &database, const QString &where, const QString &sql,
                   const QList<QPair<QString, QVariant>> &params = {}) {
    db::Transaction tr(database, db::TransactionParams::write());
    db::Query q(database, tr);
    try {
        q.setSql(sql);
        for (const auto &p : params)
            q.setParam(p.first, p.second);
        q.execute();
        tr.commit();
        return true;
    } catch (const std::exception &e) {
        WriteSqlErrorLog(where, q, e);
        return false;
    }
}

} // namespace

QDate GetSystemDate(db::Database &database) {
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.setKeepPrepared(true); // read again and again by the pay rules
    q.setSql(QStringLiteral("select SYST_DATE from prg_tuning"));
    const QVariant v = q.scalar();
    tr.commit();
    return v.isValid() ? v.toDate() : QDate();
}

bool SetRegLogActive(db::Database &database, bool active) {
    // The session variable PR_REG_LOG_WRITE reads: this attachment's own changes go unlogged
    // while it is '1'; the switch every workstation shares is the administrator's alone. The
    // variable is set when the row is fetched.
    db::Transaction tr(database, db::TransactionParams::write());
    db::Query q(database, tr);
    try {
        q.setSql(QStringLiteral("select rdb$set_context('USER_SESSION', 'VC_REG_LOG_SUSPENDED', :state) "
                                "from rdb$database"));
        q.setParam(QStringLiteral("state"), active ? QVariant() : QVariant(QStringLiteral("1")));
        q.scalar();
        tr.commit();
        return true;
    } catch (const std::exception &e) {
        WriteSqlErrorLog(QStringLiteral("SetRegLogActive"), q, e);
        return false;
    }
}

bool IsRegLogEnabled(db::Database &database) {
    int state = 0;
    {
        db::Transaction tr(database, db::TransactionParams::readOnly());
        db::Query q(database, tr);
        try {
            q.setSql(QStringLiteral("select is_reg_log from prg_tuning2"));
            const QVariant v = q.scalar();
            state = v.isValid() ? v.toInt() : 0;
            tr.commit();
        } catch (const std::exception &e) {
            WriteSqlErrorLog(QStringLiteral("IsRegLogEnabled"), q, e);
            return false;
        }
    }
    if (state == RegLogSuspended) // a suspension of every workstation, left by an older program
        execCommitted(database, QStringLiteral("IsRegLogEnabled"),
                      QStringLiteral("update prg_tuning2 set is_reg_log = :on where is_reg_log = :suspended"),
                      {{QStringLiteral("on"), RegLogOn}, {QStringLiteral("suspended"), RegLogSuspended}});
    return state == RegLogOn || state == RegLogSuspended;
}

bool ClearRegLog(db::Database &database) {
    return execCommitted(database, QStringLiteral("ClearRegLog"),
                         QStringLiteral("execute procedure pr_reg_log_clear"));
}

} // namespace vc
