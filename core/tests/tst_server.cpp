#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Services.h"
#include "core/db/Transaction.h"
#include "core/tests/support/FirebirdServer.h"
#include "core/tests/support/TestDatabase.h"

#include <QFile>
#include <QTest>
#include <memory>

using namespace vc::db;
using vc::test::FirebirdServer;

namespace {

int scalarInt(Database& db, const QString& sql, const QVariantHash& params = {}) {
    Transaction tr(db, TransactionParams::readOnly());
    Query q(db, tr);
    q.prepare(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.setParam(it.key(), it.value());
    return q.scalar().toInt();
}

} // namespace

class TstServer : public QObject {
    Q_OBJECT

    std::unique_ptr<FirebirdServer> m_server;
    QString m_dbPath; // a database of the server, with one table

    ConnectParams asUser(const QString& user, const QString& password) const {
        ConnectParams p = m_server->connectParams(m_dbPath);
        p.user = user;
        p.password = password;
        return p;
    }

    // A database of the server with one table that everybody may read, holding one town.
    void createTowns(const QString& path) {
        Database db(m_server->connectParams(path));
        db.create();
        Transaction tr(db);
        db.executeImmediate(
            tr, QStringLiteral("create table towns (id integer not null primary key, name varchar(60))"));
        tr.commit();
        db.executeImmediate(tr, QStringLiteral("grant select on towns to public"));
        tr.commit();
        Query ins(db, tr);
        ins.prepare(QStringLiteral("insert into towns (id, name) values (1, :name)"));
        ins.setParam(QStringLiteral("name"), QStringLiteral("Кам'янець-Подільський"));
        ins.execute();
        tr.commit();
    }

private slots:
    void initTestCase() {
        m_server = std::make_unique<FirebirdServer>();
        VC_START_FIREBIRD_SERVER(*m_server);
        m_dbPath = m_server->dataPath(QStringLiteral("remote.fdb"));
        createTowns(m_dbPath);
    }
    void cleanupTestCase() { m_server.reset(); }

    void fixtureNames() {
        const QString host = QStringLiteral("localhost/%1").arg(m_server->port());
        QCOMPARE(m_server->serviceHost(), host);
        QCOMPARE(m_server->databaseName(QStringLiteral("/abs/x.fdb")), host + QStringLiteral(":/abs/x.fdb"));
        QVERIFY(m_server->password().size() >= 16);
        QCOMPARE(FirebirdServer::sqlQuoted(QStringLiteral("Мар'яна")), QStringLiteral("'Мар''яна'"));
        // the server's root is the server's alone: the test process keeps the system's engine
        QVERIFY(qEnvironmentVariableIsEmpty("FIREBIRD"));
    }

    // A database created through the server keeps what is written, apostrophes included.
    void createAndAttachRemote() {
        const QString path = m_server->dataPath(QStringLiteral("created.fdb"));
        createTowns(path);
        QVERIFY(QFile::exists(path));
        Database db(m_server->connectParams(path));
        db.attach();
        QVERIFY(db.isRemote());
        QVERIFY(db.engineVersion().startsWith(QStringLiteral("3.")));
        Transaction tr(db, TransactionParams::readOnly());
        Query q(db, tr);
        q.prepare(QStringLiteral("select name from towns where id = 1"));
        QCOMPARE(q.scalar().toString(), QStringLiteral("Кам'янець-Подільський"));
    }

    // The embedded engine of the test process still opens local files while the server runs.
    void embeddedEngineUnaffected() {
        vc::test::ScratchDatabase scratch;
        Database db(scratch.params());
        db.attach();
        QVERIFY(!db.isRemote());
        QCOMPARE(scalarInt(db, QStringLiteral("select count(*) from rdb$database")), 1);
    }

