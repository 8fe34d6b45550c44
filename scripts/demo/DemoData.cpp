#include "scripts/demo/DemoData.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/PasswordHash.h"
#include "scripts/demo/DemoDictionaries.h"
#include "scripts/demo/DemoDataPrivate.h"

namespace vc::demo {

namespace detail {

DemoStats Filler::run() {
    m_clock.start();
    // the audit log is off while the demo is written
    QVariant auditWas;
    {
        db::Query q(m_db, m_w.transaction());
        q.prepare(QStringLiteral("select is_reg_log from prg_tuning2 where prg_tuning2_id = 0"));
        auditWas = q.scalar();
        db::Query off(m_db, m_w.transaction());
        off.prepare(QStringLiteral("update prg_tuning2 set is_reg_log = 0 where prg_tuning2_id = 0"));
        off.execute();
        // a database just made needs no periodic maintenance yet: it counts from now
        db::Query made(m_db, m_w.transaction());
        made.prepare(QStringLiteral("update prg_tuning2 set gbak_last = current_timestamp "
                                    "where prg_tuning2_id = 0 and gbak_last is null"));
        made.execute();
        m_w.commit();
    }
    auto restoreAudit = [&] {
        if (!auditWas.isValid() || auditWas.toInt() == 0)
            return;
        db::Transaction tr(m_db);
        db::Query q(m_db, tr);
        q.prepare(QStringLiteral("update prg_tuning2 set is_reg_log = :v where prg_tuning2_id = 0"));
        q.setParam(QStringLiteral("v"), auditWas);
        q.execute();
        tr.commit();
    };
    try {
        loadCatalog(m_db, m_w.transaction(), m_cat, m_historyStart.addYears(-60), m_today.addYears(5));
        extendCatalog(m_db, m_w, m_cat, m_rnd, qMax(1, m_opt.regions));
        writeDictionaryDemo(m_w, m_cat);
        std::vector<Institution> plan;
        planInstitutions(plan);
        m_stats.regions = int(m_cat.regions.size());
        const qint64 total = qMax(0, m_opt.workers);
        if (m_opt.progress)
            m_opt.progress(QStringLiteral("Працівники"), 0, total);
        for (Institution& inst : plan) {
            makeInstitution(inst);
            QElapsedTimer writing;
            writing.start();
            writeInstitution(inst);
            m_writeNanos += writing.nsecsElapsed();
            ++m_stats.institutions;
            m_stats.subdivisions += int(inst.subs.size());
            m_stats.staffRows += int(inst.staff.size());
            m_stats.workers += int(inst.workers.size());
            m_workersDone += qint64(inst.workers.size());
            inst.workers.clear();
            m_events.clear();
            if (m_opt.progress)
                m_opt.progress(QStringLiteral("Працівники"), m_workersDone, total);
        }
        m_w.commit();
        writeSchedules(plan);
    } catch (...) {
        try {
            m_w.transaction().rollback();
            restoreAudit();
        } catch (...) {
        }
        throw;
    }
    restoreAudit();
    m_stats.rows = m_w.rowsByTable();
    m_stats.seconds = m_w.secondsByTable();
    m_stats.totalRows = m_w.totalRows();
    m_stats.writeSeconds = m_writeNanos / 1e9;
    m_stats.commitSeconds = m_w.commitSeconds();
    m_stats.totalSeconds = m_clock.nsecsElapsed() / 1e9;
    return m_stats;
}

} // namespace detail

DemoStats fillDemo(db::Database& db, const DemoOptions& options) {
    detail::Filler f(db, options);
    return f.run();
}

} // namespace vc::demo

namespace vc::demo {

void MakeAdministrator(db::Database& db, const QString& user, const QString& password) {
    // A grant names its user as an identifier (no parameter can stand there): quoted, its own
    // quotes doubled.
    const QString name = user.trimmed().toUpper();
    db::Transaction tr(db);
    tr.start();
    db.executeImmediate(tr, QStringLiteral("GRANT POWERADMIN TO USER \"%1\"").arg(QString(name).replace(u'"', QStringLiteral("\"\""))));
    tr.commit();
    if (!password.isEmpty())
        SetLocalUserPassword(db, name, password);
}

} // namespace vc::demo
