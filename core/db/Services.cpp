#include "core/db/Services.h"
#include "core/db/Cp1251.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/FbClientPrivate.h"

#include <QFile>
#include <QStringDecoder>

namespace vc::db {

using namespace Firebird;

// A service parameter block built by the client's own builder.
class Services::Spb {
public:
    Spb(FbClient& c, unsigned kind) : m_st(c) {
        m_b = c.util()->getXpbBuilder(m_st.get(), kind, nullptr, 0);
        m_st.check();
    }
    ~Spb() {
        if (m_b)
            m_b->dispose();
    }
    Spb(const Spb&) = delete;
    Spb& operator=(const Spb&) = delete;

    Spb& tag(unsigned char t) {
        m_b->insertTag(m_st.get(), t);
        m_st.check();
        return *this;
    }
    Spb& str(unsigned char t, const QByteArray& v) {
        m_b->insertString(m_st.get(), t, v.constData());
        m_st.check();
        return *this;
    }
    Spb& text(unsigned char t, const QString& v) { return str(t, v.toUtf8()); }
    // File names go as the operating system spells them.
    Spb& file(unsigned char t, const QString& v) { return str(t, QFile::encodeName(v)); }
    Spb& num(unsigned char t, int v) {
        m_b->insertInt(m_st.get(), t, v);
        m_st.check();
        return *this;
    }
    Spb& byte(unsigned char t, unsigned char v) {
        m_b->insertBytes(m_st.get(), t, &v, 1);
        m_st.check();
        return *this;
    }
    QByteArray bytes() {
        const unsigned n = m_b->getBufferLength(m_st.get());
        m_st.check();
        const unsigned char* p = m_b->getBuffer(m_st.get());
        m_st.check();
        return QByteArray(reinterpret_cast<const char*>(p), int(n));
    }

private:
    detail::Status m_st;
    IXpbBuilder* m_b = nullptr;
};

namespace {

// Little-endian integers of the information buffers.
int le16(const QByteArray& b, qsizetype at) {
    if (at + 2 > b.size())
        return -1;
    return int(quint8(b[at])) | int(quint8(b[at + 1])) << 8;
}

qint32 le32(const QByteArray& b, qsizetype at) {
    if (at + 4 > b.size())
        return 0;
    return qint32(quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 |
                  quint32(quint8(b[at + 2])) << 16 | quint32(quint8(b[at + 3])) << 24);
}

[[noreturn]] void badAnswer() {
    throw DbError(QStringLiteral("Сервер повернув незрозумілу відповідь служби"));
}

} // namespace

Services::Services(ServiceParams params) : m_params(std::move(params)) {}

Services::~Services() {
    detach();
}

void Services::setParams(const ServiceParams& p) {
    detach();
    m_params = p;
    m_client = nullptr;
}

FbClient& Services::client() {
    if (!m_client)
        m_client = &FbClient::load(m_params.clientLibrary);
    return *m_client;
}

QString Services::serviceManagerName(const QString& server) {
    const QString s = server.trimmed();
    return s.isEmpty() ? QStringLiteral("service_mgr") : s + QStringLiteral(":service_mgr");
}

ServiceParams Services::forConnection(const ConnectParams& c, QString* path) {
    ServiceParams p;
    p.user = c.user;
    p.password = c.password;
    p.role = c.role;
    p.clientLibrary = c.clientLibrary;
    QString file = c.databaseName;
    if (Database::isRemote(c.databaseName)) {
        const qsizetype colon = c.databaseName.indexOf(u':');
        p.server = c.databaseName.left(colon);
        file = c.databaseName.mid(colon + 1);
    }
    if (path)
        *path = file;
    return p;
}

ServiceParams Services::forMaintenance(const ConnectParams& c, QString* path) {
    ServiceParams p = forConnection(c, path);
    if (!Database::isRemote(c.databaseName)) {
        p.user = QStringLiteral("SYSDBA");
        p.password.clear();
        p.role.clear();
    }
    return p;
}

QString Services::decodeText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8.decode(bytes);
    if (!utf8.hasError())
        return s;
    return fromCp1251(bytes);
}

bool Services::isValidationSummary(const DbError& e) {
    // "Summary of validation errors", the heading of the validation's counters
    constexpr qint64 kValidationSummary = 335740952;
    return e.hasGds(kValidationSummary);
}

