#include "service/ui/Register.h"

#include "core/data/VellData.h"
#include "core/hooks/MessageDialog.h"
#include "service/care/ui/DuplicateIdCodeWindow.h"
#include "service/database/GBak.h"
#include "service/database/Update.h"
#include "service/security/SecurityService.h"
#include "service/security/ui/SecurityWindows.h"
#include "service/exchange/ui/DbExportForm.h"
#include "service/exchange/ui/GdbImport.h"
#include "service/exchange/ui/RegExportForm.h"
#include "service/exchange/ui/WorkerDataExportForm.h"
#include "service/ui/BackupRestore.h"
#include "service/ui/EmergencyRepair.h"
#include "service/ui/UpdateNotice.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/MainServices.h"
#include "shell/startup/StartUp.h"

#include <QVariant>

namespace vc::service {

void RegisterSubsystem()
{
    // The logged-on user's denied areas, read from the database.
    SetSecurityRoleFactory([] { return security::CreateDatabaseSecurityRole(); });
    security::RegisterSecurityWindows();
    care::RegisterCareWindows();

    // The versioned upgrade of the start-up sequence; a database newer than the program is
    // offered the incompatible-version dialog.
    StartupHooks().runDatabaseUpdate = [](db::Database& database, bool showDialogs) {
        return RunDatabaseUpdate(database, showDialogs);
    };
    // a newer program found in the auxiliary database: the update window, where the release file
    // is looked up on the program's site and saved for the package manager
    SetProgramUpdateOffer([](const QString&) { ShowProgramUpdateDialog(); });
    SetIncompatibleVersionHandler([](int dbBuild) {
        return TFUpgrade::ShowForm(QString::number(dbBuild)) == TUpgradeResult::urDbRestoreSuccess;
    });

    // "Корегування бази": the main window asks first; the argument says whether the database is
    // on this computer (then the file is packed into the restore point first).
    TCommandDispatcher& d = TCommandDispatcher::instance();
    d.RegisterTarget(QStringLiteral("TGBak"), [](QObject*, const QVariant& local) {
        TVellData* data = VellData();
        if (!data)
            return;
        TGBak gbak(data->pFIBDatabase());
        gbak.IsNeedArc = local.toBool();
        if (gbak.Execute()) {
            ShowInfo(gbak.GetError());
            return;
        }
        ShowError(gbak.GetError());
        // a local database the correction failed on is put back from an archive; when that fails
        // too the program closes rather than go on over a database in doubt
        if (local.toBool() && HasRestoreDatabaseRoutine())
            Un_Rar(true);
    });

    // "Резервування бази даних" (the argument: offer to open the folder afterwards) and
    // "Відновлення бази даних".
    d.RegisterTarget(QStringLiteral("BackupDatabase"), [](QObject*, const QVariant& offerFolder) { BackupDatabase(offerFolder.toBool()); });
    SetRestoreDatabaseRoutine([] { return RestoreDatabase(); });

    // "Аварійне відновлення бази даних", from the menu and after a log-on that failed.
    d.RegisterTarget(QStringLiteral("TFEmergencyRepair.ShowForm"), [](QObject*, const QVariant&) { TFEmergencyRepair::ShowForm(); });
    StartupHooks().emergencyRepair = [] { TFEmergencyRepair::ShowForm(); };

    // "Перевірити наявність нової версії" and "Поновлення програмного комплексу".
    d.RegisterTarget(QStringLiteral("TUpgrade"), [](QObject*, const QVariant&) { CheckNewVersion(); });
    d.RegisterTarget(QStringLiteral("TFCopyPrg"), [](QObject*, const QVariant&) { ShowProgramUpdateDialog(); });

    // "Експорт інформації" and "Імпорт інформації": the exchange of registers between installations.
    d.RegisterTarget(QStringLiteral("TFDbExport"), [](QObject*, const QVariant&) {
        if (TVellData* data = VellData()) {
            TFDbExport form(data->pFIBDatabase());
            form.exec();
        }
    });
    // "Експорт інформації про працівників": from the menu (waits for "Виконати") and from the
    // start-up question when an export is due (runs at once).
    d.RegisterTarget(QStringLiteral("TWorkerDataExport.WorkerDataExport"), [](QObject*, const QVariant&) {
        if (TVellData* data = VellData())
            TWorkerDataExportForm::WorkerDataExport(data->pFIBDatabase(), true);
    });
    StartupHooks().workerExportNeeded = [](const QDate& date) { return NeedWorkerExport(TWorkerExportSettings::Load(), date); };
    StartupHooks().workerDataExport = [](db::Database& database) { TWorkerDataExportForm::WorkerDataExport(database, false); };
    d.RegisterTarget(QStringLiteral("TFormRegExport"), [](QObject*, const QVariant&) {
        if (TVellData* data = VellData()) {
            TFormRegExport form(data->pFIBDatabase());
            form.exec();
        }
    });
    d.RegisterTarget(QStringLiteral("TGdbImport"), [](QObject*, const QVariant&) {
        if (TVellData* data = VellData()) {
            TGdbImport form(data->pFIBDatabase());
            form.exec();
        }
    });
}

} // namespace vc::service
