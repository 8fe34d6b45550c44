// Staff schedule: staff rows, pay rules, staff and tariff lists, change statements.: the subsystem's name for the log and the start-up check.
#pragma once

namespace vc::staff {

const char* SubsystemName();

} // namespace vc::staff
