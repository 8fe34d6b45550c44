#pragma once
// What the start-up sequence asks of the main window and of subsystems: they fill these in when
// they are made, and the start-up calls them.
#include <QDate>
#include <QString>
#include <functional>

namespace vc::db {
class Database;
}

namespace vc {

// What the start-up sequence asks of subsystems that register themselves at start-up. An unset
// member keeps its working default, noted at each.
struct TStartupHooks {
    // The versioned database update (showDialogs); false closes the program.
    // Default: RunUpdateScripts over the update folder.
    std::function<bool(db::Database& database, bool showDialogs)> runDatabaseUpdate;
    // The emergency repair offered by the log-on. Default: none (the question is not asked).
    std::function<void()> emergencyRepair;
    // Tariff grid: matches the minimal wage on `date`? Default: true (nothing to recalculate).
    std::function<bool(const QDate& date)> validTariffScale;
    std::function<void(const QDate& date)> updateTariffScale;
    // Worker data export: due on `date`? Default: false.
    std::function<bool(const QDate& date)> workerExportNeeded;
    std::function<void(db::Database& database)> workerDataExport;
    // The subdivision access list of a scheduler user. Default: nothing.
    std::function<void(const QString& user)> loadSubdivisionAccess;
    // The verification message window: show it (WM_USER + 10); bring it forward. Default: nothing.
    std::function<void()> showAppMessages;
    std::function<void(bool activate)> activateAppMessages;
    // Opens the personnel register (menu item N18). Default: nothing.
    std::function<void()> openPersonnelRegister;
    // Main-window parts: status bar texts, menu bar, scheduler bar, action visibility.
    std::function<void(const QString& version, const QString& user)> showStatus;
    std::function<void(bool enabled)> enableMainMenu;
    std::function<void(bool scheduler)> showSchedulerMenu;
    std::function<void(const QString& action, bool visible)> setActionVisible;
};
TStartupHooks& StartupHooks();

} // namespace vc
