#include "core/tests/support/FirebirdServer.h"
#include "core/db/DbError.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vc::test {

namespace {

const char* const kInstallDir = "/usr/lib/x86_64-linux-gnu/firebird/3.0";
const char* const kSystemSecurityDb = "/var/lib/firebird/3.0/system/security3.fdb";
// What the server reads from its root besides the files made here.
const char* const kLinked[] = {"plugins",      "UDF",     "firebird.msg", "plugins.conf",
                               "fbtrace.conf", "include", "lib"};
// Copied, not linked: the engine refuses a character-set module that resolves to a path outside
// its root, and then knows no character set but the built-in ones (no WIN1251).
const char* const kCopied = "intl";

QString installDir() {
    const QByteArray env = qgetenv("VC_FIREBIRD_INSTALL_DIR");
    return env.isEmpty() ? QString::fromLatin1(kInstallDir) : QString::fromLocal8Bit(env);
}

QString readTail(const QString& path, qint64 max = 4000) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    if (f.size() > max)
        f.seek(f.size() - max);
    return QString::fromLocal8Bit(f.readAll());
}

bool writeFile(const QString& path, const QString& text) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(text.toLocal8Bit()) >= 0;
}

QString makePassword() {
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    QString p;
    for (int i = 0; i < 24; ++i)
        p.append(QChar::fromLatin1(alphabet[QRandomGenerator::system()->bounded(int(sizeof(alphabet) - 1))]));
    return p;
}

} // namespace

FirebirdServer::FirebirdServer() : FirebirdServer(Options{}) {}

FirebirdServer::FirebirdServer(Options options) : m_options(std::move(options)) {}

FirebirdServer::~FirebirdServer() {
    stop();
}

QString FirebirdServer::serverProgram() {
    const QByteArray env = qgetenv("VC_FIREBIRD_SERVER");
    return env.isEmpty() ? QStringLiteral("/usr/sbin/firebird") : QString::fromLocal8Bit(env);
}

QString FirebirdServer::isqlProgram() {
    for (const char* name : {"isql-fb", "isql"}) {
        const QString p = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!p.isEmpty())
            return p;
    }
    return {};
}

QString FirebirdServer::unavailableReason() {
    if (!QFileInfo(serverProgram()).isExecutable())
        return QStringLiteral("No Firebird server program at %1 (package firebird3.0-server)")
            .arg(serverProgram());
    if (isqlProgram().isEmpty())
        return QStringLiteral("No isql-fb to set the server's password (package firebird3.0-utils)");
    if (!QFileInfo(installDir() + QStringLiteral("/plugins")).isDir())
        return QStringLiteral("No Firebird installation at %1").arg(installDir());
    if (!QFileInfo(QString::fromLatin1(kSystemSecurityDb)).isReadable())
        return QStringLiteral("The security database %1 cannot be read")
            .arg(QString::fromLatin1(kSystemSecurityDb));
    return {};
}

QString FirebirdServer::sqlQuoted(const QString& text) {
    QString s = text;
    s.replace(u'\'', QStringLiteral("''"));
    return u'\'' + s + u'\'';
}

quint16 FirebirdServer::freePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = 0;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    quint16 port = 0;
    socklen_t len = sizeof(a);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

QString FirebirdServer::serviceHost() const {
    return QStringLiteral("localhost/%1").arg(m_port);
}

QString FirebirdServer::databaseName(const QString& path) const {
    return serviceHost() + u':' + path;
}

QString FirebirdServer::dataPath(const QString& fileName) const {
    return m_root.path() + QStringLiteral("/data/") + fileName;
}

db::ConnectParams FirebirdServer::connectParams(const QString& path) const {
    db::ConnectParams p;
    p.databaseName = databaseName(path);
    p.user = user();
    p.password = m_password;
    return p;
}

db::ServiceParams FirebirdServer::serviceParams() const {
    db::ServiceParams p;
    p.server = serviceHost();
    p.user = user();
    p.password = m_password;
    return p;
}

QString FirebirdServer::serverLog() const {
    QString out = readTail(m_root.filePath(QStringLiteral("server.out")));
    const QString log = readTail(m_root.filePath(QStringLiteral("firebird.log")));
    if (!log.isEmpty())
        out += QStringLiteral("\n--- firebird.log ---\n") + log;
    return out;
}

