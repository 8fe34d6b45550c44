#include "service/ui/BackupRestore.h"

#include "core/connection/DBProperties.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/AppVersion.h"
#include "core/log/Log.h"
#include "core/rules/DictionaryCodes.h"
#include "core/rules/PasswordHash.h"
#include "core/rules/WaitWindow.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsFiles.h"
#include "core/ui/SystemDialogs.h"
#include "service/database/LocalBackup.h"
#include "service/database/RestorePoint.h"
#include "service/database/Update.h"
#include "shell/startup/LogOn.h"
#include "shell/startup/StartUp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>

namespace vc::service {

namespace {

bool isSysdba(const db::Database& d) { return d.params().user.compare(QLatin1String("SYSDBA"), Qt::CaseInsensitive) == 0; }

// The program's own file dialog (not the desktop's), so that it looks the same everywhere.
// The dialog opens as large as its contents ask (its labels are longer in Russian): the dialog
// lays itself out when it is shown, so it is widened once its loop runs.
void fitDialog(QFileDialog& dialog)
{
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.resize(dialog.size().expandedTo(dialog.sizeHint())); });
}

void prepareDialog(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(GetArchiveDir(false));
}

} // namespace

bool LogOnAgain(db::Database& database)
{
    TDBProperties::FreeInstance();
    const db::ConnectParams p = database.params();
    try {
        if (!database.isAttached())
            database.attach();
        // a local file: the restored database must still know the user and the password
        if (!db::Database::isRemote(p.databaseName) && !isSysdba(database) && !CheckLocalUser(database, p.user, p.password))
            database.detach();
    } catch (const db::DbError& e) {
        WriteLog(QStringLiteral("EFIBError code = %1 - %2").arg(e.gdsCode()).arg(e.text()));
        database.detach();
    }
    if (database.isAttached())
        return true;
    TLogOnEnvironment env;
    return LogIn(database, env, StartupHooks().showStatus) == TLogOnResult::Connected;
}

namespace {

// The program's database when its file is on this computer; null (with `notLocal` told) when
// it is not, or when there is none.
db::Database* localDatabase(const QString& notLocal)
{
    TVellData* data = VellData();
    if (!data)
        return nullptr;
    db::Database& database = data->pFIBDatabase();
    if (LocalDatabaseFile(database.params().databaseName).isEmpty()) {
        ShowInfo(notLocal);
        return nullptr;
    }
    return &database;
}

} // namespace

bool BackupDatabase(bool offerOpenFolder)
{
    db::Database* const local = localDatabase(
        QCoreApplication::translate("vc::service::BackupRestore", "Ви можете зробити резервування тільки локальної бази даних!"));
    if (!local)
        return false;
    db::Database& database = *local;
    const QString name = database.params().databaseName;
    if (db::Database::isRemote(name) && !isSysdba(database)) {
        ShowInfo(QCoreApplication::translate("vc::service::BackupRestore", "Тільки користувач SYSDBA має права для виконання резервування"));
        return false;
    }
    const bool wasAttached = database.isAttached();
    QString code;
    try {
        if (wasAttached)
            code = GetInstallationCodePrefix();
    } catch (const db::DbError& e) {
        WriteLog(e.text());
    }
    QFileDialog dialog(nullptr, QCoreApplication::translate("vc::service::BackupRestore", "Вкажіть файл для резервування"));
    dialog.setObjectName(QStringLiteral("BackupFileDialog"));
    prepareDialog(dialog);
    dialog.setNameFilter(QCoreApplication::translate("vc::service::BackupRestore", "7-Zip архіви (*.7z *.001)"));
    dialog.setDefaultSuffix(QStringLiteral("7z"));
    dialog.selectFile(ProposedBackupName(code, GetAppBuild()));
    fitDialog(dialog);
    if (!SelectSaveFile(&dialog, QCoreApplication::translate("vc::service::BackupRestore", "Ви дійсно бажаєте зробити резервування поточної бази даних?")))
        return false;
    const QString archive = dialog.selectedFiles().value(0);
    TLocalBackupResult result;
    {
        WaitWindowScope wait(0);
        const bool withPassword = TSettings::GetInstance()->boolValue(TIniSetting::isArcWithPassword);
        result = BackupDatabaseFile(database, archive, withPassword ? BackupArchivePassword() : QString());
    }
    if (wasAttached && !database.isAttached())
        LogOnAgain(database);
    if (!result.Ok) {
        ShowError(QCoreApplication::translate("vc::service::BackupRestore", "Архів бази даних не був створений.\r\nРезервування було перерване користувачем або в результаті помилки.") +
                  QStringLiteral("\r\n") + result.Error);
        return false;
    }
    const QString folder = QFileInfo(archive).absolutePath();
    TSettings::GetInstance()->SetValue(TIniSetting::isLastBackupFileDir, folder);
    if (offerOpenFolder &&
        AskYesNo(QCoreApplication::translate("vc::service::BackupRestore", "Резервування завершено успішно! Відкрити папку, що містить збережений файл?")))
        OpenFolder(folder);
    return true;
}

bool RestoreDatabase()
{
    db::Database* const local = localDatabase(
        QCoreApplication::translate("vc::service::BackupRestore", "Ви можете зробити відновлення тільки для локальної бази даних!"));
    if (!local)
        return false;
    db::Database& database = *local;
    const QString name = database.params().databaseName;
    if (RepairRestartState() == 2)
        SetRepairRestartState(3);
    if (db::Database::isRemote(name) && !isSysdba(database)) {
        ShowInfo(QCoreApplication::translate("vc::service::BackupRestore", "Тільки користувач SYSDBA має права для виконання відновлення"));
        return false;
    }
    if (!AskYesNo(QCoreApplication::translate("vc::service::BackupRestore", "При відновленні поточна база буде вилучена і замінена базою з вибраного архіву.\r\nПродовжити відновлення?"),
                  TMsgDlgBtn::mbNo))
        return false;
    QFileDialog dialog(nullptr, QCoreApplication::translate("vc::service::BackupRestore", "Відновлення бази даних"));
    dialog.setObjectName(QStringLiteral("RestoreFileDialog"));
    prepareDialog(dialog);
    dialog.setNameFilter(QCoreApplication::translate("vc::service::BackupRestore", "7-Zip архіви (*.7z *.001)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    fitDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString archive = dialog.selectedFiles().first();
    TLocalBackupResult result;
    {
        WaitWindowScope wait(0);
        result = RestoreDatabaseFile(database, archive, BackupArchivePassword());
    }
    if (!result.Ok) {
        ShowError(result.Error);
        LogOnAgain(database);
        return false;
    }
    if (!LogOnAgain(database))
        return false;
    if (RepairRestartState() == 3)
        SetRepairRestartState(2);
    const auto& update = StartupHooks().runDatabaseUpdate;
    return update ? update(database, true) : RunDatabaseUpdate(database, true);
}

} // namespace vc::service
