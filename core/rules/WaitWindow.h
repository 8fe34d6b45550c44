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

// Shows the wait window for the caller `tag` and returns whether this call opened it. Nothing
// when it already shows with that tag. When it shows for other work (another tag), the caller's
// step runs inside that work: the progress layout is reset to none (0) for the step, but the
// window keeps the tag it was opened with, so that the step's HideWaitWindow leaves it up until
// the work that opened it ends. Otherwise the tag is set, the layout reset to none, the window
// shown (a failure to show is ignored) and pending events processed.
bool ShowWaitWindow(quint8 tag);
// Closes the wait window when `tag` is 0 or the one it was opened with: the window is closed
// (a failure ignored), pending events processed, the tag cleared and the layout set back to one
// gauge. Another tag: nothing. A step that may run inside other work holds the window through
// WaitWindowScope instead, which closes it only when the step itself opened it.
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

// The wait window held by one step of work, with `tag`, for as long as the scope lives: opened
// when it does not show, and closed at the end (or at release()) only when this scope opened it.
// A step run inside longer work (the archive of a restore point during the maintenance, a
// copy during a backup, a report's export) so leaves the window of that work up: a step never
// closes a wait window it did not open. The registered window's own show() and close() are for
// this file's helpers alone.
class WaitWindowScope {
public:
    explicit WaitWindowScope(quint8 tag) : m_tag(tag), m_opened(ShowWaitWindow(tag)) {}
    ~WaitWindowScope() { release(); }
    WaitWindowScope(const WaitWindowScope&) = delete;
    WaitWindowScope& operator=(const WaitWindowScope&) = delete;

    // Whether this scope opened the window (it did not show for other work before).
    bool opened() const { return m_opened; }
    // Ends the step's hold before the scope ends (a message after the work is not covered):
    // the window closes when this scope opened it.
    void release() {
        if (m_opened)
            HideWaitWindow(m_tag);
        m_opened = false;
    }

private:
    quint8 m_tag;
    bool m_opened;
};

} // namespace vc
