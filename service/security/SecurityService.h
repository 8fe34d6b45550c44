#pragma once
// The users of the personnel database, their SQL roles, their denied areas and their binding to
// an institution: the one place that lists, creates, changes and deletes them.
//
// Where users live depends on the connection:
// - a local database file (embedded engine): rows of REG_USERS, the password kept as the salted
//   slow hash the log-on checks (core/rules/PasswordHash.h). The engine trusts any name, so the
//   work runs on an administrator's attachment of the same file, after the program has checked
//   that the caller may administer users (SYSDBA, or POWERADMIN for the users he created);
// - a server: the server's security database, through the service manager (the password only in
//   its attach parameters). Only SYSDBA administers users there.
// Role membership is the database's own, granted and revoked by PR_USER_PRIVILEGE. Every name
// reaches SQL checked as an identifier and quoted (by the procedure) or as a bound parameter.
#include "core/keys/Keys.h"
#include "core/objects/SecurityRole.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace vc::db {
class Database;
class Transaction;
}

namespace vc::security {

// True for a user or role name the program accepts: a capital Latin letter, then capital Latin
// letters, digits or "_", 31 characters at most (no quote, no blank, no Cyrillic letter).
bool IsValidSqlName(const QString& name);

enum class TGrantMode { grantOff = 0, grantOn = 1, grantNotChange = 2 };

// The role name SYSDBA gets no role; the five roles that come with the database.
QStringList BuiltInRoles();

// Who asks: the logged-on user, the role of his attachment and the kind of connection.
struct TCaller {
    QString user;
    QString role;
    bool local = true;
    bool isSysdba() const { return user.compare(QLatin1String("SYSDBA"), Qt::CaseInsensitive) == 0; }
};

struct TUserRow {
    QString user;
    QString grantor; // local: the login that created the user; server: empty
    bool hasPrivilege = false;
};

// The areas a login may not use (table USR$ACCESS): (area, action) pairs.
using TDeniedAccess = QList<std::pair<TSecurityRoleAccess, TSecurityAccessAction>>;

// What the editor stores for one user besides the name.
struct TUserChange {
    std::optional<QString> password;            // set: store this password
    QMap<QString, TGrantMode> roles;            // role name -> grant, revoke (absent: unchanged)
    std::optional<TDeniedAccess> denied;        // set: replace the denied areas
    std::optional<TInstitutionKey> institution; // set: the binding (Empty(): none)
    // What the editor read when it opened the user (an existing user): with them only the denied
    // items and the binding the editor changed are written, each only while it is still as read;
    // another administrator's change meanwhile refuses the save (LastError says so).
    std::optional<TDeniedAccess> deniedRead;
    std::optional<TInstitutionKey> institutionRead;
    std::optional<QList<TSubdivisionKey>> subdivisions; // set: the scheduler's subdivisions
};

class TSecurityService {
public:
    // Works on `main` (the program's connection) for the caller.
    TSecurityService(db::Database& main, TCaller caller);
    ~TSecurityService();
    // The caller of this program run (the logged-on user).
    static TCaller CurrentCaller();

    // SYSDBA, or on a local connection a user working under POWERADMIN.
    bool MayAdminister() const;
    // MayAdminister, and for another than SYSDBA: the user was created by the caller; SYSDBA's own
    // login is never changed by anybody but SYSDBA.
    bool MayChange(const QString& user) const;

    // Reads the users, the roles and the role descriptions again. Raises DbError.
    void Reload();
    const QList<TUserRow>& Users() const { return m_users; }
    QStringList UserList() const;
    // The roles of the database (not the engine's own), in the database's order.
    const QStringList& Roles() const { return m_roles; }
    QString RoleDescriptionByName(const QString& role) const;
    QString RoleNameByDescription(const QString& description) const;
    // The roles `user` is a member of.
    QStringList UserRoles(const QString& user);
    // A user of the server (not SYSDBA) who holds none of this database's roles: he may log on
    // to the server but can do nothing here. `userRoles`: what UserRoles gave for him.
    bool ServerUserWithoutRights(const QString& user, const QStringList& userRoles) const;
    TDeniedAccess DeniedAccess(const QString& user);
    TInstitutionKey InstitutionBinding(const QString& user);
    QList<TSubdivisionKey> Subdivisions(const QString& user);

    // Each refuses (false, LastError() says why in Ukrainian) what the caller may not do or what
    // is not a valid name; otherwise does everything in one transaction or nothing (a server
    // user made before a failed grant is deleted again). The password is never kept in memory
    // longer than the call.
    bool AddUser(const QString& user, const QString& password, const TUserChange& change);
    bool ModifyUser(const QString& user, const TUserChange& change);
    bool DeleteUser(const QString& user);
    QString LastError() const { return m_error; }

    // Roles: the privilege groups of tables (DIC_TABLES), a role's rights per group (a group has
    // a right when any of its tables has it), and the role's creation, change and deletion, each
    // in one transaction. A role name is checked as an identifier and quoted; the five roles that
    // come with the database are not deleted.
    struct TGroupRights {
        QString group;
        bool insert = false;
        bool update = false;
        bool remove = false;
    };
    QStringList PrivilegeGroups();
    QList<TGroupRights> RoleRights(const QString& role);
    // What the role editor read when it opened an existing role: with it only the description and
    // the rights the editor changed are written, each only while it is still as read; another
    // administrator's change meanwhile refuses the save (LastError says so).
    struct TRoleRead {
        QString description;
        QList<TGroupRights> rights;
    };
    // The role as stored now (not as the list read it): its description (empty when it has none)
    // and its rights per group, in one transaction. An empty name: no rights in every group.
    TRoleRead ReadRole(const QString& role);
    bool SaveRole(const QString& role, const QString& description, const QList<TGroupRights>& rights, bool creating,
                  const std::optional<TRoleRead>& read = std::nullopt);
    bool DeleteRole(const QString& role);

private:
    std::unique_ptr<db::Database> workConnection();
    // Runs `change` in one write transaction on a new attachment of workConnection(), committed
    // when it returns (rolled back when it raises); the attachment, still attached.
    std::unique_ptr<db::Database> changeInWork(const std::function<void(db::Database&, db::Transaction&)>& change);
    void applyChange(db::Database& d, db::Transaction& tr, const QString& user, const TUserChange& change);
    bool refuse(const QString& text);
    // The caller administers and `name` is a name the server takes; else refused, `invalid` told
    // for a name it does not take.
    bool checkName(const QString& name, const QString& invalid);
    bool checkTarget(const QString& user, bool creating);

    db::Database& m_main;
    TCaller m_caller;
    QList<TUserRow> m_users;
    QStringList m_roles;
    QMap<QString, QString> m_descriptions;
    QString m_error;
};

// The attachments database's users brought up to date: the role POWERADMIN (made when missing)
// may do everything with REG_IMAGES, and every privileged user of `users` but SYSDBA holds it.
// Granting is SYSDBA's work: another caller grants nothing. Names are checked and quoted; no
// user gets the right to pass the role on. The users granted now; database errors are raised.
int SyncImagesDatabaseUsers(db::Database& images, const QList<TUserRow>& users);

// The denied areas of the logged-on user, read from USR$ACCESS over the program's connection:
// the role the application instance keeps. A read that fails denies every area (and is logged).
std::unique_ptr<ISecurityRole> CreateDatabaseSecurityRole();

} // namespace vc::security
