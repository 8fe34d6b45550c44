#include "core/tests/support/TestMain.h"
#include "core/connection/ConnectionSettings.h"
#include "core/settings/Settings.h"
#include "core/connection/DBProperties.h"
#include "core/connection/MainConnection.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/FbClient.h"
#include "core/db/Query.h"
#include "core/db/Services.h"
#include "core/db/Transaction.h"
#include "core/keys/Keys.h"
#include "core/state/RegisterState.h"
#include "core/tests/support/FirebirdServer.h"
#include "core/tests/support/TestDatabase.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vc;

namespace {

// The main connection for one test: registered while the object lives, and the properties
// object read afresh from it.
class MainConnectionScope {
public:
    explicit MainConnectionScope(const db::ConnectParams &params) : m_db(params) {
        setMainConnection(&m_db);
        TDBProperties::FreeInstance();
        TFirebirdServer::FreeInstance();
    }
    ~MainConnectionScope() {
        TDBProperties::FreeInstance();
        setMainConnection(nullptr);
    }
    db::Database &db() { return m_db; }

private:
    db::Database m_db;
};

db::ConnectParams named(const QString &databaseName, const QString &user = QStringLiteral("SYSDBA"),
                        const QString &password = QString(), const QString &role = QString()) {
    db::ConnectParams p;
    p.databaseName = databaseName;
    p.user = user;
    p.password = password;
    p.role = role;
    return p;
}

QString currentUser(db::Database &d) {
    db::Transaction tr(d, db::TransactionParams::readOnly());
    db::Query q(d, tr);
    q.prepare(QStringLiteral("select current_user from rdb$database"));
    return q.scalar().toString().trimmed();
}

} // namespace

