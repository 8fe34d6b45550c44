#pragma once
// Database service: registers what the subsystem lends the program (the upgrade at log-on, the
// maintenance command). Called once by the program's composition root.

namespace vc::service {

void RegisterSubsystem();

} // namespace vc::service
