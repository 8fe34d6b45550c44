// Starts the real program offscreen on a fresh database, logs on without the dialog, lets the
// start-up sequence run and closes the main window; the exit status tells how it went.
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "core/db/Creation.h"
#include "core/files/IniFile.h"
#include "core/rules/PasswordHash.h"
#include "core/tests/support/FirebirdServer.h"
#include "core/tests/support/TestPaths.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace vc;

namespace {

// Runs the program with `env` added, the password on its standard input; its exit code, or -1
// when it did not end in time. The standard error goes to `err`.
int runProgram(const QProcessEnvironment& extra, const QString& password, QByteArray* err) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("VELLUMCARE_EXIT_AFTER_START", "1");
    env.insert("VELLUMCARE_NO_MESSAGE_BOXES", "1"); // nobody answers them here
    env.remove("VELLUMCARE_PASSWORD"); // the password comes through standard input
    for (const QString& k : extra.keys())
        env.insert(k, extra.value(k));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VC_PROGRAM_PATH), QStringList{});
    if (!program.waitForStarted(10000))
        return -1;
    program.write((password + QLatin1Char('\n')).toUtf8());
    program.closeWriteChannel();
    if (!program.waitForFinished(120000)) {
        program.kill();
        program.waitForFinished(5000);
        return -1;
    }
    *err = program.readAllStandardError();
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

// The work folder's VELLUMCARE.GDB: a fresh database of the creation scripts with the user ADMIN
// (POWERADMIN granted); false when the database could not be copied there.
bool makeFreshDatabase(const QTemporaryDir& home) {
    const QString dbPath = home.filePath("VELLUMCARE.GDB");
    if (!QFile::copy(test::SchemaDatabase::templatePath(), dbPath))
        return false;
    QFile::setPermissions(dbPath, QFile::ReadOwner | QFile::WriteOwner);
    db::Database d(test::embeddedParams(dbPath));
    d.attach();
    vc::test::AddLocalUser(d, QStringLiteral("ADMIN"), QStringLiteral("Сич'ка 2024"), QStringLiteral("POWERADMIN"));
    return true;
}

} // namespace

class TstSmoke : public QObject {
    Q_OBJECT
private slots:
    // The same road on a database that a Firebird server serves (host/port:path in KeyReg.ini):
    // the server checks the password.
    void startOnServer() {
        test::FirebirdServer server;
        VC_START_FIREBIRD_SERVER(server);
        const QString path = server.dataPath(QStringLiteral("office.fdb"));
        db::createDatabase(server.connectParams(path), test::sourceDir() + QStringLiteral("/update"));
        QTemporaryDir home;
        QVERIFY(home.isValid());
        IniFile keyReg(home.filePath(QStringLiteral("KeyReg.ini")));
        QVERIFY(keyReg.writeString(QStringLiteral("Connect_par"), QStringLiteral("database_name"),
                                   server.databaseName(path)));
        QProcessEnvironment env;
        env.insert("VELLUMCARE_HOME", home.path());
        env.insert("VELLUMCARE_USER", "SYSDBA");
        QByteArray err;
        const int code = runProgram(env, server.password(), &err);
        QVERIFY2(code == 0, err.constData());
        QFile log(home.filePath("vellumcare.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QVERIFY2(text.contains(QStringLiteral("is log out...")), qPrintable(text));
        QVERIFY(!text.contains(server.password()));
    }

    // SIGTERM (a shutting-down desktop, a service manager) closes the program as "Вихід" does,
    // although the embedded engine ends its connections on the same signal: nothing may wait for
    // an answer then. Message boxes stay on, as for a user.
    void stopSignalCloses() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(makeFreshDatabase(home));
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("VELLUMCARE_HOME", home.path());
        env.insert("VELLUMCARE_USER", "admin");
        env.insert("VELLUMCARE_ROLE", "POWERADMIN");
        env.remove("VELLUMCARE_NO_MESSAGE_BOXES");
        env.remove("VELLUMCARE_EXIT_AFTER_START");
        env.remove("VELLUMCARE_PASSWORD");
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(VC_PROGRAM_PATH), QStringList{});
        QVERIFY(program.waitForStarted(10000));
        program.write(QStringLiteral("Сич'ка 2024\n").toUtf8());
        program.closeWriteChannel();
        const auto logText = [&] {
            QFile log(home.filePath("vellumcare.log"));
            return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains(QStringLiteral("is log in...")), 120000);
        QTest::qWait(1500); // the start-up sequence after the log-on
        program.terminate();
        // A generous bound that only a program waiting for an answer exceeds.
        const bool ended = program.waitForFinished(60000);
        if (!ended) {
            program.kill();
            program.waitForFinished(5000);
        }
        QVERIFY2(ended, qPrintable(logText()));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(logText().contains(QStringLiteral("is log out...")), qPrintable(logText()));
    }

    void startAndClose_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("logged");
        QTest::newRow("logs on") << "Сич'ка 2024" << 0 << "is log out...";
        QTest::newRow("wrong password") << "nope" << 1 << "Невірний пароль або ім'я користувача";
    }
    void startAndClose() {
        QFETCH(QString, password);
        QFETCH(int, exitCode);
        QFETCH(QString, logged);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(makeFreshDatabase(home));

        QProcessEnvironment env;
        env.insert("VELLUMCARE_HOME", home.path());
        env.insert("VELLUMCARE_USER", "admin");
        env.insert("VELLUMCARE_ROLE", "POWERADMIN");
        QByteArray err;
        QVERIFY2(runProgram(env, password, &err) == exitCode, err.constData());

        QFile log(home.filePath("vellumcare.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QVERIFY2(text.contains(logged), qPrintable(text));
        QVERIFY(!text.contains(password)); // never in the log
        QVERIFY(QFile::exists(home.filePath("user.ini")) == (exitCode == 0));
    }
};

VC_TEST_MAIN(TstSmoke)
#include "tst_smoke.moc"
