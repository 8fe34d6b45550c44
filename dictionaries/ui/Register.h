// Dictionaries: the dictionary windows and the services that keep dictionaries standard.: registers the subsystem's registers, windows, commands and hook bodies with the
// program. Called once by the program's composition root.
#pragma once

namespace vc::dictionaries {

void RegisterSubsystem();

} // namespace vc::dictionaries
