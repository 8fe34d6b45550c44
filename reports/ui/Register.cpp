#include "reports/ui/Register.h"

#include "core/connection/MainConnection.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "reports/engine/ExplainRoutines.h"
#include "reports/ui/ReportForm.h"
#include "reports/ui/ReportProcedures.h"
#include "reports/ui/StatReportForm.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/MenuTable.h"

namespace vc::reports {

namespace {

const QString kShowReport = QStringLiteral("TReportForm.ShowReport");

// Whether the database holds the configuration of report `id`: a menu item of a report that is
// not configured there has nothing to show and stays unavailable.
bool ReportConfigured(int id)
{
    db::Database* database = mainConnection();
    if (!database || !database->isAttached())
        return false;
    try {
        db::Transaction tr(*database, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(*database, tr);
        q.prepare(QStringLiteral("select first 1 1 from REPORTS where reportid = :id and recordtype = 0"));
        q.setParams({{QStringLiteral("id"), id}});
        q.execute();
        const bool found = q.next();
        q.close();
        tr.commit();
        return found;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

void RegisterReportWindows()
{
    auto& dispatcher = TCommandDispatcher::instance();
    // the breakdown of a result line ("Роз'яснення звіту") of every report the drill-down knows
    RegisterDrillDownRoutines();
    // the reports of the report settings window
    RegisterSettingsWindowReports();
    // the configured reports of the main menu: the menu item gives the report's number in REPORTS
    dispatcher.RegisterTarget(kShowReport, [](QObject*, const QVariant& id) {
        TReportForm::ShowReport(id.toInt(), TCommandDispatcher::instance().OwnerWindow());
    });
    for (const TMenuEntry* e : FlattenMenu(FullMenuBar()))
        if (e->target == kShowReport) {
            const int id = e->argument.toInt();
            dispatcher.RegisterCommand(
                e->action, [id](QObject*) { TReportForm::ShowReport(id, TCommandDispatcher::instance().OwnerWindow()); },
                [id] { return ReportConfigured(id); });
        }
    // the statistical forms and lists: the menu item gives the report's kind; the kinds without a
    // report stay unavailable
    for (const auto* table : {&FullMenuBar(), &UnlistedActions()})
        for (const TMenuEntry* e : FlattenMenu(*table))
            if (e->target == QLatin1String("TfReportForm6PV.ShowReport") && stat::TStatReportForm::Built(e->argument.toInt())) {
                const int kind = e->argument.toInt();
                dispatcher.RegisterCommand(e->action, [kind](QObject*) {
                    stat::TStatReportForm::ShowReport(kind, TCommandDispatcher::instance().OwnerWindow());
                });
            }
    // the tables of Form 20 and Forms 46 and 40 (2013) run through the report settings window,
    // registered with its reports above
}

} // namespace vc::reports