void Services::attach() {
    if (m_svc)
        return;
    FbClient& c = client();
    Spb spb(c, IXpbBuilder::SPB_ATTACH);
    spb.text(isc_spb_user_name, m_params.user);
    if (!m_params.password.isEmpty())
        spb.text(isc_spb_password, m_params.password);
    if (!m_params.role.isEmpty())
        spb.text(isc_spb_sql_role_name, m_params.role);
    const QByteArray b = spb.bytes();
    const QByteArray name = serviceManagerName(m_params.server).toLocal8Bit();
    detail::Status st(c);
    IService* svc = c.provider()->attachServiceManager(st.get(), name.constData(), unsigned(b.size()),
                                                       reinterpret_cast<const unsigned char*>(b.constData()));
    st.check();
    m_svc = svc;
}

void Services::detach() noexcept {
    if (!m_svc)
        return;
    detail::Status st(*m_client);
    m_svc->detach(st.get());
    if (st.failed())
        m_svc->release(); // the connection is gone: drop our reference
    m_svc = nullptr;
}

QByteArray Services::query(const QByteArray& items, int bufferSize) {
    attach();
    QByteArray buf(bufferSize, '\0');
    detail::Status st(client());
    m_svc->query(st.get(), 0, nullptr, unsigned(items.size()),
                 reinterpret_cast<const unsigned char*>(items.constData()), unsigned(buf.size()),
                 reinterpret_cast<unsigned char*>(buf.data()));
    st.check();
    return buf;
}

void Services::start(const QByteArray& spb) {
    attach();
    detail::Status st(client());
    m_svc->start(st.get(), unsigned(spb.size()), reinterpret_cast<const unsigned char*>(spb.constData()));
    st.check();
}

void Services::run(const QByteArray& spb, const LineHandler& lines) {
    try {
        start(spb);
        // Read the output to its end: the action has finished when the engine has no more lines
        // (each line ends with a blank in place of its line break, so only the end is empty).
        // A failure of the action comes back as the status of a query.
        const QByteArray items(1, char(isc_info_svc_line));
        for (;;) {
            const QByteArray r = query(items);
            if (r.isEmpty() || quint8(r[0]) != isc_info_svc_line) {
                if (!r.isEmpty() && quint8(r[0]) == isc_info_end)
                    break;
                badAnswer();
            }
            const int len = le16(r, 1);
            if (len < 0 || 3 + len > r.size())
                badAnswer();
            if (len == 0)
                break;
            if (lines) {
                QString line = decodeText(r.mid(3, len));
                while (!line.isEmpty() && line.back().isSpace())
                    line.chop(1);
                lines(line);
            }
        }
    } catch (...) {
        // the service may be in any state now; the next operation attaches afresh
        detach();
        throw;
    }
}

QString Services::serverVersion() {
    const QByteArray r = query(QByteArray(1, char(isc_info_svc_server_version)), 1024);
    if (r.isEmpty() || quint8(r[0]) != isc_info_svc_server_version)
        badAnswer();
    const int len = le16(r, 1);
    if (len < 0 || 3 + len > r.size())
        badAnswer();
    return decodeText(r.mid(3, len));
}

DatabasesInUse Services::databasesInUse() {
    const QByteArray r = query(QByteArray(1, char(isc_info_svc_svr_db_info)));
    DatabasesInUse out;
    if (r.isEmpty() || quint8(r[0]) != isc_info_svc_svr_db_info)
        badAnswer();
    for (qsizetype p = 1; p < r.size();) {
        const quint8 tag = quint8(r[p++]);
        if (tag == isc_info_flag_end || tag == isc_info_end)
            break;
        if (tag == isc_spb_num_att) {
            out.attachments = le32(r, p);
            p += 4;
        } else if (tag == isc_spb_num_db) {
            out.databases = le32(r, p);
            p += 4;
        } else if (tag == isc_spb_dbname) {
            const int len = le16(r, p);
            if (len < 0 || p + 2 + len > r.size())
                badAnswer();
            out.names.append(QFile::decodeName(r.mid(p + 2, len)));
            p += 2 + len;
        } else {
            badAnswer();
        }
    }
    return out;
}

