#pragma once

#include <functional>

namespace vc {

// Ends the program after a failure it cannot continue from (the lost database connection).
// The shell may register its own way of closing (saving layouts first); without one the request
// is remembered and every event loop of the application is told to exit.
using TerminationHandler = std::function<void()>;

// Sets the handler (an empty one restores the default) and returns the previous one.
TerminationHandler SetTerminationHandler(TerminationHandler handler);

// Asks the program to end. Only the first request of a run reaches the handler.
void RequestProgramTermination();

// A termination was requested during this run.
bool ProgramTerminationRequested();
// Forgets the request (for tests and a fresh start-up).
void ResetProgramTermination();

} // namespace vc
