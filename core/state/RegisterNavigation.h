#pragma once
// Navigation between the register windows. The windows themselves belong to the shell and the
// register subsystems; they lend what the routines here need through RegisterNavigationHooks,
// set at start-up. An unset hook does nothing (answers false).

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "core/state/RegisterState.h"

#include <functional>

namespace vc {

struct RegisterNavigationHooks {
    // Main window: runs its command that opens register `code` (1 to 6 through the menu
    // commands, 7 and 8 through the actions).
    std::function<void(TRegisterCode code)> openRegister;
    // Staff schedule: frees the window kept between runs when it exists and is hidden.
    std::function<void()> freeHiddenStaffSchedule;
    // Personnel register: opens it (made when missing) with its Select action hidden, positions
    // it on the worker of CurrentInstitution, runs its Edit action (the personnel card) and sets
    // its first-show flag.
    std::function<void(const TWorkerKey& worker)> openWorkerCard;
    // Orders: shows the order-point window of OrderItemKey in CurrentInstitution modally;
    // editable shows its edit panels.
    std::function<void(bool editable)> showOrderPoint;
    // Orders: an order-point window is open (card records are being created from an order).
    std::function<bool()> orderPointWindowOpen;
    // Staff schedule: when its window exists and follows the institution (its check box on, its
    // own filter not running, not busy), refilters its subdivisions and staff rows.
    std::function<void()> refilterStaffScheduleForInstitution;
    // Staff schedule: when its window follows the subdivision, selects the subdivision moved to
    // (its institution's key and own id) and refilters its staff rows.
    std::function<void(const TInstitutionKey& institution, int subdivision)> syncStaffScheduleWithSubdivision;
};

RegisterNavigationHooks& registerNavigationHooks();

// Run by the main window after a register window's modal run: frees the hidden staff-schedule
// window, opens the register named by NextRegisterCode (1 to 8; anything else opens nothing) and
// sets NextRegisterCode to 0, also when opening fails.
void OpenNextRegister();

// For report drill-downs: makes the worker's institution current, opens the personnel register
// on the worker with the personnel card, and sets SelectedRecordId to -1.
void OpenWorkerCard(int region, int group, int territory, int institution, int workerId);

// After the cursor moves in the institution register: the register's row becomes the current
// institution and a following staff-schedule window is refiltered.
void SyncStaffScheduleWithInstitution(const TInstitutionKey& registerRow);
void SyncStaffScheduleWithSubdivision(const TInstitutionKey& institution, int subdivision);

// True when the order point of OrderItemKey in CurrentInstitution is in the order register. The
// query runs on a pooled query in the default transaction; a database error is raised.
bool OrderPointExists();

// Shows the order point a card record refers to (OrderItemKey in CurrentInstitution) in the
// order-point window, editable or not; when the point is not in the order register, the warning
// "Наказ відсутній в реєстрі наказів!" and nothing else. A database error is raised, never taken
// for a missing point.
void ShowOrderOfRecordForEdit(bool editable);
void ShowOrderOfRecord();

// Card windows call this before they edit a record. It would start the data set's transaction
// for a shared card object, and no such object is ever registered: it does nothing.
inline void StartCardTransaction(db::DataSet*) {}

} // namespace vc
