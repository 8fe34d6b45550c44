#include "reports/universal/ui/Register.h"

#include "reports/universal/ui/UniversSel.h"
#include "shell/mainwindow/Dispatcher.h"

namespace vc::universal {

void RegisterSubsystem()
{
    // "Універсальний звіт" of the main menu
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TUnivers_Sel"), [](QObject*, const QVariant&) {
        TUnivers_Sel window(TCommandDispatcher::instance().OwnerWindow());
        window.exec();
    });
}

} // namespace vc::universal
