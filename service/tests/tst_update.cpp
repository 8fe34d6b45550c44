// The upgrade at start on a copy of a demo database of the previous release (197): the upgrade to
// 198 is applied, stamped, a restore point is made and the audit log is suspended for the
// upgrading attachment only; the same upgrade broken at its middle statement leaves every table
// as it was, and the next start says so in Ukrainian (with a restore point the database is back
// at 197 and the failure is told again; without one the stamp keeps the in-progress part and
// every start refuses); stamps that are missing, half-done or too new are refused. Before the 36th
// additional script of a release a database of another on-disk structure is archived, backed up
// and restored through the server, each step told in the update window and the program's log;
// a server of another version, a No and a database on another computer end the start unchanged.
#include "core/tests/support/BoolRows.h"
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/WaitWindow.h"
#include "core/settings/ProgramTuning.h"
#include "core/tests/support/FirebirdServer.h"
#include "core/tests/support/TestDatabase.h"
#include "service/database/Archive.h"
#include "service/database/GBak.h"
#include "service/database/RestorePoint.h"
#include "service/database/Update.h"
#include "service/tests/Fingerprints.h"
#include "service/tests/SmallDemo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace vc;
using namespace vc::service;

namespace {

// The audit procedure of release 197: it knows nothing of a suspension per attachment.
const char* const kRelease197AuditProcedure = R"(CREATE OR ALTER PROCEDURE PR_REG_LOG_WRITE (
    TABLE_NAME VARCHAR(32), OPERATION SMALLINT, DIC_OBLAST_ID INTEGER, GRUPPA INTEGER, TERRITORIY INTEGER,
    NOM_USTAN INTEGER, REG_KADR_PD_ID INTEGER, REG_ID INTEGER, NAME VARCHAR(1000))
AS
DECLARE VARIABLE STATE SMALLINT;
BEGIN
  STATE = NULL;
  SELECT FIRST 1 IS_REG_LOG FROM PRG_TUNING2 INTO :STATE;
  IF (STATE IS DISTINCT FROM 1) THEN
    EXIT;
  INSERT INTO REG_LOG (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, TABLE_NAME, OPERATION,
                       REG_KADR_PD_ID, REG_ID, NAME, USER_NAME, DATE_TIME)
  VALUES (:DIC_OBLAST_ID, :GRUPPA, :TERRITORIY, :NOM_USTAN, :TABLE_NAME, :OPERATION,
          :REG_KADR_PD_ID, :REG_ID, :NAME, CURRENT_USER, CURRENT_TIMESTAMP);
END)";

void execDdl(db::Database& d, const QString& sql)
{
    db::Transaction tr(d);
    d.executeImmediate(tr, sql);
    tr.commit();
}

int indexCount(db::Database& d)
{
    return test::SelectValue(d, QStringLiteral("select count(*) from rdb$indices where rdb$index_name = 'IDX_REG_LOG_DATE_TIME'")).toInt();
}

QString stamp(db::Database& d) { return test::SelectValue(d, QStringLiteral("select gdb_ver from prg_tuning")).toString().trimmed(); }

// The update window as the upgrade writes into it: its lines ("group: ", "error: " before heading
// and error lines) and the state of its bar and "Ok" button.
class UpdateRecordingProgress : public IUpdateProgress {
public:
    QStringList lines;
    bool showing = false;
    bool animating = false;
    bool okEnabled = true;
    bool isShowing() const override { return showing; }
    void show() override { showing = true; }
    void clear() override { lines.clear(); }
    std::function<void(const QString&)> onLine;
    void log(const QString& line) override
    {
        lines << line;
        if (onLine)
            onLine(line);
    }
    void group(const QString& line) override { lines << QStringLiteral("group: ") + line; }
    void error(const QString& line) override { lines << QStringLiteral("error: ") + line; }
    void startAnimate() override { animating = true; }
    void stopAnimate() override { animating = false; }
    void enableNextButton() override { okEnabled = true; }
    void disableNextButton() override { okEnabled = false; }
};

