#include "webservices/ui/OutsideServices.h"

#include "shell/mainwindow/Dispatcher.h"
#include "webservices/ui/MasterImportForm.h"
#include "webservices/ui/NhsuStaffReportForm.h"

namespace vc::webservices {

void RegisterOutsideServices()
{
    TCommandDispatcher& d = TCommandDispatcher::instance();
    d.RegisterTarget(QStringLiteral("ReportNSZUStaffSchedule"), [](QObject*, const QVariant&) {
        TNhsuStaffReportForm::ReportNSZUStaffSchedule();
    });
    d.RegisterTarget(QStringLiteral("TMasterImportForm"), [](QObject*, const QVariant&) { TMasterImportForm::ShowForm(); });
}

} // namespace vc::webservices
