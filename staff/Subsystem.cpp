#include "staff/Subsystem.h"

namespace vc::staff {

const char* SubsystemName() { return "staff"; }

} // namespace vc::staff
