#pragma once
// What a user does in a window of the end-to-end tests, and what he expects of it: a button
// pressed by its name, a file typed into the program's file dialog, the window shown whole on
// the laptop screen.

#include "app/tests/support/ProgramFixture.h"
#include "shell/tests/WindowFit.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>

namespace vc::apptest {

// A mouse click on the button `name` of `window` (a push button unless `Button` says otherwise);
// the test fails when the window has none.
template <typename Button = QPushButton>
void ClickButton(QWidget* window, const char* name)
{
    auto* b = Find<Button>(window, QString::fromLatin1(name));
    QVERIFY2(b, name);
    QTest::mouseClick(b, Qt::LeftButton);
}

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

// Answers the program's file dialog `window` as a user does: types `path` into its file name line
// and accepts.
inline void ChooseFile(QWidget* window, const QString& path)
{
    auto* dialog = qobject_cast<QFileDialog*>(window);
    QVERIFY(dialog);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(path);
    QMetaObject::invokeMethod(dialog, "accept");
}

// The errors and warnings the program showed, but for the notes on data a list names (cards
// without the speciality of their post, persons without a birth date).
inline QStringList ErrorsButDataNotes(const TTestProgram& program)
{
    QStringList r;
    for (const QString& e : program.Errors())
        if (!e.startsWith(QStringLiteral("В базі присутні картки")) && !e.startsWith(QStringLiteral("Без дати народження")))
            r << e;
    return r;
}

} // namespace vc::apptest
