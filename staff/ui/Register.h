// Staff schedule: staff rows, pay rules, staff and tariff lists, change statements.: registers the subsystem's registers, windows, commands and hook bodies with the
// program. Called once by the program's composition root.
#pragma once

namespace vc::staff {

void RegisterSubsystem();

} // namespace vc::staff
