#include "reports/ui/Register.h"

#include "core/connection/MainConnection.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/WaitWindow.h"
#include "office/export/SuiteChoice.h"
#include "reports/engine/ReportsManual.h"
#include "reports/ui/Form5PNForm.h"
#include "reports/engine/ExplainRoutines.h"
#include "reports/output/ReportQuery.h"
#include "reports/ui/ReportForm.h"
#include "reports/ui/ReportProcedures.h"
#include "reports/ui/StatReportForm.h"
#include "reports/ui/TervolkExportForm.h"
#include "reports/ui/TextDocuments.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/MenuTable.h"

#include <QCoreApplication>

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
        return reports::ReadFirstRow(*database, QStringLiteral("select first 1 1 from REPORTS where reportid = :id and recordtype = 0"),
                                     {{QStringLiteral("id"), id}});
    } catch (const std::exception&) {
        return false;
    }
}

// Why a configured report of the menu does not open and how its configuration is brought in.
QString NotConfiguredText(const QString& caption)
{
    QString name = caption;
    name.remove(QLatin1Char('&'));
    return QCoreApplication::translate("vc::reports::ConfiguredReports",
                                       "Звіт «%1» не налаштовано в цій базі даних.\n\n"
                                       "Налаштування таких звітів зберігаються в самій базі (таблиця «Налаштування звітів»); "
                                       "програма, створюючи базу, їх не записує. Перенесіть цю таблицю з бази установи, де звіт "
                                       "налаштовано, архівом обміну: «Сервіс» → «Експорт інформації» там і «Сервіс» → "
                                       "«Імпорт інформації» тут.")
        .arg(name);
}

// The report-definition manual of the reports it explains, opened for the user.
void ShowReportsManual()
{
    db::Database* database = mainConnection();
    if (!database)
        return;
    const QString templ = FormTemplate(QStringLiteral("ReportsManual"));
    if (templ.isEmpty())
        return;
    QList<QList<stat::TManualRow>> reports;
    {
        const WaitWindowScope wait(0);
        for (int id : stat::ReportsManualIds())
            reports << stat::ReportsManualRows(*database, id);
    }
    WriteTextDocument(ChooseTextApplication(),
                      [&](IOfficeTextDocumentExport& doc) { return stat::WriteReportsManual(doc, templ, reports); });
}

} // namespace

void RegisterReportWindows()
{
    auto& dispatcher = TCommandDispatcher::instance();
    // the breakdown of a result line ("Роз'яснення звіту") of every report the drill-down knows
    RegisterDrillDownRoutines();
    // the reports of the report settings window
    RegisterSettingsWindowReports();
    // a configured report's result into the statistics office's dBase table
    TReportForm::TervolkExporter() = [](const TReportForm::TTervolkExport& e, QWidget* parent) {
        TTervolkExportForm::ShowExport(e.templateDbf, e.subdivision, e.grid, parent);
    };
    // the configured reports of the main menu: the menu item gives the report's number in REPORTS
    dispatcher.RegisterTarget(kShowReport, [](QObject*, const QVariant& id) {
        TReportForm::ShowReport(id.toInt(), TCommandDispatcher::instance().OwnerWindow());
    });
    for (const TMenuEntry* e : FlattenMenu(FullMenuBar()))
        if (e->target == kShowReport) {
            const int id = e->argument.toInt();
            const QString caption = MenuCaption(e->caption);
            // a report the database holds no configuration of says so and how one is brought in,
            // rather than a silent grey item
            dispatcher.RegisterCommand(e->action, [id, caption](QObject*) {
                if (!ReportConfigured(id)) {
                    ShowWarning(NotConfiguredText(caption));
                    return;
                }
                TReportForm::ShowReport(id, TCommandDispatcher::instance().OwnerWindow());
            });
        }
    // the report-definition manual (the personnel register's test button)
    dispatcher.RegisterTarget(QStringLiteral("BuildReportsManual"), [](QObject*, const QVariant&) { ShowReportsManual(); });
    // form 5-ПН
    dispatcher.RegisterTarget(QStringLiteral("TfForm5PN.ShowReport"), [](QObject*, const QVariant&) {
        stat::TForm5PNForm::ShowReport(TCommandDispatcher::instance().OwnerWindow());
    });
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
