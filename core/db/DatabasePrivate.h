#pragma once
// Private to core/db: what a Database holds, its attachment and the transactions, queries and
// kept statements made on it. Only the data layer includes it. It names no transaction or query
// itself: they stand on it (TransactionPrivate.h, QueryPrivate.h).
#include "core/db/Database.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <set>

namespace Firebird {
class IStatement;
}

namespace vc::db {

// A transaction or a query made on the attachment: it lets go of the engine's handles it holds
// when the attachment goes (drop, detach). The attachment knows them by this alone.
struct AttachmentUser {
    virtual void releaseHandles() noexcept = 0;

protected:
    ~AttachmentUser() = default;
};

struct Database::Private {
    explicit Private(ConnectParams p = {}) : params(std::move(p)) {}

    ConnectParams params;
    FbClient* client = nullptr;
    Firebird::IAttachment* att = nullptr;
    std::function<void(const DbError&)> errorHook;
    std::set<AttachmentUser*> transactions;
    std::set<AttachmentUser*> queries;
    // A kept select with the descriptions of its values and columns, so that the query taking
    // it over describes nothing again (defined where queries are).
    struct KeptDescription;
    struct KeptStatement {
        Firebird::IStatement* statement = nullptr;
        unsigned type = 0;
        std::shared_ptr<KeptDescription> description;
    };
    QHash<QString, KeptStatement> kept;
    QHash<QString, QSet<QString>> columns;
    bool columnsRead = false;
    Transaction* structureChange = nullptr; // the transaction of a structure change not yet ended
};

} // namespace vc::db
