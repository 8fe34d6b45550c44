#include "personnel/Subsystem.h"

namespace vc::personnel {

const char* SubsystemName() { return "personnel"; }

} // namespace vc::personnel
