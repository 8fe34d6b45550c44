#include "personnel/ui/Register.h"

#include "personnel/Subsystem.h"
#include "personnel/workhistory/WorkHistoryServices.h"

namespace vc::personnel {

void RegisterSubsystem()
{
    (void)SubsystemName();
    RegisterWorkHistoryServices();
}

} // namespace vc::personnel
