// Web services: registers the eHealth windows and hook bodies with the program. Called once by
// the program's composition root.
#pragma once

namespace vc::webservices {

void RegisterSubsystem();

} // namespace vc::webservices
