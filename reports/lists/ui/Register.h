#pragma once
// Internal lists, staff-schedule and payment reports: registers the subsystem's windows with the
// program. Called once by the program's composition root.

namespace vc::lists {

void RegisterSubsystem();

} // namespace vc::lists
