#include "dictionaries/ui/Register.h"

#include "dictionaries/Subsystem.h"

namespace vc::dictionaries {

void RegisterSubsystem()
{
    // Nothing of this subsystem is registered yet.
    (void)SubsystemName();
}

} // namespace vc::dictionaries
