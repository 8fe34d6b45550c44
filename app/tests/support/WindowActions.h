#pragma once
// What a user does in a window of the end-to-end tests: a button pressed by its name, a file
// typed into the program's file dialog, the wait window's cancel found (the window shown whole on the laptop screen: FittingWindow.h).

#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/WindowActions.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QToolButton>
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

// The action named `name` among the actions `owner` holds (the last of them where several are so
// named); null when none is.
inline QAction* ActionNamed(const QObject* owner, const QString& name)
{
    QAction* found = nullptr;
    for (QAction* a : owner->findChildren<QAction*>())
        if (a->objectName() == name)
            found = a;
    return found;
}

// The cancel button of the wait window a long task shows, when one is shown.
inline QToolButton* WaitCancelButton()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            if (auto* b = w->findChild<QToolButton*>(QStringLiteral("sbCancel")); b && b->isVisible())
                return b;
    return nullptr;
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
