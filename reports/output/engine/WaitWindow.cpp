#include "reports/output/engine/WaitWindow.h"

namespace vc::output {

WaitWindowHooks& waitWindowHooks() {
    static WaitWindowHooks hooks;
    return hooks;
}

void ShowWaitWindow(int tag) {
    if (waitWindowHooks().show)
        waitWindowHooks().show(tag);
}

void HideWaitWindow(int tag) {
    if (waitWindowHooks().hide)
        waitWindowHooks().hide(tag);
}

void WaitGauge(int maximum) {
    if (waitWindowHooks().gauge)
        waitWindowHooks().gauge(maximum);
}

void WaitStep() {
    if (waitWindowHooks().step)
        waitWindowHooks().step();
}

} // namespace vc::output