    // Users made through the services log on with their password and only with it.
    void usersThroughServices() {
        Services svc(m_server->serviceParams());
        const QString name = QStringLiteral("OPERATOR1");
        const QString password = QStringLiteral("Пароль'1 \"x\"");
        svc.addUser(
            {.name = name, .firstName = QStringLiteral("Мар'яна"), .lastName = QStringLiteral("Ковальчук")},
            password);
        const QList<ServiceUser> users = svc.users();
        auto found =
            std::find_if(users.begin(), users.end(), [&](const ServiceUser& u) { return u.name == name; });
        QVERIFY(found != users.end());
        QCOMPARE(found->firstName, QStringLiteral("Мар'яна"));
        QCOMPARE(found->lastName, QStringLiteral("Ковальчук"));
        QVERIFY(std::any_of(users.begin(), users.end(),
                            [](const ServiceUser& u) { return u.name == u"SYSDBA"; }));

        {
            Database db(asUser(name, password));
            db.attach();
            QCOMPARE(scalarInt(db, QStringLiteral("select count(*) from towns")), 1);
        }

        // A wrong password: the engine's refusal, and nothing stays attached.
        Database wrong(asUser(name, QStringLiteral("not the password")));
        try {
            wrong.attach();
            QFAIL("a wrong password was accepted");
        } catch (const DbError& e) {
            QVERIFY(e.isLoginFailure());
            QVERIFY(!e.isLostConnection());
            QVERIFY(!e.text().isEmpty());
            QVERIFY(!e.text().contains(QStringLiteral("not the password")));
        }
        QVERIFY(!wrong.isAttached());
        {
            Database admin(m_server->connectParams(m_dbPath));
            admin.attach();
            QCOMPARE(scalarInt(admin,
                               QStringLiteral("select count(*) from mon$attachments where mon$user = :u"),
                               {{QStringLiteral("u"), name}}),
                     0);
        }

        // A new password replaces the old one.
        const QString newPassword = QStringLiteral("Нове-2");
        svc.modifyUser(name, {.password = newPassword});
        QVERIFY_THROWS_EXCEPTION(DbError, Database(asUser(name, password)).attach());
        {
            Database db(asUser(name, newPassword));
            db.attach();
        }

        svc.deleteUser(name);
        const QList<ServiceUser> after = svc.users();
        QVERIFY(
            std::none_of(after.begin(), after.end(), [&](const ServiceUser& u) { return u.name == name; }));
        try {
            Database(asUser(name, newPassword)).attach();
            QFAIL("a deleted user logged on");
        } catch (const DbError& e) {
            QVERIFY(e.isLoginFailure());
        }
        // Deleting again is the engine's error, not a silent success.
        QVERIFY_THROWS_EXCEPTION(DbError, svc.deleteUser(name));
    }

    void wrongServicePassword() {
        vc::db::ServiceParams p = m_server->serviceParams();
        p.password = QStringLiteral("wrong");
        Services svc(p);
        try {
            svc.serverVersion();
            QFAIL("the service manager accepted a wrong password");
        } catch (const DbError& e) {
            QVERIFY(e.isLoginFailure());
        }
        QVERIFY(!svc.isAttached());
    }

    // A port with nothing listening is an error of the engine for attachments and services alike.
    void nothingListening() {
        const quint16 port = FirebirdServer::freePort();
        QVERIFY(port != 0);
        ConnectParams p = m_server->connectParams(m_dbPath);
        p.databaseName = QStringLiteral("localhost/%1:%2").arg(port).arg(m_dbPath);
        Database db(p);
        try {
            db.attach();
            QFAIL("an attachment to a closed port succeeded");
        } catch (const DbError& e) {
            QVERIFY(!e.gdsCodes().isEmpty());
            QVERIFY(e.hasGds(DbError::NetworkError));
        }
        QVERIFY(!db.isAttached());

        vc::db::ServiceParams sp = m_server->serviceParams();
        sp.server = QStringLiteral("localhost/%1").arg(port);
        Services svc(sp);
        try {
            svc.serverVersion();
            QFAIL("a service manager on a closed port answered");
        } catch (const DbError& e) {
            QVERIFY(e.hasGds(DbError::NetworkError));
        }
        QVERIFY(!svc.isAttached());
    }

    void serverInformation() {
        Services svc(m_server->serviceParams());
        QVERIFY2(svc.serverVersion().contains(QStringLiteral("Firebird 3")), qPrintable(svc.serverVersion()));
        Database db(m_server->connectParams(m_dbPath));
        db.attach();
        const DatabasesInUse inUse = svc.databasesInUse();
        QVERIFY(inUse.attachments >= 1);
        QVERIFY(inUse.databases >= 1);
        QVERIFY2(inUse.names.contains(m_dbPath), qPrintable(inUse.names.join(u';')));
    }

    // Backup and restore on the server's side, the progress coming over the network.
    void backupAndRestoreOnServer() {
        Services svc(m_server->serviceParams());
        const QString gbk = m_server->dataPath(QStringLiteral("remote.gbk"));
        const QString copy = m_server->dataPath(QStringLiteral("copy.fdb"));
        QStringList lines;
        svc.backup(m_dbPath, gbk, {}, [&](const QString& l) { lines.append(l); });
        QVERIFY(!lines.filter(QStringLiteral("TOWNS")).isEmpty());
        svc.restore(gbk, copy, {.pageSize = 8192});
        Database db(m_server->connectParams(copy));
        db.attach();
        QCOMPARE(scalarInt(db, QStringLiteral("select count(*) from towns")), 1);
    }

