#include "core/rules/WaitWindow.h"
#include "core/rules/RunWhileWaiting.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <algorithm>
#include <exception>
#include <thread>

namespace vc {

namespace {

IWaitWindow* g_window = nullptr;
bool g_quiet = false;
std::function<bool()> g_updateProgressShowing;

void processEvents() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

} // namespace

IWaitWindow* SetWaitWindow(IWaitWindow* window) {
    IWaitWindow* previous = g_window;
    g_window = window;
    return previous;
}

IWaitWindow* WaitWindow() { return g_window; }

void SetUpdateProgressShowingQuery(std::function<bool()> query) { g_updateProgressShowing = std::move(query); }

bool IsUpdateProgressShowing() { return g_updateProgressShowing && g_updateProgressShowing(); }

namespace {
IUpdateProgress* g_updateProgress = nullptr;
} // namespace

IUpdateProgress* SetUpdateProgress(IUpdateProgress* window) {
    IUpdateProgress* previous = g_updateProgress;
    g_updateProgress = window;
    return previous;
}

IUpdateProgress* UpdateProgress() { return g_updateProgress; }

bool SetWaitWindowQuiet(bool quiet) {
    const bool previous = g_quiet;
    g_quiet = quiet;
    return previous;
}

bool IsWaitWindowQuiet() { return g_quiet; }

bool ShowWaitWindow(quint8 tag) {
    IWaitWindow* w = g_window;
    if (!w || g_quiet)
        return false;
    const bool showing = w->isShowing();
    if (showing && w->tag() == tag)
        return false;
    // shown for other work: the step gets the window's layout, the work that opened it keeps it
    if (!showing)
        w->setTag(tag);
    w->setProgressCount(0);
    if (!showing) {
        try {
            w->show();
        } catch (const std::exception&) {
            // a window that cannot show leaves the work to go on without it
        }
    }
    processEvents();
    return !showing;
}

void HideWaitWindow(quint8 tag) {
    IWaitWindow* w = g_window;
    if (!w || g_quiet)
        return;
    if (tag != 0 && tag != w->tag())
        return;
    try {
        w->close();
    } catch (const std::exception&) {
        // already gone
    }
    processEvents();
    w->setTag(0);
    w->setProgressCount(1);
}

void RunWhileWaiting(const QString& caption, int steps, const std::function<void(const std::function<void(int done)>& progress)>& work) {
    if (!QCoreApplication::instance()) {
        work([](int) {});
        return;
    }
    WaitWindowScope wait(0);
    IWaitWindow* window = IsWaitWindowQuiet() ? nullptr : g_window;
    if (window) {
        window->setProgressCount(1);
        window->setProgressParams(1, 0, std::max(steps, 1));
        window->setCaption(caption);
    }
    // Reports from the thread reach the window through this object's queue: once it is gone,
    // late ones are dropped.
    QObject context;
    QEventLoop loop;
    std::exception_ptr failure;
    const auto progress = [&context, window](int done) {
        QMetaObject::invokeMethod(&context, [window, done] {
            if (window && window->isShowing())
                window->setProgress(1, done);
        }, Qt::QueuedConnection);
    };
    std::thread thread([&] {
        try {
            work(progress);
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    thread.join();
    wait.release();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace vc
