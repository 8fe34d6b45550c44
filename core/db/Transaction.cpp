#include "core/db/Transaction.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/FbInternal.h"
#include "core/db/QueryPrivate.h"

namespace vc::db {

using namespace Firebird;

Transaction::Transaction(Database& db, TransactionParams params) : m_db(&db), m_params(std::move(params)) {
    m_db->m_transactions.insert(this);
}

Transaction::~Transaction() {
    if (m_tra) {
        try {
            rollback();
        } catch (...) {
            release();
        }
    }
    m_db->structureSettled(*this);
    m_db->m_transactions.erase(this);
}

QByteArray Transaction::buildTpb() const {
    QByteArray tpb;
    tpb.append(char(isc_tpb_version3));
    for (const QString& w : m_params.words) {
        const QString k = w.trimmed().toLower();
        if (k == u"write")
            tpb.append(char(isc_tpb_write));
        else if (k == u"read")
            tpb.append(char(isc_tpb_read));
        else if (k == u"nowait")
            tpb.append(char(isc_tpb_nowait));
        else if (k == u"wait")
            tpb.append(char(isc_tpb_wait));
        else if (k == u"rec_version")
            tpb.append(char(isc_tpb_rec_version));
        else if (k == u"no_rec_version")
            tpb.append(char(isc_tpb_no_rec_version));
        else if (k == u"read_committed")
            tpb.append(char(isc_tpb_read_committed));
        else if (k == u"concurrency")
            tpb.append(char(isc_tpb_concurrency));
        else if (k == u"consistency")
            tpb.append(char(isc_tpb_consistency));
        else if (k == u"no_auto_undo")
            tpb.append(char(isc_tpb_no_auto_undo));
        else if (k.startsWith(u"protected_read=")) {
            // the table is reserved: others may read it, none may write it while this lasts;
            // a transaction holding changes to it keeps the reservation from being taken
            const QByteArray name = w.trimmed().mid(15).toLatin1();
            if (name.isEmpty() || name.size() > 255)
                throw DbError(QStringLiteral("Невідомий параметр транзакції: %1").arg(w));
            tpb.append(char(isc_tpb_lock_read));
            tpb.append(char(name.size()));
            tpb.append(name);
            tpb.append(char(isc_tpb_protected));
        } else if (k.startsWith(u"lock_timeout=")) {
            bool ok = false;
            const int seconds = k.mid(13).toInt(&ok);
            if (!ok || seconds < 1)
                throw DbError(QStringLiteral("Невідомий параметр транзакції: %1").arg(w));
            tpb.append(char(isc_tpb_lock_timeout));
            tpb.append(char(4));
            for (int i = 0; i < 4; ++i)
                tpb.append(char((seconds >> (8 * i)) & 0xff));
        } else if (!k.isEmpty())
            throw DbError(QStringLiteral("Невідомий параметр транзакції: %1").arg(w));
    }
    return tpb;
}

void Transaction::start() {
    if (m_tra)
        return;
    if (!m_db->isAttached())
        throw DbError(QStringLiteral("З'єднання з базою даних не відкрите"));
    const QByteArray tpb = buildTpb();
    detail::Status st(m_db->client());
    ITransaction* t = m_db->handle()->startTransaction(&st, tpb.size(),
                                                       reinterpret_cast<const unsigned char*>(tpb.constData()));
    if (st.failed()) {
        try {
            st.check();
        } catch (const DbError& e) {
            m_db->fail(e);
        }
    }
    m_tra = t;
}

void Transaction::closeCursors() {
    for (Query* q : std::set<Query*>(m_cursors))
        q->close();
    m_cursors.clear();
}

template <typename Fn>
static void finish(Database& db, ITransaction*& tra, bool keep, Fn call) {
    detail::Status st(db.client());
    call(&st);
    if (st.failed()) {
        try {
            st.check();
        } catch (const DbError& e) {
            if (e.isLostConnection() && !keep) {
                tra->release();
                tra = nullptr;
            }
            db.fail(e);
        }
    }
    if (!keep)
        tra = nullptr; // commit/rollback release the interface on success
}

void Transaction::commit() {
    if (!m_tra)
        return;
    closeCursors();
    finish(*m_db, m_tra, false, [&](auto* st) { m_tra->commit(st); });
    m_db->structureSettled(*this);
}

void Transaction::commitRetaining() {
    if (!m_tra)
        return;
    finish(*m_db, m_tra, true, [&](auto* st) { m_tra->commitRetaining(st); });
    m_db->structureSettled(*this);
}

void Transaction::rollback() {
    if (!m_tra)
        return;
    closeCursors();
    finish(*m_db, m_tra, false, [&](auto* st) { m_tra->rollback(st); });
    m_db->structureSettled(*this);
}

void Transaction::rollbackRetaining() {
    if (!m_tra)
        return;
    finish(*m_db, m_tra, true, [&](auto* st) { m_tra->rollbackRetaining(st); });
    m_db->structureSettled(*this);
}

void Transaction::release() noexcept {
    m_db->structureSettled(*this);
    for (Query* q : std::set<Query*>(m_cursors))
        q->d->dropCursor();
    m_cursors.clear();
    if (m_tra) {
        detail::Status st(m_db->client());
        m_tra->rollback(&st);
        if (st.failed())
            m_tra->release();
        m_tra = nullptr;
    }
}

} // namespace vc::db
