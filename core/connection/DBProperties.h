#pragma once
#include "core/db/Forward.h"
#include "core/objects/Singleton.h"

#include <QString>
#include <functional>
#include <memory>

namespace vc {

// How a service component reaches the server.
enum class TProtocol {
    Local, // this computer's engine
    TCP,   // TCP/IP to a server
};

// The kinds of service component callers ask for. Our service manager wrapper does all of
// them, so the kind only documents the caller's intent.
enum class TFBServiceClass {
    Backup,
    Restore,
    Validation,
    Configuration,
    Statistics,
    Security,
};

// The client library of a client version: 0 means the stored TDBProperties::ClientLibVersion.
// This computer has one Firebird client (the 3.0 one), so every version gives the system's
// client library; the version is kept as data for the callers that choose by it.
QString GetClientLibraryPath(int aversion = 0);

// The open connection described for the rest of the program, and the reconnects that service
// work needs. One instance, made by GetInstance from the main connection (see MainConnection.h)
// as it is at that moment; its connection facts stay as they were then, except ClientLib,
// ClientLibVersion and Pswd. FreeInstance drops it so that the next GetInstance reads the
// connection again (after a restore, for instance). Constructing it other than through
// GetInstance raises SingletonAccessError.
class TDBProperties : public TGetInstance<TDBProperties> {
public:
    TDBProperties();
    ~TDBProperties() override;

    QString DBName() const { return m_dbName; }         // the file part of the database name
    QString ServerName() const { return m_serverName; } // the host; empty for a local file
    QString PortNumber() const { return m_portNumber; } // "3051" for host/3051:path; else empty
    QString DBPath() const { return m_dbPath; }         // folder of the file with its separator
    TProtocol Protocol() const { return m_protocol; }

    QString ClientLib() const { return m_clientLib; }
    void setClientLib(const QString &lib) { m_clientLib = lib; }
    int ClientLibVersion() const { return m_clientLibVersion; } // 15 or 30
    void setClientLibVersion(int version) { m_clientLibVersion = version; }

    bool IsLocalConnect() const { return m_isLocalConnect; } // no server part in the name
    bool IsLocalDB() const { return m_isLocalDB; } // local, or the server is this computer
    QString User() const { return m_user; }
    QString Pswd() const { return m_pswd; }
    QString Role() const { return m_role; }
    bool IsSysdba() const { return m_isSysdba; }
    bool IsPowerAdmin() const { return m_isPowerAdmin; }
    bool IsSchedulerUser() const { return m_isSchedulerUser; }

    // The user's full name, read on first use: for SYSDBA the user name; for another user the
    // NAME of the user's USR$USERS row, whose institution also becomes the user's institution
    // and the current one (a row without an institution binds none). Database errors are raised
    // and the name is read again next time.
    QString FullNameUser() { return GetFullNameUser(); }
    QString GetFullNameUser();

    // Reconnects the main connection as `uName` with `uPswd` and `uRole`. Errors of the attach
    // are raised; the connection is then closed.
    void DbConnect(const QString &uName, const QString &uPswd, const QString &uRole);
    void DbDisconnect();
    // On a local connection of a user other than SYSDBA: reconnects as SYSDBA with the
    // administrator's password (setting isSysdbaPassword) and no role. Otherwise reconnects as
    // the stored user.
    void DbLocalAdminConnect();
    void DbCurrentUserConnect();
    void SetNewPassword(const QString &pswd) { m_pswd = pswd; }

    // This computer's name, as IsLocalDB compares it with the server name.
    static QString ComputerName();

private:
    void readConnection(const db::ConnectParams &params, bool remote);

    QString m_dbName;
    QString m_serverName;
    QString m_portNumber;
    QString m_dbPath;
    TProtocol m_protocol = TProtocol::Local;
    QString m_clientLib;
    int m_clientLibVersion = 30;
    bool m_isLocalConnect = false;
    bool m_isLocalDB = false;
    QString m_user;
    QString m_pswd;
    QString m_role;
    bool m_isSysdba = false;
    bool m_isPowerAdmin = false;
    bool m_isSchedulerUser = false;
    QString m_fullNameUser;
    bool m_fullNameRead = false;
};

// Makes service components (backup, restore, validation, users) that carry the client library,
// the server's address and the credentials of the connection.
// Reached through GetInstance only, like TDBProperties.
class TFirebirdServer : public TGetInstance<TFirebirdServer> {
public:
    using TFbTextNotify = std::function<void(const QString &text)>;

    TFirebirdServer();
    ~TFirebirdServer() override;

    // Receives the text lines a running service reports; holders of service components pass
    // it on themselves.
    TFbTextNotify OnFbTextNotify;

    // A new, unattached service component the caller owns. When `isLocal` is set or the
    // connection is local: this computer's engine as SYSDBA with the administrator's password.
    // Otherwise the connection's server ("host" or "host/port"), user, password and, for a user
    // other than SYSDBA, role.
    std::unique_ptr<db::Services> CreateServiceWitAuth(TFBServiceClass ServiceClass, bool isLocal);
};

} // namespace vc
