#pragma once
// Giving one pay kind to many places at once, ending it there or removing it: on staff rows (and,
// on request, on the not-dismissed worker posts that occupy them) or on the posts of workers.
// The checks of the request come first; then the whole walk is one transaction: it is committed
// when every place is done and rolled back on a failure (which is raised), so that nothing is
// half done. Places that already hold the kind in force are counted as skipped.

#include "core/keys/Keys.h"
#include "staff/PaymentRows.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vc::staff {

enum class TMassAction {
    Add,
    Close,
    Remove,
};

struct TMassPaymentRequest {
    TMassAction Action = TMassAction::Add;
    bool StaffRows = true;    // "в штатний розпис"
    bool WorkerPosts = false; // "в картки працівників"
    int Kind = 0;             // DIC_OPL_ID
    double Percent = 0;
    QDate Date;    // start (add) or end (close, remove in force on the date)
    QDate EndDate; // end of the rows added; invalid: open
    QString OrderNumber;
    QDate OrderDate;
    TRemoveScope Scope = TRemoveScope::OpenOnly;
    // Workers mode: every post of the worker, or only those on this staff row.
    bool AllPosts = true;
    int StaffRowId = 0;
};

// The first refusal of the request and the field it concerns ("place", "kind", "percent",
// "date", "order"); empty when it may run. `workersMode`: the targets are workers.
struct TMassCheck {
    QString Message;
    QString Field;
    bool Information = false; // shown as information, not as an error
    bool ok() const { return Message.isEmpty(); }
};
TMassCheck CheckMassPayment(const TMassPaymentRequest& request, bool workersMode);

struct TMassResult {
    int Written = 0; // rows added
    int Skipped = 0; // places that already held the kind in force
    int Changed = 0; // rows ended or removed
};

// Runs the request over the staff rows (of the institutions their keys name).
TMassResult ApplyToStaffRows(const TMassPaymentRequest& request, const QList<TStaffKey>& rows);
// Runs it over the not-dismissed posts of the workers.
TMassResult ApplyToWorkers(const TMassPaymentRequest& request, const QList<TWorkerKey>& workers);

} // namespace vc::staff
