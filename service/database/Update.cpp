#include "service/database/Update.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/SelectRows.h"
#include "core/db/Script.h"
#include "core/db/Transaction.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "service/care/DataCorrect.h"
#include "core/log/AppVersion.h"
#include "core/log/Log.h"
#include "core/rules/WaitWindow.h"
#include "core/metadata/StructureCheck.h"
#include "core/settings/ProgramTuning.h"
#include "core/settings/Settings.h"
#include "service/database/AuxiliaryDb.h"
#include "service/database/GBak.h"
#include "service/database/RestorePoint.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <exception>

namespace vc::service {

namespace {

const char* const kMarker = "000";

bool isMarker(const QString& version, int part)
{
    return GetVersionPartText(version, part) == QLatin1String(kMarker);
}

// The backup file of the step that rebuilds the database in the server's own on-disk structure;
// it lies beside the database.
const char* const kOdsBackupFile = "VELLUMCARE_FB15.gbk";
// The additional script before which that step runs.
const int kOdsScript = 36;

// The update window, when the shell has one.
void progressShow()
{
    if (IUpdateProgress* w = UpdateProgress(); w && !w->isShowing())
        w->show();
}
void progressLog(const QString& line)
{
    if (IUpdateProgress* w = UpdateProgress())
        w->log(line);
}
void progressGroup(const QString& line)
{
    if (IUpdateProgress* w = UpdateProgress())
        w->group(line);
}
void progressError(const QString& line)
{
    if (IUpdateProgress* w = UpdateProgress())
        w->error(line);
}
void progressAnimate(bool on)
{
    if (IUpdateProgress* w = UpdateProgress()) {
        if (on)
            w->startAnimate();
        else
            w->stopAnimate();
    }
}

// At the end of the start-up sequence, also when an exception leaves it: the update window, when
// it shows, stops its bar and lets the user close it.
struct ProgressFinish {
    ProgressFinish() = default;
    ProgressFinish(const ProgressFinish&) = delete;
    ProgressFinish& operator=(const ProgressFinish&) = delete;
    ~ProgressFinish()
    {
        if (IUpdateProgress* w = UpdateProgress(); w && w->isShowing()) {
            w->stopAnimate();
            w->enableNextButton();
        }
    }
};

} // namespace

TUpdate::TUpdate(db::Database& database, bool isShowDialogMsg)
    : UpdateFileDirectory(dataFolder(QStringLiteral("update"))),
      AppVersion(AppVersionText().isEmpty() ? BuiltAppVersionText() : AppVersionText()),
      m_db(database),
      m_showDialogs(isShowDialogMsg),
      m_gbak(std::make_unique<TGBak>(database))
{
}

TUpdate::~TUpdate() = default;

QString TUpdate::ErrorText(int code)
{
    switch (code) {
    case upOk:
        return QCoreApplication::translate(
            "vc::service::TUpdate",
            "Оновлення бази виконано!\r\nДля остаточного завершення процесу оновлення та перевірки бази даних\r\n"
            "необхідно, перед початком роботи, виконати повну перевірку штатного\r\nрозпису та реєстру кадрів, і "
            "виправити виявленні помилки.");
    case upNotSysdba: return QCoreApplication::translate("vc::service::TUpdate", "Для оновлення бази потрібно зайти під користувачем SYSDBA.");
    case upBackup: return QCoreApplication::translate("vc::service::TUpdate", "Помилка під час резервування бази.");
    case upNoFile: return QCoreApplication::translate("vc::service::TUpdate", "Відсутній файл поновлення.");
    case upHalfDone: return QCoreApplication::translate("vc::service::TUpdate", "Під час попереднього оновлення бази виникли помилки!");
    case upMaintenance: return QCoreApplication::translate("vc::service::TUpdate", "Помилка при корегуванні бази!");
    case upScript: return QCoreApplication::translate("vc::service::TUpdate", "Помилка під час виконання команд з оновлення.");
    case upNoVersion: return QCoreApplication::translate("vc::service::TUpdate", "Відсутній номер версії бази.");
    default: return {};
    }
}

QString TUpdate::GetError() const
{
    if (!m_restoreAdvice.isEmpty())
        return ErrorText(ErrorCode) + QStringLiteral("\r\n") + m_restoreAdvice;
    if (ErrorCode == upVersion)
        return QCoreApplication::translate("vc::service::TUpdate",
                                           "Версія бази (%1) не відповідає версії програми (%2), \r\nщо розрахована на "
                                           "роботу з версією (%3).")
            .arg(GetVersionPartText(m_dbVersion, 5),
                 GetVersionPartText(AppVersion, 1) + QLatin1Char('.') + GetVersionPartText(AppVersion, 2) +
                     QLatin1Char('.') + GetVersionPartText(AppVersion, 3),
                 GetVersionPartText(AppVersion, 4));
    return ErrorText(ErrorCode);
}

bool TUpdate::ShowError(int code)
{
    if (code != -1)
        ErrorCode = code;
    WriteLog(QStringLiteral("TUpdate error %1").arg(ErrorCode));
    if (IUpdateProgress* w = UpdateProgress(); w && w->isShowing())
        w->error(GetError());
    if (m_showDialogs)
        vc::ShowError(GetError() + QStringLiteral("\r\n") +
                      QCoreApplication::translate("vc::service::TUpdate", "Продовження роботи з програмою неможливо!"));
    return true;
}

bool TUpdate::isLocal() const { return !db::Database::isRemote(m_db.params().databaseName); }

void TUpdate::reconnect()
{
    if (!m_db.isAttached())
        m_db.attach();
}

void TUpdate::suspendAudit(db::Database& db, bool on)
{
    // the audit procedure skips an attachment whose session says so; others are logged as ever
    try {
        db::Transaction tr(db, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(db, tr);
        q.prepare(QStringLiteral("select rdb$set_context('USER_SESSION', 'VC_REG_LOG_SUSPENDED', :state) from rdb$database"));
        q.setParam(QStringLiteral("state"), on ? QVariant(QStringLiteral("1")) : QVariant());
        q.execute();
        q.next();
        tr.commit();
    } catch (const db::DbError& e) {
        WriteLog(QStringLiteral("TUpdate.suspendAudit: ") + e.text());
    }
}

QString TUpdate::ReadDbVersion() { return readDbVersion(m_db); }

QString TUpdate::readDbVersion(db::Database& db)
{
    return db::RunInTransaction(
        db,
        [](db::Transaction& tr) {
            return db::SelectValue(tr, QStringLiteral("select gdb_ver from prg_tuning")).toString().trimmed();
        },
        db::TransactionParams::readOnly());
}

void TUpdate::WriteDbVersion(const QString& version) { writeDbVersion(m_db, version); }

void TUpdate::writeDbVersion(db::Database& db, const QString& version)
{
    db::Transaction tr(db);
    tr.start();
    db::Query q(db, tr);
    q.prepare(QStringLiteral("update prg_tuning set gdb_ver = :ver"));
    q.setParam(QStringLiteral("ver"), version);
    q.execute();
    tr.commit();
}

void TUpdate::StampPrgTuning()
{
    try {
        db::Transaction tr(m_db);
        tr.start();
        db::Query q(m_db, tr);
        q.prepare(QStringLiteral("insert into prg_tuning2 (prg_tuning2_id, gbak_last) select 0, current_timestamp "
                                 "from rdb$database where not exists (select 1 from prg_tuning2)"));
        q.execute();
        q.prepare(QStringLiteral("insert into prg_tuning (prg_tuning_id) select 0 from rdb$database "
                                 "where not exists (select 1 from prg_tuning)"));
        q.execute();
        q.prepare(QStringLiteral("update prg_tuning set syst_date = :today where syst_date is distinct from :today"));
        q.setParam(QStringLiteral("today"), QDate::currentDate());
        q.execute();
        tr.commit();
    } catch (const db::DbError& e) {
        WriteLog(QStringLiteral("TUpdate.StampPrgTuning: ") + e.text());
    }
}

bool TUpdate::ValidateUser()
{
    const auto& p = m_db.params();
    const bool allowed = (isLocal() || p.user.compare(QLatin1String("SYSDBA"), Qt::CaseInsensitive) == 0) &&
                         p.role.compare(QLatin1String("SCHEDULER"), Qt::CaseInsensitive) != 0;
    if (!allowed)
        ShowError(upNotSysdba);
    return allowed;
}

bool TUpdate::ValidateVersion()
{
    for (;;) {
        m_dbVersion = ReadDbVersion();
        if (m_dbVersion.isEmpty()) {
            ShowError(upNoVersion);
            return false;
        }
        if (isMarker(m_dbVersion, 5) || isMarker(m_dbVersion, 6)) {
            ShowError(upHalfDone);
            return false;
        }
        const int dbBuild = GetVersionNumberPart(m_dbVersion, 5);
        if (GetVersionNumberPart(AppVersion, 4) >= dbBuild)
            return true;
        if (!IncompatibleVersion) {
            ShowError(upVersion);
            return false;
        }
        if (!IncompatibleVersion(dbBuild))
            return false;
        reconnect();
    }
}

bool TUpdate::DbBackup()
{
    WriteLog(QStringLiteral("TUpdate.DbBackup"));
    if (!IsNeedArc || !isLocal())
        return true;
    m_db.detach();
    const TRestorePointResult made = GdbToArch(m_db, RestorePointPath());
    reconnect();
    m_backupSuccess = made.Ok;
    if (!made.Ok) {
        WriteLog(made.Error);
        ErrorCode = upBackup;
        return false;
    }
    return true;
}

bool TUpdate::DbRestore()
{
    WriteLog(QStringLiteral("TUpdate.DbRestore"));
    if (!IsNeedArc || !m_backupSuccess)
        return true;
    bool ok = false;
    if (isLocal()) {
        const TRestorePointResult back = ArchToGdb(m_db, RestorePointPath());
        if (!back.Ok)
            WriteLog(back.Error);
        ok = back.Ok;
        try {
            reconnect();
        } catch (const db::DbError& e) {
            WriteLog(QStringLiteral("TUpdate.DbRestore: ") + e.text());
            ok = false;
        }
    } else {
        // The server restores its backup over the database: nobody else may be attached.
        const QString backup = MonthBackupFileName(QDate::currentDate());
        m_db.detach();
        ok = m_gbak->DbShutdown() && m_gbak->ValidateRestore(backup);
        if (!ok) {
            m_gbak->DbOnline();
            WriteLog(QStringLiteral("TUpdate.DbRestore: ") + m_gbak->GetError());
            m_restoreAdvice = ServerRestoreAdvice(m_gbak->BackupPath(backup));
        }
        if (!m_db.isAttached()) {
            try {
                reconnect();
            } catch (const db::DbError& e) {
                WriteLog(QStringLiteral("TUpdate.DbRestore: ") + e.text());
            }
        }
    }
    WriteLog(ok ? QStringLiteral("Database restore completed successfully")
                : QStringLiteral("Database restore completed with errors"));
    return ok;
}

QString TUpdate::ServerRestoreAdvice(const QString& backupPath)
{
    return QCoreApplication::translate(
               "vc::service::TUpdate",
               "Базу даних на сервері не вдалося повернути до стану перед оновленням.\r\n"
               "Її копія перед оновленням зберігається на сервері у файлі %1.\r\n"
               "Відновіть з неї базу даних засобами сервера Firebird від імені SYSDBA (відновлення із заміною "
               "бази, коли до неї ніхто не під'єднаний), а тоді запустіть програму знову.")
        .arg(backupPath);
}

bool TUpdate::ExecuteScript(const QString& fileName)
{
    ErrorCode = upOk;
    const QString path = QDir(UpdateFileDirectory).filePath(fileName);
    if (!QFileInfo::exists(path)) {
        ErrorCode = upNoFile;
        return false;
    }
    progressShow();
    progressAnimate(true);
    WriteLog(QStringLiteral("Start update from ") + fileName);
    if (!DbBackup())
        return false;
    if (IsGbakBeforeScript) {
        // the maintenance archives the database itself only when no restore point is taken here
        m_gbak->IsNeedArc = !IsNeedArc;
        const bool ok = m_gbak->Execute();
        if (!m_db.isAttached())
            reconnect();
        // On a server the maintenance's backup (the month's file beside the database, made
        // before the script) is the restore point the server puts back when the script fails.
        if (!isLocal())
            m_backupSuccess = ok;
        if (!ok) {
            WriteLog(m_gbak->GetError());
            ErrorCode = upMaintenance;
            return false;
        }
    }
    progressShow();
    progressLog(QCoreApplication::translate("vc::service::TUpdate", "Оновлення бази даних з файлу ") + fileName);
    progressAnimate(true);
    // The scripts change the structure, which only the database's owner or administrator may.
    // A local file is opened by the embedded engine, which trusts the operating-system user, so
    // its administrator is named for them (no password); on a server the logged-on user (SYSDBA,
    // see ValidateUser) runs them.
    std::unique_ptr<db::Database> admin;
    if (isLocal() && m_db.params().user.compare(QLatin1String("SYSDBA"), Qt::CaseInsensitive) != 0) {
        db::ConnectParams p = m_db.params();
        p.user = QStringLiteral("SYSDBA");
        p.password.clear();
        p.role.clear();
        admin = std::make_unique<db::Database>(p);
    }
    db::Database& target = admin ? *admin : m_db;
    try {
        if (admin)
            admin->attach();
        suspendAudit(target, true);
        const QString before = readDbVersion(target);
        writeDbVersion(target, before + QLatin1Char('.') + QLatin1String(kMarker));
        db::Transaction tr(target);
        db::Script script(target, tr);
        script.loadFile(path);
        script.setErrorHandler([this](const db::DbError& e, const db::ScriptStatement& s) {
            ErrorCode = upScript;
            WriteLog(QStringLiteral("OnSQLScriptExecError: line %1\r\n").arg(s.line) + s.text.left(200) +
                     QStringLiteral("\r\n") + e.text());
            return db::Script::OnError::RollbackAndStop;
        });
        script.execute();
    } catch (const db::DbError& e) {
        if (ErrorCode == upOk)
            ErrorCode = upScript;
        WriteLog(QStringLiteral("Update script failed: %1: %2").arg(fileName, e.text()));
    }
    suspendAudit(target, false);
    if (admin)
        admin->detach();
    WriteLog(QStringLiteral("Complited update from ") + fileName);
    m_scriptApplied = m_scriptApplied || ErrorCode == upOk;
    return ErrorCode == upOk;
}

bool TUpdate::ExecuteUpdate()
{
    if (!ValidateVersion())
        return false;
    const int from = GetVersionNumberPart(m_dbVersion, 4);
    const int to = GetVersionNumberPart(AppVersion, 3);
    if (from < to) {
        if (!ValidateUser())
            return false;
        for (int n = from + 1; n <= to; ++n) {
            if (!ExecuteScript(QStringLiteral("update%1.sql").arg(n))) {
                const int code = ErrorCode;
                DbRestore();
                ShowError(code);
                return false;
            }
        }
    }
    StampPrgTuning();
    return ExecuteUpdateAdditional();
}

bool TUpdate::ExecuteUpdateAdditional()
{
    if (!ValidateVersion())
        return false;
    const int release = GetVersionNumberPart(m_dbVersion, 4);
    for (int b = GetVersionNumberPart(m_dbVersion, 5) + 1;; ++b) {
        const QString name = QStringLiteral("base%1_%2.sql").arg(release).arg(b);
        if (!QFileInfo::exists(QDir(UpdateFileDirectory).filePath(name)))
            return true;
        if (IUpdateProgress* w = UpdateProgress())
            w->disableNextButton();
        if (b == kOdsScript && !ExecuteODSUpgrade()) {
            WriteLog(QStringLiteral("Вихід із програми після перевірки ODS версії бази."));
            return false;
        }
        if (!ValidateUser())
            return false;
        progressAnimate(true);
        if (!ExecuteScript(name)) {
            const int code = ErrorCode;
            DbRestore();
            ShowError(code);
            return false;
        }
    }
}

bool TUpdate::Execute()
{
    if (IUpdateProgress* w = UpdateProgress())
        w->clear();
    const ProgressFinish finish;
    // the copies a restore or an upgrade killed midway left beside the database file
    RemoveAbandonedRestoreFolders(LocalDatabaseFile(m_db.params().databaseName));
    StampPrgTuning();
    checkAuxiliaryDb();
    // the audit log is trimmed as before; it is suspended for the scripts' attachment only
    if (IsRegLogEnabled(m_db))
        ClearRegLog(m_db);
    if (!ExecuteUpdate())
        return false;
    reconnect();
    // After scripts ran, the registers are corrected once (statuses, main posts, occupancy of the
    // staff rows): all of it or nothing; a failure is logged and the program goes on.
    if (m_scriptApplied) {
        try {
            care::CorrectRegisters(m_db);
        } catch (const std::exception& e) {
            WriteLog(QStringLiteral("TUpdate: the correction of the registers failed: ") + QString::fromUtf8(e.what()));
        }
    }
    if (!m_showDialogs)
        return true;
    offerDictionaryStandardisation();
    if (!offerMaintenance())
        return false;
    checkRegions();
    return true;
}

QString TUpdate::odsVersion()
{
    if (OdsVersion)
        return OdsVersion();
    try {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        tr.start();
        const QVariantList row = db::SelectRows(tr, QStringLiteral("select mon$ods_major, mon$ods_minor from mon$database")).value(0);
        const QString v = row.isEmpty() ? QString() : row.at(0).toString() + QLatin1Char('.') + row.at(1).toString();
        tr.commit();
        return v;
    } catch (const db::DbError& e) {
        WriteLog(QStringLiteral("TUpdate.odsVersion: ") + e.text());
        return {};
    }
}

QString TUpdate::serverVersion()
{
    QString full;
    if (ServerVersion) {
        full = ServerVersion();
    } else {
        try {
            full = m_db.engineVersion();
        } catch (const db::DbError& e) {
            WriteLog(QStringLiteral("TUpdate.serverVersion: ") + e.text());
        }
    }
    const QStringList parts = full.split(QLatin1Char('.'));
    return parts.size() < 2 ? full : parts.at(0) + QLatin1Char('.') + parts.at(1);
}

void TUpdate::warnServerVersion(const QString& version)
{
    const QString text =
        QCoreApplication::translate("vc::service::TUpdate",
                                    "Встановлений сервер Firebird повинен бути версії 3.0!\r\nВерсія вашого сервера - %1.")
            .arg(version);
    WriteLog(text);
    progressError(text);
    if (m_showDialogs)
        ShowWarning(text);
}

bool TUpdate::ExecuteODSUpgrade()
{
    const QString ods = odsVersion();
    if (ods.isEmpty())
        return false; // the check itself failed (logged): nothing is changed
    if (ods == QLatin1String("12.0")) {
        const QString server = serverVersion();
        if (server == QLatin1String("3.0"))
            return true;
        warnServerVersion(server);
        return false;
    }
    WriteLog(QStringLiteral("TUpdate.ExecuteODSUpgrade: ODS ") + ods);
    progressAnimate(false);
    // the whole database is rebuilt: only on an explicit Yes
    if (!m_showDialogs ||
        !AskYesNo(QCoreApplication::translate(
            "vc::service::TUpdate",
            "Потрібно оновити базу даних для роботи з новою версією сервера.\r\nЯкщо у вас мережева версія "
            "програми, також потрібно буде встановити сервер Firebird версії 3.0.\r\nІнструкцію з встановлення "
            "Firebird можна переглянути в меню \"Допомога\" або на сайті програми"))) {
        progressLog(QStringLiteral("EXIT"));
        return false;
    }
    // the archive before the rebuild is made of the database file itself
    if (LocalDatabaseFile(m_db.params().databaseName).isEmpty()) {
        const QString text = QCoreApplication::translate(
            "vc::service::TUpdate", "Для оновлення, база даних має знаходитись на тому ж комп’ютері, що і програма!");
        WriteLog(text);
        progressError(text);
        if (m_showDialogs)
            vc::ShowError(text);
        return false;
    }
    // Every failure below keeps the live database as it was (the restore goes to a checked file
    // beside it first) and says so; the program then ends.
    const auto failed = [this](const QString& why) {
        try {
            reconnect();
        } catch (const db::DbError& e) {
            WriteLog(QStringLiteral("TUpdate.ExecuteODSUpgrade: ") + e.text());
        }
        WriteLog(why);
        progressError(why);
        if (m_showDialogs)
            vc::ShowError(why);
        return false;
    };
    progressShow();
    progressGroup(QCoreApplication::translate("vc::service::TUpdate", "Оновлення бази даних для Firebird 3.0."));
    WriteLog(QStringLiteral("Початок оновлення бази даних."));
    WriteLog(QStringLiteral("Створення архіву бази даних."));
    progressLog(QCoreApplication::translate("vc::service::TUpdate", "Створення архіву бази даних..."));
    progressAnimate(true);
    m_db.detach();
    const TRestorePointResult made = GdbToArch(m_db, EngineChangeRestorePointPath());
    if (!made.Ok)
        return failed(made.Error);
    reconnect();
    WriteLog(QStringLiteral("Створення архіву бази даних. Процедуру виконано."));
    progressLog(QCoreApplication::translate("vc::service::TUpdate", "Архів бази даних створено успішно."));

    const QString backup = QLatin1String(kOdsBackupFile);
    const QString kept = QCoreApplication::translate("vc::service::TUpdate", "Архів бази даних до оновлення: %1")
                             .arg(QDir::toNativeSeparators(EngineChangeRestorePointPath()));
    WriteLog(QStringLiteral("Резервування бази даних."));
    progressLog(QCoreApplication::translate("vc::service::TUpdate", "Резервування бази даних..."));
    m_gbak->IsNeedArc = false; // the archive above is this step's restore point
    if (!m_gbak->ValidateBackup(backup))
        return failed(m_gbak->GetError() + QStringLiteral("\r\n") + kept);
    WriteLog(QStringLiteral("Резервування виконано успішно."));
    progressLog(QCoreApplication::translate("vc::service::TUpdate", "Резервування виконано успішно."));

    WriteLog(QStringLiteral("Відновлення бази даних."));
    progressLog(QCoreApplication::translate("vc::service::TUpdate", "Відновлення бази даних..."));
    if (!m_gbak->ValidateRestore(backup))
        return failed(m_gbak->GetError() + QStringLiteral("\r\n") + kept);
    WriteLog(QStringLiteral("Відновлення бази даних. Процедуру виконано."));
    WriteLog(QStringLiteral("Оновлення виконано."));
    progressLog(QCoreApplication::translate("vc::service::TUpdate", "Відновлення бази даних виконано успішно."));
    progressLog(QCoreApplication::translate("vc::service::TUpdate", "Оновлення бази даних виконано."));
    reconnect();
    if (isLocal()) {
        const QString server = serverVersion();
        if (server != QLatin1String("3.0")) {
            warnServerVersion(server);
            return false;
        }
    }
    return true;
}

void TUpdate::checkAuxiliaryDb()
{
    if (isLocal())
        return;
    TAuxiliaryDb aux(m_db.params());
    aux.AppVersion = AppVersion;
    if (aux.IsNeedUpdate()) {
        WriteLog(QStringLiteral("TUpdate: a newer program runs on another workstation: ") + aux.StoredVersion);
        if (m_showDialogs &&
            AskYesNo(QCoreApplication::translate("vc::service::TUpdate", "Знайдено нову версію програми. Встановити оновлення?")) &&
            ProgramUpdateOffer)
            ProgramUpdateOffer(aux.StoredVersion);
        return;
    }
    if (m_db.params().user.compare(QLatin1String("SYSDBA"), Qt::CaseInsensitive) == 0)
        aux.UpdateDateTime();
}

void TUpdate::offerDictionaryStandardisation()
{
    if (!Dictionaries.isNeedUpdate || !Dictionaries.execute || !VersionTextAtLeast(ReadDbVersion(), 196, 11))
        return;
    if (!Dictionaries.isNeedUpdate(m_db))
        return;
    if (IUpdateProgress* w = UpdateProgress(); w && w->isShowing())
        w->stopAnimate();
    // a long change of every reference dictionary: started only by an explicit Yes
    if (!AskYesNo(
            QCoreApplication::translate(
                "vc::service::TUpdate",
                "Версії еталонних довідників були оновлені. \r\nВиконати приведення довідників бази даних до еталонного вигляду?"),
            TMsgDlgBtn::mbNo))
        return;
    QString errors;
    bool ok = false;
    try {
        ok = Dictionaries.execute(m_db, &errors);
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("TUpdate.offerDictionaryStandardisation: ") + QString::fromLocal8Bit(e.what()));
    }
    if (!ok && errors.isEmpty())
        errors = QCoreApplication::translate("vc::service::TUpdate",
                                             "Приведення довідників до еталонного вигляду не виконано.");
    reconnect();
    // the result goes to the update window's log; the window is shown for it when it was hidden,
    // so that a failure is never left unseen
    progressShow();
    if (ok)
        progressLog(QCoreApplication::translate("vc::service::TUpdate",
                                                "Приведення довідників до еталонного вигляду виконано успішно!"));
    else
        progressError(errors);
}

bool TUpdate::offerMaintenance()
{
    if (!m_gbak->IsNeedGBak(TSettings::GetInstance()->intValue(TIniSetting::isGbakPeriod)))
        return true;
    // the whole database is backed up and restored: started only by an explicit Yes
    if (!AskYesNo(QCoreApplication::translate("vc::service::TUpdate",
                                              "Для зменшення розміру і перевірки коректності даних потрібно виконати "
                                              "корегування бази.\r\nБажаєте виконати корегування зараз?"),
                  TMsgDlgBtn::mbNo))
        return true;
    // without a restore point of this start the maintenance archives the database itself
    if (!m_backupSuccess)
        IsNeedArc = false;
    m_gbak->IsNeedArc = !IsNeedArc;
    const bool ok = m_gbak->Execute();
    if (!m_db.isAttached())
        reconnect();
    if (ok) {
        ShowInfo(m_gbak->GetError());
        return true;
    }
    const QString error = m_gbak->GetError();
    if (DbRestore()) {
        vc::ShowError(error);
    } else {
        vc::ShowError(error + QStringLiteral("\r\n") +
                      QCoreApplication::translate("vc::service::TUpdate",
                                                  "Базу даних не вдалося відновити з архіву \"%1\".")
                          .arg(QDir::toNativeSeparators(RestorePointPath())));
    }
    return false;
}

void TUpdate::checkRegions()
{
    bool extended = false;
    try {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        tr.start();
        extended = !db::SelectRows(tr, QStringLiteral("select first 1 dic_oblast_id from dic_oblast where dic_oblast_id > 10000")).isEmpty();
        tr.commit();
    } catch (const db::DbError& e) {
        WriteLog(QStringLiteral("TUpdate.checkRegions: ") + e.text());
        return;
    }
    if (!extended)
        return;
    QString text = QCoreApplication::translate(
        "vc::service::TUpdate",
        "В довіднику областей виявлено помилкові записи (дублюючі записи з кодами  більше 10000). \r\nБазу даних "
        "необхідно відкорегувати. Зв'яжіться з розробниками програми: ");
    const TSupportContacts contacts = SupportContacts();
    for (const QString& contact : {contacts.phone, contacts.email, contacts.website})
        if (!contact.isEmpty())
            text += QStringLiteral("\r\n") + contact;
    ShowWarning(text);
}

namespace {
std::function<bool(int)>& incompatibleVersionHandler()
{
    static std::function<bool(int)> handler;
    return handler;
}
} // namespace

void SetIncompatibleVersionHandler(std::function<bool(int dbBuild)> handler) { incompatibleVersionHandler() = std::move(handler); }

namespace {
std::function<void(const QString&)>& programUpdateOffer()
{
    static std::function<void(const QString&)> offer;
    return offer;
}
} // namespace

void SetProgramUpdateOffer(std::function<void(const QString& version)> offer) { programUpdateOffer() = std::move(offer); }

namespace {
TDictionaryStandardisation& dictionaryStandardisation()
{
    static TDictionaryStandardisation standardisation;
    return standardisation;
}
} // namespace

void SetDictionaryStandardisation(TDictionaryStandardisation standardisation)
{
    dictionaryStandardisation() = std::move(standardisation);
}

bool RunDatabaseUpdate(db::Database& database, bool isShowDialogMsg)
{
    TUpdate update(database, isShowDialogMsg);
    if (isShowDialogMsg) {
        update.IncompatibleVersion = incompatibleVersionHandler();
        update.Dictionaries = dictionaryStandardisation();
        update.ProgramUpdateOffer = programUpdateOffer();
    }
    update.Gbak().PauseBeforeRestoreMs = 0;
    return update.Execute();
}

} // namespace vc::service
