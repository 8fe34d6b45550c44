#include "staff/ui/StaffRowEditing.h"

namespace vc::staff {

// Until the row editor is in place nothing is edited: every call answers "nothing changed".
bool NewStaffRow(QWidget*, const TStaffRowPlace&, TStaffKey&) { return false; }
bool CopyStaffRow(QWidget*, const TStaffKey&, TStaffKey&) { return false; }
bool EditStaffRow(QWidget*, const TStaffKey&) { return false; }
bool DeleteStaffRow(QWidget*, const TStaffKey&) { return false; }
bool RenumberStaffRow(QWidget*, const TStaffKey&) { return false; }

} // namespace vc::staff
