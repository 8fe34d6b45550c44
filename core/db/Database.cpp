#include "core/db/Database.h"
#include "core/db/Cp1251.h"
#include "core/db/DbError.h"
#include "core/db/FbInternal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

#include <QRegularExpression>
#include <utility>

namespace vc::db {

using namespace Firebird;

Database::Database() = default;
Database::Database(ConnectParams params) : m_params(std::move(params)) {}
Database::~Database() { detach(); }

FbClient& Database::client() const {
    if (!m_client)
        const_cast<Database*>(this)->m_client = &FbClient::load(m_params.clientLibrary);
    return *m_client;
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
    put(isc_dpb_user_name, m_params.user.toUtf8());
    put(isc_dpb_password, m_params.password.toUtf8());
    put(isc_dpb_sql_role_name, m_params.role.toUtf8());
    put(isc_dpb_lc_ctype, m_params.charset.toLatin1());
    dpb->insertInt(&st, isc_dpb_sql_dialect, m_params.sqlDialect);
    if (m_params.noDbTriggers) {
        dpb->insertInt(&st, isc_dpb_no_db_triggers, 1);
        st.check();
    }
    if (create) {
        put(isc_dpb_set_db_charset, m_params.charset.toLatin1());
        if (m_params.pageSize > 0)
            dpb->insertInt(&st, isc_dpb_page_size, m_params.pageSize);
    }
    st.check();
    QByteArray out(reinterpret_cast<const char*>(dpb->getBuffer(&st)), dpb->getBufferLength(&st));
    dpb->dispose();
    return out;
}

void Database::connect(bool create) {
    if (m_att)
        throw DbError(QStringLiteral("З'єднання з базою даних вже відкрите"));
    FbClient& c = client();
    const QByteArray dpb = buildDpb(create);
    const QByteArray name = m_params.databaseName.toLocal8Bit();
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
    m_att = att;
}

void Database::attach() { connect(false); }
void Database::create() { connect(true); }

void Database::drop() {
    if (!m_att)
        throw DbError(QStringLiteral("З'єднання з базою даних не відкрите"));
    freeKeptStatements();
    for (Transaction* t : std::set<Transaction*>(m_transactions))
        t->release();
    for (Query* q : std::set<Query*>(m_queries))
        q->release();
    detail::Status st(client());
    m_att->dropDatabase(&st);
    if (st.failed()) {
        try {
            st.check();
        } catch (const DbError& e) {
            fail(e);
        }
    }
    m_att = nullptr; // dropDatabase releases the attachment on success
}

void Database::freeKeptStatements() noexcept {
    const QHash<QString, KeptStatement> kept = std::exchange(m_kept, {});
    for (const KeptStatement& k : kept) {
        detail::Status st(client());
        k.statement->free(&st);
        if (st.failed())
            k.statement->release();
    }
}

void Database::structureChanging(Transaction& tr) noexcept {
    freeKeptStatements();
    m_columns.clear();
    m_columnsRead = false;
    m_structureChange = &tr;
}

void Database::structureSettled(Transaction& tr) noexcept {
    if (m_structureChange != &tr)
        return;
    m_structureChange = nullptr;
    m_columns.clear();
    m_columnsRead = false;
}

QHash<QString, QSet<QString>> Database::tableColumns() {
    if (m_columnsRead)
        return m_columns;
    Transaction tr(*this, TransactionParams::readOnly());
    Query q(*this, tr);
    q.prepare(QStringLiteral("select trim(rf.rdb$relation_name), trim(rf.rdb$field_name) from rdb$relation_fields rf "
                             "join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name "
                             "where coalesce(r.rdb$system_flag, 0) = 0"));
    q.execute();
    QHash<QString, QSet<QString>> columns;
    while (q.next())
        columns[q.value(0).toString().toUpper()].insert(q.value(1).toString().toUpper());
    q.close();
    tr.commit();
    if (!m_structureChange) {
        m_columns = columns;
        m_columnsRead = true;
    }
    return columns;
}

void Database::detach() noexcept {
    if (!m_att)
        return;
    freeKeptStatements();
    m_columns.clear();
    m_columnsRead = false;
    m_structureChange = nullptr;
    for (Query* q : std::set<Query*>(m_queries))
        q->release();
    for (Transaction* t : std::set<Transaction*>(m_transactions))
        t->release();
    detail::Status st(client());
    m_att->detach(&st);
    if (st.failed()) {
        // a broken connection cannot detach cleanly: drop our reference
        m_att->release();
    }
    m_att = nullptr;
}

void Database::cancelOperation() noexcept {
    if (!m_att)
        return;
    try {
        detail::Status st(client());
        m_att->cancelOperation(&st, fb_cancel_raise);
    } catch (...) {
    }
}

void Database::executeImmediate(Transaction& tr, const QString& sql) {
    if (!m_att)
        throw DbError(QStringLiteral("З'єднання з базою даних не відкрите"));
    tr.startIfNeeded();
    structureChanging(tr);
    const QByteArray text = toCp1251(sql);
    detail::Status st(client());
    m_att->execute(&st, tr.handle(), text.size(), text.constData(), unsigned(m_params.sqlDialect), nullptr,
                   nullptr, nullptr, nullptr);
    if (st.failed()) {
        try {
            st.check();
        } catch (const DbError& e) {
            fail(e);
        }
    }
}

QString Database::engineVersion() {
    Transaction tr(*this, TransactionParams::readOnly());
    Query q(*this, tr);
    q.prepare(QStringLiteral("select rdb$get_context('SYSTEM', 'ENGINE_VERSION') from rdb$database"));
    q.open();
    return q.next() ? q.value(0).toString().trimmed() : QString();
}

void Database::fail(const DbError& e) const {
    if (m_errorHook)
        m_errorHook(e);
    throw e;
}

} // namespace vc::db
