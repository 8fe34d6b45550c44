// Log-on: password storage, the recent-users file, the database location and the connection
// loop against a fresh database.
#include "core/tests/support/TestMain.h"
#include "ShellTestSupport.h"

#include "core/data/VellData.h"
#include "core/db/Cp1251.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/WorkFolder.h"
#include "core/rules/Scrambler.h"
#include "core/settings/Settings.h"
#include "core/tests/support/TestDatabase.h"
#include "shell/startup/LogOn.h"
#include "core/rules/PasswordHash.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

using namespace vc;

class TstLogOn : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

    static void useDatabase(const QString& path) {
        TSettings::GetInstance()->SetValue(TIniSetting::isDbInAppDir, false);
        TSettings::GetInstance()->SetValue(TIniSetting::isDbPath, path);
    }
    // The program's user `user` in the schema copy, with the role granted; the copy then picked
    // as the database to log on to.
    static void useDatabaseWithUser(const test::SchemaDatabase& schema, const QString& user, const QString& password,
                                    const QString& role) {
        {
            db::Database d(schema.params());
            d.attach();
            vc::test::AddLocalUser(d, user, password, role);
        }
        useDatabase(schema.path());
    }
    static QString storedPassword(db::Database& d, const QString& user) {
        db::Transaction tr(d, db::TransactionParams::readOnly());
        db::Query q(d, tr);
        q.setSql(QStringLiteral("select pass_word from reg_users where log_in = :u"));
        q.setParam(QStringLiteral("u"), user);
        return q.scalar().toString();
    }
    // A prompt that answers with `inputs` in turn and counts its calls; false when none is left.
    static std::function<bool(TLogOnInput&)> prompter(QList<TLogOnInput> inputs, int* calls) {
        return [inputs, calls](TLogOnInput& in) mutable {
            ++*calls;
            if (inputs.isEmpty())
                return false;
            in = inputs.takeFirst();
            return true;
        };
    }
    // One run of the log-on: the message boxes it shows recorded, its prompts counted and
    // answered with `answers` in turn.
    struct LogOnRun {
        test::MessageRecorder messagesSeen;
        int calls = 0;
        TLogOnEnvironment env;
        TLogOnInput input;
        explicit LogOnRun(QList<TLogOnInput> answers) { env.prompt = prompter(std::move(answers), &calls); }
        TLogOnResult connect(TVellData& dm) { return ConnectDatabase(dm.pFIBDatabase(), input, env); }
    };

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        qputenv("VELLUMCARE_HOME", m_home.path().toUtf8());
        TSettings::Destroy();
    }
    void cleanupTestCase() { TSettings::Destroy(); }

    void passwordHash() {
        const QString pw = QStringLiteral("Мар'яна-довгий пароль 12345");
        const QString stored = HashPassword(pw);
        QVERIFY(IsPasswordHash(stored));
        QVERIFY(stored.size() <= 64);
        QVERIFY(!stored.contains(pw));
        QVERIFY(VerifyPasswordHash(pw, stored));
        QVERIFY(!VerifyPasswordHash(pw.left(8), stored)); // no truncation
        QVERIFY(!VerifyPasswordHash(pw + QLatin1Char('x'), stored));
        QVERIFY(HashPassword(pw) != stored); // salted
        QVERIFY(!IsPasswordHash(ScrambleText(pw)));
    }

    void legacyPassword_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("8 chars, full form") << ScrambleText("abcdefgh") << "abcdefgh" << true;
        QTest::newRow("8 chars, other") << ScrambleText("abcdefgh") << "abcdefgX" << false;
        QTest::newRow("10 chars, full form") << ScrambleText("abcdefghij") << "abcdefghij" << true;
        QTest::newRow("10 chars, 8-char form") << ScrambleText("abcdefgh") << "abcdefghij" << true;
        QTest::newRow("7 chars vs 8-char form") << ScrambleText("abcdefgh") << "abcdefg" << false;
        QTest::newRow("empty stored") << QString() << "" << false;
    }
    void legacyPassword() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QCOMPARE(VerifyLegacyPassword(typed, stored), accepted);
    }

    void recentUsers() {
        // Three lines: A without role, B with POWERUSER, A with SIMPLYUSER.
        const QStringList lines{"A", "B:POWERUSER", "A:SIMPLYUSER"};
        const TRecentUsers r = ReadRecentUsers(lines);
        QCOMPARE(r.users, (QStringList{"A", "B", "A"}));
        QCOMPARE(r.selectedUser, QStringLiteral("A"));
        QCOMPARE(r.selectedRole, -1);
        QCOMPARE(r.roles.size(), 6); // empty entry and the five roles: nothing new in the file
        QCOMPARE(UpdateRecentUsers(lines, "b", "PowerUser"), (QStringList{"B:POWERUSER", "A", "A:SIMPLYUSER"}));

        const TRecentUsers r2 = ReadRecentUsers({"Ольга:Табель і графік", "X:Бухгалтер"});
        QCOMPARE(r2.roles.last(), QStringLiteral("Бухгалтер"));
        QCOMPARE(r2.roles.at(r2.selectedRole), QStringLiteral("Табель і графік"));
        QCOMPARE(GetRoleNameByDescription("Табель і графік"), QStringLiteral("SCHEDULER"));
        QCOMPARE(GetRoleDescriptionByName("SCHEDULER"), QStringLiteral("Табель і графік"));
        QCOMPARE(GetRoleNameByDescription("POWERADMIN"), QStringLiteral("POWERADMIN"));
    }

    // A user.ini written by an older version in Windows-1251 is read with its Cyrillic names,
    // and rewritten (as UTF-8) without losing any.
    void recentUsersInWindows1251() {
        const QString path = workFilePath(QStringLiteral("user.ini"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(db::toCp1251(u"ІВАН:POWERUSER\r\nМАР'ЯНА:Табель і графік\r\n"));
        }
        const QStringList lines = LoadRecentUsersFile();
        QCOMPARE(lines, (QStringList{"ІВАН:POWERUSER", "МАР'ЯНА:Табель і графік"}));
        QVERIFY(SaveRecentUsersFile(UpdateRecentUsers(lines, QStringLiteral("Ольга"), QString())));
        QCOMPARE(LoadRecentUsersFile(), (QStringList{"ОЛЬГА:", "ІВАН:POWERUSER", "МАР'ЯНА:Табель і графік"}));
        QFile::remove(path);
    }

    // A database file that cannot be used is told as what it is: a half-copied file is damaged
    // (the repair is suggested), not "used by another process".
    void unusableDatabaseFile_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("truncated copy") << "truncate"
                                        << QStringList{"пошкоджено", "Відновлення бази даних", "half.fdb"};
        QTest::newRow("not a database") << "garbage" << QStringList{"пошкоджено", "half.fdb"};
        // a page whose flags say it is encrypted, in a database no key was ever given for
        QTest::newRow("page appears encrypted") << "encrypted"
                                                << QStringList{"пошкоджено", "Відновлення бази даних", "half.fdb"};
    }
    void unusableDatabaseFile() {
        QFETCH(QString, damage);
        QFETCH(QStringList, said);
        const QString path = m_home.filePath(QStringLiteral("half.fdb"));
        QFile::remove(path);
        QVERIFY(QFile::copy(test::SchemaDatabase::templatePath(), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        {
            QFile f(path);
            if (damage == QLatin1String("truncate")) {
                QVERIFY(f.resize(f.size() / 2));
            } else if (damage == QLatin1String("encrypted")) {
                // the page size from the header page, the "encrypted" flag (0x80) set on page 3
                QVERIFY(f.open(QIODevice::ReadWrite));
                const QByteArray header = f.read(32);
                const int pageSize = quint8(header.at(16)) | (quint8(header.at(17)) << 8);
                QVERIFY(pageSize >= 4096);
                QVERIFY(f.seek(qint64(pageSize) * 3 + 1));
                const char flags = f.read(1).at(0);
                QVERIFY(f.seek(qint64(pageSize) * 3 + 1));
                f.write(QByteArray(1, char(flags | 0x80)));
            } else {
                QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(QByteArray(64 * 1024, 'x'));
            }
        }
        TVellData dm;
        useDatabase(path);
        LogOnRun run({{QStringLiteral("SYSDBA"), QStringLiteral("x"), QString()}});
        QCOMPARE(run.connect(dm), TLogOnResult::Failed);
        QCOMPARE(run.messagesSeen.requests.size(), 1);
        const QString text = run.messagesSeen.requests.first().text;
        for (const QString& part : said)
            QVERIFY2(text.contains(part), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("іншим процесом")) && !text.contains(QStringLiteral("інший процес")),
                 qPrintable(text));
        QFile::remove(path);
    }

    // The engine's errors that have no text of their own in the log-on get a Ukrainian one.
    void connectErrorTexts_data() {
        QTest::addColumn<QList<qint64>>("codes");
        QTest::addColumn<int>("osError");
        QTest::addColumn<QString>("engineText");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("said");
        QTest::newRow("read-only file") << QList<qint64>{335544352} << 0
                                        << "no permission for read-write access to database /d/base.fdb" << 10
                                        << "Немає дозволу на запис у файл бази даних /d/base.fdb";
        QTest::newRow("no access") << QList<qint64>{335544344, 335544734} << int(EACCES)
                                   << "I/O error during \"open\" operation" << 10 << "Немає дозволу на запис";
        QTest::newRow("locked by another") << QList<qint64>{335544344, 335544734} << int(EAGAIN)
                                           << "I/O error during \"lock\" operation" << 4 << "інший процес";
        QTest::newRow("open in another program") << QList<qint64>{335544344, 335545253} << 0
                                                 << "I/O error during \"open\" operation for file \"/d/base.fdb\"\n"
                                                    "-Database already opened with engine instance, incompatible with current"
                                                 << 4 << "інший процес";
        QTest::newRow("bad page") << QList<qint64>{335544335} << 0 << "database file appears corrupt" << 9
                                  << "пошкоджено";
        QTest::newRow("page appears encrypted") << QList<qint64>{335545043} << 0
                                                << "Missing crypt plugin, but page appears encrypted" << 9 << "пошкоджено";
        QTest::newRow("role") << QList<qint64>{335544352} << 0 << "no permission for SELECT access to TABLE X" << 2
                              << "ролі";
    }
    void connectErrorTexts() {
        QFETCH(QList<qint64>, codes);
        QFETCH(int, osError);
        QFETCH(QString, engineText);
        QFETCH(int, state);
        QFETCH(QString, said);
        db::DbError e(engineText, codes);
        e.setOsError(osError);
        const TConnectFailure f = DescribeConnectError(e, QStringLiteral("/d/base.fdb"));
        QCOMPARE(f.state, state);
        QVERIFY2(f.message.contains(said), qPrintable(f.message));
        QVERIFY2(!f.message.contains(engineText), qPrintable(f.message));
    }

    // A database of another on-disk version: on a server, whose version cannot open it, the
    // log-on says so and ends (no repair of a file that is not damaged, no other try); a local
    // file of another version is reported as the file's problem, with the repair offered.
    void databaseOfAnotherVersion_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("final");
        QTest::addColumn<QString>("said");
        QTest::newRow("on a server") << "db-server:/data/base.fdb" << 12 << true
                                     << "Сервер Firebird не підтримує роботу з данною версією бази даних!";
        QTest::newRow("local") << "/d/base.fdb" << 9 << false << "пошкоджено";
    }
    void databaseOfAnotherVersion() {
        QFETCH(QString, path);
        QFETCH(int, state);
        QFETCH(bool, final);
        QFETCH(QString, said);
        const db::DbError e(QStringLiteral("unsupported on-disk structure for file /data/base.fdb; found 11.2, support 12.0"),
                            {db::DbError::WrongOds});
        const TConnectFailure f = DescribeConnectError(e, path);
        QCOMPARE(f.state, state);
        QCOMPARE(f.final, final);
        QVERIFY2(f.message.contains(said), qPrintable(f.message));
    }

    void databasePath_data() {
        QTest::addColumn<bool>("inAppDir");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("expected"); // "@" stands for the work folder
        QTest::addColumn<bool>("remote");
        QTest::newRow("app dir") << true << "/x/y.fdb" << "@/VELLUMCARE.GDB" << false;
        QTest::newRow("empty") << false << "" << "@/VELLUMCARE.GDB" << false;
        QTest::newRow("bare name any case") << false << "vellumcare.gdb" << "@/VELLUMCARE.GDB" << false;
        QTest::newRow("absolute") << false << "/data/base.fdb" << "/data/base.fdb" << false;
        QTest::newRow("server") << false << "srv:/data/base.fdb" << "srv:/data/base.fdb" << true;
        QTest::newRow("server with port") << false << "srv/3051:/d/b.fdb" << "srv/3051:/d/b.fdb" << true;
        QTest::newRow("drive letter") << false << "C:/d/b.fdb" << "C:/d/b.fdb" << false;
    }
    void databasePath() {
        QFETCH(bool, inAppDir);
        QFETCH(QString, setting);
        QFETCH(QString, expected);
        QFETCH(bool, remote);
        TSettings::GetInstance()->SetValue(TIniSetting::isDbInAppDir, inAppDir);
        TSettings::GetInstance()->SetValue(TIniSetting::isDbPath, setting);
        expected.replace(QLatin1Char('@'), workFolder());
        QCOMPARE(ConfiguredDatabasePath(), expected);
        QCOMPARE(IsRemoteDatabasePath(ConfiguredDatabasePath()), remote);
    }

    void connectionLoop_data() {
        QTest::addColumn<QString>("password");    // typed on every pass
        QTest::addColumn<int>("result");          // TLogOnResult
        QTest::addColumn<int>("prompts");
        QTest::addColumn<int>("messages");
        QTest::newRow("right") << "Пароль'1" << int(TLogOnResult::Connected) << 1 << 0;
        QTest::newRow("wrong three times") << "nope" << int(TLogOnResult::Failed) << 3 << 3;
    }
    void connectionLoop() {
        QFETCH(QString, password);
        QFETCH(int, result);
        QFETCH(int, prompts);
        QFETCH(int, messages);
        test::SchemaDatabase schema;
        TVellData dm;
        useDatabaseWithUser(schema, QStringLiteral("МАР'ЯНА"), QStringLiteral("Пароль'1"), QStringLiteral("SIMPLYUSER"));
        const TLogOnInput in{QStringLiteral("МАР'ЯНА"), password, QStringLiteral("SIMPLYUSER")};
        LogOnRun run({in, in, in, in});
        QCOMPARE(int(run.connect(dm)), result);
        QCOMPARE(run.calls, prompts);
        QCOMPARE(run.messagesSeen.requests.size(), messages);
        for (const MessageRequest& r : run.messagesSeen.requests)
            QCOMPARE(r.text, QStringLiteral("Невірний пароль або ім'я користувача"));
        QCOMPARE(dm.pFIBDatabase().isAttached(), result == int(TLogOnResult::Connected));
        dm.pFIBDatabase().detach();
    }

    void unreachableDatabase_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("engineDetails");
        QTest::newRow("missing file") << "@/nowhere/none.fdb" << "Не вдалося знайти файл з базою даних!" << true;
        QTest::newRow("no server") << "127.0.0.1/1:/none.fdb" << "Помилка при спробі з`єднання з базою." << true;
    }
    void unreachableDatabase() {
        QFETCH(QString, path);
        QFETCH(QString, message);
        path.replace(QLatin1Char('@'), m_home.path());
        TVellData dm;
        useDatabase(path);
        LogOnRun run({{QStringLiteral("SYSDBA"), QStringLiteral("x"), QString()}}); // the second prompt gives up
        QCOMPARE(run.connect(dm), TLogOnResult::Failed);
        QCOMPARE(run.calls, 2);
        QCOMPARE(run.messagesSeen.requests.size(), 1);
        // The sentence the user reads is the program's own; the engine's English text goes to
        // the log and the box's details only.
        const MessageRequest& box = run.messagesSeen.requests.first();
        QCOMPARE(box.text, message);
        QFETCH(bool, engineDetails);
        QCOMPARE(!box.details.isEmpty(), engineDetails);
    }

    void repairQuestion() {
        // With an emergency repair available, Yes starts it and the dialog is not shown again
        // in that pass; the next pass connects with the same input.
        TVellData dm;
        useDatabase(m_home.path() + QStringLiteral("/none.fdb"));
        const TLogOnInput in{QStringLiteral("SYSDBA"), QStringLiteral("x"), QString()};
        LogOnRun run({in, in, in});
        run.messagesSeen.answers << mrYes << mrNo << mrNo;
        int repairs = 0;
        run.env.emergencyRepair = [&repairs] { ++repairs; };
        QCOMPARE(run.connect(dm), TLogOnResult::Failed);
        QCOMPARE(repairs, 1);
        QCOMPARE(run.calls, 2); // first dialog; none after the repair; one after pass 2; none after pass 3
        QCOMPARE(run.messagesSeen.requests.size(), 3);
        QVERIFY(run.messagesSeen.requests.first().text.endsWith(QStringLiteral("Виконати процедуру аварійного відновлення?")));
        QCOMPARE(run.messagesSeen.requests.first().defaultButton, TMsgDlgBtn::mbNo);
    }

    void legacyRowBecomesHash() {
        test::SchemaDatabase schema;
        TVellData dm;
        {
            db::Database d(schema.params());
            d.attach();
            db::Transaction tr(d);
            db::Query q(d, tr);
            q.setSql(QStringLiteral("insert into reg_users (log_in, pass_word) values (:u, :p)"));
            q.setParam(QStringLiteral("u"), QStringLiteral("ІВАН"));
            q.setParam(QStringLiteral("p"), ScrambleText(QStringLiteral("abcdefgh")));
            q.execute();
            d.executeImmediate(tr, QStringLiteral("GRANT POWERUSER TO \"ІВАН\""));
            tr.commit();
        }
        useDatabase(schema.path());
        test::MessageRecorder messagesSeen;
        int calls = 0;
        TLogOnEnvironment env;
        env.prompt = prompter({{QStringLiteral("ІВАН"), QStringLiteral("abcdefghij"), QStringLiteral("POWERUSER")}}, &calls);
        TLogOnInput input;
        QCOMPARE(ConnectDatabase(dm.pFIBDatabase(), input, env), TLogOnResult::Connected);
        const QString stored = storedPassword(dm.pFIBDatabase(), QStringLiteral("ІВАН"));
        QVERIFY(IsPasswordHash(stored));
        QVERIFY(VerifyPasswordHash(QStringLiteral("abcdefghij"), stored));
        dm.pFIBDatabase().detach();
    }

    void logInKeepsRecentUsers() {
        test::SchemaDatabase schema;
        TVellData dm;
        useDatabaseWithUser(schema, QStringLiteral("B"), QStringLiteral("pw"), QStringLiteral("POWERUSER"));
        QVERIFY(SaveRecentUsersFile({"A", "B:POWERUSER", "A:SIMPLYUSER"}));
        int calls = 0;
        TLogOnEnvironment env;
        env.prompt = prompter({{QStringLiteral("B"), QStringLiteral("pw"), QStringLiteral("POWERUSER")}}, &calls);
        QString shownUser;
        QCOMPARE(LogIn(dm.pFIBDatabase(), env, [&](const QString&, const QString& u) { shownUser = u; }),
                 TLogOnResult::Connected);
        QCOMPARE(LoadRecentUsersFile(), (QStringList{"B:POWERUSER", "A", "A:SIMPLYUSER"}));
        QCOMPARE(shownUser, QStringLiteral("Користувач: B, роль: POWERUSER"));
        dm.pFIBDatabase().detach();
    }

    // The engine's warm-up before the log-on: one attachment made and dropped on its own thread,
    // the database's connect trigger not run, nothing left attached, and the log-on's own attach
    // going on as before; a database on a server is left alone.
    void engineWarmUp() {
        test::SchemaDatabase schema;
        auto run = [&](db::Database& d, const QString& sql) {
            db::Transaction tr(d);
            tr.start();
            db::Query q(d, tr);
            q.setSql(sql);
            q.execute();
            tr.commit();
        };
        auto scalar = [](db::Database& d, const QString& sql) {
            db::Transaction tr(d, db::TransactionParams::readOnly());
            db::Query q(d, tr);
            q.setSql(sql);
            return q.scalar().toLongLong();
        };
        db::Database held(schema.params());
        held.attach();
        run(held, QStringLiteral("create table warmup_connects (n integer)"));
        run(held, QStringLiteral("create trigger warmup_on_connect on connect as begin "
                                 "insert into warmup_connects values (1); end"));
        vc::test::AddLocalUser(held, QStringLiteral("ОКСАНА"), QStringLiteral("Пароль'2"), QStringLiteral("SIMPLYUSER"));
        // The attachments are numbered in turn while `held` keeps the database open: the warm-up
        // takes one number; every attachment but the warm-up's runs the connect trigger.
        const QString idSql = QStringLiteral("select current_connection from rdb$database");
        const QString othersSql = QStringLiteral(
            "select count(*) from mon$attachments where mon$system_flag = 0 "
            "and mon$attachment_id <> current_connection");
        const qint64 before = scalar(held, idSql);
        auto probe = [&] {
            db::Database d(schema.params());
            d.attach();
            return scalar(d, idSql);
        };
        useDatabase(QStringLiteral("localhost/3999:") + schema.path());
        StartDatabaseEngineWarmUp();
        FinishDatabaseEngineWarmUp();
        const qint64 first = probe();
        QCOMPARE(first, before + 1); // nothing attached for a database on a server
        useDatabase(schema.path());
        StartDatabaseEngineWarmUp();
        FinishDatabaseEngineWarmUp();
        QCOMPARE(scalar(held, othersSql), 0LL);
        QCOMPARE(probe(), first + 2);
        QCOMPARE(scalar(held, QStringLiteral("select count(*) from warmup_connects")), 2LL);

        StartDatabaseEngineWarmUp();
        TVellData dm;
        TLogOnEnvironment env;
        int calls = 0;
        env.prompt = prompter({{QStringLiteral("ОКСАНА"), QStringLiteral("Пароль'2"), QStringLiteral("SIMPLYUSER")}},
                              &calls);
        TLogOnInput input;
        QCOMPARE(int(ConnectDatabase(dm.pFIBDatabase(), input, env)), int(TLogOnResult::Connected));
        QCOMPARE(scalar(held, othersSql), 1LL);
        dm.pFIBDatabase().detach();
    }

    void dialog() {
        TLogOn dlg;
        dlg.setRecentUsers(ReadRecentUsers({"петро:POWERUSER"}));
        QCOMPARE(dlg.ComboBox2->currentText(), QStringLiteral("POWERUSER"));
        TLogOnInput in;
        test::OnNextModal([&](QWidget*) {
            QVERIFY(dlg.Edit2->text().isEmpty());
            test::TypeText(dlg.Edit2, QStringLiteral("секрет"));
            QTest::keyClick(dlg.Edit2, Qt::Key_Return);
        });
        QVERIFY(dlg.Run(in));
        QCOMPARE(in.user, QStringLiteral("ПЕТРО")); // upper-cased
        QCOMPARE(in.password, QStringLiteral("секрет"));
        test::OnNextModal([&](QWidget*) { QTest::keyClick(dlg.Edit2, Qt::Key_Escape); });
        QVERIFY(!dlg.Run(in));
    }
};

VC_TEST_MAIN(TstLogOn)
#include "tst_logon.moc"
