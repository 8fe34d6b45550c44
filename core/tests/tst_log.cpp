#include "core/tests/support/TestMain.h"
#include "core/tests/support/FileBytes.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/WorkFolder.h"
#include "core/log/AppVersion.h"
#include "core/log/Log.h"
#include "core/settings/Settings.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/WorkFolderTest.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

namespace {

// A log body of `size` bytes made of numbered lines, so that any cut is recognisable.
QByteArray numberedLines(qint64 size) {
    QByteArray out;
    out.reserve(size + 32);
    for (int i = 0; out.size() < size; ++i)
        out += QByteArray::number(i).rightJustified(9, '0') + " line of the old log\r\n";
    out.truncate(size);
    return out;
}

} // namespace

class TstLog : public vc::test::WorkFolderTest {
    Q_OBJECT

    QString log() const { return vc::logFilePath(); }

private slots:
    void initTestCase() {
        QVERIFY(useWorkFolder());
    }
    void init() {
        QFile::remove(log());
        vc::SetAppVersionText(QString());
        vc::SetLogDatabaseVersionSource({});
    }

    // ---- entries -------------------------------------------------------------------------

    void entryBeforeStartUp() {
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        QVERIFY(vc::WriteLog(QStringLiteral("Помилка з'єднання")));
        const QString text = QString::fromUtf8(vc::test::FileBytes(log()));
        // no version yet, no database: the header ends with the semicolon and the blank
        static const QRegularExpression re(QStringLiteral(
            "^\\r\\napp: \"\"; \\r\\n(\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d)\\r\\nПомилка з'єднання\\r\\n$"));
        const auto m = re.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        const QDateTime stamp = QDateTime::fromString(m.captured(1), QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        QVERIFY(stamp >= before && stamp <= QDateTime::currentDateTime().addSecs(1));
    }

    void header_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("source"); // 0 none, 1 reads, 2 cannot read, 3 throws
        QTest::addColumn<QString>("header");
        QTest::newRow("version, no database") << "1.0.197.0" << 0 << "app: \"1.0.197.0\"; ";
        QTest::newRow("version and database") << "1.0.197.0" << 1 << "app: \"1.0.197.0\"; gdb: \"1.0.0.197.3\"";
        QTest::newRow("database not readable") << "1.0.197.0" << 2 << "app: \"1.0.197.0\"; ";
        QTest::newRow("database read throws") << "" << 3 << "app: \"\"; ";
    }
    void header() {
        QFETCH(QString, version);
        QFETCH(int, source);
        QFETCH(QString, header);
        vc::SetAppVersionText(version);
        if (source == 1)
            vc::SetLogDatabaseVersionSource([] { return std::optional<QString>(QStringLiteral("1.0.0.197.3")); });
        if (source == 2)
            vc::SetLogDatabaseVersionSource([] { return std::optional<QString>(); });
        if (source == 3)
            vc::SetLogDatabaseVersionSource([]() -> std::optional<QString> { throw vc::db::DbError("connection lost"); });
        QVERIFY(vc::WriteLogFile(QStringLiteral("x"), log()));
        QCOMPARE(QString::fromUtf8(vc::test::FileBytes(log())), "\r\n" + header + "\r\nx\r\n");
    }

    void textInUtf8WithCrLf() {
        const QString text = QString::fromUtf8("Мар'яна Ґалаґан\nрядок 2\r\nрядок 3 \U0001F600");
        QVERIFY(vc::WriteLogFile(text, log()));
        const QByteArray bytes = vc::test::FileBytes(log());
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF")); // no byte-order mark
        QVERIFY(bytes.endsWith(QString::fromUtf8("\r\nМар'яна Ґалаґан\r\nрядок 2\r\nрядок 3 \U0001F600\r\n").toUtf8()));
        QVERIFY(!bytes.contains("\n\n"));
    }

