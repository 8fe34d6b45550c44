#include "service/security/SecurityService.h"

#include "core/connection/ConnectionSettings.h"
#include "core/connection/DBProperties.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/SelectRows.h"
#include "core/db/Services.h"
#include "core/db/StoredRow.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/log/Log.h"
#include "core/rules/PasswordHash.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <exception>
#include <set>

namespace vc::security {

namespace {

const QString kSysdba = QStringLiteral("SYSDBA");

QString errorText(const std::exception& e)
{
    if (const auto* d = dynamic_cast<const db::DbError*>(&e))
        return d->text();
    return QString::fromUtf8(e.what());
}

void grantRole(db::Database& d, db::Transaction& tr, const QString& user, const QString& role, TGrantMode mode)
{
    db::Query q(d, tr);
    q.prepare(QStringLiteral("execute procedure pr_user_privilege(:user_name, :role_name, :grant_on_off)"));
    q.setParam(QStringLiteral("user_name"), user);
    q.setParam(QStringLiteral("role_name"), role);
    q.setParam(QStringLiteral("grant_on_off"), mode == TGrantMode::grantOn ? 1 : 0);
    q.execute();
}

QStringList rolesOf(db::Transaction& tr, const QString& user)
{
    return db::SelectTexts(tr,
                           QStringLiteral("select distinct trim(rdb$relation_name) from rdb$user_privileges "
                                          "where rdb$user = :u and rdb$privilege = 'M' and rdb$user_type = 8 "
                                          "and rdb$object_type = 13"),
                           {{QStringLiteral("u"), user}}, true);
}

// Another administrator changed, since this editor read it, an item this editor changes.
[[noreturn]] void userChangedMeanwhile(const QString& user)
{
    throw db::DbError::forUser(QCoreApplication::translate(
        "vc::security", "Права користувача %1 тим часом змінив інший адміністратор. Ваші зміни не збережено; "
                        "відкрийте користувача знову, щоб побачити чинні права.")
                                   .arg(user));
}

[[noreturn]] void roleChangedMeanwhile(const QString& role)
{
    throw db::DbError::forUser(QCoreApplication::translate(
        "vc::security", "Права ролі %1 тим часом змінив інший адміністратор. Ваші зміни не збережено; "
                        "відкрийте роль знову, щоб побачити чинні права.")
                                   .arg(role));
}

QVariant keyPart(const TInstitutionKey& k, int part)
{
    if (k.IsEmpty())
        return QVariant();
    const int v[] = {k.Region, k.Group, k.Territory, k.Institution};
    return v[part];
}

const char* const kBindingColumns[] = {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN"};

// A user's institution under ":r", ":g", ":t" and ":u"; nulls for a user bound to none.
void bindUserInstitution(db::Query& q, const TInstitutionKey& k)
{
    const char* const names[] = {"r", "g", "t", "u"};
    for (int i = 0; i < 4; ++i)
        q.setParam(QLatin1String(names[i]), keyPart(k, i));
}

} // namespace

bool IsValidSqlName(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Z][A-Z0-9_]{0,30}$"));
    return re.match(name).hasMatch();
}

QStringList BuiltInRoles()
{
    return {QStringLiteral("SIMPLYUSER"), QStringLiteral("POWERUSER"), QStringLiteral("SIMPLYADMIN"),
            QStringLiteral("POWERADMIN"), QStringLiteral("SCHEDULER")};
}

TSecurityService::TSecurityService(db::Database& main, TCaller caller) : m_main(main), m_caller(std::move(caller)) {}

TSecurityService::~TSecurityService() = default;

TCaller TSecurityService::CurrentCaller()
{
    TCaller c;
    TDBProperties* p = TDBProperties::GetInstance();
    c.user = p->User().trimmed().toUpper();
    c.role = p->Role().trimmed().toUpper();
    c.local = p->IsLocalConnect();
    return c;
}

bool TSecurityService::MayAdminister() const
{
    return m_caller.isSysdba() || (m_caller.local && m_caller.role == QLatin1String("POWERADMIN"));
}

bool TSecurityService::MayChange(const QString& user) const
{
    if (!MayAdminister())
        return false;
    if (m_caller.isSysdba())
        return true;
    if (user.compare(kSysdba, Qt::CaseInsensitive) == 0)
        return false;
    for (const TUserRow& r : m_users)
        if (r.user.compare(user, Qt::CaseInsensitive) == 0)
            return r.grantor.compare(m_caller.user, Qt::CaseInsensitive) == 0;
    return false;
}

// On a local file the engine trusts the name it is given: the user list, the grants and the
// rights rows are written on an attachment of the file's administrator, once the program has
// checked the caller. On a server the caller is SYSDBA and works on his own connection.
std::unique_ptr<db::Database> TSecurityService::workConnection()
{
    db::ConnectParams p = m_main.params();
    if (!m_caller.local)
        return std::make_unique<db::Database>(p);
    p.user = kSysdba;
    p.password = sysdbaPassword();
    p.role.clear();
    return std::make_unique<db::Database>(p);
}

std::unique_ptr<db::Database> TSecurityService::changeInWork(const std::function<void(db::Database&, db::Transaction&)>& change)
{
    auto work = workConnection();
    work->attach();
    db::RunInTransaction(*work, [&](db::Transaction& tr) { change(*work, tr); });
    return work;
}

void TSecurityService::Reload()
{
    m_users.clear();
    m_roles.clear();
    m_descriptions.clear();
    auto work = workConnection();
    work->attach();
    db::Transaction tr(*work, db::TransactionParams::readOnly());
    {
        db::Query q(*work, tr);
        m_roles = db::SelectTexts(tr,
                                  QStringLiteral("select trim(rdb$role_name) from rdb$roles where rdb$role_name not "
                                                 "starting with 'RDB$' and coalesce(rdb$system_flag, 0) = 0"),
                                  {}, true);
        q.prepare(QStringLiteral("select trim(name), trim(description) from reg_role"));
        q.execute();
        while (q.next())
            if (!q.value(1).toString().trimmed().isEmpty())
                m_descriptions.insert(q.value(0).toString().trimmed(), q.value(1).toString().trimmed());
        q.close();
    }
    if (m_caller.local) {
        db::Query q(*work, tr);
        q.prepare(QStringLiteral("select trim(log_in), trim(c_user) from reg_users"));
        q.execute();
        while (q.next())
            m_users.append({q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), false});
        q.close();
    } else {
        db::Services svc(db::Services::forConnection(m_main.params()));
        for (const db::ServiceUser& u : svc.users())
            m_users.append({u.name.trimmed(), QString(), false});
    }
    {
        db::Query q(*work, tr);
        q.prepare(QStringLiteral("select distinct trim(rdb$user) from rdb$user_privileges "
                                 "where rdb$privilege = 'M' and rdb$user_type = 8 and rdb$object_type = 13"));
        q.execute();
        QStringList members;
        while (q.next())
            members << q.value(0).toString().trimmed().toUpper();
        q.close();
        for (TUserRow& r : m_users)
            r.hasPrivilege = r.user.compare(kSysdba, Qt::CaseInsensitive) == 0 || members.contains(r.user.toUpper());
    }
    tr.commit();
    std::sort(m_users.begin(), m_users.end(),
              [](const TUserRow& a, const TUserRow& b) { return a.user.compare(b.user, Qt::CaseInsensitive) < 0; });
}

