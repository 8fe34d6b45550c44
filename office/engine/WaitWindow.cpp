#include "office/engine/WaitWindow.h"

#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"
#include "core/rules/WaitWindow.h"

#include <QCoreApplication>
#include <QThread>

namespace vc::output {

namespace {

int g_depth = 0;          // exports running (nested ones share the window)
bool g_cancelled = false; // the running export was cancelled

bool onMainThread() {
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

ExportProgress::ExportProgress(const QString& caption, int maximum) {
    if (!onMainThread())
        return;
    m_outer = g_depth++ == 0;
    if (!m_outer)
        return;
    g_cancelled = false;
    ShowWaitWindow(quint8(kTag));
    if (IWaitWindow* w = WaitWindow()) {
        w->setProgressCount(4); // one gauge and the cancel button
        w->setCaption(caption);
        w->setProgressParams(1, 0, std::max(1, maximum));
    }
}

ExportProgress::~ExportProgress() {
    if (!onMainThread() || g_depth == 0)
        return;
    --g_depth;
    if (m_outer) {
        HideWaitWindow(quint8(kTag));
        g_cancelled = false;
    }
}

void ExportProgress::setMaximum(int maximum) {
    if (IWaitWindow* w = WaitWindow(); w && g_depth > 0 && onMainThread())
        w->setProgressParams(1, 0, std::max(1, maximum));
}

void ExportProgress::setCaption(const QString& caption) {
    if (IWaitWindow* w = WaitWindow(); w && g_depth > 0 && onMainThread())
        w->setCaption(caption);
}

void ExportProgress::step(int n) {
    if (IWaitWindow* w = WaitWindow(); w && g_depth > 0 && onMainThread())
        w->incProgress(1, n); // processes pending events: the window repaints, a cancel arrives
}

bool ExportProgress::cancelled() const {
    if (g_depth == 0 || !onMainThread())
        return false;
    if (!g_cancelled)
        if (const IWaitWindow* w = WaitWindow(); w && w->isCancel())
            g_cancelled = true;
    return g_cancelled;
}

void ExportProgress::throwIfCancelled() {
    if (g_depth == 0 || !onMainThread())
        return;
    if (!g_cancelled)
        if (const IWaitWindow* w = WaitWindow(); w && w->isCancel())
            g_cancelled = true;
    if (g_cancelled)
        throw OfficeCancelled();
}

namespace {
int g_told = 0;
}

void TellUser(const QString& text) {
    ++g_told;
    WriteLog(QStringLiteral("Office: ") + text);
    ShowError(text);
}

int FailuresTold() { return g_told; }

bool PrintOrTell(const std::function<bool()>& print, const QString& failure) {
    const int told = g_told;
    bool done = false;
    try {
        done = print();
    } catch (const OfficeCancelled&) {
        return false;
    }
    if (!done && g_told == told)
        ShowError(failure);
    return done;
}

bool RunExport(const std::function<bool()>& body) {
    const int told = g_told;
    QString failure;
    try {
        return body();
    } catch (const OfficeCancelled&) {
        WriteLog(QStringLiteral("Office: експорт скасовано користувачем"));
        return false;
    } catch (const OfficeError& e) {
        failure = e.text();
    } catch (const std::exception& e) {
        failure = QString::fromStdString(e.what());
    }
    if (g_told == told)
        TellUser(QCoreApplication::translate("Office", "Експорт не виконано: %1.").arg(failure));
    return false;
}

} // namespace vc::output
