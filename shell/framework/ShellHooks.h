#pragma once
// Connects the shell's windows to the core at start-up: the wait window and the update-progress
// window that the core's helpers drive, the error handler and the window questions of the record
// rules, and the dictionary selection memory. Safe to call more than once.
namespace vc {

void InstallShellHooks();
// Takes them away again (at the end of the program, and in tests).
void RemoveShellHooks();

} // namespace vc
