#include "reports/lists/ui/Register.h"

#include "reports/lists/ui/ZvitOplat.h"
#include "reports/lists/ui/ZvitShtatPodr.h"
#include "shell/mainwindow/Dispatcher.h"

namespace vc::lists {

void RegisterSubsystem()
{
    // "Звіти за штатним розписом" of the main menu
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TZvitShtatPodr"), [](QObject*, const QVariant&) {
        TZvitShtatPodr window(TCommandDispatcher::instance().OwnerWindow());
        window.exec();
    });
    // "Звіти з оплати праці" of the main menu
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TZvitOplat"), [](QObject*, const QVariant&) {
        TZvitOplat window(TCommandDispatcher::instance().OwnerWindow());
        window.exec();
    });
}

} // namespace vc::lists
