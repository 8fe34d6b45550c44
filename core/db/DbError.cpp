#include "core/db/DbError.h"

#include <QCoreApplication>

#include <cerrno>

namespace vc::db {

namespace {
// "Missing crypt plugin, but page appears encrypted"
constexpr qint64 kDecryptError = 335545043;
} // namespace


DbError::DbError(const QString& text, QList<qint64> gdsCodes, int sqlCode, QString sqlState)
    : std::runtime_error(text.toStdString()), m_text(text), m_gds(std::move(gdsCodes)), m_sqlCode(sqlCode),
      m_sqlState(std::move(sqlState)) {}

bool DbError::isLostConnection() const {
    for (qint64 c : m_gds) {
        switch (c) {
        case NetworkError:
        case NetReadError:
        case NetWriteError:
        case LostDbConnection:
        case ConnLost:
        case Shutdown:
        case AttShutdown:
            return true;
        default:
            break;
        }
    }
    return false;
}

bool DbError::isMissingDatabase() const {
    return hasGds(IoError) && hasGds(IoOpenError) && m_osError == ENOENT;
}

bool DbError::isUniqueViolation() const { return hasGds(UniqueKeyViolation) || hasGds(NoDuplicates); }
bool DbError::isForeignKeyViolation() const { return hasGds(ForeignKey); }
bool DbError::isLoginFailure() const { return hasGds(Login); }
bool DbError::isStringTruncation() const { return hasGds(StringTruncation); }

bool DbError::isCorruption() const {
    return hasGds(BadDbFormat) || hasGds(DbCorrupt) || hasGds(BadPageType) || hasGds(BadPage) ||
           hasGds(BadChecksum) || hasGds(WrongOds) || hasGds(BugCheck) ||
           // a page flagged as encrypted in a database the program never gives a key: the flag
           // is damage (the program brings no encryption plug-in)
           hasGds(kDecryptError) ||
           // a read the system did not refuse that still failed: the file ends too early
           (hasGds(IoError) && m_osError == 0 && (hasGds(IoReadError) || hasGds(Random)));
}

bool DbError::isAccessDenied() const {
    return hasGds(IoError) && (m_osError == EACCES || m_osError == EPERM || m_osError == EROFS);
}

bool DbError::isReadOnlyDatabase() const {
    return hasGds(ReadOnlyDatabase) || (hasGds(IoError) && m_osError == EROFS);
}

DbError DbError::forUser(const QString& text, const DbError* cause) {
    DbError e = cause ? DbError(text, cause->gdsCodes(), cause->sqlCode(), cause->sqlState()) : DbError(text);
    if (cause)
        e.setOsError(cause->osError());
    e.setForUser();
    return e;
}

bool DbError::isLockConflict() const {
    return hasGds(LockConflict) || hasGds(Deadlock) || hasGds(UpdateConflict);
}

} // namespace vc::db
