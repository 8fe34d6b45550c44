// Dictionaries: the dictionary windows and the services that keep dictionaries standard.: the subsystem's name for the log and the start-up check.
#pragma once

namespace vc::dictionaries {

const char* SubsystemName();

} // namespace vc::dictionaries