    // A database shut down under an open attachment: the attachment's next statement reports a
    // lost connection; once online, the database takes attachments again.
    void shutdownWhileAttached_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("asAdministrator");
        QTest::newRow("full, administrator attached") << int(ShutdownState::Full) << true;
        QTest::newRow("multi, ordinary user attached") << int(ShutdownState::Multi) << false;
    }
    void shutdownWhileAttached() {
        QFETCH(int, state);
        QFETCH(bool, asAdministrator);
        Services svc(m_server->serviceParams());
        const QString user = QStringLiteral("CLERK");
        const QString password = QStringLiteral("clerk-pw");
        if (!asAdministrator)
            svc.addUser({.name = user}, password);
        const ConnectParams params =
            asAdministrator ? m_server->connectParams(m_dbPath) : asUser(user, password);

        Database db(params);
        db.attach();
        QList<qint64> hookCodes;
        db.setErrorHook([&](const DbError& e) { hookCodes = e.gdsCodes(); });
        QCOMPARE(scalarInt(db, QStringLiteral("select count(*) from towns")), 1);

        svc.shutdown(m_dbPath, ShutdownMethod::Force, 0, ShutdownState(state));
        try {
            scalarInt(db, QStringLiteral("select count(*) from towns"));
            QFAIL("a statement ran on a database that was shut down");
        } catch (const DbError& e) {
            QVERIFY2(e.hasGds(DbError::AttShutdown), qPrintable(e.text()));
            QVERIFY(e.isLostConnection());
        }
        QVERIFY(!hookCodes.isEmpty());
        db.detach();
        QVERIFY(!db.isAttached());

        // While it is shut down, new attachments are refused the same way.
        try {
            Database other(params);
            other.attach();
            QFAIL("an attachment to a shut-down database succeeded");
        } catch (const DbError& e) {
            QVERIFY(e.hasGds(DbError::Shutdown));
        }

        svc.bringOnline(m_dbPath);
        Database again(params);
        again.attach();
        QCOMPARE(scalarInt(again, QStringLiteral("select count(*) from towns")), 1);
        again.detach();
        if (!asAdministrator)
            svc.deleteUser(user);
    }

    // Shutting down without force fails while others stay attached, and leaves the database open.
    void shutdownDeniedWhileInUse() {
        Database db(m_server->connectParams(m_dbPath));
        db.attach();
        Services svc(m_server->serviceParams());
        try {
            svc.shutdown(m_dbPath, ShutdownMethod::DenyNewAttachments, 0, ShutdownState::Full);
            QFAIL("a shutdown succeeded while the database was in use");
        } catch (const DbError& e) {
            constexpr qint64 kShutdownUnsuccessful = 335544557;
            QVERIFY2(e.hasGds(kShutdownUnsuccessful), qPrintable(e.text()));
            QVERIFY(!e.isLostConnection());
        }
        QCOMPARE(scalarInt(db, QStringLiteral("select count(*) from towns")), 1);
        QCOMPARE(scalarInt(db, QStringLiteral("select mon$shutdown_mode from mon$database")), 0);
    }

    // Each fixture has its own root and port: two servers run side by side. When a server goes
    // away, its open attachments report a lost connection.
    void secondServerSideBySide() {
        FirebirdServer second;
        QVERIFY2(second.start(), qPrintable(second.errorString()));
        QVERIFY(second.port() != m_server->port());
        QVERIFY(second.rootPath() != m_server->rootPath());
        QVERIFY(second.password() != m_server->password());
        Services svc(second.serviceParams());
        QVERIFY(!svc.serverVersion().isEmpty());

        Database db(second.connectParams(second.dataPath(QStringLiteral("gone.fdb"))));
        db.create();
        QCOMPARE(scalarInt(db, QStringLiteral("select count(*) from rdb$database")), 1);
        second.stop();
        QVERIFY(!second.isRunning());
        try {
            scalarInt(db, QStringLiteral("select count(*) from rdb$database"));
            QFAIL("a statement ran on a stopped server");
        } catch (const DbError& e) {
            QVERIFY2(e.isLostConnection(), qPrintable(e.text()));
        }
        db.detach();
        QVERIFY_THROWS_EXCEPTION(DbError, Services(second.serviceParams()).serverVersion());
    }
};

VC_TEST_GUILESS_MAIN(TstServer)
#include "tst_server.moc"
