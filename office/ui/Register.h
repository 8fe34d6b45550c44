// Report output: registers the office layer's services with the program (the grids' Print action,
// the spreadsheet output of the registers, the spreadsheet probe). Called once by the program's
// composition root.
#pragma once

namespace vc::output {

void RegisterSubsystem();

} // namespace vc::output
