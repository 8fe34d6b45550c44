#pragma once
// The program's one handler of failures (MyExcept). Every exception that escapes a command of a
// window ends here: the wait window is closed, the main menu enabled again, the failure written
// to the log and shown in one error box; a database constraint error is told in the user's words
// and the focus moves to the control of the offending field.
//
// Qt does not let exceptions pass through its event loop, so the windows run their commands
// through RunGuarded (or the application object TGuardedApplication catches them).
#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

class QObject;
class QWidget;

namespace vc {

// Handles one exception raised by a command of `sender` (a window, or a control or action of
// one; nullptr when raised outside any window). Never throws.
void MyExcept(QObject* sender, const std::exception* e);
// The same for the exception being handled (`p` from std::current_exception()).
void HandleException(QObject* sender, std::exception_ptr p);

// Runs `command`; an exception is handed to MyExcept with `sender`. True when it ran through.
bool RunGuarded(QObject* sender, const std::function<void()>& command);

// The window a sender belongs to: the sender itself when it is a window, else the window of the
// widget that owns it; nullptr when none.
QWidget* FormOfSender(QObject* sender);

// Puts the focus on the first control of the window that shows the field: a control bound to
// that field (its "dataField" property) or whose name contains the field's name (both compared
// in upper case); plain edits, memos and combo boxes match by name only. True when one was found.
bool FocusFieldControl(QWidget* form, const QString& name);

// The main window enables its menu bar through this (set when it is made); unset: nothing.
void SetMainMenuEnabler(std::function<void()> enabler);

// The application object of the program: an exception escaping an event handler reaches
// MyExcept with the event's receiver instead of ending the program.
class TGuardedApplication : public QApplication {
    Q_OBJECT
public:
    TGuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace vc
