#pragma once
#include "core/db/Database.h"
#include "core/db/Services.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace vc::test {

// A private Firebird server for one test process: its own root folder (configuration, a copy of
// the security database, lock files), its own loopback port and a SYSDBA password made for this
// run. The test process itself keeps the system's configuration for its embedded engine: only
// the server and the set-up tool get FIREBIRD in their environment.
//
//     vc::test::FirebirdServer server;
//     VC_START_FIREBIRD_SERVER(server); // skips the test when no server is installed
//     db::Database d(server.connectParams(server.dataPath("x.fdb")));
class FirebirdServer {
public:
    struct Options {
        // Value of the server's UdfAccess line, e.g. "Restrict /path/to/udf"; empty: no line
        // (no function library may load).
        QString udfAccess;
    };

    FirebirdServer();
    explicit FirebirdServer(Options options);
    ~FirebirdServer(); // stops the server
    FirebirdServer(const FirebirdServer&) = delete;
    FirebirdServer& operator=(const FirebirdServer&) = delete;

    // The server program and the SQL tool; both must exist for start().
    static QString serverProgram();
    static QString isqlProgram();
    // Empty when a private server can run here, else why not.
    static QString unavailableReason();

    // Prepares the root folder, sets the password and starts the server; waits (about ten
    // seconds at most) until it answers. False when it does not: errorString() says why.
    bool start();
    // SIGTERM to the server's process group, a wait, then SIGKILL. Also done by the destructor.
    void stop();
    bool isRunning() const;
    QString errorString() const { return m_error; }

    quint16 port() const { return m_port; }
    QString user() const { return QStringLiteral("SYSDBA"); }
    QString password() const { return m_password; }
    QString rootPath() const { return m_root.path(); }
    // "localhost/<port>"
    QString serviceHost() const;
    // "localhost/<port>:<path>"
    QString databaseName(const QString& path) const;
    // A file name in the fixture's folder for databases (the folder exists).
    QString dataPath(const QString& fileName) const;
    // SYSDBA on this server, for a database file of it.
    db::ConnectParams connectParams(const QString& path) const;
    db::ServiceParams serviceParams() const;

    // What the server wrote (its output and its log), for failure messages.
    QString serverLog() const;

    // 'text' as an SQL string literal (apostrophes doubled).
    static QString sqlQuoted(const QString& text);
    // A port on the loopback interface that nothing listens on right now.
    static quint16 freePort();

private:
    bool prepareRoot();
    bool writeConfig();
    bool usesPrivateSecurityDatabase() const;
    bool setPassword();
    bool launch();
    QProcessEnvironment serverEnvironment() const;

    Options m_options;
    QTemporaryDir m_root;
    QProcess m_proc;
    quint16 m_port = 0;
    QString m_password;
    QString m_error;
    bool m_prepared = false;
};

} // namespace vc::test

// Starts `server` in a test function: skips the test when no private server can run here, fails
// it when the server does not start.
#define VC_START_FIREBIRD_SERVER(server)                                                                     \
    do {                                                                                                     \
        const QString vcReason_ = vc::test::FirebirdServer::unavailableReason();                             \
        if (!vcReason_.isEmpty())                                                                            \
            QSKIP(qPrintable(vcReason_));                                                                    \
        if (!(server).start())                                                                               \
            QFAIL(qPrintable(QStringLiteral("The private Firebird server did not start: ") +                 \
                             (server).errorString()));                                                       \
    } while (false)
