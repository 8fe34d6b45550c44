#pragma once
// The shared wait window as the office exports use it. The window belongs to the shell; it
// sets these handlers at start-up. Unset handlers do nothing (tests, tools).

#include <functional>

namespace vc::output {

struct WaitWindowHooks {
    std::function<void(int tag)> show;      // ShowWaitWindow(tag)
    std::function<void(int tag)> hide;      // HideWaitWindow(tag)
    std::function<void(int maximum)> gauge; // one gauge from 0 to maximum
    std::function<void()> step;             // the gauge one further
};

WaitWindowHooks& waitWindowHooks();

void ShowWaitWindow(int tag);
void HideWaitWindow(int tag);
void WaitGauge(int maximum);
void WaitStep();

// Shows the window for the life of the object.
class WaitWindowScope {
public:
    explicit WaitWindowScope(int tag = 0) : m_tag(tag) { ShowWaitWindow(tag); }
    ~WaitWindowScope() { HideWaitWindow(m_tag); }
    WaitWindowScope(const WaitWindowScope&) = delete;
    WaitWindowScope& operator=(const WaitWindowScope&) = delete;

private:
    int m_tag;
};

} // namespace vc::output
