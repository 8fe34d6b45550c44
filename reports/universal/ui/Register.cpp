#include "reports/universal/ui/Register.h"

#include "institutions/dictionaries/TerritoryLists.h"
#include "reports/universal/ui/UniversSel.h"
#include "shell/mainwindow/Dispatcher.h"

#include <QApplication>

namespace vc::universal {

void RegisterSubsystem()
{
    // "Універсальний звіт" of the main menu
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TUnivers_Sel"), [](QObject*, const QVariant&) {
        TUnivers_Sel window(TCommandDispatcher::instance().OwnerWindow());
        window.exec();
    });
    // While its window is open, the territory lists it opens are pickers only
    SetUniversalReportWindowQuery([] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TUnivers_Sel*>(w))
                return true;
        return false;
    });
}

} // namespace vc::universal
