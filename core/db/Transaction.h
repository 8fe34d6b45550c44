#pragma once
#include <QStringList>
#include <memory>
#include <type_traits>
#include <utility>

namespace Firebird {
class ITransaction;
}

namespace vc::db {

class Database;
class Query;

// Transaction parameters as the words of the program's settings: "write", "read", "nowait",
// "wait", "rec_version", "no_rec_version", "read_committed", "concurrency", "consistency", and
// "lock_timeout=N" (with "wait": a row another transaction holds is waited for N seconds at most).
struct TransactionParams {
    QStringList words;
    static TransactionParams write() {
        return {{QStringLiteral("write"), QStringLiteral("nowait"), QStringLiteral("rec_version"),
                 QStringLiteral("read_committed")}};
    }
    static TransactionParams readOnly() {
        return {{QStringLiteral("read"), QStringLiteral("nowait"), QStringLiteral("rec_version"),
                 QStringLiteral("read_committed")}};
    }
    static TransactionParams snapshot() { return {{QStringLiteral("write"), QStringLiteral("concurrency")}}; }
};

class Transaction {
public:
    explicit Transaction(Database& db, TransactionParams params = TransactionParams::write());
    ~Transaction(); // rolls back when still active
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    Database& database() const;
    void setParams(const TransactionParams& p);
    const TransactionParams& params() const;

    void start();
    void startIfNeeded() {
        if (!isActive())
            start();
    }
    bool isActive() const;
    void commit();
    void commitRetaining();
    void rollback();
    void rollbackRetaining();

    Firebird::ITransaction* handle() const;

private:
    friend class Database;
    friend class Query;
    void closeCursors();
    void release() noexcept; // the attachment is going away
    QByteArray buildTpb() const;

    // The engine's transaction and the cursors open in it (core/db/TransactionPrivate.h).
    struct Private;
    std::unique_ptr<Private> d;
};

// One user action in one transaction: runs work(tr) in a new transaction of `db`, commits it
// when work returns and leaves it to be rolled back (by the transaction's end) when work raises.
// Returns what work returns.
template <class Work>
auto RunInTransaction(Database& db, Work&& work, TransactionParams params = TransactionParams::write())
{
    Transaction tr(db, std::move(params));
    tr.start();
    if constexpr (std::is_void_v<decltype(work(tr))>) {
        work(tr);
        tr.commit();
    } else {
        auto result = work(tr);
        tr.commit();
        return result;
    }
}

} // namespace vc::db
