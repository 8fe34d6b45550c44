#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Firebird {
class IService;
}

namespace vc::db {

class DbError;
class FbClient;
struct ConnectParams;

// Where the service manager is and who talks to it.
struct ServiceParams {
    // "" for this computer's engine (embedded), else "host" or "host/port".
    QString server;
    QString user = QStringLiteral("SYSDBA");
    QString password;
    QString role;          // sent only when not empty
    QString clientLibrary; // empty: the system's
};

struct BackupOptions {
    bool ignoreChecksums = false;
    bool ignoreLimbo = false;
    bool metadataOnly = false;
    bool noGarbageCollection = false;
};

struct RestoreOptions {
    bool replace = false; // overwrite an existing file; otherwise the target must not exist
    int pageSize = 0;     // 0: the page size stored in the backup
    bool deactivateIndexes = false;
    bool noValidity = false;
    bool oneAtATime = false; // commit after each table
    // Character set of UNICODE_FSS texts written by old servers, e.g. "win1251".
    QString fixFssMetadata{};
    QString fixFssData{};
};

struct ValidateOptions {
    bool full = true;  // records and pages, not only pages
    bool mend = false; // mark damaged structures so that a backup can skip them
    bool ignoreChecksum = false;
    bool readOnly = false; // check only, change nothing
};

// How the engine waits for others when a database is shut down.
enum class ShutdownMethod {
    Force,               // after the wait, breaks the remaining attachments
    DenyNewAttachments,  // fails when attachments remain after the wait
    DenyNewTransactions, // fails when transactions remain after the wait
};

// What the database allows once it is shut down.
enum class ShutdownState {
    Multi,  // the administrator and the owner may still attach, any number of times
    Single, // one administrator attachment
    Full,   // nobody
};

// A user of the server's security database.
struct ServiceUser {
    QString name;
    QString firstName;
    QString middleName;
    QString lastName;
    bool admin = false;
    int userId = 0;
    int groupId = 0;
};

// Fields to change on an existing user; unset ones stay as they are.
struct ServiceUserChange {
    std::optional<QString> password;
    std::optional<QString> firstName;
    std::optional<QString> middleName;
    std::optional<QString> lastName;
    std::optional<bool> admin;
};

// What the server has open right now.
struct DatabasesInUse {
    int attachments = 0;
    int databases = 0;
    QStringList names;
};

// The Firebird service manager: backup, restore, validation and repair, shutdown and online,
// database properties and the users of the security database. Every failure raises DbError with
// the engine's status. The password goes only into the attach parameters.
class Services {
public:
    using LineHandler = std::function<void(const QString& line)>;

    explicit Services(ServiceParams params = {});
    ~Services(); // detaches
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    const ServiceParams& params() const { return m_params; }
    void setParams(const ServiceParams& p);

    // The service manager's name for a server: "service_mgr" or "<server>:service_mgr".
    static QString serviceManagerName(const QString& server);
    // The service parameters of a connection (same server, user, password, role, library) and,
    // in `path`, the database's name as the server knows it: "host/3051:/data/x.fdb" gives the
    // server "host/3051" and the path "/data/x.fdb"; a local file gives "" and the file.
    static ServiceParams forConnection(const ConnectParams& c, QString* path = nullptr);
    // The same for the work on the whole database (backup, restore, validation): a local file is
    // opened by the embedded engine, which trusts the operating-system user (whoever may read the
    // file may copy it), so its administrator is named, with no password; a server gets the
    // credentials the user logged on with.
    static ServiceParams forMaintenance(const ConnectParams& c, QString* path = nullptr);
    // Text the engine sent: UTF-8 when it is valid UTF-8, else Windows-1251.
    static QString decodeText(const QByteArray& bytes);
    // The error is the validation's summary of damage found (the validation itself ran).
    static bool isValidationSummary(const DbError& e);

    // Operations attach when needed; the attachment is kept until detach().
    void attach();
    void detach() noexcept;
    bool isAttached() const { return m_svc != nullptr; }

    // The server's version text, e.g. "LI-V3.0.11.33637 Firebird 3.0".
    QString serverVersion();
    DatabasesInUse databasesInUse();

    // Writes `database` into `backupFile` (both as the server sees them). With a handler, the
    // engine's progress lines go to it as they come.
    void backup(const QString& database, const QString& backupFile, const BackupOptions& options = {},
                const LineHandler& progress = {});
    void restore(const QString& backupFile, const QString& database, const RestoreOptions& options = {},
                 const LineHandler& progress = {});
    // Validates the database (it must not be in use by others) and returns the lines the engine
    // printed (a healthy database gives none). Damage found raises DbError whose text is the
    // engine's summary ("Number of data page errors : 1", one line per kind); see
    // isValidationSummary().
    QStringList validate(const QString& database, const ValidateOptions& options = {});
    void sweep(const QString& database);

    void shutdown(const QString& database, ShutdownMethod method, int seconds,
                  ShutdownState state = ShutdownState::Multi);
    void bringOnline(const QString& database);
    void setSqlDialect(const QString& database, int dialect);
    // Forced (synchronous) writes on or off: off only for bulk loads that can be made again.
    void setForcedWrites(const QString& database, bool forced);

    QList<ServiceUser> users();
    void addUser(const ServiceUser& user, const QString& password);
    void modifyUser(const QString& name, const ServiceUserChange& change);
    void deleteUser(const QString& name);

private:
    class Spb;
    FbClient& client();
    void start(const QByteArray& spb);
    // Starts the action and reads its output to the end, giving each line to `lines`.
    void run(const QByteArray& spb, const LineHandler& lines);
    QByteArray query(const QByteArray& items, int bufferSize = 32000);

    ServiceParams m_params;
    FbClient* m_client = nullptr;
    Firebird::IService* m_svc = nullptr;
};

} // namespace vc::db
