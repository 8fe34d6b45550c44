#include "core/db/DbError.h"

#include <cerrno>

namespace vc::db {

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
bool DbError::isLockConflict() const {
    return hasGds(LockConflict) || hasGds(Deadlock) || hasGds(UpdateConflict);
}

} // namespace vc::db
