#include "core/db/Database.h"
#include "core/db/DatabasePrivate.h"
#include "core/db/DbError.h"
#include "core/db/FbClientPrivate.h"

#include <QRegularExpression>
#include <utility>

namespace vc::db {

using namespace Firebird;

Database::Database() : d(std::make_unique<Private>()) {}
Database::Database(ConnectParams params) : d(std::make_unique<Private>(std::move(params))) {}
Database::~Database() { detach(); }

const ConnectParams& Database::params() const { return d->params; }
ConnectParams& Database::params() { return d->params; }
void Database::setParams(const ConnectParams& p) { d->params = p; }
bool Database::isAttached() const { return d->att != nullptr; }
void Database::setErrorHook(std::function<void(const DbError&)> hook) { d->errorHook = std::move(hook); }
Firebird::IAttachment* Database::handle() const { return d->att; }
int Database::keptStatementCount() const { return int(d->kept.size()); }

FbClient& Database::client() const {
    if (!d->client)
        d->client = &FbClient::load(d->params.clientLibrary);
    return *d->client;
}

bool Database::isRemote(const QString& name) {
    const qsizetype colon = name.indexOf(u':');
    if (colon < 0)
        return false;
    // A Windows drive: one letter, a colon, then a separator.
    if (colon == 1 && name[0].isLetter() &&
        (name.size() == 2 || name[2] == u'\\' || name[2] == u'/'))
        return false;
    return !(colon + 1 < name.size() && name[colon + 1] == u'\\');
}

QByteArray Database::buildDpb(bool create) const {
    FbClient& c = client();
    detail::Status st(c);
    IXpbBuilder* dpb = c.util()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
    st.check();
    auto put = [&](unsigned char tag, const QByteArray& v) {
        if (!v.isEmpty()) {
            dpb->insertString(&st, tag, v.constData());
            st.check();
        }
    };
    put(isc_dpb_user_name, d->params.user.toUtf8());
    put(isc_dpb_password, d->params.password.toUtf8());
    put(isc_dpb_sql_role_name, d->params.role.toUtf8());
    put(isc_dpb_lc_ctype, d->params.charset.toLatin1());
    dpb->insertInt(&st, isc_dpb_sql_dialect, d->params.sqlDialect);
    if (d->params.noDbTriggers) {
        dpb->insertInt(&st, isc_dpb_no_db_triggers, 1);
        st.check();
    }
    if (create) {
        put(isc_dpb_set_db_charset, d->params.charset.toLatin1());
        if (d->params.pageSize > 0)
            dpb->insertInt(&st, isc_dpb_page_size, d->params.pageSize);
    }
    st.check();
    QByteArray out(reinterpret_cast<const char*>(dpb->getBuffer(&st)), dpb->getBufferLength(&st));
    dpb->dispose();
    return out;
}

void Database::connect(bool create) {
    if (d->att)
        throw DbError(QStringLiteral("З'єднання з базою даних вже відкрите"));
    FbClient& c = client();
    const QByteArray dpb = buildDpb(create);
    const QByteArray name = d->params.databaseName.toLocal8Bit();
    detail::Status st(c);
    IAttachment* att = create ? c.provider()->createDatabase(&st, name.constData(), dpb.size(),
                                                             reinterpret_cast<const unsigned char*>(dpb.constData()))
                              : c.provider()->attachDatabase(&st, name.constData(), dpb.size(),
                                                             reinterpret_cast<const unsigned char*>(dpb.constData()));
    if (st.failed()) {
        try {
            st.check();
        } catch (const DbError& e) {
            fail(e);
        }
    }
    d->att = att;
}

void Database::attach() { connect(false); }
void Database::create() { connect(true); }

void Database::drop() {
    if (!d->att)
        throw DbError(QStringLiteral("З'єднання з базою даних не відкрите"));
    freeKeptStatements();
    for (AttachmentUser* t : std::set<AttachmentUser*>(d->transactions))
        t->releaseHandles();
    for (AttachmentUser* q : std::set<AttachmentUser*>(d->queries))
        q->releaseHandles();
    detail::Status st(client());
    d->att->dropDatabase(&st);
    if (st.failed()) {
        try {
            st.check();
        } catch (const DbError& e) {
            fail(e);
        }
    }
    d->att = nullptr; // dropDatabase releases the attachment on success
}

void Database::freeKeptStatements() noexcept {
    const QHash<QString, Private::KeptStatement> kept = std::exchange(d->kept, {});
    for (const Private::KeptStatement& k : kept) {
        detail::Status st(client());
        k.statement->free(&st);
        if (st.failed())
            k.statement->release();
    }
}

void Database::structureChanging(Transaction& tr) noexcept {
    freeKeptStatements();
    d->columns.clear();
    d->columnsRead = false;
    d->structureChange = &tr;
}

void Database::structureSettled(Transaction& tr) noexcept {
    if (d->structureChange != &tr)
        return;
    d->structureChange = nullptr;
    d->columns.clear();
    d->columnsRead = false;
}

void Database::detach() noexcept {
    if (!d->att)
        return;
    freeKeptStatements();
    d->columns.clear();
    d->columnsRead = false;
    d->structureChange = nullptr;
    for (AttachmentUser* q : std::set<AttachmentUser*>(d->queries))
        q->releaseHandles();
    for (AttachmentUser* t : std::set<AttachmentUser*>(d->transactions))
        t->releaseHandles();
    detail::Status st(client());
    d->att->detach(&st);
    if (st.failed()) {
        // a broken connection cannot detach cleanly: drop our reference
        d->att->release();
    }
    d->att = nullptr;
}

void Database::cancelOperation() noexcept {
    if (!d->att)
        return;
    try {
        detail::Status st(client());
        d->att->cancelOperation(&st, fb_cancel_raise);
    } catch (...) {
    }
}

namespace {

// One number from the engine's answer to a database info request of one item.
qint64 databaseInfoNumber(Database& db, unsigned char item) {
    if (!db.handle())
        throw DbError(QStringLiteral("З'єднання з базою даних не відкрите"));
    detail::Status st(db.client());
    unsigned char answer[64] = {};
    db.handle()->getInfo(&st, 1, &item, sizeof answer, answer);
    if (st.failed()) {
        try {
            st.check();
        } catch (const DbError& e) {
            db.fail(e);
        }
    }
    if (answer[0] != item)
        return 0;
    const int length = answer[1] | (answer[2] << 8);
    qint64 value = 0;
    for (int i = 0; i < length && i < 8 && 3 + i < int(sizeof answer); ++i)
        value |= qint64(answer[3 + i]) << (8 * i);
    return value;
}

} // namespace

// The engine answers the database's allocation (the pages of its file) only after it has written
// every changed page of its cache: asking for it is how a client has those pages written.
void Database::writeChangedPages() { databaseInfoNumber(*this, isc_info_allocation); }

qint64 Database::pageWrites() { return databaseInfoNumber(*this, isc_info_writes); }

void Database::fail(const DbError& e) const {
    if (d->errorHook)
        d->errorHook(e);
    throw e;
}

} // namespace vc::db
