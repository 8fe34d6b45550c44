#pragma once
// An event filter the whole application runs through, installed once: the program-wide
// behaviours (keys every window answers, lists that keep their codes in view, windows kept on
// the screen) each filter the events of every window.
#include <QCoreApplication>
#include <QPointer>

namespace vc {

// Installs one filter of type `Filter` (made with the application as its parent) on the
// application; again, or before the application exists, it does nothing.
template <class Filter>
void InstallApplicationFilterOnce() {
    static QPointer<Filter> installed;
    if (installed || !qApp)
        return;
    installed = new Filter(qApp);
    qApp->installEventFilter(installed);
}

} // namespace vc
