// Institutions and subdivisions: registers the subsystem's registers, windows, commands and hook
// bodies with the program. Called once by the program's composition root.
#pragma once

namespace vc::institutions {

void RegisterSubsystem();

} // namespace vc::institutions
