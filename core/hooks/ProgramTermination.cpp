#include "core/hooks/ProgramTermination.h"

#include <QCoreApplication>

namespace vc {

namespace {

TerminationHandler g_terminationHandler;
bool g_requested = false;

// The default: every running event loop exits, the main one with code 1.
void exitEventLoops() {
    if (QCoreApplication::instance())
        QCoreApplication::exit(1);
}

} // namespace

TerminationHandler SetTerminationHandler(TerminationHandler handler) {
    TerminationHandler previous = std::move(g_terminationHandler);
    g_terminationHandler = std::move(handler);
    return previous;
}

void RequestProgramTermination() {
    if (g_requested)
        return;
    g_requested = true;
    if (g_terminationHandler)
        g_terminationHandler();
    else
        exitEventLoops();
}

bool ProgramTerminationRequested() {
    return g_requested;
}

void ResetProgramTermination() {
    g_requested = false;
}

} // namespace vc
