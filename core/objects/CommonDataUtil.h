#pragma once
#include "core/db/Forward.h"

#include <list>
#include <memory>

namespace vc {

// The pool of reusable queries behind the business objects' one-value lookups. One query (the
// default query) is kept and lent again and again; while it is lent out, further borrowers get
// extra queries that live until they are given back. One pool serves the program: the main
// window makes it when it is created and destroys it when it closes, before the connection goes.
// Main thread only.
class TCommonDataUtil {
public:
    // database / defaultTransaction: where the queries run and the transaction used when a
    // borrower names none; nullptr for the data module's main connection and default transaction.
    explicit TCommonDataUtil(db::Database* database = nullptr, db::Transaction* defaultTransaction = nullptr);
    ~TCommonDataUtil(); // destroys the extra queries still lent out, and the default query
    TCommonDataUtil(const TCommonDataUtil&) = delete;
    TCommonDataUtil& operator=(const TCommonDataUtil&) = delete;

    // The program's pool: the one made last and still alive; nullptr when there is none.
    static TCommonDataUtil* Instance();

    // Lends a query with an empty text on atrans (the default transaction when nullptr), the
    // transaction started. Raises DbError when there is no connection or the transaction cannot
    // start (nothing stays lent then).
    db::Query* GetQuery(db::Transaction* atrans = nullptr);
    // Takes a query back: closes it; the default query becomes free again, an extra query is
    // destroyed; a query the pool did not lend is only closed. Nothing for nullptr.
    void Release(db::Query* aquery);
    // A data set is never pooled: nothing to do.
    void Release(db::DataSet*) {}

    bool Captured() const { return m_captured; }
    int ExtraCount() const { return int(m_extra.size()); }
    bool IsDefaultQuery(const db::Query* q) const { return q && q == m_default.get(); }

    // Borrows a query and gives it back when it goes out of scope.
    class Borrowed {
    public:
        explicit Borrowed(db::Transaction* atrans = nullptr);
        Borrowed(TCommonDataUtil& pool, db::Transaction* atrans = nullptr);
        ~Borrowed();
        Borrowed(const Borrowed&) = delete;
        Borrowed& operator=(const Borrowed&) = delete;
        db::Query& operator*() const { return *m_query; }
        db::Query* operator->() const { return m_query; }
        db::Query* get() const { return m_query; }

    private:
        TCommonDataUtil* m_pool;
        db::Query* m_query;
    };

    // The program's pool, or a logic error when the main window has made none.
    static TCommonDataUtil& require();

private:
    db::Database& database() const;
    db::Transaction& transactionFor(db::Transaction* atrans) const;

    db::Database* m_db;
    db::Transaction* m_defaultTransaction;
    std::unique_ptr<db::Query> m_default; // FDefaultQuery
    bool m_captured = false;              // FCaptured
    std::list<std::unique_ptr<db::Query>> m_extra; // FDataComponents
    TCommonDataUtil* m_previous;
};

} // namespace vc
