#pragma once
// Personnel orders: registers what the subsystem lends the program so far. Called once by the
// program's composition root.

namespace vc::orders {

void RegisterSubsystem();

} // namespace vc::orders
