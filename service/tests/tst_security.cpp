// Users and roles on a Firebird server: SYSDBA makes, changes and deletes the server's users and
// their roles; the server itself enforces the roles; nobody else administers; names are checked.
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/FirebirdServer.h"
#include "core/tests/support/TestDatabase.h"
#include "service/security/SecurityService.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vc;
using security::TGrantMode;
using security::TSecurityService;

namespace {

QStringList securityServerUsers(db::Database& d)
{
    QStringList out;
    for (const QVariantList& r : test::SelectRows(d, QStringLiteral("select trim(sec$user_name) from sec$users")))
        out << r[0].toString();
    return out;
}

} // namespace

class TstSecurity : public QObject {
    Q_OBJECT
private slots:
    // The attachments database's users: the role made and given the images table; every
    // privileged user but SYSDBA holds it, without the right to pass it on; a name that is no
    // plain SQL name is left out; a second run grants nothing.
    void imagesDatabaseUsersSynchronised()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        db::Database images(test::embeddedParams(dir.filePath(QStringLiteral("images.gdb"))));
        images.create();
        test::ExecuteCommitted(images, QStringLiteral("create table reg_images (imageid varchar(36) not null primary key)"));
        const QList<security::TUserRow> users{{QStringLiteral("CLERK_1"), {}, true},
                                              {QStringLiteral("NURSE"), {}, false},
                                              {QStringLiteral("SYSDBA"), {}, true},
                                              {QStringLiteral("O\"NEIL"), {}, true},
                                              {QStringLiteral("x\" to public --"), {}, true}};
        QCOMPARE(security::SyncImagesDatabaseUsers(images, users), 1);
        const QString members = QStringLiteral("select trim(rdb$user), rdb$grant_option from rdb$user_privileges "
                                               "where rdb$privilege = 'M' and rdb$relation_name = 'POWERADMIN' order by 1");
        QCOMPARE(test::SelectRows(images, members), (QList<QVariantList>{{QStringLiteral("CLERK_1"), 0}}));
        QCOMPARE(test::SelectRows(images, QStringLiteral("select list(trim(rdb$privilege), '') from (select rdb$privilege "
                                                         "from rdb$user_privileges where rdb$user = 'POWERADMIN' "
                                                         "and rdb$relation_name = 'REG_IMAGES' order by 1)")),
                 (QList<QVariantList>{{QStringLiteral("DIRSU")}}));
        QCOMPARE(security::SyncImagesDatabaseUsers(images, users), 0);
        QCOMPARE(test::SelectRows(images, members).size(), 1);
    }

    void serverUsersAndRoles()
    {
        test::FirebirdServer server;
        VC_START_FIREBIRD_SERVER(server);
        const QString file = server.dataPath(QStringLiteral("office.fdb"));
        QVERIFY(QFile::copy(test::SchemaDatabase::templatePath(), file));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        db::Database d(server.connectParams(file));
        d.attach();
        TSecurityService admin(d, {QStringLiteral("SYSDBA"), {}, false});
        admin.Reload();
        QVERIFY(admin.UserList().contains(QStringLiteral("SYSDBA")));
        QVERIFY(admin.Roles().contains(QStringLiteral("SCHEDULER")));

        // A user with a role and a denied area.
        const QString pswd = QStringLiteral("дуже довгий пароль 2024");
        security::TUserChange change;
        change.roles.insert(QStringLiteral("SIMPLYUSER"), TGrantMode::grantOn);
        change.denied = security::TDeniedAccess{{TSecurityRoleAccess::raOrders, TSecurityAccessAction::saView}};
        QVERIFY2(admin.AddUser(QStringLiteral("SRV_CLERK"), pswd, change), qPrintable(admin.LastError()));
        QVERIFY(securityServerUsers(d).contains(QStringLiteral("SRV_CLERK")));
        QCOMPARE(test::SelectRows(d, QStringLiteral("select trim(rdb$relation_name), rdb$grant_option from rdb$user_privileges "
                                                    "where rdb$user = 'SRV_CLERK' and rdb$privilege = 'M'")),
                 (QList<QVariantList>{{QStringLiteral("SIMPLYUSER"), 0}}));

        // A server user who holds none of this database's roles is told apart; one with a role,
        // SYSDBA and anybody on a local connection are not.
        QVERIFY2(admin.AddUser(QStringLiteral("SRV_BARE"), pswd, {}), qPrintable(admin.LastError()));
        admin.Reload();
        QVERIFY(admin.UserRoles(QStringLiteral("SRV_BARE")).isEmpty());
        QVERIFY(admin.ServerUserWithoutRights(QStringLiteral("SRV_BARE"), admin.UserRoles(QStringLiteral("SRV_BARE"))));
        QVERIFY(!admin.ServerUserWithoutRights(QStringLiteral("SRV_CLERK"), admin.UserRoles(QStringLiteral("SRV_CLERK"))));
        QVERIFY(!admin.ServerUserWithoutRights(QStringLiteral("SYSDBA"), {}));
        TSecurityService local(d, {QStringLiteral("SYSDBA"), {}, true});
        QVERIFY(!local.ServerUserWithoutRights(QStringLiteral("SRV_BARE"), {}));
        QVERIFY2(admin.DeleteUser(QStringLiteral("SRV_BARE")), qPrintable(admin.LastError()));

        // The server enforces the role: he works under it, and what it does not grant is refused.
        {
            db::ConnectParams p = server.connectParams(file);
            p.user = QStringLiteral("SRV_CLERK");
            p.password = pswd;
            p.role = QStringLiteral("SIMPLYUSER");
            db::Database clerk(p);
            clerk.attach();
            QCOMPARE(test::SelectValue(clerk, QStringLiteral("select trim(current_role) from rdb$database")).toString(),
                     QStringLiteral("SIMPLYUSER"));
            QVERIFY_THROWS_EXCEPTION(db::DbError,
                                     test::ExecuteCommitted(clerk, QStringLiteral("delete from dic_tables where 1 = 0")));
            // nor may he administer users, whatever he calls
            TSecurityService his(clerk, {QStringLiteral("SRV_CLERK"), QStringLiteral("SIMPLYUSER"), false});
            QVERIFY(!his.MayAdminister());
            QVERIFY(!his.AddUser(QStringLiteral("SRV_MINE"), pswd, {}));
            QVERIFY(!his.DeleteUser(QStringLiteral("SRV_CLERK")));
            QVERIFY_THROWS_EXCEPTION(db::DbError, test::ExecuteCommitted(
                clerk, QStringLiteral("execute procedure pr_user_privilege('SRV_CLERK', 'POWERADMIN', 1)")));
        }

        // Names with a quote or a blank are refused, for users and roles; nothing is made.
        const QStringList before = securityServerUsers(d);
        for (const QString& bad : {QStringLiteral("A\"B"), QStringLiteral("TWO WORDS"), QStringLiteral("O'NEIL"), QString()}) {
            QVERIFY2(!admin.AddUser(bad, pswd, {}), qPrintable(bad));
            QVERIFY2(!admin.SaveRole(bad, QString(), {}, true), qPrintable(bad));
        }
        QCOMPARE(securityServerUsers(d), before);

        // A grant that fails takes back the server's user made for it.
        security::TUserChange wrong;
        wrong.roles.insert(QStringLiteral("NO_SUCH_ROLE"), TGrantMode::grantOn);
        QVERIFY(!admin.AddUser(QStringLiteral("SRV_TWO"), pswd, wrong));
        QVERIFY(!securityServerUsers(d).contains(QStringLiteral("SRV_TWO")));

        // A new password; SYSDBA is never deleted; the user and his rows go.
        security::TUserChange newPassword;
        newPassword.password = QStringLiteral("інший пароль");
        QVERIFY2(admin.ModifyUser(QStringLiteral("SRV_CLERK"), newPassword), qPrintable(admin.LastError()));
        {
            db::ConnectParams p = server.connectParams(file);
            p.user = QStringLiteral("SRV_CLERK");
            p.password = *newPassword.password;
            db::Database clerk(p);
            clerk.attach();
        }
        QVERIFY(!admin.DeleteUser(QStringLiteral("SYSDBA")));
        QVERIFY2(admin.DeleteUser(QStringLiteral("SRV_CLERK")), qPrintable(admin.LastError()));
        QVERIFY(!securityServerUsers(d).contains(QStringLiteral("SRV_CLERK")));
        QCOMPARE(test::SelectValue(d, QStringLiteral("select count(*) from usr$access where username = 'SRV_CLERK'")).toInt(), 0);
        QCOMPARE(test::SelectValue(d, QStringLiteral("select count(*) from rdb$user_privileges where rdb$user = 'SRV_CLERK'"))
                     .toInt(), 0);
    }
};

VC_TEST_GUILESS_MAIN(TstSecurity)
#include "tst_security.moc"
