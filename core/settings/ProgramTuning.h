#pragma once

#include <QDate>

namespace vc {

namespace db {
class Database;
}

// Switches kept in the database's single-row tables PRG_TUNING and PRG_TUNING2.

// The program's working date (PRG_TUNING.SYST_DATE): editors insert it and reports use it as
// "today". An invalid date when it is empty or there is no row; database errors are thrown.
QDate GetSystemDate(db::Database &db);

// The audit log switch PRG_TUNING2.IS_REG_LOG: 1 on, 2 suspended, anything else off. Only the
// administrator changes it (the database refuses anybody else). Bulk changes read it, suspend the
// audit with SetRegLogActive(false) and switch it on again after: the suspension is that of the
// attachment `db` alone (its session variable), so the other workstations' changes meanwhile are
// still logged. These never throw: a failure is logged and reported as false.
bool SetRegLogActive(db::Database &db, bool active);
// True when the audit log is on or suspended; a suspension left over (2) is set back to 1.
bool IsRegLogEnabled(db::Database &db);
// Empties the audit log (procedure PR_REG_LOG_CLEAR).
bool ClearRegLog(db::Database &db);

} // namespace vc
