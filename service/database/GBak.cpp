#include "service/database/GBak.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/DbErrorText.h"
#include "core/db/Query.h"
#include "core/db/SelectRows.h"
#include "core/db/Services.h"
#include "core/db/Transaction.h"
#include "core/files/AtomicWrite.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"
#include "core/rules/WaitWindow.h"
#include "service/database/RestorePoint.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace vc::service {

namespace {


constexpr qint64 kLockConflict = 335544345;

const char* const kCountedTables[] = {"reg_shtat", "reg_kadr_pd", "reg_kadr_rabota", "reg_kadr_attest"};

// The engine's lines of one service run: kept, and a line naming a gbak error fails the run.
struct LineCollector {
    explicit LineCollector(QStringList& lines) : verbose(lines) {}
    QStringList& verbose;
    bool gbakError = false;
    QStringList errorLines;
    // the engine's words for the failure: its error lines, else the text of the exception
    QString engineText(const QString& exceptionText) const
    {
        const QString text = errorLines.isEmpty() ? exceptionText : errorLines.join(QLatin1Char(' '));
        return text.simplified().left(400);
    }
    void operator()(const QString& line)
    {
        verbose << line;
        if (line.toUpper().contains(QLatin1String("GBAK: ERROR"))) {
            gbakError = true;
            errorLines << line.mid(int(line.toUpper().indexOf(QLatin1String("GBAK: ERROR"))) + 11).trimmed();
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
};

// The engine's refusal as the user reads it: in the program's words where it has them.
QString userText(const db::DbError& e)
{
    const QString words = db::DbErrorUserText(e);
    return words.isEmpty() ? e.text() : words;
}

// The count `sql` reads, in a read-only transaction of its own. Errors are raised.
qint64 countOf(db::Database& d, const QString& sql)
{
    return db::RunInTransaction(
        d, [&](db::Transaction& tr) { return db::SelectValue(tr, sql).toLongLong(); }, db::TransactionParams::readOnly());
}

qint64 countRows(db::Database& d, const char* table)
{
    try {
        return countOf(d, QStringLiteral("select count(rdb$db_key) as rcount from %1").arg(QLatin1String(table)));
    } catch (const db::DbError& e) {
        WriteLog(QStringLiteral("TGBak.GetRecordCounts: ") + e.text());
        return 0;
    }
}

TRecordCounts countsOf(db::Database& d)
{
    TRecordCounts c;
    for (const char* t : kCountedTables)
        c.counts << countRows(d, t);
    return c;
}

// The update window, when the shell has one and it shows.
bool updateWindowShows()
{
    const IUpdateProgress* w = UpdateProgress();
    return w && w->isShowing();
}

} // namespace

QString MonthBackupFileName(const QDate& date) { return QStringLiteral("vellumcare%1.gbk").arg(date.month()); }

TGBak::TGBak(db::Database& database) : m_db(database), m_isUpdateProgressLog(updateWindowShows()) {}

TGBak::~TGBak() { closeWait(); }

QString TGBak::ErrorText(int code)
{
    switch (code) {
    case gbOk: return QCoreApplication::translate("vc::service::TGBak", "Корегування виконано успішно!");
    case gbShutdown: return QCoreApplication::translate("vc::service::TGBak", "Помилка під час переведення БД у монопольний режим");
    case gbValidate: return QCoreApplication::translate("vc::service::TGBak", "Помилка під час перевірки БД");
    case gbBackup: return QCoreApplication::translate("vc::service::TGBak", "Помилка під час резервування БД");
    case gbTrialRestore: return QCoreApplication::translate("vc::service::TGBak", "Помилка під час пробного відновлення БД");
    case gbRestore: return QCoreApplication::translate("vc::service::TGBak", "Помилка під час відновлення БД");
    case gbOnline: return QCoreApplication::translate("vc::service::TGBak", "Помилка під час виведення БД з монопольного режиму");
    case gbCorrect: return QCoreApplication::translate("vc::service::TGBak", "Помилка під час корегування");
    case gbSysdbaOnly: return QCoreApplication::translate("vc::service::TGBak", "Корегування дозволено лише користувачу SYSDBA");
    case gbTriggers: return QCoreApplication::translate("vc::service::TGBak", "Пошкоджено тригера");
    case gbCounts: return QCoreApplication::translate("vc::service::TGBak", "Кількість записів у реєстрах до і після корегування відрізняється");
    default: return {};
    }
}

QString TGBak::GetError() const
{
    QString text = ErrorText(ErrorCode);
    if (ErrorCode == gbOk)
        return text;
    text += QStringLiteral("\r\n");
    if (!m_engineText.isEmpty())
        text += QCoreApplication::translate("vc::service::TGBak", "Повідомлення сервера бази даних: %1").arg(m_engineText) +
                QStringLiteral("\r\n");
    if (m_restorePointPutBack)
        text += QCoreApplication::translate("vc::service::TGBak", "Базу даних повернуто до стану перед корегуванням (gdb_old.7z).");
    else if (m_liveChanged)
        text += QCoreApplication::translate("vc::service::TGBak", "Необхідно зробити відновлення!");
    else
        text += QCoreApplication::translate("vc::service::TGBak", "База даних залишилась без змін.");
    return text;
}

bool TGBak::isLocalConnect() const { return !db::Database::isRemote(m_db.params().databaseName); }

db::ServiceParams TGBak::serviceParams() const
{
    db::ServiceParams p = db::Services::forConnection(m_db.params());
    if (isLocalConnect()) {
        // The embedded engine trusts the operating-system user: whoever may read the file may
        // maintain it. Its administrator is named, with no password at all; a server gets the
        // credentials the user logged on with.
        p.user = QStringLiteral("SYSDBA");
        p.password.clear();
        p.role.clear();
    }
    return p;
}

QString TGBak::DatabasePath() const
{
    QString path;
    db::Services::forConnection(m_db.params(), &path);
    return path;
}

QString TGBak::BackupPath(const QString& backupFileName) const
{
    const QString db = DatabasePath();
    const int slash = int(db.lastIndexOf(QLatin1Char('/')));
    return slash >= 0 ? db.left(slash + 1) + backupFileName : backupFileName;
}

QString TGBak::RestoreTargetPath() const { return DatabasePath() + QStringLiteral(".bak"); }

void TGBak::pause(int ms)
{
    if (ms <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void TGBak::waitForRelease(const QString& database)
{
    const QString wanted = QDir::cleanPath(database);
    for (int waited = 0; waited < 60000; waited += 100) {
        QStringList open;
        try {
            db::Services svc(serviceParams());
            open = svc.databasesInUse().names;
        } catch (const db::DbError& e) {
            WriteLog(QStringLiteral("Warning: the databases in use could not be read: ") + e.text());
            return;
        }
        if (std::none_of(open.cbegin(), open.cend(), [&](const QString& n) { return QDir::cleanPath(n) == wanted; }))
            return;
        if (waited == 0)
            WriteLog(QStringLiteral("Waiting for the engine to close ") + database);
        pause(100);
    }
    WriteLog(QStringLiteral("Warning: the engine still holds ") + database);
}

namespace {
// the wait window's caller number of the maintenance
constexpr quint8 kMaintenanceWaitTag = 11;
} // namespace

void TGBak::doStart()
{
    m_engineText.clear();
    m_isUpdateProgressLog = updateWindowShows();
    if (m_isUpdateProgressLog)
        return;
    // without the update window's log the user is told the database is being mended
    if (!m_wait)
        m_wait = std::make_unique<WaitWindowScope>(kMaintenanceWaitTag);
    if (IWaitWindow* w = WaitWindow(); w && w->isShowing()) {
        w->setProgressCount(0); // the text alone: the restore point's gauges are done
        w->setCaption(QCoreApplication::translate("vc::service::TGBak", "Відбувається корегування бази."));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void TGBak::closeWait()
{
    if (!m_wait)
        return;
    // the text goes with the step, unless the whole cycle goes on under the window
    if (!m_cycleRunning)
        if (IWaitWindow* w = WaitWindow())
            w->setCaption(QString());
    m_wait.reset();
}

void TGBak::progressLog(const QString& line)
{
    if (!m_isUpdateProgressLog)
        return;
    if (IUpdateProgress* w = UpdateProgress())
        w->log(line);
}

void TGBak::progressError(const QString& line)
{
    if (!m_isUpdateProgressLog)
        return;
    if (IUpdateProgress* w = UpdateProgress())
        w->error(line);
}

void TGBak::doFinish()
{
    closeWait();
    if (Verbose.isEmpty())
        return;
    QString error;
    if (!WriteFileAtomically(workFilePath(QStringLiteral("gbak.log")), Verbose.join(QStringLiteral("\r\n")).toUtf8(), &error))
        WriteLog(QStringLiteral("gbak.log: ") + error);
}

bool TGBak::Execute()
{
    WriteLog(QStringLiteral("TGBak.Execute start"));
    m_isUpdateProgressLog = updateWindowShows();
    if (m_isUpdateProgressLog) {
        IUpdateProgress* w = UpdateProgress();
        w->group(QCoreApplication::translate("vc::service::TGBak", "Корегування бази даних..."));
        w->startAnimate();
    }
    ErrorCode = gbOk;
    m_restorePointMade = m_restorePointPutBack = m_liveChanged = m_damageFound = false;
    // the window shows from the first step: counting the records after a large deletion (the
    // clean-up's) takes the engine a while, and the program's windows are not painted meanwhile;
    // it stays up until the cycle ends, through the steps' own ends (the restore point's
    // archive, the reconnection, the trigger check and the second count after the restore)
    std::optional<WaitWindowScope> cycleWait;
    if (!m_isUpdateProgressLog)
        cycleWait.emplace(kMaintenanceWaitTag);
    m_cycleRunning = true;
    // the cycle's text goes with it, also from a window the caller's work keeps up
    const auto cycleEnd = qScopeGuard([this, &cycleWait] {
        m_cycleRunning = false;
        if (cycleWait)
            if (IWaitWindow* w = WaitWindow())
                w->setCaption(QString());
    });
    doStart();
    DbConnect();
    const QString gbk = MonthBackupFileName(QDate::currentDate());
    m_before = GetRecordCounts();
    m_haveBefore = true;
    bool ok = ValidateBackup(gbk);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (ok) {
        pause(PauseBeforeRestoreMs);
        ok = ValidateRestore(gbk);
    } else {
        const int code = ErrorCode;
        if (!DbConnect() && code == gbShutdown && !m_db.isAttached())
            return false;
        ErrorCode = code;
    }
    if (ok) {
        SetExecuteData();
    } else if (isLocalConnect() && IsNeedArc && m_restorePointMade && m_liveChanged) {
        // the live file was changed (mended) and the cycle did not finish: back to before it
        const int code = ErrorCode;
        const TRestorePointResult back = ArchToGdb(m_db, RestorePointPath());
        m_restorePointPutBack = back.Ok;
        if (!back.Ok)
            WriteLog(back.Error);
        ErrorCode = code;
    }
    // the counts are compared on the database as it now is, attached again
    if (!m_db.isAttached())
        DbConnect();
    const TRecordCounts after = GetRecordCounts();
    const bool same = CompareRecordCounts(m_before, after);
    doFinish();
    return ok && same;
}

bool TGBak::ValidateBackup(const QString& backupFileName)
{
    if (!isLocalConnect() && m_db.params().user.compare(QLatin1String("SYSDBA"), Qt::CaseInsensitive) != 0) {
        ErrorCode = gbSysdbaOnly;
        return false;
    }
    DbDisconnect();
    if (isLocalConnect() && IsNeedArc) {
        const TRestorePointResult made = GdbToArch(m_db, RestorePointPath());
        m_restorePointMade = made.Ok;
        if (!made.Ok)
            WriteLog(made.Error);
    }
    doStart();
    if (!isLocalConnect() && !DbShutdown())
        return false;
    WriteDebugLog(QStringLiteral("Warning: Backup/Restore start to ") + backupFileName);
    WriteDebugLog(QStringLiteral("Warning: Validation start"));
    ValidateDatabase();
    MendDatabase();
    ValidateDatabase();
    WriteDebugLog(QStringLiteral("Warning: Validation completed"));
    return Backup(backupFileName);
}

bool TGBak::ValidateRestore(const QString& backupFileName)
{
    DbDisconnect();
    doStart();
    ErrorCode = gbCorrect;
    // into a new file first; only a checked file takes the live one's place
    if (Restore(backupFileName, true))
        Restore(backupFileName, false);
    WriteDebugLog(QStringLiteral("Warning: Backup/Restore completed to/from ") + backupFileName);
    if (ErrorCode == gbCorrect) {
        ErrorCode = gbOk;
        doFinish();
        DbConnect();
        return CheckTriggers();
    }
    if (!isLocalConnect())
        DbOnline();
    if (!m_db.isAttached())
        DbConnect();
    return false;
}

bool TGBak::Backup(const QString& backupFileName)
{
    const QString target = BackupPath(backupFileName);
    WriteLog(QStringLiteral("Backup  starting... to ") + target);
    LineCollector lines(Verbose);
    try {
        db::Services svc(serviceParams());
        db::BackupOptions o;
        o.ignoreChecksums = true;
        o.noGarbageCollection = true;
        svc.backup(DatabasePath(), target, o, std::ref(lines));
    } catch (const db::DbError& e) {
        Verbose << e.text();
        lines.gbakError = true;
        m_engineText = lines.engineText(userText(e));
    }
    if (lines.gbakError) {
        if (m_engineText.isEmpty())
            m_engineText = lines.engineText({});
        progressError(QCoreApplication::translate("vc::service::TGBak", "Під час корегування БД виникли помилки"));
        WriteLog(QStringLiteral("Error: Backup completed with errors: ") + m_engineText);
        ErrorCode = gbBackup;
        doFinish();
        return false;
    }
    return true;
}

bool TGBak::Restore(const QString& backupFileName, bool isTest)
{
    const QString source = BackupPath(backupFileName);
    const QString trial = RestoreTargetPath();
    if (!isTest) {
        // the checked trial file takes the live file's place
        const QString liveFile = LocalDatabaseFile(m_db.params().databaseName);
        if (!liveFile.isEmpty() && m_trialPassed) {
            WriteLog(QStringLiteral("Restore: the checked copy replaces ") + liveFile);
            const QString from = liveFile + QStringLiteral(".bak");
            if (QFileInfo::exists(liveFile)) {
                QFile f(from);
                f.setPermissions(QFile::permissions(liveFile));
            }
            if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(liveFile).constData()) != 0) {
                progressError(QCoreApplication::translate("vc::service::TGBak", "Під час корегування БД виникли помилки"));
                WriteLog(QStringLiteral("Error: Restore completed with errors: rename"));
                ErrorCode = gbRestore;
                doFinish();
                return false;
            }
            m_trialPassed = false;
            m_liveChanged = true;
            return true;
        }
    }
    if (isTest)
        m_trialPassed = false;
    const QString target = isTest ? trial : DatabasePath();
    QString message;
    bool failed = false;
    // A trial into a file of its own leaves the live database untouched: one that fails is tried
    // once more from a clean start before the maintenance gives up.
    for (int attempt = 0;; ++attempt) {
        WriteLog((isTest ? QStringLiteral("Test Restore starting... from ") : QStringLiteral("Restore starting... from ")) +
                 source + QStringLiteral(" to ") + target);
        LineCollector lines(Verbose);
        message.clear();
        try {
            db::Services svc(serviceParams());
            db::RestoreOptions o;
            o.replace = true;
            if (!isTest)
                m_liveChanged = true; // a database on another computer is restored over in place
            svc.restore(source, target, o, std::ref(lines));
        } catch (const db::DbError& e) {
            message = userText(e);
            Verbose << e.text();
            WriteLog(QStringLiteral("Restore: ") + e.text());
            lines.gbakError = true;
        }
        // the restore's own attachment may still be bringing the file on line after its last
        // line: an attachment now would be refused as the database being shut down, and a new
        // restore into the same file as the file being in use
        waitForRelease(target);
        if (!lines.gbakError && isTest) {
            // the new file must open, hold the user triggers and as many records as the live one
            db::ConnectParams p = m_db.params();
            const int colon = db::Database::isRemote(p.databaseName) ? int(p.databaseName.indexOf(QLatin1Char(':'))) : -1;
            p.databaseName = (colon >= 0 ? p.databaseName.left(colon + 1) : QString()) + trial;
            db::Database restored(p);
            try {
                restored.attach();
                if (!checkRestored(restored, m_haveBefore ? &m_before : nullptr)) {
                    progressError(QCoreApplication::translate("vc::service::TGBak", "Під час корегування БД виникли помилки"));
                    restored.detach();
                    if (const QString liveFile = LocalDatabaseFile(m_db.params().databaseName); !liveFile.isEmpty())
                        QFile::remove(liveFile + QStringLiteral(".bak"));
                    doFinish();
                    return false;
                }
                restored.detach();
            } catch (const db::DbError& e) {
                message = userText(e);
                Verbose << e.text();
                WriteLog(QStringLiteral("Test Restore: the new file: ") + e.text());
                lines.gbakError = true;
            }
            // the checked file takes the live one's place only once nothing holds it open
            waitForRelease(trial);
        }
        failed = lines.gbakError;
        if (failed)
            m_engineText = lines.engineText(message);
        if (!failed || !isTest || attempt > 0)
            break;
        WriteLog(QStringLiteral("Warning: Test Restore failed, tried again: ") + m_engineText);
        if (const QString liveFile = LocalDatabaseFile(m_db.params().databaseName); !liveFile.isEmpty())
            QFile::remove(liveFile + QStringLiteral(".bak"));
        pause(500);
    }
    if (!failed && isTest) {
        m_trialPassed = true;
        m_engineText.clear();
    }
    if (failed) {
        progressError(QCoreApplication::translate("vc::service::TGBak", "Під час корегування БД виникли помилки"));
        WriteLog(QStringLiteral("Error: Restore completed with errors: ") + m_engineText);
        ErrorCode = isTest ? gbTrialRestore : gbRestore;
        if (isTest)
            if (const QString liveFile = LocalDatabaseFile(m_db.params().databaseName); !liveFile.isEmpty())
                QFile::remove(liveFile + QStringLiteral(".bak"));
        doFinish();
        return false;
    }
    return true;
}

bool TGBak::checkRestored(db::Database& restored, const TRecordCounts* expected)
{
    try {
        const qint64 triggers = countOf(restored, QStringLiteral("select count(rdb$trigger_name) as trg_count from rdb$triggers "
                                                                 "where (rdb$system_flag is null) or ((rdb$system_flag = 0))"));
        if (triggers == 0) {
            ErrorCode = gbTriggers;
            return false;
        }
    } catch (const db::DbError& e) {
        WriteLog(QStringLiteral("TGBak.CheckTriggers: ") + e.text());
        ErrorCode = gbTriggers;
        return false;
    }
    if (expected && !(countsOf(restored) == *expected)) {
        ErrorCode = gbCounts;
        return false;
    }
    return true;
}

bool TGBak::Validate(bool mend)
{
    db::ValidateOptions o;
    o.full = true;
    o.mend = mend;
    o.ignoreChecksum = mend;
    try {
        db::Services svc(serviceParams());
        // a mend changes the file only where the validation found damage
        if (mend && m_damageFound)
            m_liveChanged = true;
        Verbose << svc.validate(DatabasePath(), o);
        return true;
    } catch (const db::DbError& e) {
        Verbose << e.text();
        if (!mend)
            m_damageFound = true;
        WriteLog(QStringLiteral("Error: Validate completed with errors"));
        ErrorCode = gbValidate;
        return false;
    }
}

bool TGBak::ValidateDatabase() { return Validate(false); }
bool TGBak::MendDatabase() { return Validate(true); }

bool TGBak::IsOnline()
{
    const bool wasAttached = m_db.isAttached();
    if (!wasAttached) {
        try {
            m_db.attach();
        } catch (const db::DbError&) {
            return false;
        }
    }
    bool online = false;
    try {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        tr.start();
        const QVariant mode = db::SelectValue(tr, QStringLiteral("select mon$shutdown_mode from mon$database"));
        online = mode.isValid() && mode.toInt() == 0;
        tr.commit();
    } catch (const db::DbError& e) {
        WriteLog(QStringLiteral("TGBak.IsOnline: ") + e.text());
    }
    if (!wasAttached)
        m_db.detach();
    return online;
}

bool TGBak::DbShutdown()
{
    if (!IsOnline())
        return true;
    progressLog(QCoreApplication::translate("vc::service::TGBak", "Переведення БД у монопольний режим..."));
    for (;;) {
        try {
            db::Services svc(serviceParams());
            // the administrator's own later attachments (validation, backup) are still allowed
            svc.shutdown(DatabasePath(), db::ShutdownMethod::DenyNewAttachments, 60, db::ShutdownState::Multi);
            WriteLog(QStringLiteral("Shutdown success..."));
            progressLog(QCoreApplication::translate("vc::service::TGBak", "Переведення БД у монопольний режим виконано успішно."));
            return true;
        } catch (const db::DbError& e) {
            progressError(QCoreApplication::translate("vc::service::TGBak", "Переведення БД у монопольний режим не виконано!"));
            WriteLog(QStringLiteral("Error: Shutdown not completed...\r\n") + e.text());
        }
        const QString users = GetUserList();
        QString question = QCoreApplication::translate("vc::service::TGBak", "Не вдається перевести БД у монопольний режим!\r\nМожливо до неї під'єднані інші користувачі.") +
                           QStringLiteral("\r\n");
        if (!users.isEmpty())
            question += QCoreApplication::translate("vc::service::TGBak", "Список користувачів, що під'єднані до БД:\r\n") + users + QStringLiteral("\r\n");
        question += QCoreApplication::translate("vc::service::TGBak", "Спробувати ще раз?");
        doFinish();
        const bool again = AskRetry ? AskRetry(question) : AskYesNo(question);
        if (!again) {
            DbConnect();
            WriteLog(QStringLiteral("Error: Shutdown not completed..."));
            ErrorCode = gbShutdown;
            return false;
        }
        doStart();
    }
}

bool TGBak::DbOnline()
{
    if (IsOnline())
        return true;
    WriteLog(QStringLiteral("Try to Online Db..."));
    progressLog(QCoreApplication::translate("vc::service::TGBak", "Виведення БД з монопольного режиму..."));
    QString last;
    for (int attempt = 0; attempt < 6; ++attempt) {
        try {
            db::Services svc(serviceParams());
            svc.bringOnline(DatabasePath());
            WriteLog(QStringLiteral("Online success..."));
            progressLog(QCoreApplication::translate("vc::service::TGBak", "БД успішно переведена з монопольного режиму!"));
            return true;
        } catch (const db::DbError& e) {
            last = e.text();
            WriteLog(QStringLiteral("Error: Online not completed...\r\n") + last);
        }
    }
    WriteLog(QStringLiteral("Error: Online not completed..."));
    progressError(QCoreApplication::translate("vc::service::TGBak", "Невдала спроба виведення БД з монопольного режиму!"));
    ErrorCode = gbOnline;
    doFinish();
    return false;
}

bool TGBak::DbConnect()
{
    if (m_db.isAttached())
        return false;
    try {
        m_db.attach();
        return true;
    } catch (const db::DbError& e) {
        WriteLog(QStringLiteral("EFIBError code = %1 - %2").arg(e.gdsCode()).arg(e.text()));
        if (e.hasGds(kLockConflict)) {
            ShowError(QCoreApplication::translate("vc::service::TGBak", "Не вдається перевести БД у монопольний режим!\r\nМожливо до неї під'єднані інші користувачі."));
            ErrorCode = gbShutdown;
        }
        return false;
    }
}

void TGBak::DbDisconnect() { m_db.detach(); }

QString TGBak::GetUserList()
{
    const bool wasAttached = m_db.isAttached();
    QStringList users;
    try {
        if (!wasAttached)
            m_db.attach();
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        tr.start();
        users = db::SelectTexts(tr, QStringLiteral("select distinct trim(mon$user) from mon$attachments "
                                                   "where mon$attachment_id <> current_connection and mon$system_flag = 0"));
        tr.commit();
    } catch (const db::DbError& e) {
        WriteLog(QStringLiteral("TGBak.GetUserList: ") + e.text());
        users.clear();
    }
    if (!wasAttached)
        m_db.detach();
    return users.join(QStringLiteral("\r\n"));
}

void TGBak::SetExecuteData()
{
    try {
        db::Transaction tr(m_db);
        tr.start();
        db::Query q(m_db, tr);
        q.prepare(QStringLiteral("update prg_tuning2 set GBAK_LAST = 'TODAY'"));
        q.execute();
        tr.commit();
    } catch (const db::DbError& e) {
        WriteLog(QStringLiteral("TGBak.SetExecuteData: ") + e.text());
    }
}

bool TGBak::IsNeedGBak(int periodDays)
{
    if (!m_db.isAttached())
        DbConnect();
    if (IsInstitutionRegisterEmpty(m_db))
        return false;
    try {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(m_db, tr);
        q.prepare(QStringLiteral("select GBAK_LAST from prg_tuning2"));
        q.execute();
        if (!q.next() || q.isNull(QStringLiteral("GBAK_LAST")))
            return true;
        const QDate last = q.value(0).toDateTime().date();
        tr.commit();
        return last.daysTo(QDate::currentDate()) > periodDays;
    } catch (const db::DbError& e) {
        WriteLog(QStringLiteral("TGBak.IsNeedGBak: ") + e.text());
        return false;
    }
}

bool TGBak::CheckTriggers()
{
    if (!m_db.isAttached() && !DbConnect())
        return ErrorCode = gbTriggers, false;
    return checkRestored(m_db, nullptr);
}

TRecordCounts TGBak::GetRecordCounts()
{
    if (!m_db.isAttached())
        return {{0, 0, 0, 0}};
    return countsOf(m_db);
}

bool TGBak::CompareRecordCounts(const TRecordCounts& before, const TRecordCounts& after)
{
    if (before == after)
        return true;
    WriteLog(QStringLiteral("TGBak: record counts before %1, after %2")
                 .arg(QVariant::fromValue(before.counts).toStringList().join(QLatin1Char(',')),
                      QVariant::fromValue(after.counts).toStringList().join(QLatin1Char(','))));
    ErrorCode = gbCounts;
    return false;
}

bool ExecuteGBak(db::Database& database, bool isNeedArc)
{
    TGBak gbak(database);
    gbak.IsNeedArc = isNeedArc;
    const bool ok = gbak.Execute();
    if (!ok)
        ShowError(gbak.GetError());
    return ok;
}

bool IsInstitutionRegisterEmpty(db::Database& database)
{
    try {
        db::Transaction tr(database, db::TransactionParams::readOnly());
        tr.start();
        const QVariant count = db::SelectValue(tr, QStringLiteral("select count(rdb$db_key) as InstitutionCount from reg_ustan"));
        const bool empty = count.isValid() && count.toLongLong() == 0;
        tr.commit();
        return empty;
    } catch (const db::DbError& e) {
        WriteLog(QStringLiteral("IsInstitutionRegisterEmpty: ") + e.text());
        return false;
    }
}

} // namespace vc::service
