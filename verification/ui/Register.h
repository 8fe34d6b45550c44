#pragma once
// Register verification: registers the subsystem's commands with the program. Called once by
// the program's composition root.

namespace vc::verification {

void RegisterSubsystem();

} // namespace vc::verification
