#pragma once
// The window an end-to-end test opens, shown whole on the laptop screen (shell/tests/WindowFit.h).
// Beside the test programs rather than in their support library, which does not link the shell's tests.

#include "app/tests/support/ProgramFixture.h"
#include "shell/tests/WindowFit.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>

namespace vc::apptest {

// The window, once shown, lies whole on the screen and shows its contents (shell/tests/WindowFit.h);
// the test fails with what does not fit.
inline void ExpectWindowFits(QWidget* window)
{
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    const QStringList faults = test::WindowFitFaults(window);
    QVERIFY2(faults.isEmpty(), qPrintable(window->objectName() + ": " + faults.join('\n')));
}

// Runs the main-menu command `action` as the user does (TTestProgram::RunMenuCommand); on the
// window of class T it opened, once shown whole on the screen (ExpectWindowFits without the
// wait for events), `whileOpen` runs. False when no user reaches the command or no window
// opened; a window of another class or one that does not fit fails the test.
template <typename T>
bool RunFittingWindow(TTestProgram& program, const QString& action, const std::function<void(T*)>& whileOpen)
{
    return program.RunMenuCommand(action, [&](QWidget* w) {
        auto* window = qobject_cast<T*>(w);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QStringList faults = test::WindowFitFaults(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        whileOpen(window);
    });
}

} // namespace vc::apptest
