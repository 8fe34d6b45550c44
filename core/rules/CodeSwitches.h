#pragma once
// The running program's switches for editing coded records, and the rule they give for the codes
// of new records. The settings window sets them; the list windows, the code makers and the checks
// of a record's code read them. Main thread only: they are plain program-wide values.

class QString;

namespace vc {

// Editing of system-coded records: records may be added to every coded table and get system
// codes, and every record may be changed and deleted. Off at start; the settings window sets it.
extern bool AllowSystemCodes;
// Editing of prefixed records: records may be added to every coded table (groups and
// territories then get system codes), records with a code longer than five characters may be
// changed and deleted whatever their prefix, and group and territory records always. Off at
// start; the settings window sets it.
extern bool AllowPrefixedCodes;
// The add permission the last New or Copy action was called with; editors read it (with
// AllowSystemCodes) to decide which fields of a new record stay editable. True at start.
extern bool LastAddAllowed;

// Whether a new record of the table gets a system code (below SystemCodeLimit) rather than one
// of the installation's prefix: always while system codes may be edited, and for groups and
// territories while prefixed records may be.
bool NewRecordsGetSystemCodes(const QString& tableName);

} // namespace vc
