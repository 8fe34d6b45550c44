#pragma once
#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

namespace Firebird {
class IAttachment;
}

namespace vc::db {

class DbError;
class FbClient;
class Transaction;
class Query;

struct ConnectParams {
    QString databaseName; // a file name, or host:path (host/port:path for another port)
    QString user = QStringLiteral("SYSDBA");
    QString password;
    QString role;
    int sqlDialect = 3;
    QString charset = QStringLiteral("WIN1251");
    QString clientLibrary; // path of the client library; empty: the system's
    int pageSize = 0;      // for create only; 0: the engine's default
    bool noDbTriggers = false; // the database's ON CONNECT/DISCONNECT triggers do not run
};

// One attachment to a Firebird database.
class Database {
public:
    Database();
    explicit Database(ConnectParams params);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const ConnectParams& params() const;
    ConnectParams& params();
    void setParams(const ConnectParams& p);

    void attach();
    // Creates the database file (character set WIN1251) and stays attached to it.
    void create();
    // Drops the attached database (the file is deleted) and detaches.
    void drop();
    // Rolls back open transactions, frees statements, detaches. Never throws.
    void detach() noexcept;
    bool isAttached() const;
    // Breaks off what the attachment runs at this moment, from another thread: the statement (or
    // the wait for a lock) fails with the engine's "operation was cancelled" error in its own
    // thread. Does nothing when nothing runs. The caller keeps the attachment from being detached
    // meanwhile. Never throws.
    void cancelOperation() noexcept;
    // Has the engine write to the file now every page of the database it keeps changed in its
    // cache, whichever attachment changed it and whether or not its transaction has ended (as the
    // database's close would). Nothing is committed or rolled back. A long writing transaction
    // calls it now and then, so that the cache never holds more of its pages than the close can
    // write at once: with forced writes every page is written and waited for on its own.
    void writeChangedPages();
    // The pages the engine has written to the database's file since it opened it (the engine's
    // count for the database, all attachments of the process together).
    qint64 pageWrites();

    // A name that goes to a server: a colon not followed by a backslash or slash-less drive
    // ("C:\x", "C:/x" are local Windows-style paths; "host:/x", "host/3051:/x" are remote).
    static bool isRemote(const QString& databaseName);
    bool isRemote() const { return isRemote(params().databaseName); }

    // Runs one statement without parameters or results (DDL, PSQL bodies). Starts `tr` when needed.
    void executeImmediate(Transaction& tr, const QString& sql);

    // The engine's version text, e.g. "3.0.11".
    QString engineVersion();

    // Called with every error raised by calls on this database (before it is thrown), e.g. to
    // notice a lost connection.
    void setErrorHook(std::function<void(const DbError&)> hook);

    FbClient& client() const;
    Firebird::IAttachment* handle() const;

    // Raises `e` after giving it to the error hook. Used by the layer's own classes.
    [[noreturn]] void fail(const DbError& e) const;

    // The prepared selects handed back by queries that keep theirs (Query::setKeepPrepared),
    // waiting for the next such query of the same text; freed at detach and before a statement
    // that changes the structure.
    int keptStatementCount() const;
    void freeKeptStatements() noexcept;

    // The columns of the database's own tables by table, names in upper case. Read at the first
    // call (in a read-only transaction of its own) and kept for the attachment; a structure
    // change made through this attachment makes the next call read them afresh once it is
    // committed or rolled back. Changes made by other attachments are seen after a new attach.
    QHash<QString, QSet<QString>> tableColumns();

private:
    friend class Transaction;
    friend class Query;
    void connect(bool create);
    QByteArray buildDpb(bool create) const;
    // Before a statement that changes the structure in `tr`: frees the kept statements and
    // forgets the table columns (not kept again until `tr` ends).
    void structureChanging(Transaction& tr) noexcept;
    void structureSettled(Transaction& tr) noexcept; // `tr` ended

    // The attachment, its transactions, queries and kept statements (core/db/DatabasePrivate.h):
    // a change there recompiles the data layer only.
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace vc::db
