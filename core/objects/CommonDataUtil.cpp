#include "core/objects/CommonDataUtil.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/objects/DefaultTransaction.h"

#include <stdexcept>

namespace vc {

namespace {
TCommonDataUtil* g_pool = nullptr;
}

TCommonDataUtil::TCommonDataUtil(db::Database* database, db::Transaction* defaultTransaction)
    : m_db(database), m_defaultTransaction(defaultTransaction), m_previous(g_pool) {
    g_pool = this;
}

TCommonDataUtil::~TCommonDataUtil() {
    m_extra.clear();
    m_default.reset();
    if (g_pool == this)
        g_pool = m_previous;
}

TCommonDataUtil* TCommonDataUtil::Instance() { return g_pool; }

TCommonDataUtil& TCommonDataUtil::require() {
    if (!g_pool)
        throw std::logic_error("the query pool has not been made");
    return *g_pool;
}

db::Database& TCommonDataUtil::database() const { return m_db ? *m_db : requireMainConnection(); }

db::Transaction& TCommonDataUtil::transactionFor(db::Transaction* atrans) const {
    if (atrans)
        return *atrans;
    return m_defaultTransaction ? *m_defaultTransaction : requireDefaultTransaction();
}

db::Query* TCommonDataUtil::GetQuery(db::Transaction* atrans) {
    db::Transaction& tr = transactionFor(atrans);
    db::Query* q;
    bool extra = false;
    if (!m_default) {
        m_default = std::make_unique<db::Query>(database(), tr);
        q = m_default.get();
    } else if (m_captured) {
        m_extra.push_back(std::make_unique<db::Query>(database(), tr));
        q = m_extra.back().get();
        extra = true;
    } else {
        m_default->close();
        q = m_default.get();
    }
    if (!extra)
        m_captured = true;
    try {
        q->setSql(QString());
        q->setTransaction(tr);
        tr.startIfNeeded();
    } catch (...) {
        Release(q); // a borrower that never got the query cannot give it back
        throw;
    }
    return q;
}

void TCommonDataUtil::Release(db::Query* aquery) {
    if (!aquery)
        return;
    try {
        aquery->close();
    } catch (...) {
        // the query is given back whatever its cursor says
    }
    if (aquery == m_default.get()) {
        m_captured = false;
        return;
    }
    for (auto it = m_extra.begin(); it != m_extra.end(); ++it) {
        if (it->get() == aquery) {
            m_extra.erase(it);
            return;
        }
    }
}

TCommonDataUtil::Borrowed::Borrowed(db::Transaction* atrans) : Borrowed(require(), atrans) {}

TCommonDataUtil::Borrowed::Borrowed(TCommonDataUtil& pool, db::Transaction* atrans)
    : m_pool(&pool), m_query(pool.GetQuery(atrans)) {}

TCommonDataUtil::Borrowed::~Borrowed() { m_pool->Release(m_query); }

} // namespace vc
