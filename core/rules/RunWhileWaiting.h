#pragma once
// Long work that must not freeze the windows: it runs on a thread of its own while the main
// thread shows the wait window (core/rules/WaitWindow.h) and goes on painting.

#include <QString>
#include <functional>

namespace vc {

// Runs `work` on a thread of its own while this (the main) thread shows the wait window with one
// gauge of `steps` steps and the caption `caption`, and goes on painting the windows (the user's
// input waits). `work` gets a report of progress it may call from its thread with the steps done
// so far; it must not touch a widget. An exception of `work` is thrown again here, after the
// window closed. Without an application object `work` simply runs.
void RunWhileWaiting(const QString& caption, int steps, const std::function<void(const std::function<void(int done)>& progress)>& work);

} // namespace vc
