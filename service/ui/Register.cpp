#include "service/ui/Register.h"

#include "core/data/VellData.h"
#include "core/hooks/MessageDialog.h"
#include "service/database/GBak.h"
#include "service/database/Update.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/MainServices.h"
#include "shell/startup/StartUp.h"

#include <QVariant>

namespace vc::service {

void RegisterSubsystem()
{
    // The versioned upgrade of the start-up sequence.
    StartupHooks().runDatabaseUpdate = [](db::Database& database, bool showDialogs) {
        return RunDatabaseUpdate(database, showDialogs);
    };

    // "Корегування бази": the main window asks first; the argument says whether the database is
    // on this computer (then the file is packed into the restore point first).
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TGBak"), [](QObject*, const QVariant& local) {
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
        if (local.toBool() && HasRestoreDatabaseRoutine())
            Un_Rar(false);
    });
}

} // namespace vc::service
