#pragma once
// Private to core/db: what a Query holds, its statement's handles and the descriptions and
// buffers of its values and columns. Only the data layer includes it, so that a change here
// recompiles the data layer alone.
#include "core/db/DatabasePrivate.h"
#include "core/db/Query.h"
#include "core/db/TransactionPrivate.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <utility>
#include <vector>

namespace Firebird {
class IStatement;
class IResultSet;
class IMessageMetadata;
} // namespace Firebird

namespace vc::db {

struct Query::Private final : AttachmentUser, TransactionCursor {
    Private(Query* owner, Database& database, Transaction& transaction) : q(owner), db(&database), tr(&transaction) {}

    void releaseDescriptions() noexcept; // the value and column descriptions
    void unprepare() noexcept;
    void release() noexcept;    // the attachment is going away
    void dropCursor() noexcept override; // the transaction ended without us
    void releaseHandles() noexcept override { release(); }
    void closeCursor() override { q->close(); }
    void describeOutput();
    void readRow();
    bool fetch(); // the next row into the buffer; false at the end
    QByteArray buildInput(Firebird::IMessageMetadata** meta);

    Query* q;
    Database* db;
    Transaction* tr;
    QString sql;
    QStringList paramNames;            // per position
    QHash<QString, QList<int>> byName; // upper name -> positions
    QList<QVariant> params;
    Firebird::IStatement* stmt = nullptr;
    Firebird::IResultSet* rs = nullptr;
    Firebird::IMessageMetadata* outMeta = nullptr;
    // The description of the last execution's values, kept while their types stay the same.
    Firebird::IMessageMetadata* inMeta = nullptr;
    std::vector<std::array<int, 5>> inSignature;
    std::vector<std::pair<unsigned, unsigned>> inOffsets; // value and null-flag offsets
    unsigned inLength = 0;
    // The statement's own description of its values, read once for each preparation: it types
    // the values bound, and lays out the messages a caller builds itself (inputLayout()).
    Firebird::IMessageMetadata* ownInMeta = nullptr;
    std::vector<InputSlot> ownIn;
    unsigned ownInLength = 0;
    unsigned stmtType = 0;
    std::vector<FieldInfo> fields;
    QHash<QString, int> fieldIndex;
    QByteArray outBuf;
    QList<QVariant> row;
    bool eof = true;
    bool singleton = false; // execute procedure / returning: one row already in the buffer
    bool singletonRead = false;
    bool keep = false;
    quint64 rowsAffected = 0;
};

} // namespace vc::db
