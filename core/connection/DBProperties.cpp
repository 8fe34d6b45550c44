#include "core/connection/DBProperties.h"
#include "core/connection/ConnectionSettings.h"
#include "core/connection/MainConnection.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/FbClient.h"
#include "core/db/Query.h"
#include "core/db/Services.h"
#include "core/db/Transaction.h"
#include "core/keys/Keys.h"
#include "core/objects/DefaultTransaction.h"
#include "core/state/RegisterState.h"

#include <QHostInfo>
#include <QRegularExpression>
#include <optional>

namespace vc {

namespace {

const QString kSysdba = QStringLiteral("SYSDBA");

// The user's institution from the user's row (when there is one); a user bound to an
// institution opens every register on it.
void bindUserInstitution(const std::optional<TInstitutionKey> &rowKey) {
    TRegisterState &state = TRegisterState::instance();
    TInstitutionKey user = state.UserInstitution;
    if (rowKey)
        user = *rowKey;
    if (user.IsEmpty()) {
        user = TInstitutionKey{-1, -1, -1, -1};
    } else {
        state.CurrentInstitution = user;
    }
    state.UserInstitution = user;
}

// The client library of a client version (15 or 30). Only the 3.0 client exists here, so every
// version uses the system's library.
QString clientLibraryOfVersion(int version) {
    Q_UNUSED(version);
    return db::FbClient::defaultPath();
}

} // namespace

QString GetClientLibraryPath(int aversion) {
    if (aversion == 0)
        aversion = TDBProperties::GetInstance()->ClientLibVersion();
    return clientLibraryOfVersion(aversion);
}

// ---- TDBProperties

TDBProperties::TDBProperties() {
    m_clientLib = clientLibraryOfVersion(30);
    m_clientLibVersion = 30;
    try {
        if (const db::Database *d = mainConnection())
            readConnection(d->params(), d->isRemote());
    } catch (...) {
        // what could be read stays; the rest keeps its start value
    }
}

TDBProperties::~TDBProperties() = default;

QString TDBProperties::ComputerName() { return QHostInfo::localHostName(); }

void TDBProperties::readConnection(const db::ConnectParams &params, bool remote) {
    const QString full = params.databaseName;

    // The site and the file: "host:path" or "host/port:path" for a server, the whole name for
    // a local file.
    m_dbName = full;
    m_serverName.clear();
    if (remote) {
        const qsizetype colon = full.indexOf(u':');
        m_serverName = full.left(colon);
        m_dbName = full.mid(colon + 1);
    }

    // Everything up to and including the last separator, with a name after it. The server may
    // be a Windows one, so both separators count.
    static const QRegularExpression folderRe(QStringLiteral(R"(((.+)[\\/])(.+))"));
    const QRegularExpressionMatch folder = folderRe.match(m_dbName);
    m_dbPath = folder.hasMatch() ? folder.captured(1) : QString();

    static const QRegularExpression portRe(QStringLiteral(R"(^(.+)/(\d+):)"));
    const QRegularExpressionMatch port = portRe.match(full);
    if (port.hasMatch()) {
        m_serverName = port.captured(1);
        m_portNumber = port.captured(2);
    } else {
        m_portNumber.clear();
    }

    m_user = params.user;
    m_pswd = params.password;
    m_role = params.role;

    m_isSysdba = m_user == kSysdba;
    m_isPowerAdmin = m_isSysdba || m_role == QLatin1String("POWERADMIN");
    m_isSchedulerUser = m_role == QLatin1String("SCHEDULER");
    m_fullNameUser.clear();
    m_fullNameRead = false;

    m_isLocalConnect = !remote;
    m_isLocalDB = m_isLocalConnect || (!m_serverName.isEmpty() && m_serverName == ComputerName());

    m_clientLib = clientLibraryOfVersion(30);
    m_clientLibVersion = 30;
    m_protocol = m_isLocalConnect ? TProtocol::Local : TProtocol::TCP;
}

QString TDBProperties::GetFullNameUser() {
    if (m_fullNameRead)
        return m_fullNameUser;
    if (m_user == kSysdba) {
        m_fullNameUser = m_user;
        m_fullNameRead = true;
        return m_fullNameUser;
    }

    db::Database &d = requireMainConnection();
    QString name;
    std::optional<TInstitutionKey> bound;
    {
        db::Transaction tr(d, db::TransactionParams::readOnly());
        db::Query q(d, tr);
        q.prepare(QStringLiteral("select * from USR$USERS where LOGIN = :name"));
        q.setParam(QStringLiteral("name"), m_user);
        q.open();
        if (q.next()) {
            name = q.asString(QStringLiteral("NAME"));
            // A missing part reads as 0, which leaves the key empty.
            TInstitutionKey key;
            key.Region = q.asInt(QStringLiteral("dic_oblast_id"));
            key.Group = q.asInt(QStringLiteral("gruppa"));
            key.Territory = q.asInt(QStringLiteral("territoriy"));
            key.Institution = q.asInt(QStringLiteral("nom_ustan"));
            bound = key;
        }
        q.close();
        tr.commit();
    }
    m_fullNameUser = name;
    m_fullNameRead = true;
    bindUserInstitution(bound);
    return m_fullNameUser;
}

void TDBProperties::DbConnect(const QString &uName, const QString &uPswd, const QString &uRole) {
    db::Database &d = requireMainConnection();
    d.detach();
    d.params().user = uName;
    d.params().password = uPswd;
    d.params().role = uRole;
    d.attach();
}

void TDBProperties::DbDisconnect() {
    if (db::Database *d = mainConnection())
        d->detach();
}

void TDBProperties::DbLocalAdminConnect() {
    if (m_isLocalConnect && !m_isSysdba)
        DbConnect(kSysdba, sysdbaPassword(), QString());
    else
        DbCurrentUserConnect();
}

void TDBProperties::DbCurrentUserConnect() { DbConnect(m_user, m_pswd, m_role); }

// ---- TFirebirdServer

TFirebirdServer::TFirebirdServer() = default;
TFirebirdServer::~TFirebirdServer() = default;

std::unique_ptr<db::Services> TFirebirdServer::CreateServiceWitAuth(TFBServiceClass ServiceClass,
                                                                     bool isLocal) {
    Q_UNUSED(ServiceClass);
    const TDBProperties &props = *TDBProperties::GetInstance();
    db::ServiceParams sp;
    sp.clientLibrary = GetClientLibraryPath(props.ClientLibVersion());
    if (isLocal || props.IsLocalConnect()) {
        sp.server.clear();
        sp.user = kSysdba;
        sp.password = sysdbaPassword();
        sp.role.clear();
    } else {
        QString server = props.ServerName();
        if (!props.PortNumber().isEmpty())
            server += u'/' + props.PortNumber();
        sp.server = server;
        sp.user = props.User();
        sp.password = props.Pswd();
        if (!props.IsSysdba() && !props.Role().isEmpty())
            sp.role = props.Role();
    }
    return std::make_unique<db::Services>(sp);
}

} // namespace vc
