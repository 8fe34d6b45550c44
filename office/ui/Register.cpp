#include "office/ui/Register.h"

#include "core/rules/SystemRoutines.h"
#include "office/engine/OfficeService.h"
#include "office/export/SpreadsheetOutputOffice.h"
#include "office/ui/GridExportRegistration.h"

namespace vc::output {

void RegisterSubsystem()
{
    RegisterOfficeGridExport();
    RegisterOfficeSpreadsheetOutput();
    SetSpreadsheetAvailableQuery([] { return OfficeService::isInstalled(OfficeComponent::Calc); });
}

} // namespace vc::output
