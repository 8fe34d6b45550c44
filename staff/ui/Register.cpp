#include "staff/ui/Register.h"

#include "staff/Subsystem.h"

namespace vc::staff {

void RegisterSubsystem()
{
    // Nothing of this subsystem is registered yet.
    (void)SubsystemName();
}

} // namespace vc::staff
