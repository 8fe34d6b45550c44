#include "dictionaries/Subsystem.h"

namespace vc::dictionaries {

const char* SubsystemName() { return "dictionaries"; }

} // namespace vc::dictionaries