// The program's log from `from` on.
QString updateLogSince(qint64 from)
{
    QFile f(logFilePath());
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qMin(from, f.size())))
        return {};
    return QString::fromUtf8(f.readAll());
}

qint64 updateLogSize() { return QFileInfo(logFilePath()).size(); }

// Empty when `texts` occur in `text` in this order, else the first one missing.
QString updateMissingInOrder(const QString& text, const QStringList& texts)
{
    qsizetype at = 0;
    for (const QString& t : texts) {
        const qsizetype found = text.indexOf(t, at);
        if (found < 0)
            return t;
        at = found + t.size();
    }
    return {};
}

} // namespace

class TstUpdate : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    QString m_previous; // the demo database as release 197 left it
    QStringList m_errors;
    int m_answer = mrNo; // to the questions
    UpdateRecordingProgress m_window;

    // A copy at the 35th additional script of release 198 and an update folder whose next script
    // (the 36th) stamps 36.
    QString beforeScript36(const QString& name, QTemporaryDir& folder)
    {
        const QString path = freshCopy(name);
        if (path.isEmpty())
            return {};
        {
            db::Database d(test::embeddedParams(path));
            d.attach();
            test::ExecuteCommitted(d, QStringLiteral("update prg_tuning set gdb_ver = '1.0.0.198.35'"));
        }
        QFile script(folder.filePath(QStringLiteral("base198_36.sql")));
        if (!script.open(QIODevice::WriteOnly) ||
            script.write("UPDATE PRG_TUNING SET GDB_VER = '1.0.0.198.36'#\r\n") < 0)
            return {};
        return path;
    }

    QString freshCopy(const QString& name)
    {
        const QString path = m_home.filePath(name);
        return test::CopyDatabase(m_previous, path) ? path : QString();
    }

    // The program's update folder with the middle statement of update198.sql broken.
    QString brokenUpdateFolder(QTemporaryDir& dir)
    {
        QFile f(QDir(dataFolder(QStringLiteral("update"))).filePath(QStringLiteral("update198.sql")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QString text = QString::fromUtf8(f.readAll());
        const QString middle = QStringLiteral("CREATE DESCENDING INDEX IDX_REG_LOG_DATE_TIME ON REG_LOG (DATE_TIME)#");
        if (!text.contains(middle))
            return {};
        text.replace(middle, QStringLiteral("CREATE DESCENDING INDEX IDX_REG_LOG_DATE_TIME ON REG_LOG (NO_SUCH_COLUMN)#"));
        QFile out(dir.filePath(QStringLiteral("update198.sql")));
        if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0)
            return {};
        return dir.path();
    }

    std::unique_ptr<TUpdate> driver(db::Database& d, bool dialogs = true)
    {
        auto u = std::make_unique<TUpdate>(d, dialogs);
        u->AppVersion = QStringLiteral("1.0.198.2");
        u->Gbak().PauseBeforeRestoreMs = 0;
        return u;
    }

    // The maintenance of a program of release 1.0.198.36 over the database beforeScript36 made,
    // its scripts read from that database's folder, no backup before them.
    std::unique_ptr<TUpdate> script36Driver(db::Database& d, const QTemporaryDir& folder)
    {
        auto u = driver(d);
        u->AppVersion = QStringLiteral("1.0.198.36");
        u->UpdateFileDirectory = folder.path();
        u->IsGbakBeforeScript = false;
        return u;
    }

private slots:
    void initTestCase()
    {
        qputenv("VELLUMCARE_HOME", QFile::encodeName(m_home.path()));
        if (TArchive::SevenZipProgram().isEmpty())
            QSKIP("the 7-Zip program (7zz) is not installed");
        SetMessageHandler([this](const MessageRequest& r) {
            m_errors << r.text;
            return r.kind == TMsgDlgType::mtConfirmation ? m_answer : int(mrOk);
        });
        // the demo of the current release, taken back to what release 197 made
        m_previous = m_home.filePath(QStringLiteral("release197.fdb"));
        QVERIFY(test::MakeSmallDemo(m_previous));
        db::Database d(test::embeddedParams(m_previous));
        d.attach();
        QCOMPARE(stamp(d), QStringLiteral("1.0.0.198.2"));
        execDdl(d, QStringLiteral("drop index IDX_REG_LOG_DATE_TIME"));
        execDdl(d, QString::fromLatin1(kRelease197AuditProcedure));
        test::ExecuteCommitted(d, QStringLiteral("update prg_tuning set gdb_ver = '1.0.0.197.0'"));
        test::ExecuteCommitted(d, QStringLiteral("update prg_tuning2 set is_reg_log = 1"));
    }

    // The last lines the program wrote to its log in the test's home.
    QString logEnd() const
    {
        QFile log(m_home.filePath(QStringLiteral("vellumcare.log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll().right(3000)) : QString();
    }

    void init()
    {
        m_errors.clear();
        m_answer = mrNo;
        QFile::remove(RestorePointPath());
        QFile::remove(EngineChangeRestorePointPath());
        m_window = UpdateRecordingProgress();
        SetUpdateProgress(&m_window);
    }
    void cleanup() { SetUpdateProgress(nullptr); }

    // Applied, stamped, restore point made (holding the database before the step); the audit is
    // suspended for the upgrading attachment only, and stays on for the database.
    void upgradeApplied()
    {
        const QString path = freshCopy(QStringLiteral("upgrade.fdb"));
        db::Database d(test::embeddedParams(path));
        d.attach();
        auto u = driver(d);
        // the maintenance tells its reason only to the program's log: a failure shows its end
        QVERIFY2(u->Execute(), qPrintable(u->GetError() + m_errors.join(QLatin1Char('\n')) + QStringLiteral("\nlog: ") + logEnd()));
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(stamp(d), QStringLiteral("1.0.0.198.2"));
        QCOMPARE(indexCount(d), 1);
        QCOMPARE(test::SelectValue(d, QStringLiteral("select is_reg_log from prg_tuning2")).toInt(), 1);
        // the maintenance ran before the script
        QCOMPARE(test::SelectValue(d, QStringLiteral("select cast(gbak_last as date) from prg_tuning2")).toDate(),
                 QDate::currentDate());
        // the restore point holds the database before the last script: release 198's own script
        // run (its index made) and its additional script 1, the additional script 2 not yet
        const QString unpacked = m_home.filePath(QStringLiteral("point.fdb"));
        QVERIFY(ArchToGdb(RestorePointPath(), unpacked).Ok);
        {
            db::Database point(test::embeddedParams(unpacked));
            point.attach();
            QCOMPARE(stamp(point), QStringLiteral("1.0.0.198.1"));
            QCOMPARE(indexCount(point), 1);
        }
        // a suspension is this attachment's alone
        const QString write = QStringLiteral("execute procedure pr_reg_log_write('REG_KADR_PD', 1, 1, 1, 1, 1, 5, 5, :name)");
        const int before = test::SelectValue(d, QStringLiteral("select count(*) from reg_log")).toInt();
        test::SelectValue(d, QStringLiteral("select rdb$set_context('USER_SESSION', 'VC_REG_LOG_SUSPENDED', '1') from rdb$database"));
        test::ExecuteCommitted(d, write, {{"name", QStringLiteral("Мар'яна")}});
        QCOMPARE(test::SelectValue(d, QStringLiteral("select count(*) from reg_log")).toInt(), before);
        d.detach();
        db::Database other(test::embeddedParams(path));
        other.attach();
        test::ExecuteCommitted(other, write, {{"name", QStringLiteral("Кам'янець-Подільський")}});
        QCOMPARE(test::SelectValue(other, QStringLiteral("select count(*) from reg_log")).toInt(), before + 1);
        // the next start has nothing to do but remove what a restore killed midway left
        QFile::remove(RestorePointPath());
        const QString left = QFileInfo(path).absolutePath() + QStringLiteral("/.restore-k1LLed");
        QVERIFY(QDir().mkpath(left));
        QVERIFY(QFile::copy(path, QDir(left).filePath(QStringLiteral("VELLUMCARE.GDB"))));
        const qint64 logFrom = updateLogSize();
        auto again = driver(other);
        QVERIFY(again->Execute());
        QVERIFY(!QFileInfo::exists(RestorePointPath()));
        QVERIFY(!QFileInfo::exists(left));
        QVERIFY2(updateLogSince(logFrom).contains(QStringLiteral("Вилучено папку")), qPrintable(updateLogSince(logFrom)));
    }

    void brokenAtTheMiddleStatement_data()
    {
        test::BoolRows("restorePoint", {{"restore point put back", true}, {"no restore point", false}});
    }
    // The middle statement fails: the script's transaction is rolled back, every table keeps its
    // content (the restore point is put back, or there was none to take), the user is told, and
    // the next start says so again.
    void brokenAtTheMiddleStatement()
    {
        QFETCH(bool, restorePoint);
        QTemporaryDir folder;
        const QString updates = brokenUpdateFolder(folder);
        QVERIFY(!updates.isEmpty());
        const QString path = freshCopy(QStringLiteral("broken.fdb"));
        db::Database d(test::embeddedParams(path));
        d.attach();
        // the start stamps today's date before any script; what the failed upgrade leaves is
        // compared with the database as stamped
        driver(d)->StampPrgTuning();
        QCOMPARE(test::SelectValue(d, QStringLiteral("select syst_date from prg_tuning")).toDate(), QDate::currentDate());
        const auto before = test::TableFingerprints(d);
        {
            auto u = driver(d);
            u->UpdateFileDirectory = updates;
            u->IsNeedArc = restorePoint;
            // the maintenance before the script is upgradeApplied's; here only the script and
            // the restore point touch the file
            u->IsGbakBeforeScript = false;
            QVERIFY(!u->Execute());
            QCOMPARE(u->ErrorCode, int(TUpdate::upScript));
        }
        QCOMPARE(m_errors, QStringList{QStringLiteral("Помилка під час виконання команд з оновлення.\r\n"
                                                      "Продовження роботи з програмою неможливо!")});
        if (!d.isAttached())
            d.attach();
        QCOMPARE(indexCount(d), 0);
        auto after = test::TableFingerprints(d);
        if (restorePoint) {
            QCOMPARE(test::DifferingTables(after, before), QStringList());
            QCOMPARE(stamp(d), QStringLiteral("1.0.0.197.0"));
        } else {
            // only the stamp differs: it carries the in-progress part
            QCOMPARE(test::DifferingTables(after, before), QStringList{QStringLiteral("PRG_TUNING")});
            QCOMPARE(stamp(d), QStringLiteral("1.0.0.197.0.000"));
        }

        // the next start
        m_errors.clear();
        auto next = driver(d);
        next->UpdateFileDirectory = updates;
        next->IsGbakBeforeScript = false;
        next->IsNeedArc = false;
        QVERIFY(!next->Execute());
        if (restorePoint) {
            QCOMPARE(next->ErrorCode, int(TUpdate::upScript));
        } else {
            QCOMPARE(next->ErrorCode, int(TUpdate::upHalfDone));
            QCOMPARE(m_errors, QStringList{QStringLiteral("Під час попереднього оновлення бази виникли помилки!\r\n"
                                                          "Продовження роботи з програмою неможливо!")});
        }
    }

    void maintenanceOfferedAtStart_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("declined") << int(mrNo);
        QTest::newRow("accepted, the backup fails") << int(mrYes);
    }
    // A database of the program's release whose periodic maintenance is due: the start offers it
    // after the (no) scripts. Declined, the start goes on; accepted and failed (the month's backup
    // cannot be written), the user is told the maintenance's error, the start ends and every table
    // keeps its content.
    void maintenanceOfferedAtStart()
    {
        QFETCH(int, answer);
        const QString path = freshCopy(QStringLiteral("due.fdb"));
        db::Database d(test::embeddedParams(path));
        d.attach();
        test::ExecuteCommitted(d, QStringLiteral("update prg_tuning set gdb_ver = '1.0.0.198.2'"));
        test::ExecuteCommitted(d, QStringLiteral("update prg_tuning2 set gbak_last = null"));
        auto u = driver(d);
        u->StampPrgTuning();
        const auto before = test::TableFingerprints(d);
        // a folder in the place of the month's backup file
        const QString gbk = u->Gbak().BackupPath(MonthBackupFileName(QDate::currentDate()));
        QFile::remove(gbk);
        QVERIFY(QDir().mkpath(gbk));
        m_answer = answer;
        m_window.showing = true; // the update window of an earlier step shows
        const bool ok = u->Execute();
        QDir(gbk).removeRecursively();
        QVERIFY(!m_errors.isEmpty());
        QCOMPARE(m_errors.first(), QStringLiteral("Для зменшення розміру і перевірки коректності даних потрібно "
                                                  "виконати корегування бази.\r\nБажаєте виконати корегування зараз?"));
        if (answer == mrNo) {
            QVERIFY(ok);
            QCOMPARE(m_errors.size(), 1);
            QVERIFY(test::SelectValue(d, QStringLiteral("select gbak_last from prg_tuning2")).isNull());
            QVERIFY2(!m_window.lines.join(QLatin1Char('\n')).contains(QStringLiteral("Корегування бази даних")),
                     qPrintable(m_window.lines.join(QLatin1Char('\n'))));
            return;
        }
        QVERIFY(!ok);
        // the maintenance wrote its heading and its failure into the update window
        const int heading = int(m_window.lines.indexOf(QStringLiteral("group: Корегування бази даних...")));
        QVERIFY2(heading >= 0, qPrintable(m_window.lines.join(QLatin1Char('\n'))));
        QVERIFY2(m_window.lines.indexOf(QStringLiteral("error: Під час корегування БД виникли помилки"), heading + 1) > heading,
                 qPrintable(m_window.lines.join(QLatin1Char('\n'))));
        QVERIFY(!m_window.animating);
        QVERIFY(m_window.okEnabled);
        QVERIFY(u->Gbak().ErrorCode != TGBak::gbOk);
        QCOMPARE(m_errors.size(), 2);
        QCOMPARE(m_errors.at(1), u->Gbak().GetError());
        if (!d.isAttached())
            d.attach();
        QCOMPARE(test::DifferingTables(test::TableFingerprints(d), before), QStringList());
    }

    void dictionaryResultInTheWindow_data()
    {
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<bool>("shows");
        QTest::addColumn<QString>("line");
        QTest::newRow("done, window showing") << true << true << QStringLiteral("Приведення довідників до еталонного вигляду виконано успішно!");
        QTest::newRow("failed, window hidden")
            << false << false << QStringLiteral("error: DIC_POSADA: оператор 3 не виконано");
        QTest::newRow("failed without lines, window showing")
            << false << true << QStringLiteral("error: Приведення довідників до еталонного вигляду не виконано.");
    }
    // The standardisation of the dictionaries accepted at start: its result is a line of the update
    // window (shown for it when hidden), never a message box; the only box is the question.
    void dictionaryResultInTheWindow()
    {
        QFETCH(bool, succeeds);
        QFETCH(bool, shows);
        QFETCH(QString, line);
        const QString path = freshCopy(QStringLiteral("dictionaries.fdb"));
        db::Database d(test::embeddedParams(path));
        d.attach();
        // the program's release, its maintenance done today
        test::ExecuteCommitted(d, QStringLiteral("update prg_tuning set gdb_ver = '1.0.0.198.2'"));
        test::ExecuteCommitted(d, QStringLiteral("update prg_tuning2 set gbak_last = current_timestamp"));
        auto u = driver(d);
        int runs = 0;
        u->Dictionaries.isNeedUpdate = [](db::Database&) { return true; };
        u->Dictionaries.execute = [&](db::Database&, QString* errors) {
            ++runs;
            if (!succeeds && line.contains(QLatin1String("DIC_POSADA")))
                *errors = QStringLiteral("DIC_POSADA: оператор 3 не виконано");
            return succeeds;
        };
        m_window.showing = shows;
        m_window.animating = true;
        m_answer = mrYes;
        QVERIFY(u->Execute());
        QCOMPARE(runs, 1);
        QCOMPARE(m_errors, QStringList{QStringLiteral("Версії еталонних довідників були оновлені. \r\nВиконати "
                                                      "приведення довідників бази даних до еталонного вигляду?")});
        QVERIFY(m_window.showing);
        QCOMPARE(m_window.lines, QStringList{line});
        QVERIFY(!m_window.animating);
        QVERIFY(m_window.okEnabled);
    }

    void stampsRefused_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("role");
        QTest::addColumn<int>("code");
        QTest::newRow("no stamp") << QString() << QString() << int(TUpdate::upNoVersion);
        QTest::newRow("half-done release") << QStringLiteral("1.0.0.197.000") << QString() << int(TUpdate::upHalfDone);
        QTest::newRow("half-done additional") << QStringLiteral("1.0.0.198.2.000") << QString() << int(TUpdate::upHalfDone);
        QTest::newRow("newer than the program") << QStringLiteral("1.0.0.198.3") << QString() << int(TUpdate::upVersion);
        QTest::newRow("scheduler with a script due") << QStringLiteral("1.0.0.197.0") << QStringLiteral("SCHEDULER")
                                                     << int(TUpdate::upNotSysdba);
    }
    void stampsRefused()
    {
        QFETCH(QString, version);
        QFETCH(QString, role);
        QFETCH(int, code);
        const QString path = freshCopy(QStringLiteral("stamp.fdb"));
        {
            db::Database d(test::embeddedParams(path));
            d.attach();
            test::ExecuteCommitted(d, QStringLiteral("update prg_tuning set gdb_ver = :v"),
                                   {{"v", version.isEmpty() ? QVariant() : QVariant(version)}});
        }
        db::ConnectParams p = test::embeddedParams(path);
        p.role = role;
        db::Database d(p);
        d.attach();
        auto u = driver(d);
        u->IsGbakBeforeScript = false;
        QVERIFY(!u->Execute());
        QCOMPARE(u->ErrorCode, code);
        QCOMPARE(m_errors.size(), 1);
        QVERIFY2(m_errors.first().endsWith(QStringLiteral("Продовження роботи з програмою неможливо!")), qPrintable(m_errors.first()));
        QVERIFY(!QFileInfo::exists(RestorePointPath()));
        if (code == TUpdate::upVersion)
            QVERIFY2(m_errors.first().startsWith(QStringLiteral("Версія бази (3) не відповідає версії програми (1.0.198)")),
                     qPrintable(m_errors.first()));
    }

    // A database the server reports in an older on-disk structure, its 36th additional script
    // due: after a Yes the start archives it, backs it up and restores it through the server,
    // telling each step in the update window and the log, and then runs the script. The data are
    // those of before; the archive holds the database as it was.
    void olderStructureRebuiltBeforeScript36()
    {
        QTemporaryDir folder;
        const QString path = beforeScript36(QStringLiteral("ods.fdb"), folder);
        QVERIFY(!path.isEmpty());
        db::Database d(test::embeddedParams(path));
        d.attach();
        auto u = script36Driver(d, folder);
        u->OdsVersion = [] { return QStringLiteral("11.2"); };
        // the start trims the audit log before the rebuild
        u->StampPrgTuning();
        ClearRegLog(d);
        const auto before = test::TableFingerprints(d);
        // the data as the rebuild leaves them, before the script
        QMap<QString, QByteArray> rebuilt;
        m_window.onLine = [&](const QString& line) {
            if (line == QStringLiteral("Оновлення бази даних виконано.") && d.isAttached())
                rebuilt = test::TableFingerprints(d);
        };
        m_answer = mrYes;
        const qint64 logStart = updateLogSize();
        QVERIFY2(u->Execute(), qPrintable(m_errors.join(QLatin1Char('\n')) + m_window.lines.join(QLatin1Char('\n'))));

        QCOMPARE(m_errors.size(), 1);
        QVERIFY2(m_errors.first().startsWith(QStringLiteral("Потрібно оновити базу даних для роботи з новою версією сервера.")),
                 qPrintable(m_errors.first()));
        QCOMPARE(m_window.lines,
                 (QStringList{QStringLiteral("group: Оновлення бази даних для Firebird 3.0."),
                              QStringLiteral("Створення архіву бази даних..."),
                              QStringLiteral("Архів бази даних створено успішно."),
                              QStringLiteral("Резервування бази даних..."),
                              QStringLiteral("Резервування виконано успішно."),
                              QStringLiteral("Відновлення бази даних..."),
                              QStringLiteral("Відновлення бази даних виконано успішно."),
                              QStringLiteral("Оновлення бази даних виконано."),
                              QStringLiteral("Оновлення бази даних з файлу base198_36.sql")}));
        // the start is over: the bar stopped, the window can be closed
        QVERIFY(m_window.showing);
        QVERIFY(!m_window.animating);
        QVERIFY(m_window.okEnabled);
        const QString log = updateLogSince(logStart);
        QCOMPARE(updateMissingInOrder(log, {QStringLiteral("Початок оновлення бази даних."),
                                            QStringLiteral("Створення архіву бази даних."),
                                            QStringLiteral("Створення архіву бази даних. Процедуру виконано."),
                                            QStringLiteral("Резервування бази даних."),
                                            QStringLiteral("Резервування виконано успішно."),
                                            QStringLiteral("Відновлення бази даних."),
                                            QStringLiteral("Відновлення бази даних. Процедуру виконано."),
                                            QStringLiteral("Оновлення виконано."),
                                            QStringLiteral("Start update from base198_36.sql"),
                                            QStringLiteral("Complited update from base198_36.sql")}),
                 QString());

        if (!d.isAttached())
            d.attach();
        QCOMPARE(stamp(d), QStringLiteral("1.0.0.198.36"));
        QVERIFY(!rebuilt.isEmpty());
        QCOMPARE(test::DifferingTables(rebuilt, before), QStringList());
        // the archive of before the rebuild
        const QString unpacked = m_home.filePath(QStringLiteral("before_ods.fdb"));
        QFile::remove(unpacked);
        QVERIFY(ArchToGdb(EngineChangeRestorePointPath(), unpacked).Ok);
        {
            db::Database old(test::embeddedParams(unpacked));
            old.attach();
            QCOMPARE(stamp(old), QStringLiteral("1.0.0.198.35"));
        }
        // as the server reads it now, the rebuilt database is in its structure: nothing to do
        m_errors.clear();
        QVERIFY(driver(d)->ExecuteODSUpgrade());
        QVERIFY(m_errors.isEmpty());
    }

    void olderStructureRefused_data()
    {
        QTest::addColumn<QString>("ods");
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("messages");
        const QString question = QStringLiteral(
            "Потрібно оновити базу даних для роботи з новою версією сервера.\r\nЯкщо у вас мережева версія "
            "програми, також потрібно буде встановити сервер Firebird версії 3.0.\r\nІнструкцію з встановлення "
            "Firebird можна переглянути в меню \"Допомога\" або на сайті програми");
        QTest::newRow("a server of another version")
            << QStringLiteral("12.0") << QStringLiteral("4.0.2.2816") << int(mrYes)
            << QStringList{QStringLiteral("Встановлений сервер Firebird повинен бути версії 3.0!\r\nВерсія вашого сервера - 4.0.")};
        QTest::newRow("declined") << QStringLiteral("11.2") << QString() << int(mrNo) << QStringList{question};
    }
    // The step refuses: the start ends with the exit logged, nothing archived, the database as it
    // was.
    void olderStructureRefused()
    {
        QFETCH(QString, ods);
        QFETCH(QString, server);
        QFETCH(int, answer);
        QFETCH(QStringList, messages);
        QTemporaryDir folder;
        const QString path = beforeScript36(QStringLiteral("refused.fdb"), folder);
        QVERIFY(!path.isEmpty());
        db::Database d(test::embeddedParams(path));
        d.attach();
        auto u = script36Driver(d, folder);
        u->OdsVersion = [ods] { return ods; };
        if (!server.isEmpty())
            u->ServerVersion = [server] { return server; };
        m_answer = answer;
        const qint64 logStart = updateLogSize();
        QVERIFY(!u->Execute());
        QCOMPARE(m_errors, messages);
        QVERIFY(updateLogSince(logStart).contains(QStringLiteral("Вихід із програми після перевірки ODS версії бази.")));
        QVERIFY(!QFileInfo::exists(EngineChangeRestorePointPath()));
        QVERIFY(!QFileInfo::exists(RestorePointPath()));
        if (!d.isAttached())
            d.attach();
        QCOMPARE(stamp(d), QStringLiteral("1.0.0.198.35"));
        if (answer == mrNo)
            QVERIFY(m_window.lines.contains(QStringLiteral("EXIT")));
    }

    // On the private server: the broken script fails, and the server puts back the backup the
    // maintenance made before the script, so that every table is as it was and the stamp carries
    // no in-progress part; the next start tells the failure again instead of refusing the
    // database as half-upgraded.
    void brokenScriptOnTheServer()
    {
        test::FirebirdServer server;
        VC_START_FIREBIRD_SERVER(server);
        QTemporaryDir folder;
        const QString updates = brokenUpdateFolder(folder);
        QVERIFY(!updates.isEmpty());
        const QString file = server.dataPath(QStringLiteral("served197.fdb"));
        QVERIFY(test::CopyDatabase(m_previous, file));
        db::Database d(server.connectParams(file));
        d.attach();
        driver(d)->StampPrgTuning();
        const auto before = test::TableFingerprints(d);
        {
            auto u = driver(d);
            u->UpdateFileDirectory = updates;
            QVERIFY(!u->Execute());
            QCOMPARE(u->ErrorCode, int(TUpdate::upScript));
            QVERIFY2(!u->GetError().contains(QStringLiteral("не вдалося повернути")), qPrintable(u->GetError()));
        }
        QVERIFY(!QFileInfo::exists(RestorePointPath())); // the server's file is not packed here
        QCOMPARE(m_errors, QStringList{QStringLiteral("Помилка під час виконання команд з оновлення.\r\n"
                                                      "Продовження роботи з програмою неможливо!")});
        if (!d.isAttached())
            d.attach();
        QCOMPARE(stamp(d), QStringLiteral("1.0.0.197.0"));
        QCOMPARE(indexCount(d), 0);
        // every table as before the start (the backup put back was made before anything changed)
        QCOMPARE(test::DifferingTables(test::TableFingerprints(d), before), QStringList());
        TGBak probe(d);
        QVERIFY(probe.IsOnline());

        // the next start: the script fails again, the database is still whole
        m_errors.clear();
        auto next = driver(d);
        next->UpdateFileDirectory = updates;
        QVERIFY(!next->Execute());
        QCOMPARE(next->ErrorCode, int(TUpdate::upScript));
        if (!d.isAttached())
            d.attach();
        QCOMPARE(stamp(d), QStringLiteral("1.0.0.197.0"));

    }

    // A database on another computer (a server's path): the archive before the rebuild needs the
    // file itself, so the step refuses after the Yes, before anything is touched.
    void olderStructureOnAnotherComputer()
    {
        db::ConnectParams p = test::embeddedParams(m_home.filePath(QStringLiteral("nowhere.fdb")));
        p.databaseName = QStringLiteral("records.example.invalid:/srv/firebird/vellumcare.fdb");
        db::Database d(p);
        auto u = driver(d);
        u->OdsVersion = [] { return QStringLiteral("11.2"); };
        m_answer = mrYes;
        QVERIFY(!u->ExecuteODSUpgrade());
        QCOMPARE(m_errors.size(), 2);
        QCOMPARE(m_errors.at(1), QStringLiteral("Для оновлення, база даних має знаходитись на тому ж комп’ютері, що і програма!"));
        QVERIFY(!QFileInfo::exists(EngineChangeRestorePointPath()));
        QVERIFY(!d.isAttached());
    }
};

VC_TEST_GUILESS_MAIN(TstUpdate)
#include "tst_update.moc"
