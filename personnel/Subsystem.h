// Personnel: worker cards, posts, worker operations, the card's tabs, work history.: the subsystem's name for the log and the start-up check.
#pragma once

namespace vc::personnel {

const char* SubsystemName();

} // namespace vc::personnel
