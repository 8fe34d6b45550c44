#include "webservices/ui/Register.h"

namespace vc::webservices {

void RegisterSubsystem() {}

} // namespace vc::webservices
