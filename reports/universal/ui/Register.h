#pragma once
// The universal report: registers its window with the program. Called once by the program's
// composition root.

namespace vc::universal {

void RegisterSubsystem();

} // namespace vc::universal
