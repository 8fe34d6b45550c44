#pragma once
// The register and command dispatcher of the main window.
//
// Every command of the program is run here, by its menu name or by its command code, so that the
// register windows (which carry copies of the main menu) never run a main-window command
// themselves: they store a register code or a command code and close, and the register loop runs
// what they asked for. The subsystems lend their windows and routines at start-up:
//  - RegisterRegister: one modal showing of a register window, by register code (1 to 8; 0 is the
//    register of students, which has no code);
//  - RegisterTarget: a window class, report procedure or class operation that menu entries name;
//  - RegisterCommand: a handler for a menu item or action by name, overriding its entry.
// A menu command whose window or routine nobody registered is not available: the main window
// shows it disabled.
#include "shell/mainwindow/MenuTable.h"
#include "shell/widgets/WidgetClasses.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QObject;

namespace vc {

// The register windows, by register code.
struct TRegisterInfo {
    int code;            // NextRegisterCode; 0 for the register of students
    const char* command; // the main-window command that opens it
    const char* caption;
    const char* windowClass;
};
const std::vector<TRegisterInfo>& RegisterTable();

class ISecurityRole;
// Whether `role` lets its user open the register of `code` (the access gate of its main-menu
// command; a register without a gate is open to everybody).
bool MayOpenRegister(int code, const ISecurityRole& role);

// The commands a register can ask for, by command code (NextCommandCode 1..88).
struct TCommandCodeInfo {
    int code;
    const char* component; // the menu item or action that runs
    bool isAction;
    const char* caption;
};
const std::vector<TCommandCodeInfo>& CommandCodeTable();
// The command of a code; nullptr for 0 and for codes outside the table.
const TCommandCodeInfo* FindCommandCode(int code);

class TCommandDispatcher {
public:
    using Command = std::function<void(QObject* sender)>;
    using Target = std::function<void(QObject* sender, const QVariant& argument)>;
    using Availability = std::function<bool()>;
    // One showing of a register window: prepare it, show it modally, clean up after it.
    using RegisterPass = std::function<void()>;
    using WindowFactory = std::function<std::unique_ptr<QDialog>()>;

    static TCommandDispatcher& instance();

    void RegisterRegister(int code, RegisterPass pass);
    // A register window made anew for every showing and freed after it.
    void RegisterRegisterWindow(int code, WindowFactory factory);
    bool HasRegister(int code) const { return m_registers.contains(code); }

    void RegisterTarget(const QString& target, Target handler);
    bool HasTarget(const QString& target) const { return m_targets.contains(target); }
    // Runs a registered target; nothing when it is not registered.
    void RunTarget(const QString& target, QObject* sender, const QVariant& argument = {});

    // `name` is an action or menu-item name (both reach the same command). Without
    // `availability` the command is always available.
    void RegisterCommand(const QString& name, Command handler, Availability availability = {});

    // Whether the command of an action or item can run now.
    bool IsAvailable(const QString& name) const;
    // Whether something serves the command of an action or item: a registered command (whatever
    // its availability says now, e.g. before the log-on) or the register or target its entry names.
    bool IsRegistered(const QString& name) const;
    // The user's rights: a command the gate refuses (given its item name) does not run, whoever
    // asks for it (the main menu, a register's copy of it, a stored command code). No gate: every
    // command may run.
    using Gate = std::function<bool(const QString& command)>;
    void SetCommandGate(Gate gate) { m_gate = std::move(gate); }
    bool MayRun(const QString& name) const;
    // Runs the command of an action or item; false (and nothing runs) when it is not available.
    bool Run(const QString& name, QObject* sender = nullptr);

    // The register loop of a register command: runs the command stored by the register, shows the
    // register, opens the register it asked for, and repeats while it asks for a command.
    void RunRegister(int code, QObject* sender = nullptr);
    // Runs the command numbered NextCommandCode (nothing for 0 and codes outside 1..88), then makes
    // sure the default transaction is active again. Leaves NextCommandCode as it is.
    void OpenFormByCode(QObject* sender = nullptr);

    // The window that owns the windows opened by commands (the main window); may be null.
    void SetOwnerWindow(QWidget* owner) { m_owner = owner; }
    QWidget* OwnerWindow() const { return m_owner; }
    // Makes the register navigation of the core open registers through this dispatcher.
    void InstallNavigationHook();

    // Forgets everything registered (tests).
    void Clear();

private:
    TCommandDispatcher();
    const TMenuEntry* entryOf(const QString& commandName) const;
    bool entryAvailable(const TMenuEntry& entry) const;
    void runEntry(const TMenuEntry& entry, QObject* sender);
    void keepTransaction();

    struct CommandSlot {
        Command handler;
        Availability availability;
    };
    QHash<int, RegisterPass> m_registers;
    QHash<QString, Target> m_targets;
    QHash<QString, CommandSlot> m_commands;
    QHash<QString, const TMenuEntry*> m_entries;
    QWidget* m_owner = nullptr;
    Gate m_gate;
};

} // namespace vc
