#include "core/db/Transaction.h"
#include "core/db/TransactionPrivate.h"
#include "core/db/DatabasePrivate.h"
#include "core/db/DbError.h"
#include "core/db/FbClientPrivate.h"

namespace vc::db {

using namespace Firebird;

Transaction::Transaction(Database& db, TransactionParams params)
    : d(std::make_unique<Private>(this, db, std::move(params))) {
    db.d->transactions.insert(d.get());
}

Database& Transaction::database() const { return *d->db; }
void Transaction::setParams(const TransactionParams& p) { d->params = p; }
const TransactionParams& Transaction::params() const { return d->params; }
bool Transaction::isActive() const { return d->tra != nullptr; }
ITransaction* Transaction::handle() const { return d->tra; }

Transaction::~Transaction() {
    if (d->tra) {
        try {
            rollback();
        } catch (...) {
            release();
        }
    }
    d->db->structureSettled(*this);
    d->db->d->transactions.erase(d.get());
}

namespace {

// The transaction parameters written as a word, each one tag of the parameter block.
struct TpbWord {
    const char16_t* word;
    unsigned char tag;
};
constexpr TpbWord kTpbWords[] = {
    {u"write", isc_tpb_write},
    {u"read", isc_tpb_read},
    {u"nowait", isc_tpb_nowait},
    {u"wait", isc_tpb_wait},
    {u"rec_version", isc_tpb_rec_version},
    {u"no_rec_version", isc_tpb_no_rec_version},
    {u"read_committed", isc_tpb_read_committed},
    {u"concurrency", isc_tpb_concurrency},
    {u"consistency", isc_tpb_consistency},
    {u"no_auto_undo", isc_tpb_no_auto_undo},
};

// The tag of a parameter written as a plain word; 0 for any other.
unsigned char tpbTag(const QString& word) {
    for (const TpbWord& t : kTpbWords)
        if (word == t.word)
            return t.tag;
    return 0;
}

} // namespace

QByteArray Transaction::buildTpb() const {
    QByteArray tpb;
    tpb.append(char(isc_tpb_version3));
    for (const QString& w : d->params.words) {
        const QString k = w.trimmed().toLower();
        if (const unsigned char tag = tpbTag(k))
            tpb.append(char(tag));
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
    if (d->tra)
        return;
    if (!d->db->isAttached())
        throw DbError(QStringLiteral("З'єднання з базою даних не відкрите"));
    const QByteArray tpb = buildTpb();
    detail::Status st(d->db->client());
    ITransaction* t = d->db->handle()->startTransaction(&st, tpb.size(),
                                                       reinterpret_cast<const unsigned char*>(tpb.constData()));
    if (st.failed()) {
        try {
            st.check();
        } catch (const DbError& e) {
            d->db->fail(e);
        }
    }
    d->tra = t;
}

void Transaction::closeCursors() {
    for (TransactionCursor* c : std::set<TransactionCursor*>(d->cursors))
        c->closeCursor();
    d->cursors.clear();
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
    if (!d->tra)
        return;
    closeCursors();
    finish(*d->db, d->tra, false, [&](auto* st) { d->tra->commit(st); });
    d->db->structureSettled(*this);
}

void Transaction::commitRetaining() {
    if (!d->tra)
        return;
    finish(*d->db, d->tra, true, [&](auto* st) { d->tra->commitRetaining(st); });
    d->db->structureSettled(*this);
}

void Transaction::rollback() {
    if (!d->tra)
        return;
    closeCursors();
    finish(*d->db, d->tra, false, [&](auto* st) { d->tra->rollback(st); });
    d->db->structureSettled(*this);
}

void Transaction::rollbackRetaining() {
    if (!d->tra)
        return;
    finish(*d->db, d->tra, true, [&](auto* st) { d->tra->rollbackRetaining(st); });
    d->db->structureSettled(*this);
}

void Transaction::release() noexcept {
    d->db->structureSettled(*this);
    for (TransactionCursor* c : std::set<TransactionCursor*>(d->cursors))
        c->dropCursor();
    d->cursors.clear();
    if (d->tra) {
        detail::Status st(d->db->client());
        d->tra->rollback(&st);
        if (st.failed())
            d->tra->release();
        d->tra = nullptr;
    }
}

} // namespace vc::db
