#pragma once
#include <QList>
#include <QString>
#include <stdexcept>

namespace vc::db {

// The one exception of the data-access layer. It carries what the engine said: the status
// vector's GDS codes, the SQL code and the engine's text; callers decide by code, never by text.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& text, QList<qint64> gdsCodes = {}, int sqlCode = 0,
                     QString sqlState = {});

    QString text() const { return m_text; }
    // The error codes of the status vector, in order (the first is the main one).
    const QList<qint64>& gdsCodes() const { return m_gds; }
    qint64 gdsCode() const { return m_gds.isEmpty() ? 0 : m_gds.first(); }
    bool hasGds(qint64 code) const { return m_gds.contains(code); }
    int sqlCode() const { return m_sqlCode; }
    QString sqlState() const { return m_sqlState; }
    // The operating-system error number the engine reported (errno), 0 when none.
    int osError() const { return m_osError; }
    void setOsError(int e) { m_osError = e; }

    // The text was written by the program for the user (a changed row, a record locked by another
    // user, a value refused): the error handler shows it as it stands.
    bool isForUser() const { return m_forUser; }
    DbError& setForUser(bool on = true) {
        m_forUser = on;
        return *this;
    }
    // A message for the user that keeps the engine's codes of `cause`.
    static DbError forUser(const QString& text, const DbError* cause = nullptr);

    // A write refused because the row is no longer as it was read: another user changed it
    // (staleRowDeleted() false) or deleted it meanwhile. What is shown of the row is out of date.
    bool isStaleRow() const { return m_stale != Stale::None; }
    bool staleRowDeleted() const { return m_stale == Stale::Deleted; }
    DbError& setStaleRow(bool deleted) {
        m_stale = deleted ? Stale::Deleted : Stale::Changed;
        return *this;
    }

    // Where a script statement failed: 1-based line in the script, 0 when not from a script.
    int line() const { return m_line; }
    void setLine(int line) { m_line = line; }

    // The connection to the server is gone (network failure, server or database shut down).
    bool isLostConnection() const;
    // The database file named in the connection does not exist.
    bool isMissingDatabase() const;
    bool isUniqueViolation() const;
    bool isForeignKeyViolation() const;
    bool isLoginFailure() const;
    bool isLockConflict() const;
    // A string longer than its column ("string right truncation").
    bool isStringTruncation() const;
    // The database file is damaged (a page of the wrong type, a bad checksum, a short file).
    bool isCorruption() const;
    // The operating system refused access to the database file.
    bool isAccessDenied() const;
    // The database file is read-only (or its folder is) and the engine needs to write.
    bool isReadOnlyDatabase() const;

    // The engine's GDS codes used by the program.
    enum Gds : qint64 {
        Deadlock = 335544336,
        IoError = 335544344,
        LockConflict = 335544345,
        NoDuplicates = 335544349,
        WrongOds = 335544379,
        ConnectReject = 335544421,
        UpdateConflict = 335544451,
        ForeignKey = 335544466,
        Login = 335544472,
        Shutdown = 335544528,
        ConnLost = 335544648,
        UniqueKeyViolation = 335544665,
        NetworkError = 335544721,
        NetConnectError = 335544722,
        NetReadError = 335544726,
        NetWriteError = 335544727,
        IoOpenError = 335544734,
        LostDbConnection = 335544741,
        AttShutdown = 335544856,
        UserException = 335544517,
        ArithExcept = 335544321,
        Random = 335544382, // a text of the engine's own ("File size is less than expected")
        BadDbFormat = 335544323,
        BugCheck = 335544333,
        DbCorrupt = 335544335,
        BadPageType = 335544403,
        BadPage = 335544405,
        BadChecksum = 335544649,
        IoCreateError = 335544733,
        IoReadError = 335544736,
        IoWriteError = 335544737,
        IoAccessError = 335544739,
        ReadOnlyDatabase = 335544765,
        ConcurrentTransaction = 335544878,
        StringTruncation = 335544914, // a PSQL exception raised by the database's own logic
    };

private:
    QString m_text;
    QList<qint64> m_gds;
    int m_sqlCode = 0;
    QString m_sqlState;
    int m_osError = 0;
    int m_line = 0;
    bool m_forUser = false;
    enum class Stale : quint8 { None, Changed, Deleted } m_stale = Stale::None;
};

} // namespace vc::db
