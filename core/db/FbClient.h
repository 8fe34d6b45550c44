#pragma once
#include <QString>

namespace Firebird {
class IMaster;
class IProvider;
class IUtil;
class IStatus;
} // namespace Firebird

namespace vc::db {

// The Firebird client library, loaded at run time by path. One instance per path, kept for
// the life of the program.
class FbClient {
public:
    // The system's client library.
    static QString defaultPath();
    // Loads (once) the library at `path` (empty: the default); throws DbError when it cannot.
    static FbClient& load(const QString& path = {});

    QString path() const { return m_path; }
    Firebird::IMaster* master() const { return m_master; }
    Firebird::IProvider* provider() const { return m_provider; }
    Firebird::IUtil* util() const { return m_util; }

    // Throws DbError built from the status when it holds errors.
    void check(Firebird::IStatus* status) const;
    // DbError built from a status vector (isc style).
    [[noreturn]] void raise(const intptr_t* vector) const;

private:
    FbClient() = default;
    QString m_path;
    void* m_handle = nullptr;
    Firebird::IMaster* m_master = nullptr;
    Firebird::IProvider* m_provider = nullptr;
    Firebird::IUtil* m_util = nullptr;
    int (*m_sqlcode)(const intptr_t*) = nullptr;
    void (*m_sqlstate)(const intptr_t*, char*) = nullptr;
};

} // namespace vc::db