QStringList TSecurityService::UserList() const
{
    QStringList out;
    for (const TUserRow& r : m_users)
        out << r.user;
    return out;
}

QString TSecurityService::RoleDescriptionByName(const QString& role) const
{
    return m_descriptions.value(role, role);
}

QString TSecurityService::RoleNameByDescription(const QString& description) const
{
    for (auto it = m_descriptions.constBegin(); it != m_descriptions.constEnd(); ++it)
        if (it.value() == description)
            return it.key();
    return description;
}

QStringList TSecurityService::UserRoles(const QString& user)
{
    auto work = workConnection();
    work->attach();
    db::Transaction tr(*work, db::TransactionParams::readOnly());
    const QStringList out = rolesOf(tr, user.toUpper());
    tr.commit();
    return out;
}

bool TSecurityService::ServerUserWithoutRights(const QString& user, const QStringList& userRoles) const
{
    if (m_caller.local || user.trimmed().isEmpty() || user.trimmed().compare(QLatin1String("SYSDBA"), Qt::CaseInsensitive) == 0)
        return false;
    for (const QString& role : userRoles)
        if (m_roles.contains(role.trimmed().toUpper()))
            return false;
    return true;
}

TDeniedAccess TSecurityService::DeniedAccess(const QString& user)
{
    TDeniedAccess out;
    db::Transaction tr(m_main, db::TransactionParams::readOnly());
    for (const QVariantList& row :
         db::SelectRows(tr, QStringLiteral("select accessid, accessaction from usr$access where username = :name"),
                        {{QStringLiteral("name"), user.toUpper()}})) {
        const int a = row.at(0).toInt();
        const int s = row.at(1).toInt();
        out.append({a >= 1 && a <= 5 ? TSecurityRoleAccess(a) : TSecurityRoleAccess::raUndefined,
                    s >= 0 && s <= 3 ? TSecurityAccessAction(s) : TSecurityAccessAction::saView});
    }
    tr.commit();
    return out;
}