QProcessEnvironment FirebirdServer::serverEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("ISC_USER"));
    env.remove(QStringLiteral("ISC_PASSWORD"));
    env.insert(QStringLiteral("FIREBIRD"), m_root.path());
    env.insert(QStringLiteral("FIREBIRD_LOCK"), m_root.filePath(QStringLiteral("lock")));
    return env;
}

bool FirebirdServer::prepareRoot() {
    if (!m_root.isValid()) {
        m_error = QStringLiteral("no temporary folder: ") + m_root.errorString();
        return false;
    }
    const QDir root(m_root.path());
    for (const char* name : kLinked) {
        const QString target = installDir() + u'/' + QString::fromLatin1(name);
        if (QFileInfo::exists(target) && !QFile::link(target, root.filePath(QString::fromLatin1(name)))) {
            m_error = QStringLiteral("cannot link %1").arg(target);
            return false;
        }
    }
    const QDir intl(installDir() + u'/' + QString::fromLatin1(kCopied));
    root.mkpath(QString::fromLatin1(kCopied));
    for (const QString& name : intl.entryList(QDir::Files)) {
        if (!QFile::copy(intl.filePath(name), root.filePath(QString::fromLatin1(kCopied) + u'/' + name))) {
            m_error = QStringLiteral("cannot copy %1").arg(intl.filePath(name));
            return false;
        }
    }
    const QString security = root.filePath(QStringLiteral("security3.fdb"));
    if (!QFile::copy(QString::fromLatin1(kSystemSecurityDb), security)) {
        m_error = QStringLiteral("cannot copy %1").arg(QString::fromLatin1(kSystemSecurityDb));
        return false;
    }
    QFile::setPermissions(security, QFile::ReadOwner | QFile::WriteOwner);
    if (!root.mkpath(QStringLiteral("lock")) || !root.mkpath(QStringLiteral("data"))) {
        m_error = QStringLiteral("cannot make the lock and data folders");
        return false;
    }
    // The configuration names the private security database before anything runs with this
    // root: without it the engine would use the system's one.
    if (!writeConfig()) {
        m_error = QStringLiteral("cannot write firebird.conf");
        return false;
    }
    if (!writeFile(root.filePath(QStringLiteral("databases.conf")),
                   QStringLiteral("security.db = %1\n").arg(security))) {
        m_error = QStringLiteral("cannot write databases.conf");
        return false;
    }
    return true;
}

bool FirebirdServer::writeConfig() {
    const QDir root(m_root.path());
    QString conf = QStringLiteral("SecurityDatabase = %1\n"
                                  "RemoteBindAddress = 127.0.0.1\n"
                                  "GuardianOption = 0\n")
                       .arg(root.filePath(QStringLiteral("security3.fdb")));
    if (m_port != 0)
        conf += QStringLiteral("RemoteServicePort = %1\n").arg(m_port);
    if (!m_options.udfAccess.isEmpty())
        conf += QStringLiteral("UdfAccess = %1\n").arg(m_options.udfAccess);
    return writeFile(root.filePath(QStringLiteral("firebird.conf")), conf);
}

bool FirebirdServer::usesPrivateSecurityDatabase() const {
    QFile f(m_root.filePath(QStringLiteral("firebird.conf")));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QString line =
        QStringLiteral("SecurityDatabase = %1").arg(m_root.filePath(QStringLiteral("security3.fdb")));
    return QString::fromLocal8Bit(f.readAll()).split(u'\n').contains(line);
}

