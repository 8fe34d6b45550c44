#pragma once
// Vacations: registers what the subsystem lends the program. Called once by the program's
// composition root.

namespace vc::vacations {

void RegisterSubsystem();

} // namespace vc::vacations
