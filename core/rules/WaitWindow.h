#pragma once
// The program's one wait and progress window, as the core reaches it. The window itself is a
// widget of the shell; the shell registers it here at start-up. Without a registered window
// (tests of the data parts, tools) every call does nothing and nothing is ever cancelled.
//
// Main thread only.

#include <QString>
#include <functional>

namespace vc {

class IWaitWindow {
public:
    virtual ~IWaitWindow() = default;
    virtual bool isShowing() const = 0;
    // The number the shared show/hide helpers use to tell which caller showed the window.
    virtual int tag() const = 0;
    virtual void setTag(int tag) = 0;
    // The layout: 0 text only, 1 one gauge, 2 two gauges, 3 two gauges and the cancel button,
    // 4 one gauge and the cancel button.
    virtual void setProgressCount(int count) = 0;
    // Gauge 1 or 2: its range (a negative max is the largest 32-bit integer), position at min.
    virtual void setProgressParams(int index, int min, int max) = 0;
    virtual void setProgress(int index, int value) = 0;
    virtual void incProgress(int index, int value) = 0;
    // The text line; an empty text shows "Зачекайте, будь ласка".
    virtual void setCaption(const QString& caption) = 0;
    virtual void show() = 0;
    virtual void close() = 0;
    // The user cancelled since the window was last shown.
    virtual bool isCancel() const = 0;
};

// Registers the window (nullptr: none) and returns the previous one.
IWaitWindow* SetWaitWindow(IWaitWindow* window);
// The registered window; nullptr when there is none.
IWaitWindow* WaitWindow();

// Whether the update-progress window (the log of long service runs) is showing; while it is,
// the wait helpers and file copying leave the wait window alone. The shell registers the
// question; unregistered: never showing.
void SetUpdateProgressShowingQuery(std::function<bool()> query);
bool IsUpdateProgressShowing();

// The update-progress window itself, as the core's long service runs (the database upgrade)
// write into it: plain, heading and error lines, the running bar and the "Ok" button. The shell
// registers it at start-up; without one (tests of the data parts, tools) nothing is shown.
class IUpdateProgress {
public:
    virtual ~IUpdateProgress() = default;
    virtual bool isShowing() const = 0;
    virtual void show() = 0;
    virtual void clear() = 0;
    virtual void log(const QString& line) = 0;
    virtual void group(const QString& line) = 0;
    virtual void error(const QString& line) = 0;
    virtual void startAnimate() = 0;
    virtual void stopAnimate() = 0;
    virtual void enableNextButton() = 0;
    virtual void disableNextButton() = 0;
};

// Registers the window (nullptr: none) and returns the previous one.
IUpdateProgress* SetUpdateProgress(IUpdateProgress* window);
// The registered window; nullptr when there is none.
IUpdateProgress* UpdateProgress();

// Shows the wait window for the caller `tag`: nothing when it already shows with that tag;
// otherwise the tag is set, the progress layout reset to none (0), the window shown (a failure
// to show is ignored) and pending events processed.
void ShowWaitWindow(quint8 tag);
// Closes the wait window when `tag` is 0 or the one it was shown with: the window is closed
// (a failure ignored), pending events processed, the tag cleared and the layout set back to one
// gauge. Another tag: nothing.
void HideWaitWindow(quint8 tag);

// While quiet, ShowWaitWindow and HideWaitWindow do nothing (work known to be quick, run while
// the user types, keeps the focus where it is). Returns the previous state.
bool SetWaitWindowQuiet(bool quiet);
bool IsWaitWindowQuiet();

class QuietWaitWindowScope {
public:
    explicit QuietWaitWindowScope(bool quiet = true) : m_previous(SetWaitWindowQuiet(quiet)) {}
    ~QuietWaitWindowScope() { SetWaitWindowQuiet(m_previous); }
    QuietWaitWindowScope(const QuietWaitWindowScope&) = delete;
    QuietWaitWindowScope& operator=(const QuietWaitWindowScope&) = delete;

private:
    bool m_previous;
};

// Shows the wait window with `tag` for as long as it lives.
class WaitWindowScope {
public:
    explicit WaitWindowScope(quint8 tag) : m_tag(tag) { ShowWaitWindow(tag); }
    ~WaitWindowScope() { HideWaitWindow(m_tag); }
    WaitWindowScope(const WaitWindowScope&) = delete;
    WaitWindowScope& operator=(const WaitWindowScope&) = delete;

private:
    quint8 m_tag;
};

} // namespace vc
