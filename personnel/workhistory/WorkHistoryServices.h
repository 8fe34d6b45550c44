#pragma once
// What the work history gives the rest of the program at start-up.

namespace vc::personnel {

// The length of service for the pay supplements of the core (seniority and driver bonuses),
// computed in the program's default transaction, and the work-record book entries of hiring and
// dismissal.
void RegisterWorkHistoryServices();

} // namespace vc::personnel
