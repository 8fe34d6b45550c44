#include "reports/ui/Register.h"

#include "reports/ui/ReportForm.h"
#include "shell/mainwindow/Dispatcher.h"

namespace vc::reports {

void RegisterReportWindows()
{
    // the configured reports of the main menu: the menu item gives the report's number in REPORTS
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TReportForm.ShowReport"), [](QObject*, const QVariant& id) {
        TReportForm::ShowReport(id.toInt(), TCommandDispatcher::instance().OwnerWindow());
    });
}

} // namespace vc::reports