bool FirebirdServer::setPassword() {
    // The private security database gets the administrator's password through the embedded
    // engine of the SQL tool, before any server opens it. The statement goes through standard
    // input: the password never appears in an argument list.
    if (!usesPrivateSecurityDatabase()) {
        m_error = QStringLiteral("firebird.conf of the private root does not name its security database");
        return false;
    }
    m_password = makePassword();
    const QString security = m_root.filePath(QStringLiteral("security3.fdb"));
    QProcess isql;
    isql.setProcessEnvironment(serverEnvironment());
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(isqlProgram(),
               {QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("-user"), user(), security});
    if (!isql.waitForStarted(10000)) {
        m_error = QStringLiteral("cannot run %1: %2").arg(isqlProgram(), isql.errorString());
        return false;
    }
    const QString sql = QStringLiteral("create or alter user SYSDBA password %1 using plugin Srp;\ncommit;\n")
                            .arg(sqlQuoted(m_password));
    isql.write(sql.toUtf8());
    isql.closeWriteChannel();
    if (!isql.waitForFinished(30000)) {
        isql.kill();
        isql.waitForFinished();
        m_error = QStringLiteral("%1 did not finish").arg(isqlProgram());
        return false;
    }
    if (isql.exitStatus() != QProcess::NormalExit || isql.exitCode() != 0) {
        m_error = QStringLiteral("setting the administrator password failed: ") +
                  QString::fromLocal8Bit(isql.readAll()).trimmed();
        return false;
    }
    return true;
}

bool FirebirdServer::launch() {
    const QDir root(m_root.path());
    m_port = freePort();
    if (m_port == 0) {
        m_error = QStringLiteral("no free loopback port");
        return false;
    }
    if (!writeConfig()) {
        m_error = QStringLiteral("cannot write firebird.conf");
        return false;
    }

    m_proc.setProgram(serverProgram());
    m_proc.setArguments({});
    m_proc.setProcessEnvironment(serverEnvironment());
    m_proc.setWorkingDirectory(m_root.path());
    m_proc.setStandardInputFile(QProcess::nullDevice());
    m_proc.setStandardOutputFile(root.filePath(QStringLiteral("server.out")), QIODevice::Append);
    m_proc.setStandardErrorFile(root.filePath(QStringLiteral("server.out")), QIODevice::Append);
    // Its own process group, so that stopping reaches every process it starts; and it is
    // killed when the test process dies without stopping it.
    m_proc.setChildProcessModifier([] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    m_proc.start();
    if (!m_proc.waitForStarted(10000)) {
        m_error = QStringLiteral("cannot run %1: %2").arg(serverProgram(), m_proc.errorString());
        return false;
    }

    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (m_proc.state() != QProcess::Running || m_proc.waitForFinished(0)) {
            m_error = QStringLiteral("the server ended at start:\n") + serverLog();
            return false;
        }
        // The service manager answers once the server listens; a login failure means that
        // another program took the port.
        try {
            db::Services svc(serviceParams());
            svc.serverVersion();
            return true;
        } catch (const db::DbError& e) {
            m_error = e.text();
            if (e.isLoginFailure()) {
                m_error = QStringLiteral("the server on port %1 does not accept the password: %2")
                              .arg(m_port)
                              .arg(e.text());
                return false;
            }
        }
        QThread::msleep(50);
    }
    m_error = QStringLiteral("the server did not answer on port %1 within 10 s (%2)\n%3")
                  .arg(m_port)
                  .arg(m_error, serverLog());
    return false;
}

bool FirebirdServer::start() {
    if (isRunning())
        return true;
    m_error.clear();
    const QString reason = unavailableReason();
    if (!reason.isEmpty()) {
        m_error = reason;
        return false;
    }
    if (!m_prepared) {
        if (!prepareRoot() || !setPassword())
            return false;
        m_prepared = true;
    }
    // Another process may take the chosen port before the server binds it: then try another.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (launch())
            return true;
        stop();
    }
    return false;
}

bool FirebirdServer::isRunning() const {
    return m_proc.state() != QProcess::NotRunning;
}

void FirebirdServer::stop() {
    if (m_proc.state() == QProcess::NotRunning)
        return;
    const qint64 pid = m_proc.processId();
    if (pid > 0)
        ::kill(-pid_t(pid), SIGTERM);
    // The server usually ends within a tenth of a second. Now and then, once clients have come
    // and gone, its shutdown waits for an idle worker's minute-long timeout; like the engine's
    // own guardian, give it a few seconds and then kill it (its databases are scratch files).
    if (!m_proc.waitForFinished(3000)) {
        if (pid > 0)
            ::kill(-pid_t(pid), SIGKILL);
        m_proc.waitForFinished(5000);
    }
}

} // namespace vc::test
