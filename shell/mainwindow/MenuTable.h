#pragma once
// The main menu as data: every entry of the two menu bars of the main window with its action
// name, its caption and the command it runs. The window builds its menu bars from these tables;
// the register windows' menu copies and the command codes reach the same commands by name.
#include <QString>
#include <QVariant>

#include <vector>

namespace vc {

// What an entry runs.
enum class TCommandFamily {
    Submenu,         // only opens its entries
    Separator,       // a line between entries
    Dictionary,      // D: a dictionary window (target: its class), shown for maintenance
    Register,        // R: a register (argument: its register code)
    ReportProcedure, // P: a report routine (target: its name), called with the sender and argument
    ReportWindow,    // W: a report window (target: its class or class operation), with argument
    Tool,            // T: a service window (target: its class)
    Manual,          // M: a document of the folder "Doc" (target: its file name)
    Chain,           // C: a drill-down chain of dictionaries (target: the menu item of the chain)
    Call,            // a class operation of another subsystem (target: its name), with argument
    Special,         // built into the main window
};

struct TMenuEntry {
    QString action;  // the action's name; empty for a separator
    QString caption; // the caption the menu bar shows
    TCommandFamily family = TCommandFamily::Special;
    QString target;
    QVariant argument;
    std::vector<TMenuEntry> children;
    bool hidden = false; // invisible until the log-on or a setting shows it
    QString hint;        // what the status bar says while the command is pointed at; empty: none
};

// The full menu bar, in order.
const std::vector<TMenuEntry>& FullMenuBar();
// The reduced menu bar of the scheduler role.
const std::vector<TMenuEntry>& SchedulerMenuBar();
// Actions no menu bar shows; they are reached through command codes or register windows.
const std::vector<TMenuEntry>& UnlistedActions();

// The first entry named `action` in the tables (full bar, scheduler bar, unlisted); nullptr when
// there is none.
const TMenuEntry* FindMenuEntry(const QString& action);

// The menu item whose command an action runs: an action named after an item with z, Z or _z
// appended runs that item (N12z runs N12, NGarbageCollector_z runs NGarbageCollector), and a few
// actions are named otherwise (ExitZ runs N5, AboutZ runs N28...). Any other name runs itself.
QString CommandNameOf(const QString& action);

// Every entry of a table and of its submenus, depth first.
std::vector<const TMenuEntry*> FlattenMenu(const std::vector<TMenuEntry>& entries);

// A caption of the menu table in the interface language.
QString MenuCaption(const QString& caption);

} // namespace vc