class TstConnection : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        qputenv("VELLUMCARE_HOME", m_home.path().toLocal8Bit());
    }
    void init() {
        QFile::remove(m_home.filePath(QStringLiteral("KeyReg.ini")));
        TSettings::Destroy(); // the settings are read again from the fresh file
    }
    void cleanup() {
        TDBProperties::FreeInstance();
        TFirebirdServer::FreeInstance();
        setMainConnection(nullptr);
    }

    // ---- what the connection's name and identity say

    void facts_data() {
        const QString me = TDBProperties::ComputerName();
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("dbName");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("dbPath");
        QTest::addColumn<bool>("localConnect");
        QTest::addColumn<bool>("localDb");

        QTest::newRow("host, port, windows path")
            << "host/3051:C:\\data\\db.gdb" << "C:\\data\\db.gdb" << "host" << "3051" << "C:\\data\\" << false
            << false;
        QTest::newRow("local windows path") << "C:\\data\\db.gdb" << "C:\\data\\db.gdb" << "" << ""
                                            << "C:\\data\\" << true << true;
        QTest::newRow("local file") << "/var/lib/vellumcare/VELLUMCARE.GDB" << "/var/lib/vellumcare/VELLUMCARE.GDB"
                                    << "" << "" << "/var/lib/vellumcare/" << true << true;
        QTest::newRow("bare file name") << "VELLUMCARE.GDB" << "VELLUMCARE.GDB" << "" << "" << "" << true << true;
        QTest::newRow("other host") << "dbserver:/srv/db/x.fdb" << "/srv/db/x.fdb" << "dbserver" << ""
                                    << "/srv/db/" << false << false;
        QTest::newRow("this computer by name") << me + ":/srv/db/x.fdb" << "/srv/db/x.fdb" << me << ""
                                               << "/srv/db/" << false << true;
        QTest::newRow("this computer with port") << me + "/3050:/srv/x.fdb" << "/srv/x.fdb" << me << "3050"
                                                 << "/srv/" << false << true;
        QTest::newRow("name compared exactly") << me.toUpper() + "x:/srv/x.fdb" << "/srv/x.fdb"
                                               << me.toUpper() + "x" << "" << "/srv/" << false << false;
    }
    void facts() {
        QFETCH(QString, name);
        QFETCH(QString, dbName);
        QFETCH(QString, server);
        QFETCH(QString, port);
        QFETCH(QString, dbPath);
        QFETCH(bool, localConnect);
        QFETCH(bool, localDb);

        MainConnectionScope scope(named(name));
        const TDBProperties &p = *TDBProperties::GetInstance();
        QCOMPARE(p.DBName(), dbName);
        QCOMPARE(p.ServerName(), server);
        QCOMPARE(p.PortNumber(), port);
        QCOMPARE(p.DBPath(), dbPath);
        QCOMPARE(p.IsLocalConnect(), localConnect);
        QCOMPARE(p.IsLocalDB(), localDb);
        QVERIFY(p.Protocol() == (localConnect ? TProtocol::Local : TProtocol::TCP));
        QCOMPARE(p.ClientLibVersion(), 30);
        QCOMPARE(p.ClientLib(), db::FbClient::defaultPath());
    }

    void identity_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("sysdba");
        QTest::addColumn<bool>("powerAdmin");
        QTest::addColumn<bool>("scheduler");
        QTest::newRow("SYSDBA") << "SYSDBA" << "" << true << true << false;
        QTest::newRow("SYSDBA with a role") << "SYSDBA" << "SCHEDULER" << true << true << true;
        QTest::newRow("power admin role") << "IVAN" << "POWERADMIN" << false << true << false;
        QTest::newRow("scheduler role") << "IVAN" << "SCHEDULER" << false << false << true;
        QTest::newRow("plain user") << "IVAN" << "" << false << false << false;
        QTest::newRow("case counts") << "sysdba" << "poweradmin" << false << false << false;
    }
    void identity() {
        QFETCH(QString, user);
        QFETCH(QString, role);
        QFETCH(bool, sysdba);
        QFETCH(bool, powerAdmin);
        QFETCH(bool, scheduler);
        MainConnectionScope scope(named(QStringLiteral("/srv/x.fdb"), user, QStringLiteral("pw"), role));
        const TDBProperties &p = *TDBProperties::GetInstance();
        QCOMPARE(p.User(), user);
        QCOMPARE(p.Pswd(), QStringLiteral("pw"));
        QCOMPARE(p.Role(), role);
        QCOMPARE(p.IsSysdba(), sysdba);
        QCOMPARE(p.IsPowerAdmin(), powerAdmin);
        QCOMPARE(p.IsSchedulerUser(), scheduler);
    }

    // The facts are those of the connection when the object was made; FreeInstance reads again.
    void singleInstance() {
        try {
            TDBProperties direct;
            QFAIL("constructed directly");
        } catch (const SingletonAccessError &e) {
            QCOMPARE(e.text(), QStringLiteral("Доступ до класу TDBProperties можливий лише через GetInstance"));
        }
        QVERIFY(!TDBProperties::HasInstance());
        QVERIFY_THROWS_EXCEPTION(SingletonAccessError, TFirebirdServer{});

        MainConnectionScope scope(named(QStringLiteral("host:/a.fdb"), QStringLiteral("IVAN"), QStringLiteral("one")));
        TDBProperties &p = *TDBProperties::GetInstance();
        QCOMPARE(TDBProperties::GetInstance(), &p);
        scope.db().params().databaseName = QStringLiteral("/b.fdb");
        scope.db().params().user = QStringLiteral("PETRO");
        QCOMPARE(TDBProperties::GetInstance()->ServerName(), QStringLiteral("host"));
        QCOMPARE(TDBProperties::GetInstance()->User(), QStringLiteral("IVAN"));

        p.SetNewPassword(QStringLiteral("two"));
        p.setClientLibVersion(15);
        QCOMPARE(TDBProperties::GetInstance()->Pswd(), QStringLiteral("two"));
        QCOMPARE(TDBProperties::GetInstance()->ClientLibVersion(), 15);

        TDBProperties::FreeInstance();
        QVERIFY(!TDBProperties::HasInstance());
        QCOMPARE(TDBProperties::GetInstance()->User(), QStringLiteral("PETRO"));
        QVERIFY(TDBProperties::GetInstance()->IsLocalConnect());
        QCOMPARE(TDBProperties::GetInstance()->ClientLibVersion(), 30);
    }

    void withoutConnection() {
        setMainConnection(nullptr);
        const TDBProperties &p = *TDBProperties::GetInstance();
        QVERIFY(p.DBName().isEmpty());
        QVERIFY(p.User().isEmpty());
        QVERIFY(!p.IsSysdba());
        QCOMPARE(p.ClientLibVersion(), 30);
        QVERIFY_THROWS_EXCEPTION(db::DbError, TDBProperties::GetInstance()->DbCurrentUserConnect());
    }

    // Only the 3.0 client exists here: every version, and 0 (the stored one), gives it.
    void clientLibrary_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("version");
        QTest::newRow("15") << 30 << 15;
        QTest::newRow("30") << 15 << 30;
        QTest::newRow("0 with 30 stored") << 30 << 0;
        QTest::newRow("0 with 15 stored") << 15 << 0;
    }
    void clientLibrary() {
        QFETCH(int, stored);
        QFETCH(int, version);
        MainConnectionScope scope(named(QStringLiteral("/x.fdb")));
        TDBProperties::GetInstance()->setClientLibVersion(stored);
        QCOMPARE(GetClientLibraryPath(version), db::FbClient::defaultPath());
        QCOMPARE(GetClientLibraryPath(version), GetClientLibraryPath(version == 0 ? stored : version));
    }

    // ---- the service factory

    void serviceFactory_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("forceLocal");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("expectUser");
        QTest::addColumn<QString>("expectPassword"); // "*" for the administrator's setting
        QTest::addColumn<QString>("expectRole");

        QTest::newRow("local file: administrator")
            << "/srv/x.fdb" << "IVAN" << "KADRY" << false << "" << "SYSDBA" << "*" << "";
        QTest::newRow("local windows path: administrator")
            << "C:\\data\\db.gdb" << "IVAN" << "" << false << "" << "SYSDBA" << "*" << "";
        QTest::newRow("remote forced local")
            << "host/3051:/srv/x.fdb" << "IVAN" << "KADRY" << true << "" << "SYSDBA" << "*" << "";
        QTest::newRow("remote with port")
            << "host/3051:C:\\data\\db.gdb" << "IVAN" << "KADRY" << false << "host/3051" << "IVAN" << "secret" << "KADRY";
        QTest::newRow("remote without role") << "host:/srv/x.fdb" << "IVAN" << "" << false << "host" << "IVAN"
                                             << "secret" << "";
        QTest::newRow("remote SYSDBA: no role") << "host:/srv/x.fdb" << "SYSDBA" << "KADRY" << false << "host"
                                                << "SYSDBA" << "secret" << "";
    }
    void serviceFactory() {
        QFETCH(QString, name);
        QFETCH(QString, user);
        QFETCH(QString, role);
        QFETCH(bool, forceLocal);
        QFETCH(QString, server);
        QFETCH(QString, expectUser);
        QFETCH(QString, expectPassword);
        QFETCH(QString, expectRole);

        MainConnectionScope scope(named(name, user, QStringLiteral("secret"), role));
        std::unique_ptr<db::Services> svc =
            TFirebirdServer::GetInstance()->CreateServiceWitAuth(TFBServiceClass::Backup, forceLocal);
        QVERIFY(svc);
        QVERIFY(!svc->isAttached());
        QCOMPARE(svc->params().server, server);
        QCOMPARE(svc->params().user, expectUser);
        QCOMPARE(svc->params().password, expectPassword == u"*" ? QStringLiteral("plumvoice") : expectPassword);
        QCOMPARE(svc->params().role, expectRole);
        QCOMPARE(svc->params().clientLibrary, GetClientLibraryPath(0));
    }

    // The administrator's password is a setting: its default is the server's usual one, and an
    // installation's own value is what local services and reconnects use.
    void administratorPasswordSetting() {
        QCOMPARE(sysdbaPassword(), QStringLiteral("plumvoice"));
        QVERIFY(TSettings::GetInstance()->SetValue(TIniSetting::isSysdbaPassword, QStringLiteral("Мар'яна = 1")));
        QCOMPARE(sysdbaPassword(), QStringLiteral("Мар'яна = 1"));
        MainConnectionScope scope(named(QStringLiteral("/srv/x.fdb"), QStringLiteral("IVAN")));
        auto svc = TFirebirdServer::GetInstance()->CreateServiceWitAuth(TFBServiceClass::Validation, false);
        QCOMPARE(svc->params().password, QStringLiteral("Мар'яна = 1"));
    }

    // The factory's credentials work against a server, and the stored password is what it uses.
    void servicesReachTheServer() {
        test::FirebirdServer server;
        VC_START_FIREBIRD_SERVER(server);
        const QString path = server.dataPath(QStringLiteral("remote.fdb"));
        {
            db::Database d(server.connectParams(path));
            d.create();
        }
        MainConnectionScope scope(server.connectParams(path));
        scope.db().attach();
        TDBProperties &p = *TDBProperties::GetInstance();
        QVERIFY(!p.IsLocalConnect());
        QCOMPARE(p.ServerName(), QStringLiteral("localhost"));
        QCOMPARE(p.PortNumber(), QString::number(server.port()));
        QCOMPARE(p.DBName(), path);

        auto svc = TFirebirdServer::GetInstance()->CreateServiceWitAuth(TFBServiceClass::Statistics, false);
        QCOMPARE(svc->params().server, server.serviceHost());
        QVERIFY(svc->serverVersion().contains(QStringLiteral("Firebird")));

        p.SetNewPassword(QStringLiteral("wrong"));
        auto refused = TFirebirdServer::GetInstance()->CreateServiceWitAuth(TFBServiceClass::Statistics, false);
        try {
            refused->serverVersion();
            QFAIL("a wrong password was accepted");
        } catch (const db::DbError &e) {
            QVERIFY2(e.isLoginFailure(), qPrintable(e.text()));
        }
    }

    // ---- reconnects on a real database (embedded engine: any user name is taken as given)

    void reconnects() {
        test::ScratchDatabase scratch;
        db::ConnectParams params = scratch.params();
        params.user = QStringLiteral("IVAN");
        params.password = QStringLiteral("ivan-pw");
        MainConnectionScope scope(params);
        scope.db().attach();
        QVERIFY(TSettings::GetInstance()->SetValue(TIniSetting::isSysdbaPassword, QStringLiteral("admin-pw")));

        TDBProperties &p = *TDBProperties::GetInstance();
        QVERIFY(p.IsLocalConnect());
        QCOMPARE(currentUser(scope.db()), QStringLiteral("IVAN"));

        p.DbLocalAdminConnect();
        QVERIFY(scope.db().isAttached());
        QCOMPARE(currentUser(scope.db()), QStringLiteral("SYSDBA"));
        QCOMPARE(scope.db().params().password, QStringLiteral("admin-pw"));
        QVERIFY(scope.db().params().role.isEmpty());

        p.SetNewPassword(QStringLiteral("new-pw"));
        p.DbCurrentUserConnect();
        QCOMPARE(currentUser(scope.db()), QStringLiteral("IVAN"));
        QCOMPARE(scope.db().params().password, QStringLiteral("new-pw"));

        p.DbConnect(QStringLiteral("MARIA"), QStringLiteral("x"), QString());
        QCOMPARE(currentUser(scope.db()), QStringLiteral("MARIA"));
        QCOMPARE(p.User(), QStringLiteral("IVAN")); // the stored identity is unchanged

        p.DbDisconnect();
        QVERIFY(!scope.db().isAttached());
    }

    // SYSDBA stays itself on DbLocalAdminConnect; a failing reconnect raises and leaves the
    // connection closed.
    void reconnectFailures() {
        test::ScratchDatabase scratch;
        MainConnectionScope scope(scratch.params());
        scope.db().attach();
        TDBProperties &p = *TDBProperties::GetInstance();
        p.SetNewPassword(QStringLiteral("kept"));
        p.DbLocalAdminConnect();
        QCOMPARE(scope.db().params().password, QStringLiteral("kept"));
        QCOMPARE(currentUser(scope.db()), QStringLiteral("SYSDBA"));

        scope.db().params().databaseName = scratch.path() + QStringLiteral(".missing");
        QVERIFY_THROWS_EXCEPTION(db::DbError, p.DbCurrentUserConnect());
        QVERIFY(!scope.db().isAttached());
    }

    // ---- the user's full name and institution

    void fullNameUser_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bound");
        QTest::newRow("bound to an institution") << "IVAN" << "Іван Петренко" << true;
        QTest::newRow("row without institution") << "PETRO" << "Петро Кам'янецький" << false;
        QTest::newRow("login with an apostrophe") << "MAR'YANA" << "Мар'яна Коваль" << true;
        QTest::newRow("no row") << "NOBODY" << "" << false;
    }
    void fullNameUser() {
        QFETCH(QString, login);
        QFETCH(QString, name);
        QFETCH(bool, bound);

        test::ScratchDatabase scratch;
        {
            db::Database d(scratch.params());
            d.attach();
            db::Transaction tr(d);
            d.executeImmediate(tr, QStringLiteral(
                "create table USR$USERS (LOGIN varchar(31) not null primary key, NAME varchar(100), "
                "DIC_OBLAST_ID integer, GRUPPA integer, TERRITORIY integer, NOM_USTAN integer)"));
            tr.commit();
            d.executeImmediate(tr, QStringLiteral("grant select, update on USR$USERS to public"));
            tr.commit();
            db::Query q(d, tr);
            q.prepare(QStringLiteral("insert into USR$USERS values (:login, :name, :r, :g, :t, :n)"));
            const struct {
                const char *login, *name;
                QVariant r, g, t, n;
            } rows[] = {
                {"IVAN", "Іван Петренко", 5, 2, 3, 0},
                {"PETRO", "Петро Кам'янецький", {}, {}, {}, {}},
                {"MAR'YANA", "Мар'яна Коваль", 7, 1, 1, 12},
            };
            for (const auto &r : rows) {
                q.setParam(QStringLiteral("login"), QString::fromUtf8(r.login));
                q.setParam(QStringLiteral("name"), QString::fromUtf8(r.name));
                q.setParam(QStringLiteral("r"), r.r);
                q.setParam(QStringLiteral("g"), r.g);
                q.setParam(QStringLiteral("t"), r.t);
                q.setParam(QStringLiteral("n"), r.n);
                q.execute();
            }
            tr.commit();
        }

        db::ConnectParams params = scratch.params();
        params.user = login;
        MainConnectionScope scope(params);
        scope.db().attach();

        TRegisterState &state = TRegisterState::instance();
        const TInstitutionKey before{9, 9, 9, 9};
        state.CurrentInstitution = before;
        state.UserInstitution = TInstitutionKey{-1, -1, -1, -1};

        TDBProperties &p = *TDBProperties::GetInstance();
        QCOMPARE(p.FullNameUser(), name);
        const TInstitutionKey expected = login == u"IVAN"       ? TInstitutionKey{5, 2, 3, 0}
                                         : login == u"MAR'YANA" ? TInstitutionKey{7, 1, 1, 12}
                                                                : TInstitutionKey{-1, -1, -1, -1};
        QCOMPARE(state.UserInstitution, expected);
        QCOMPARE(state.CurrentInstitution, bound ? expected : before);

        // read once: a later change of the row is not seen
        {
            db::Transaction tr(scope.db());
            db::Query q(scope.db(), tr);
            q.prepare(QStringLiteral("update USR$USERS set NAME = 'інше'"));
            q.execute();
            tr.commit();
        }
        QCOMPARE(p.FullNameUser(), name);
    }

    // SYSDBA needs no table; a failing read raises and is tried again next time.
    void fullNameUserEdges() {
        test::ScratchDatabase scratch;
        db::Database admin(scratch.params());
        admin.attach();
        {
            MainConnectionScope scope(scratch.params());
            QCOMPARE(TDBProperties::GetInstance()->FullNameUser(), QStringLiteral("SYSDBA"));
        }
        db::ConnectParams params = scratch.params();
        params.user = QStringLiteral("IVAN");
        MainConnectionScope scope(params);
        scope.db().attach();
        TDBProperties &p = *TDBProperties::GetInstance();
        QVERIFY_THROWS_EXCEPTION(db::DbError, p.FullNameUser());
        {
            db::Transaction tr(admin);
            admin.executeImmediate(tr, QStringLiteral(
                "create table USR$USERS (LOGIN varchar(31), NAME varchar(100), DIC_OBLAST_ID integer, "
                "GRUPPA integer, TERRITORIY integer, NOM_USTAN integer)"));
            tr.commit();
            admin.executeImmediate(tr, QStringLiteral("grant select on USR$USERS to public"));
            admin.executeImmediate(tr, QStringLiteral("insert into USR$USERS values ('IVAN', 'Іван', 1, 1, 1, 1)"));
            tr.commit();
        }
        QCOMPARE(p.FullNameUser(), QStringLiteral("Іван"));
    }
};

VC_TEST_GUILESS_MAIN(TstConnection)
#include "tst_connection.moc"
