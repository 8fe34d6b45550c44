#pragma once
// The report windows over the report engines: registers them with the program. Called once by
// the program's composition root.

namespace vc::reports {

void RegisterReportWindows();

} // namespace vc::reports