void Services::backup(const QString& database, const QString& backupFile, const BackupOptions& options,
                      const LineHandler& progress) {
    Spb spb(client(), IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_backup).file(isc_spb_dbname, database).file(isc_spb_bkp_file, backupFile);
    int opts = 0;
    if (options.ignoreChecksums)
        opts |= isc_spb_bkp_ignore_checksums;
    if (options.ignoreLimbo)
        opts |= isc_spb_bkp_ignore_limbo;
    if (options.metadataOnly)
        opts |= isc_spb_bkp_metadata_only;
    if (options.noGarbageCollection)
        opts |= isc_spb_bkp_no_garbage_collect;
    if (opts)
        spb.num(isc_spb_options, opts);
    if (progress)
        spb.tag(isc_spb_verbose);
    run(spb.bytes(), progress);
}

void Services::restore(const QString& backupFile, const QString& database, const RestoreOptions& options,
                       const LineHandler& progress) {
    Spb spb(client(), IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_restore).file(isc_spb_bkp_file, backupFile).file(isc_spb_dbname, database);
    int opts = options.replace ? isc_spb_res_replace : isc_spb_res_create;
    if (options.deactivateIndexes)
        opts |= isc_spb_res_deactivate_idx;
    if (options.noValidity)
        opts |= isc_spb_res_no_validity;
    if (options.oneAtATime)
        opts |= isc_spb_res_one_at_a_time;
    spb.num(isc_spb_options, opts);
    if (options.pageSize > 0)
        spb.num(isc_spb_res_page_size, options.pageSize);
    if (!options.fixFssMetadata.isEmpty())
        spb.text(isc_spb_res_fix_fss_metadata, options.fixFssMetadata);
    if (!options.fixFssData.isEmpty())
        spb.text(isc_spb_res_fix_fss_data, options.fixFssData);
    if (progress)
        spb.tag(isc_spb_verbose);
    run(spb.bytes(), progress);
}

QStringList Services::validate(const QString& database, const ValidateOptions& options) {
    Spb spb(client(), IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_repair).file(isc_spb_dbname, database);
    // Mending validates as well; the engine refuses both switches together.
    int opts = options.mend ? isc_spb_rpr_mend_db : isc_spb_rpr_validate_db;
    if (options.full)
        opts |= isc_spb_rpr_full;
    if (options.mend)
        opts |= isc_spb_rpr_mend_db;
    if (options.ignoreChecksum)
        opts |= isc_spb_rpr_ignore_checksum;
    if (options.readOnly)
        opts |= isc_spb_rpr_check_db;
    spb.num(isc_spb_options, opts);
    QStringList report;
    run(spb.bytes(), [&report](const QString& line) { report.append(line); });
    return report;
}

void Services::sweep(const QString& database) {
    Spb spb(client(), IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_repair).file(isc_spb_dbname, database).num(isc_spb_options, isc_spb_rpr_sweep_db);
    run(spb.bytes(), {});
}

void Services::shutdown(const QString& database, ShutdownMethod method, int seconds, ShutdownState state) {
    Spb spb(client(), IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_properties).file(isc_spb_dbname, database);
    unsigned char mode = isc_spb_prp_sm_multi;
    switch (state) {
    case ShutdownState::Multi:
        mode = isc_spb_prp_sm_multi;
        break;
    case ShutdownState::Single:
        mode = isc_spb_prp_sm_single;
        break;
    case ShutdownState::Full:
        mode = isc_spb_prp_sm_full;
        break;
    }
    spb.byte(isc_spb_prp_shutdown_mode, mode);
    unsigned char how = isc_spb_prp_force_shutdown;
    switch (method) {
    case ShutdownMethod::Force:
        how = isc_spb_prp_force_shutdown;
        break;
    case ShutdownMethod::DenyNewAttachments:
        how = isc_spb_prp_attachments_shutdown;
        break;
    case ShutdownMethod::DenyNewTransactions:
        how = isc_spb_prp_transactions_shutdown;
        break;
    }
    spb.num(how, qMax(0, seconds));
    run(spb.bytes(), {});
}

void Services::bringOnline(const QString& database) {
    Spb spb(client(), IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_properties)
        .file(isc_spb_dbname, database)
        .byte(isc_spb_prp_online_mode, isc_spb_prp_sm_normal);
    run(spb.bytes(), {});
}

