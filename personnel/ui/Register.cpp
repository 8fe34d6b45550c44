#include "personnel/ui/Register.h"

#include "personnel/Subsystem.h"

namespace vc::personnel {

void RegisterSubsystem()
{
    // Nothing of this subsystem is registered yet.
    (void)SubsystemName();
}

} // namespace vc::personnel
