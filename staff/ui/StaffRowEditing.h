#pragma once
// What the staff-schedule register does to one of its rows through the row editor: a new row, a
// copy, a change, the removal and the renumbering. The register and every other window that edits
// a staff row call these; each runs its own windows and its own transaction.

#include "core/keys/Keys.h"

class QWidget;

namespace vc::staff {

// Where a new row goes: the register's institution and its current subdivision (0: none chosen).
struct TStaffRowPlace {
    TInstitutionKey institution;
    int subdivision = 0;
};

// The row editor on a new row; true (and `created` set) when the row was stored.
bool NewStaffRow(QWidget* parent, const TStaffRowPlace& place, TStaffKey& created);
// The row editor on a copy of `source`; true (and `created` set) when the copy was stored.
bool CopyStaffRow(QWidget* parent, const TStaffKey& source, TStaffKey& created);
// The row editor on a stored row; true when a change was stored.
bool EditStaffRow(QWidget* parent, const TStaffKey& row);
// Asks and removes the row with what belongs to it; true when it was removed.
bool DeleteStaffRow(QWidget* parent, const TStaffKey& row);
// The renumbering window of the row; true when numbers changed.
bool RenumberStaffRow(QWidget* parent, const TStaffKey& row);

} // namespace vc::staff
