#pragma once
// The table through which the personnel windows open each other: the card, a new card, a worker's
// posts and the personnel register. Each window's own code sets its entry when the subsystem is
// registered; a window that wants another calls the functions below and never includes the other
// window's header, so the card, the posts window and the register do not depend on each other.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <functional>

class QWidget;

namespace vc::personnel {

struct TPersonnelWindows {
    // Opens the personnel card of a worker (modal or docked, as the card decides); with a post
    // (post part above 0) the card's posts page stands on that post. Answers whether something of
    // the worker was stored while the card was open.
    std::function<bool(const TWorkerKey& worker, QWidget* parent, const TPostKey& post)> openCard;
    // Opens an empty personnel card for a new worker of an institution; answers the new worker's
    // key once the card has been stored (Worker 0 when nothing was stored).
    std::function<TWorkerKey(const TInstitutionKey& institution, QWidget* parent)> newCard;
    // Opens the posts window of a worker.
    std::function<void(const TWorkerKey& worker, QWidget* parent)> openPosts;
    // Docks the posts window of a worker in a page of another window (the card's "Посади" page),
    // standing on `post` once shown when its post part is above 0; answers the docked window,
    // whose property "modified" tells whether a command changed data.
    std::function<QWidget*(const TWorkerKey& worker, QWidget* page, const TPostKey& post)> dockPosts;
    // Docks the worker's vacations window in a page of another window (the card's "Відпустки"
    // page); answers the docked window, whose property "modified" tells whether a command changed
    // data.
    std::function<QWidget*(const TWorkerKey& worker, QWidget* page)> dockVacations;
    // One command of the worker's vacations window run without showing it: 0 grant, 1 edit,
    // 2 copy, 3 delete, standing on `vacationId`; answers whether a vacation record changed.
    std::function<bool(const TWorkerKey& worker, int action, int vacationId, QWidget* parent)> editVacation;
    // Form P-3 of one of the worker's vacations (`vacationId` 0: the latest).
    std::function<void(const TWorkerKey& worker, int vacationId, QWidget* parent)> printFormP3;
    // Runs in the transaction that writes or deletes a worker's sick leave (from `from` to `to`):
    // the vacations it falls into give back its days.
    std::function<void(db::Transaction& tr, const TWorkerKey& worker, const QDate& from, const QDate& to)> sickLeaveSaved;
    // Opens the personnel register, positioned on the worker when the key is not empty.
    std::function<void(const TWorkerKey& worker, QWidget* parent)> openRegister;
    // Opens the window of the temporarily absent workers and those who replace them, around a
    // worker; answers whether a command there changed data.
    std::function<bool(const TWorkerKey& worker, QWidget* parent)> openAbsent;
    // The list of work-time types ("Графік роботи") shown for picking one; answers whether a type
    // was picked (its code then in `workTypeId`).
    std::function<bool(QWidget* parent, int& workTypeId)> pickWorkType;
};

// The one table of the program.
TPersonnelWindows& PersonnelWindows();

// Callers use these: each runs its entry, or tells the user that the window is not available yet
// and answers false (newCard answers a key with Worker 0). openCard answers true when the card was
// shown.
bool openCard(const TWorkerKey& worker, QWidget* parent = nullptr, const TPostKey& post = {});
TWorkerKey newCard(const TInstitutionKey& institution, QWidget* parent = nullptr);
bool openPosts(const TWorkerKey& worker, QWidget* parent = nullptr);
bool openRegister(const TWorkerKey& worker = {}, QWidget* parent = nullptr);
// Answers whether data changed (false too when the window is not available).
bool editVacation(const TWorkerKey& worker, int action, int vacationId, QWidget* parent = nullptr);
void printFormP3(const TWorkerKey& worker, int vacationId, QWidget* parent = nullptr);
// Answers whether data changed (false too when the window is not available).
bool openAbsent(const TWorkerKey& worker, QWidget* parent = nullptr);
// Answers whether a work-time type was picked (false too when the list is not available).
bool pickWorkType(QWidget* parent, int& workTypeId);

} // namespace vc::personnel
