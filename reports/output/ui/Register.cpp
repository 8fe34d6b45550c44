#include "reports/output/ui/Register.h"

#include "core/rules/SystemRoutines.h"
#include "reports/output/engine/OfficeService.h"
#include "reports/output/export/SpreadsheetOutputOffice.h"
#include "reports/output/ui/GridExportRegistration.h"

namespace vc::output {

void RegisterSubsystem()
{
    RegisterOfficeGridExport();
    RegisterOfficeSpreadsheetOutput();
    SetSpreadsheetAvailableQuery([] { return OfficeService::isInstalled(OfficeComponent::Calc); });
}

} // namespace vc::output
