#pragma once
// The program's composition root: the one place that puts the program together. It makes the
// data module, the query pool and the main window, lends every hook and service the subsystems
// declare, and calls the registration of every subsystem folder (`<folder>/ui/Register.h`,
// `vc::<ns>::RegisterSubsystem()`). The program's main() and the end-to-end tests start the
// program through TProgram, so the tests run the wiring the user runs.
//
// A hook that a subsystem declares and that nobody sets is a fault that no unit test sees: the
// program carries on with the hook's silent default. In debug builds and in tests the start
// therefore checks every declared hook and every main-menu command (UnsetHooks,
// UnsetMenuCommands) and refuses to go on when one is unset.
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace vc {
class TCommonDataUtil;
class TFMain;
class TVellData;
struct TLogOnInput;
} // namespace vc

namespace vc::app {

struct TProgramOptions {
    // Fail the start when a declared hook or menu command is unset. On in debug builds; tests
    // turn it on always.
#ifdef NDEBUG
    bool checkComposition = false;
#else
    bool checkComposition = true;
#endif
    // Message boxes shown as windows (the program) or left to the handler already set (tests:
    // the log).
    bool messageBoxes = true;
    // Close the main window once the start-up sequence has run through.
    bool exitAfterStart = false;
    // Log on without the dialog with these values (user empty: the dialog asks).
    std::shared_ptr<TLogOnInput> unattendedLogOn;
};

// The options of the program itself: VELLUMCARE_USER (upper-cased) with the password from
// VELLUMCARE_PASSWORD or else the first line of standard input and the role from VELLUMCARE_ROLE
// log on without the dialog (message boxes still show; VELLUMCARE_NO_MESSAGE_BOXES=1, the tests'
// switch, sends them to the log); VELLUMCARE_EXIT_AFTER_START=1 closes the main window once the
// start-up sequence has run. The password never comes from the command line.
TProgramOptions ProgramOptionsFromEnvironment();

// Lends every hook and service and registers every subsystem (no windows are made). Called by
// TProgram; safe to call again (registrations are replaced, not added).
void ComposeServices();

// The declared hooks that nobody has set, by name ("dataModuleHooks.showWorkingDate"...).
// The main window's own hooks count only while a main window exists.
QStringList UnsetHooks();
// The main-menu commands (full bar, scheduler bar, unlisted actions) that nothing runs and that
// no subsystem declared as not built yet.
QStringList UnsetMenuCommands();
// Both lists, for a message: empty when the composition is complete.
QStringList CompositionFaults();

// One run of the program: the data module, the query pool, the main window and the start-up
// sequence of its first activation.
class TProgram {
public:
    explicit TProgram(const TProgramOptions& options);
    ~TProgram();
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    // Throws std::logic_error naming the unset hooks and commands when the check is on and finds
    // any (called by the constructor).
    void CheckComposition() const;

    // Shows the splash and the main window maximised; the log-on and the start-up sequence run
    // on the main window's first activation, in the event loop.
    void Show();

    TVellData& DataModule() const { return *m_dataModule; }
    TCommonDataUtil& QueryPool() const { return *m_pool; }
    TFMain& MainForm() const { return *m_main; }

private:
    TProgramOptions m_options;
    std::unique_ptr<TVellData> m_dataModule;
    std::unique_ptr<TCommonDataUtil> m_pool;
    std::unique_ptr<TFMain> m_main;
};

// The program's main(): the application object is made by the caller.
int RunProgram();

} // namespace vc::app
