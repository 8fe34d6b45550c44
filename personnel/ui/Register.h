// Personnel: worker cards, posts, worker operations, the card's tabs, work history.: registers the subsystem's registers, windows, commands and hook bodies with the
// program. Called once by the program's composition root.
#pragma once

namespace vc::personnel {

void RegisterSubsystem();

} // namespace vc::personnel