    void entriesAreAppended() {
        QVERIFY(vc::WriteLogFile(QStringLiteral("first"), log()));
        QVERIFY(vc::WriteLogFile(QStringLiteral("second"), log()));
        QCOMPARE(vc::test::FileBytes(log()), QByteArray("\r\napp: \"\"; \r\nfirst\r\n\r\napp: \"\"; \r\nsecond\r\n"));
        QCOMPARE(QFile::permissions(log()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    }

    void otherFileAndFailures() {
        const QString own = m_home.filePath(QStringLiteral("import/import.log"));
        QVERIFY(vc::WriteLogFile(QStringLiteral("imported"), own)); // its folder is made
        QVERIFY(vc::test::FileBytes(own).endsWith("imported\r\n"));
        // a folder in the way: the entry is lost, nothing is thrown
        const QString blocked = m_home.filePath(QStringLiteral("blocked.log"));
        QVERIFY(QDir().mkpath(blocked));
        QVERIFY(!vc::WriteLogFile(QStringLiteral("lost"), blocked));
    }

    // ---- size limit --------------------------------------------------------------------------

    void trimming_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("trimmed");
        QTest::newRow("just below the limit") << qint64(1048575) << false;
        QTest::newRow("at the limit") << qint64(1048576) << true;
        QTest::newRow("well above") << qint64(3000001) << true;
    }
    void trimming() {
        QFETCH(qint64, size);
        QFETCH(bool, trimmed);
        const QByteArray old = numberedLines(size);
        vc::test::PutFile(log(), old);
        QVERIFY(vc::WriteLogFile(QStringLiteral("new entry"), log()));
        const QByteArray now = vc::test::FileBytes(log());
        const QByteArray entry = "\r\napp: \"\"; \r\nnew entry\r\n";
        QVERIFY(now.endsWith(entry));
        const QByteArray kept = now.left(now.size() - entry.size());
        if (trimmed) {
            QCOMPARE(kept.size(), qsizetype(524288));
            QCOMPARE(kept, old.right(524288));
        } else {
            QCOMPARE(kept, old);
        }
    }

    void trimmingKeepsWholeCharacters() {
        // two-byte letters: the cut falls inside a letter
        const QByteArray old = QString(600000, QChar(0x0416)).toUtf8() + "\n"; // Ж
        vc::test::PutFile(log(), old);
        QVERIFY(vc::TrimLogFile(log()));
        const QByteArray now = vc::test::FileBytes(log());
        QCOMPARE(now.size(), qsizetype(524287));
        QCOMPARE(QString::fromUtf8(now), QString(524286 / 2, QChar(0x0416)) + "\n");
        // below the limit nothing happens
        QVERIFY(vc::TrimLogFile(log()));
        QCOMPARE(vc::test::FileBytes(log()).size(), qsizetype(524287));
    }

    // ---- what never reaches the log ----------------------------------------------------------

    void redaction_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("sql user password") << "create user IVAN password 'Tаємн''иця' grant admin role"
                                           << "create user IVAN password '***' grant admin role";
        QTest::newRow("key=value") << "user=SYSDBA;password=masterkey;role=x" << "user=SYSDBA;password=***;role=x";
        QTest::newRow("pwd colon") << "login: ivan, pwd: s3cr3t" << "login: ivan, pwd: ***";
        QTest::newRow("sql assignment") << "update reg_users set pass_word = 'AbC' where log_in = :u"
                                        << "update reg_users set pass_word = *** where log_in = :u";
        QTest::newRow("json") << "{\"login\": \"ivan\", \"password\": \"p@ss \\\"x\\\"\"}"
                              << "{\"login\": \"ivan\", \"password\": ***}";
        QTest::newRow("Ukrainian") << "Пароль: секрет123 не підійшов" << "Пароль: *** не підійшов";
        QTest::newRow("url") << "https://ivan:secret@example.org/api" << "https://ivan:***@example.org/api";
        QTest::newRow("command line") << "gfix -user SYSDBA -pas masterkey -shut full db.fdb"
                                      << "gfix -user SYSDBA -pas *** -shut full db.fdb";
        QTest::newRow("command line -p") << "isql-fb -u SYSDBA -p masterkey x.fdb" << "isql-fb -u SYSDBA -p *** x.fdb";
        QTest::newRow("key value in engine text")
            << "violation of PRIMARY or UNIQUE KEY constraint \"PK_X\" on table \"REG_KADR\"\nProblematic key value is (\"IDENT\" = '3012345678')"
            << "violation of PRIMARY or UNIQUE KEY constraint \"PK_X\" on table \"REG_KADR\"\nProblematic key value is (...)";
        QTest::newRow("conversion text") << "conversion error from string \"Мар'яна\""
                                         << "conversion error from string \"...\"";
        QTest::newRow("plain message untouched") << "Невірний пароль або ім'я користувача"
                                                 << "Невірний пароль або ім'я користувача";
    }
    void redaction() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(vc::RedactLogText(text), expected);
    }

    void passwordNeverInFile() {
        QVERIFY(vc::WriteLog(QStringLiteral("connect: user=SYSDBA password=plumvoice")));
        QVERIFY(!vc::test::FileBytes(log()).contains("plumvoice"));
    }

    void blankLiterals_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("expected");
        QTest::newRow("literals") << "select * from t where a = 'Мар''яна' and b = :b and c = ''"
                                  << "select * from t where a = '?' and b = :b and c = '?'";
        QTest::newRow("names and comments kept") << "select \"it's\" from t -- don't\n/* it's */ where x = 'y'"
                                                 << "select \"it's\" from t -- don't\n/* it's */ where x = '?'";
        QTest::newRow("unclosed") << "select 'abc" << "select '?'";
    }
    void blankLiterals() {
        QFETCH(QString, sql);
        QFETCH(QString, expected);
        QCOMPARE(vc::BlankSqlLiterals(sql), expected);
    }

    void failedStatementWithoutValues() {
        vc::test::ScratchDatabase scratch;
        vc::db::Database db(scratch.params());
        db.attach();
        vc::db::Transaction tr(db);
        db.executeImmediate(tr, QStringLiteral("create table people (id integer not null primary key, born date)"));
        tr.commit();
        vc::db::Query q(db, tr);
        q.setSql(QStringLiteral("insert into people (id, born) values (:id, :born)"));
        q.setParam(QStringLiteral("id"), 1);
        q.setParam(QStringLiteral("born"), QStringLiteral("Мар'яна Коваль"));
        try {
            q.execute();
            QFAIL("the insert must fail");
        } catch (const vc::db::DbError &e) {
            vc::WriteSqlErrorLog(QStringLiteral("AddPerson"), q, e);
        }
        tr.rollback();
        db.detach();
        const QString text = QString::fromUtf8(vc::test::FileBytes(log()));
        QVERIFY2(text.contains(QStringLiteral("AddPerson: ")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("SQL: insert into people (id, born) values (:id, :born)")));
        QVERIFY(text.contains(QStringLiteral("parameters: :ID, :BORN")));
        QVERIFY2(!text.contains(QStringLiteral("Мар'яна")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Коваль")));
    }

    void debugLogFollowsSetting() {
        vc::TSettings::Destroy();
        const QString keyReg = vc::workFilePath(QStringLiteral("KeyReg.ini"));
        vc::test::PutFile(keyReg, "[TPrgTuning]\nDebug_Mode=0\n");
        vc::WriteDebugLog(QStringLiteral("hidden"));
        QVERIFY(!QFile::exists(log()));
        QVERIFY(vc::TSettings::GetInstance()->SetValue(vc::TIniSetting::isDebugMode, true));
        vc::WriteDebugLog(QStringLiteral("shown"));
        QVERIFY(vc::test::FileBytes(log()).endsWith("shown\r\n"));
        vc::TSettings::Destroy();
        QFile::remove(keyReg);
    }

    // ---- program folder and versions ---------------------------------------------------------

    void appDir() {
        QCOMPARE(vc::GetAppDir(), vc::workFolder() + QLatin1Char('/'));
        QCOMPARE(vc::GetAppDir() + QStringLiteral("KeyReg.ini"), vc::workFilePath(QStringLiteral("KeyReg.ini")));
    }

    void versionPart_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("number");
        QTest::newRow("fourth") << "5.2.1.17" << 4 << "17" << 17;
        QTest::newRow("first") << "5.2.1.17" << 1 << "5" << 5;
        QTest::newRow("missing") << "5.2" << 3 << "0" << 0;
        QTest::newRow("blanks") << "  1.0.197.4  " << 3 << "197" << 197;
        QTest::newRow("database stamp") << "1.0.0.196.26" << 5 << "26" << 26;
        QTest::newRow("empty") << "" << 1 << "0" << 0;
        QTest::newRow("zero n") << "5.2" << 0 << "0" << 0;
        QTest::newRow("too big for int") << "99999999999.1" << 1 << "99999999999" << 0;
        QTest::newRow("letters skipped") << "5.2b.3" << 2 << "3" << 3;
    }
    void versionPart() {
        QFETCH(QString, version);
        QFETCH(int, n);
        QFETCH(QString, part);
        QFETCH(int, number);
        QCOMPARE(vc::GetVersionPartText(version, n), part);
        QCOMPARE(vc::GetVersionNumberPart(version, n), number);
    }

    void appVersionAndBuild() {
        QCOMPARE(vc::GetAppVersion(), QStringLiteral("0.0.0"));
        QCOMPARE(vc::GetAppBuild(), QStringLiteral("0"));
        vc::SetAppVersionText(QStringLiteral("5.2.1.17"));
        QCOMPARE(vc::GetAppVersion(), QStringLiteral("5.2.1"));
        QCOMPARE(vc::GetAppBuild(), QStringLiteral("17"));
        QCOMPARE(vc::GetVersionPartText(vc::BuiltAppVersionText(), 3), QStringLiteral("198"));
    }
};

VC_TEST_GUILESS_MAIN(TstLog)
#include "tst_log.moc"