void Services::setSqlDialect(const QString& database, int dialect) {
    Spb spb(client(), IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_properties)
        .file(isc_spb_dbname, database)
        .num(isc_spb_prp_set_sql_dialect, dialect);
    run(spb.bytes(), {});
}

void Services::setForcedWrites(const QString& database, bool forced) {
    Spb spb(client(), IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_properties)
        .file(isc_spb_dbname, database)
        .byte(isc_spb_prp_write_mode, forced ? isc_spb_prp_wm_sync : isc_spb_prp_wm_async);
    run(spb.bytes(), {});
}

QList<ServiceUser> Services::users() {
    Spb spb(client(), IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_display_user);
    const QByteArray b = spb.bytes();
    // The list comes in pieces; an empty piece ends it.
    QByteArray data;
    try {
        start(b);
        const QByteArray items(1, char(isc_info_svc_get_users));
        for (bool more = true; more;) {
            const QByteArray r = query(items);
            qsizetype p = 0;
            more = false;
            while (p < r.size()) {
                const quint8 tag = quint8(r[p++]);
                if (tag == isc_info_end)
                    break;
                if (tag == isc_info_data_not_ready) {
                    more = true;
                    break;
                }
                if (tag != isc_info_svc_get_users)
                    badAnswer();
                const int len = le16(r, p);
                if (len < 0 || p + 2 + len > r.size())
                    badAnswer();
                data += r.mid(p + 2, len);
                p += 2 + len;
                more = len > 0;
            }
        }
    } catch (...) {
        detach();
        throw;
    }

    QList<ServiceUser> out;
    auto text = [&data](qsizetype& p) {
        const int len = le16(data, p);
        if (len < 0 || p + 2 + len > data.size())
            badAnswer();
        const QString s = decodeText(data.mid(p + 2, len));
        p += 2 + len;
        return s;
    };
    for (qsizetype p = 0; p < data.size();) {
        const quint8 tag = quint8(data[p++]);
        if (tag == isc_spb_sec_username) {
            out.append(ServiceUser{});
            out.back().name = text(p);
            continue;
        }
        if (out.isEmpty())
            badAnswer();
        ServiceUser& u = out.back();
        switch (tag) {
        case isc_spb_sec_firstname:
            u.firstName = text(p);
            break;
        case isc_spb_sec_middlename:
            u.middleName = text(p);
            break;
        case isc_spb_sec_lastname:
            u.lastName = text(p);
            break;
        case isc_spb_sec_groupname:
            text(p);
            break;
        case isc_spb_sec_userid:
            u.userId = le32(data, p);
            p += 4;
            break;
        case isc_spb_sec_groupid:
            u.groupId = le32(data, p);
            p += 4;
            break;
        case isc_spb_sec_admin:
            u.admin = le32(data, p) != 0;
            p += 4;
            break;
        default:
            badAnswer();
        }
    }
    return out;
}

void Services::addUser(const ServiceUser& user, const QString& password) {
    Spb spb(client(), IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_add_user)
        .text(isc_spb_sec_username, user.name)
        .text(isc_spb_sec_password, password);
    if (!user.firstName.isEmpty())
        spb.text(isc_spb_sec_firstname, user.firstName);
    if (!user.middleName.isEmpty())
        spb.text(isc_spb_sec_middlename, user.middleName);
    if (!user.lastName.isEmpty())
        spb.text(isc_spb_sec_lastname, user.lastName);
    if (user.admin)
        spb.num(isc_spb_sec_admin, 1);
    run(spb.bytes(), {});
}

void Services::modifyUser(const QString& name, const ServiceUserChange& change) {
    Spb spb(client(), IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_modify_user).text(isc_spb_sec_username, name);
    if (change.password)
        spb.text(isc_spb_sec_password, *change.password);
    if (change.firstName)
        spb.text(isc_spb_sec_firstname, *change.firstName);
    if (change.middleName)
        spb.text(isc_spb_sec_middlename, *change.middleName);
    if (change.lastName)
        spb.text(isc_spb_sec_lastname, *change.lastName);
    if (change.admin)
        spb.num(isc_spb_sec_admin, *change.admin ? 1 : 0);
    run(spb.bytes(), {});
}

void Services::deleteUser(const QString& name) {
    Spb spb(client(), IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_delete_user).text(isc_spb_sec_username, name);
    run(spb.bytes(), {});
}

} // namespace vc::db
