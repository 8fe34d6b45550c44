#pragma once
// Picking a staff row of the staff schedule for a post (hiring, transfer, rotation). The staff
// schedule's own window replaces the picker when it is registered; the built-in one lists the rows
// of an institution with their rates and picks one.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QString>
#include <functional>

class QWidget;

namespace vc::staff {

// What the caller picks the row for; a new post is offered the rows with free rates when the
// setting asks for it.
enum class TStaffPickAction {
    None = 0,                // no post: a statement line, a report condition
    New = 1,                 // a new post
    Edit = 3,                // editing or viewing a post
    NewAllInstitutions = 4,  // a new post, the rows of any institution
    EditAllInstitutions = 5  // editing or viewing, the rows of any institution
};

struct TStaffPickRequest {
    TInstitutionKey institution;
    TStaffKey current;         // the row to stand on (Staff 0: none)
    QString medTypeName;       // only rows of this type of medical personnel (empty: all)
    bool viewOnly = false;     // the list is shown and nothing is picked
    TStaffPickAction action = TStaffPickAction::None;
};

// Answers true and sets `chosen` when a row was picked.
using TStaffRowPicker = std::function<bool(db::Database& database, const TStaffPickRequest& request, TStaffKey& chosen, QWidget* parent)>;

// The picker in use (never empty: the built-in list until another is set).
TStaffRowPicker& staffRowPicker();
// The built-in list "Вибір посади штатного розпису".
bool PickStaffRowFromList(db::Database& database, const TStaffPickRequest& request, TStaffKey& chosen, QWidget* parent);

// Shows the staff schedule on the row `row` of its institution, for looking only (a drill-down
// from a window that lists staff rows); a row without rates is listed too.
void ShowStaffRow(QWidget* parent, const TStaffKey& row);

} // namespace vc::staff