TInstitutionKey TSecurityService::InstitutionBinding(const QString& user)
{
    TInstitutionKey key{-1, -1, -1, -1};
    db::Transaction tr(m_main, db::TransactionParams::readOnly());
    db::Query q(m_main, tr);
    q.prepare(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan from usr$users where login = :login"));
    q.setParam(QStringLiteral("login"), user.toUpper());
    q.execute();
    if (q.next() && q.value(0).isValid() && q.value(3).isValid()) {
        const TInstitutionKey k{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
        if (!k.IsEmpty())
            key = k;
    }
    q.close();
    tr.commit();
    return key;
}

QList<TSubdivisionKey> TSecurityService::Subdivisions(const QString& user)
{
    QList<TSubdivisionKey> out;
    db::Transaction tr(m_main, db::TransactionParams::readOnly());
    for (const QVariantList& row :
         db::SelectRows(tr, QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id "
                                           "from reg_subdivision_access where login = :login"),
                        {{QStringLiteral("login"), user.toUpper()}}))
        out.append({{row.at(0).toInt(), row.at(1).toInt(), row.at(2).toInt(), row.at(3).toInt()}, row.at(4).toInt()});
    tr.commit();
    return out;
}

bool TSecurityService::refuse(const QString& text)
{
    m_error = text;
    WriteLog(QStringLiteral("TSecurityService: ") + text);
    return false;
}

bool TSecurityService::checkName(const QString& name, const QString& invalid)
{
    if (!MayAdminister())
        return refuse(QCoreApplication::translate("vc::security", "Відсутні права!"));
    if (!IsValidSqlName(name))
        return refuse(invalid);
    return true;
}

bool TSecurityService::checkTarget(const QString& user, bool creating)
{
    if (!checkName(user, QCoreApplication::translate(
                             "vc::security", "Ім'я користувача повинно складатися лише з латинських літер, цифр або символу '_' "
                                             "та починатися з латинської літери!")))
        return false;
    if (creating) {
        if (m_roles.contains(user) || BuiltInRoles().contains(user))
            return refuse(QCoreApplication::translate("vc::security",
                                                      "Не можливо створити користувача з таким ім'ям як вже існуюча роль"));
        for (const TUserRow& r : m_users)
            if (r.user.compare(user, Qt::CaseInsensitive) == 0)
                return refuse(QCoreApplication::translate("vc::security", "Такий користувач вже існує!"));
        return true;
    }
    if (!MayChange(user))
        return refuse(QCoreApplication::translate("vc::security", "Відсутні права!"));
    return true;
}

// The role grants, the denied areas, the binding and the subdivisions of one user, in `tr`.
void TSecurityService::applyChange(db::Database& d, db::Transaction& tr, const QString& user, const TUserChange& change)
{
    bool schedulerRevoked = false;
    for (auto it = change.roles.constBegin(); it != change.roles.constEnd(); ++it) {
        if (it.value() == TGrantMode::grantNotChange)
            continue;
        if (!m_roles.contains(it.key()))
            throw std::runtime_error(QCoreApplication::translate("vc::security", "Невідома роль: %1")
                                         .arg(it.key()).toStdString());
        grantRole(d, tr, user, it.key(), it.value());
        if (it.value() == TGrantMode::grantOff && it.key() == QLatin1String("SCHEDULER"))
            schedulerRevoked = true;
    }
    db::Query q(d, tr);
    if (change.denied && change.deniedRead) {
        // Only the items this editor changed, each while it is still as the editor read it: an
        // item another administrator changed meanwhile refuses the whole save.
        using Pair = std::pair<int, int>;
        std::set<Pair> before, after;
        for (const auto& [area, action] : *change.deniedRead)
            before.insert({int(area), int(action)});
        for (const auto& [area, action] : *change.denied)
            after.insert({int(area), int(action)});
        std::set<Pair> all = before;
        all.insert(after.begin(), after.end());
        for (const Pair& item : all) {
            const bool wasDenied = before.count(item) > 0;
            const bool denied = after.count(item) > 0;
            if (wasDenied == denied)
                continue;
            const db::StoredRowKey row{QStringLiteral("USR$ACCESS"),
                                       {{QStringLiteral("USERNAME"), user},
                                        {QStringLiteral("ACCESSID"), item.first},
                                        {QStringLiteral("ACCESSACTION"), item.second}}};
            if (db::LockStoredRow(d, tr, row) != wasDenied)
                userChangedMeanwhile(user);
            if (denied) {
                q.prepare(QStringLiteral("insert into usr$access (username, accessid, accessaction, accesscondition) "
                                         "values (:name, :id, :action, '0')"));
                q.setParam(QStringLiteral("name"), user);
                q.setParam(QStringLiteral("id"), item.first);
                q.setParam(QStringLiteral("action"), item.second);
                q.execute();
            } else {
                db::DeleteStoredRow(d, tr, row);
            }
        }
    } else if (change.denied) {
        q.prepare(QStringLiteral("delete from usr$access where username = :name"));
        q.setParam(QStringLiteral("name"), user);
        q.execute();
        q.prepare(QStringLiteral("insert into usr$access (username, accessid, accessaction, accesscondition) "
                                 "values (:name, :id, :action, '0')"));
        for (const auto& [area, action] : *change.denied) {
            q.setParam(QStringLiteral("name"), user);
            q.setParam(QStringLiteral("id"), int(area));
            q.setParam(QStringLiteral("action"), int(action));
            q.execute();
        }
    }
    if (change.institution && change.institutionRead) {
        // The binding as the editor read it: changed only when the editor changed it, and only
        // while it is still as read.
        const TInstitutionKey& k = *change.institution;
        const TInstitutionKey& read = *change.institutionRead;
        const bool same = (k.IsEmpty() && read.IsEmpty()) || k == read;
        if (!same) {
            const db::StoredRowKey row{QStringLiteral("USR$USERS"), {{QStringLiteral("LOGIN"), user}}};
            if (db::LockStoredRow(d, tr, row)) {
                QVariantMap original, edited;
                for (int i = 0; i < 4; ++i) {
                    original.insert(QLatin1String(kBindingColumns[i]), keyPart(read, i));
                    edited.insert(QLatin1String(kBindingColumns[i]), keyPart(k, i));
                }
                try {
                    db::UpdateStoredRow(d, tr, row, original, edited);
                } catch (const db::DbError& e) {
                    // The editor is closed by now: the refusal says the changes are gone, not kept.
                    if (e.isStaleRow())
                        userChangedMeanwhile(user);
                    throw;
                }
            } else {
                if (!read.IsEmpty()) // the binding read is gone
                    userChangedMeanwhile(user);
                q.prepare(QStringLiteral("insert into usr$users (login, name, dic_oblast_id, gruppa, territoriy, nom_ustan) "
                                         "values (:login, null, :r, :g, :t, :u)"));
                q.setParam(QStringLiteral("login"), user);
                bindUserInstitution(q, k);
                q.execute();
            }
        }
    } else if (change.institution) {
        const TInstitutionKey& k = *change.institution;
        q.prepare(QStringLiteral("update or insert into usr$users (login, name, dic_oblast_id, gruppa, territoriy, nom_ustan) "
                                 "values (:login, null, :r, :g, :t, :u) matching (login)"));
        q.setParam(QStringLiteral("login"), user);
        bindUserInstitution(q, k);
        q.execute();
    }
    if (change.subdivisions || schedulerRevoked) {
        q.prepare(QStringLiteral("delete from reg_subdivision_access where login = :login"));
        q.setParam(QStringLiteral("login"), user);
        q.execute();
        if (change.subdivisions && !schedulerRevoked) {
            q.prepare(QStringLiteral("insert into reg_subdivision_access (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                     "dic_podrazd_id, login) values (:r, :g, :t, :u, :s, :login)"));
            for (const TSubdivisionKey& k : *change.subdivisions) {
                BindInstitutionKey(q, k.Institution);
                q.setParam(QStringLiteral("s"), k.Subdivision);
                q.setParam(QStringLiteral("login"), user);
                q.execute();
            }
        }
    }
}

bool TSecurityService::AddUser(const QString& userIn, const QString& password, const TUserChange& change)
{
    m_error.clear();
    const QString user = userIn.trimmed();
    if (!checkTarget(user, true))
        return false;
    if (password.trimmed().isEmpty())
        return refuse(QCoreApplication::translate("vc::security", "Пароль не може бути порожнім!"));
    bool serverUserMade = false;
    try {
        changeInWork([&](db::Database& work, db::Transaction& tr) {
            if (m_caller.local) {
                db::Query q(work, tr);
                // The creator is named here: the row is written on the administrator's attachment.
                q.prepare(QStringLiteral("insert into reg_users (log_in, pass_word, c_user) values (:log_in, :pswd, :c_user)"));
                q.setParam(QStringLiteral("log_in"), user);
                q.setParam(QStringLiteral("pswd"), HashPassword(password.trimmed()));
                q.setParam(QStringLiteral("c_user"), m_caller.user);
                q.execute();
            } else {
                db::Services svc(db::Services::forConnection(m_main.params()));
                db::ServiceUser u;
                u.name = user;
                svc.addUser(u, password);
                serverUserMade = true;
            }
            applyChange(work, tr, user, change);
        });
    } catch (const std::exception& e) {
        if (serverUserMade) {
            try {
                db::Services svc(db::Services::forConnection(m_main.params()));
                svc.deleteUser(user);
            } catch (const std::exception& e2) {
                WriteLog(QStringLiteral("EFIBError code = 0 - ") + errorText(e2));
            }
        }
        return refuse(errorText(e));
    }
    TUserRow row{user, m_caller.local ? m_caller.user : QString(), false};
    for (auto it = change.roles.constBegin(); it != change.roles.constEnd(); ++it)
        row.hasPrivilege = row.hasPrivilege || it.value() == TGrantMode::grantOn;
    m_users.append(row);
    std::sort(m_users.begin(), m_users.end(),
              [](const TUserRow& a, const TUserRow& b) { return a.user.compare(b.user, Qt::CaseInsensitive) < 0; });
    return true;
}

bool TSecurityService::ModifyUser(const QString& userIn, const TUserChange& change)
{
    m_error.clear();
    const QString user = userIn.trimmed().toUpper();
    if (!checkTarget(user, false))
        return false;
    if (change.password && change.password->trimmed().isEmpty())
        return refuse(QCoreApplication::translate("vc::security", "Пароль не може бути порожнім!"));
    try {
        const auto attachment = changeInWork([&](db::Database& work, db::Transaction& tr) {
            applyChange(work, tr, user, change);
            if (change.password && m_caller.local) {
                db::Query q(work, tr);
                q.prepare(QStringLiteral("update reg_users set pass_word = :pswd where log_in = :log_in"));
                q.setParam(QStringLiteral("log_in"), user);
                q.setParam(QStringLiteral("pswd"), HashPassword(change.password->trimmed()));
                q.execute();
            }
            // The server's password is changed last, once everything else is in the transaction.
            if (change.password && !m_caller.local) {
                db::Services svc(db::Services::forConnection(m_main.params()));
                db::ServiceUserChange c;
                c.password = *change.password;
                svc.modifyUser(user, c);
            }
        });
        db::Transaction read(*attachment, db::TransactionParams::readOnly());
        const QStringList now = rolesOf(read, user);
        read.commit();
        for (TUserRow& r : m_users)
            if (r.user.compare(user, Qt::CaseInsensitive) == 0)
                r.hasPrivilege = user == kSysdba || !now.isEmpty();
    } catch (const std::exception& e) {
        return refuse(errorText(e));
    }
    if (change.password && user == m_caller.user)
        TDBProperties::GetInstance()->SetNewPassword(*change.password);
    return true;
}

bool TSecurityService::DeleteUser(const QString& userIn)
{
    m_error.clear();
    const QString user = userIn.trimmed().toUpper();
    if (user == kSysdba)
        return refuse(QCoreApplication::translate("vc::security", "Користувача SYSDBA вилучити не можна!"));
    if (!checkTarget(user, false))
        return false;
    if (user == m_caller.user)
        return refuse(QCoreApplication::translate("vc::security", "Не можна вилучити самого себе!"));
    try {
        changeInWork([&](db::Database& work, db::Transaction& tr) {
            TUserChange change;
            for (const QString& role : rolesOf(tr, user))
                change.roles.insert(role, TGrantMode::grantOff);
            change.denied = TDeniedAccess{};
            change.subdivisions = QList<TSubdivisionKey>{};
            applyChange(work, tr, user, change);
            db::Query q(work, tr);
            q.prepare(QStringLiteral("delete from usr$users where login = :login"));
            q.setParam(QStringLiteral("login"), user);
            q.execute();
            if (m_caller.local) {
                q.prepare(QStringLiteral("delete from reg_users where log_in = :log_in"));
                q.setParam(QStringLiteral("log_in"), user);
                q.execute();
            } else {
                db::Services svc(db::Services::forConnection(m_main.params()));
                svc.deleteUser(user);
            }
        });
    } catch (const std::exception& e) {
        return refuse(errorText(e));
    }
    m_users.erase(std::remove_if(m_users.begin(), m_users.end(),
                                 [&](const TUserRow& r) { return r.user.compare(user, Qt::CaseInsensitive) == 0; }),
                  m_users.end());
    return true;
}

QStringList TSecurityService::PrivilegeGroups()
{
    return db::RunInTransaction(
        m_main,
        [](db::Transaction& tr) {
            return db::SelectTexts(tr, QStringLiteral("select trim(privilege_group), min(privilege_group_order) from dic_tables "
                                                      "where privilege_group is not null and trim(privilege_group) <> '' "
                                                      "group by 1 order by 2, 1"));
        },
        db::TransactionParams::readOnly());
}

// The tables every role writes in ordinary work (the settings rows, verification messages,
// declension forms, saved universal reports, the cache of remaining vacation days): the final
// call of pr_role_privilege (null group) grants them to every role whatever its groups say, so a
// group's rights are read from its other tables only. The list is the procedure's own
// (update/create/80_procedures.sql).
static const char* const kTablesEveryRoleWrites[] = {"PRG_TUNING",  "PRG_TUNING2",      "USR$MESSAGES",     "DICTIONARYALTER",
                                                     "DIC_UNIVERS", "DIC_UNIVERS_COND", "REG_VACATION_REST"};

// The rights of `role` per group of `out` (a group has a right when any of its tables has it).
static void readRoleRights(db::Database& d, db::Transaction& tr, const QString& role, QList<TSecurityService::TGroupRights>& out)
{
    QStringList everyRole;
    for (const char* table : kTablesEveryRoleWrites)
        everyRole << QStringLiteral("'%1'").arg(QLatin1String(table));
    db::Query q(d, tr);
    // the table names are the program's own constants above
    q.prepare(QStringLiteral("select distinct trim(dt.privilege_group), up.rdb$privilege from dic_tables dt "
                             "join rdb$user_privileges up on (upper(trim(dt.nazva)) = trim(up.rdb$relation_name)) "
                             "where up.rdb$user = :role and up.rdb$field_name is null and up.rdb$user_type = 13 "
                             "and upper(trim(dt.nazva)) not in (%1)")
                  .arg(everyRole.join(QLatin1Char(','))));
    q.setParam(QStringLiteral("role"), role.toUpper());
    q.execute();
    while (q.next()) {
        const QString g = q.value(0).toString();
        const QString p = q.value(1).toString().trimmed();
        for (TSecurityService::TGroupRights& r : out)
            if (r.group == g) {
                r.insert = r.insert || p == QLatin1String("I");
                r.update = r.update || p == QLatin1String("U");
                r.remove = r.remove || p == QLatin1String("D");
            }
    }
    q.close();
}

QList<TSecurityService::TGroupRights> TSecurityService::RoleRights(const QString& role)
{
    return ReadRole(role).rights;
}

TSecurityService::TRoleRead TSecurityService::ReadRole(const QString& role)
{
    TRoleRead out;
    for (const QString& g : PrivilegeGroups())
        out.rights.append({g, false, false, false});
    if (role.isEmpty())
        return out;
    db::Transaction tr(m_main, db::TransactionParams::readOnly());
    {
        db::Query q(m_main, tr);
        q.prepare(QStringLiteral("select trim(description) from reg_role where name = :name"));
        q.setParam(QStringLiteral("name"), role);
        q.execute();
        if (q.next())
            out.description = q.value(0).toString().trimmed();
        q.close();
    }
    readRoleRights(m_main, tr, role, out.rights);
    tr.commit();
    return out;
}

bool TSecurityService::SaveRole(const QString& roleIn, const QString& description, const QList<TGroupRights>& rights,
                                bool creating, const std::optional<TRoleRead>& read)
{
    m_error.clear();
    const QString role = roleIn.trimmed();
    if (!checkName(role, QCoreApplication::translate(
                             "vc::security", "Назва ролі повинна складатися лише з латинських літер, цифр або символу '_' "
                                             "та починатися з латинської літери!")))
        return false;
    if (creating && m_roles.contains(role))
        return refuse(QCoreApplication::translate("vc::security", "Роль з таким ім'ям вже існує"));
    if (creating)
        for (const TUserRow& r : m_users)
            if (r.user.compare(role, Qt::CaseInsensitive) == 0)
                return refuse(QCoreApplication::translate("vc::security",
                                                          "Не можливо створити роль з ім'ям як у існуючого користувача"));
    if (!creating && !m_roles.contains(role))
        return refuse(QCoreApplication::translate("vc::security", "Невідома роль: %1").arg(role));
    try {
        changeInWork([&](db::Database& work, db::Transaction& tr) {
            db::Query q(work, tr);
            if (creating) {
                // A role is named in the statement as an identifier: checked above and quoted.
                work.executeImmediate(tr, QStringLiteral("create role \"%1\"").arg(role));
                q.prepare(QStringLiteral("insert into reg_role (name) values (:name)"));
                q.setParam(QStringLiteral("name"), role);
                q.execute();
            }
            QList<TGroupRights> toStore = rights;
            if (!creating && read) {
                // Only what the editor changed, each right only while it is still as the editor read
                // it: another administrator's change meanwhile refuses the save.
                if (description.trimmed() != read->description.trimmed())
                    db::UpdateStoredRow(work, tr, {QStringLiteral("REG_ROLE"), {{QStringLiteral("NAME"), role}}},
                                        {{QStringLiteral("DESCRIPTION"), read->description}},
                                        {{QStringLiteral("DESCRIPTION"), description.trimmed()}});
                QList<TGroupRights> now;
                for (const TGroupRights& r : rights)
                    now.append({r.group, false, false, false});
                readRoleRights(work, tr, role, now);
                toStore.clear();
                for (int i = 0; i < rights.size(); ++i) {
                    const TGroupRights& want = rights[i];
                    const auto was = std::find_if(read->rights.cbegin(), read->rights.cend(),
                                                  [&](const TGroupRights& r) { return r.group == want.group; });
                    const TGroupRights before = was != read->rights.cend() ? *was : now[i];
                    TGroupRights store = now[i];
                    bool changed = false;
                    const auto apply = [&](bool TGroupRights::*flag) {
                        if (want.*flag == before.*flag)
                            return;
                        if (now[i].*flag != before.*flag)
                            roleChangedMeanwhile(role);
                        store.*flag = want.*flag;
                        changed = true;
                    };
                    apply(&TGroupRights::insert);
                    apply(&TGroupRights::update);
                    apply(&TGroupRights::remove);
                    if (changed)
                        toStore.append(store);
                }
            } else {
                q.prepare(QStringLiteral("update reg_role set description = :description where name = :name"));
                q.setParam(QStringLiteral("description"), description.trimmed());
                q.setParam(QStringLiteral("name"), role);
                q.execute();
            }
            q.prepare(QStringLiteral("execute procedure pr_role_privilege(:role_name, :privilege_group, :is_insert, "
                                     ":is_update, :is_delete)"));
            for (const TGroupRights& r : toStore) {
                q.setParam(QStringLiteral("role_name"), role);
                q.setParam(QStringLiteral("privilege_group"), r.group);
                q.setParam(QStringLiteral("is_insert"), r.insert ? 1 : 0);
                q.setParam(QStringLiteral("is_update"), r.update ? 1 : 0);
                q.setParam(QStringLiteral("is_delete"), r.remove ? 1 : 0);
                q.execute();
            }
            q.setParam(QStringLiteral("role_name"), role);
            q.setParam(QStringLiteral("privilege_group"), QVariant());
            q.setParam(QStringLiteral("is_insert"), 1);
            q.setParam(QStringLiteral("is_update"), 1);
            q.setParam(QStringLiteral("is_delete"), 1);
            q.execute();
        });
    } catch (const db::DbError& e) {
        return refuse(e.isForUser() ? e.text() : QStringLiteral("TFRoleEd.Save: ") + errorText(e));
    } catch (const std::exception& e) {
        return refuse(QStringLiteral("TFRoleEd.Save: ") + errorText(e));
    }
    if (creating)
        m_roles << role;
    if (!description.trimmed().isEmpty())
        m_descriptions.insert(role, description.trimmed());
    else
        m_descriptions.remove(role);
    return true;
}

bool TSecurityService::DeleteRole(const QString& roleIn)
{
    m_error.clear();
    const QString role = roleIn.trimmed();
    if (!MayAdminister())
        return refuse(QCoreApplication::translate("vc::security", "Відсутні права!"));
    if (BuiltInRoles().contains(role))
        return refuse(QCoreApplication::translate("vc::security", "Ви не маєте прав для вилучення цього запису!"));
    if (!IsValidSqlName(role) || !m_roles.contains(role))
        return refuse(QCoreApplication::translate("vc::security", "Невідома роль: %1").arg(role));
    try {
        changeInWork([&](db::Database& work, db::Transaction& tr) {
            work.executeImmediate(tr, QStringLiteral("drop role \"%1\"").arg(role));
            db::Query q(work, tr);
            q.prepare(QStringLiteral("delete from reg_role where name = :name"));
            q.setParam(QStringLiteral("name"), role);
            q.execute();
        });
    } catch (const std::exception& e) {
        return refuse(QStringLiteral("Delete Role: ") + errorText(e));
    }
    m_roles.removeAll(role);
    m_descriptions.remove(role);
    return true;
}

// ---- the logged-on user's denied areas

namespace {

class TDatabaseSecurityRole : public ISecurityRole {
public:
    QString UserName() const override { return m_name; }
    void SetUserName(const QString& name) override
    {
        m_name = name;
        m_denied.clear();
        m_failed = false;
        TVellData* data = VellData();
        if (!data || !data->pFIBDatabase().isAttached() || name.trimmed().isEmpty())
            return;
        try {
            TSecurityService svc(data->pFIBDatabase(), TCaller{name, {}, true});
            m_denied = svc.DeniedAccess(name.trimmed());
        } catch (const std::exception& e) {
            // Not knowing what is denied opens nothing.
            WriteLog(QStringLiteral("TSecurityRole: ") + errorText(e));
            m_failed = true;
        }
    }
    bool Accessibly(TSecurityRoleAccess area, TSecurityAccessAction action) const override
    {
        if (m_failed)
            return false;
        return !m_denied.contains(std::pair{area, action});
    }

private:
    QString m_name;
    TDeniedAccess m_denied;
    bool m_failed = false;
};

} // namespace

int SyncImagesDatabaseUsers(db::Database& images, const QList<TUserRow>& users)
{
    const QString role = QStringLiteral("POWERADMIN");
    // ":name" is bound where the statement names it.
    const auto scalar = [](db::Transaction& tr, const QString& sql, const QString& name = QString()) {
        return db::SelectValue(tr, sql, {{QStringLiteral("name"), name}});
    };
    {
        db::Transaction tr(images);
        tr.start();
        if (scalar(tr, QStringLiteral("select count(*) from rdb$roles where rdb$role_name = :name"), role).toInt() == 0)
            images.executeImmediate(tr, QStringLiteral("create role \"%1\"").arg(role));
        tr.commit();
    }
    db::Transaction tr(images);
    tr.start();
    images.executeImmediate(tr, QStringLiteral("grant all on reg_images to role \"%1\"").arg(role));
    int granted = 0;
    if (scalar(tr, QStringLiteral("select trim(current_user) from rdb$database")).toString() == kSysdba) {
        for (const TUserRow& r : users) {
            const QString user = r.user.trimmed();
            if (!r.hasPrivilege || user.compare(kSysdba, Qt::CaseInsensitive) == 0 || !IsValidSqlName(user))
                continue;
            if (scalar(tr, QStringLiteral("select count(*) from rdb$user_privileges where rdb$user = :name and rdb$privilege = 'M' "
                                          "and rdb$relation_name = 'POWERADMIN'"), user).toInt() > 0)
                continue;
            // both names checked above and quoted; no admin option
            images.executeImmediate(tr, QStringLiteral("grant \"%1\" to \"%2\"").arg(role, user));
            ++granted;
        }
    }
    tr.commit();
    return granted;
}

std::unique_ptr<ISecurityRole> CreateDatabaseSecurityRole()
{
    return std::make_unique<TDatabaseSecurityRole>();
}

} // namespace vc::security

