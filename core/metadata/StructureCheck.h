#pragma once

#include "core/db/Forward.h"
#include "core/metadata/SysTable.h"

#include <QList>
#include <QString>

namespace vc {

// A database whose upgrade went wrong can carry the right version number with a wrong structure.
// For the structure versions listed here the program compares simple counts of the database's
// metadata with the counts that version must have and tells the user when they differ.

// The counts a structure version must have.
struct TStructureFingerprint {
    QString version; // "196.26": the 4th and 5th numbers of PRG_TUNING.GDB_VER
    TDatabaseStatistics counts;
};

// The known structure versions: 196.7, 196.8, 196.9, 196.18, 196.25 and 196.26.
const QList<TStructureFingerprint> &KnownStructureFingerprints();

// The structure version of a version text: its 4th and 5th numbers joined by "." ("196.26" for
// "1.0.0.196.26").
QString StructureVersionOf(const QString &gdbVersion);
// PRG_TUNING.GDB_VER of the database (read afresh); empty when there is no row.
QString ReadGdbVersion(db::Transaction *atrans = nullptr);

// The support contacts shown under a discrepancy: installation data, kept in KeyReg.ini
// section [Support], keys Phone, EMail and WebSite (empty by default).
struct TSupportContacts {
    QString phone;
    QString email;
    QString website;
};
TSupportContacts SupportContacts();

enum class TStructureCheckResult {
    scUnknownVersion, // not a version of the list: nothing compared
    scMatches,        // all counts as expected: the start-up check is switched off
    scDiffers,        // a difference (reported when asked to)
    scFailed,         // the counts could not be read (logged; nothing shown)
};

// Compares the database's counts with its structure version's row of `known`. When all five
// match, the start-up structure check is switched off (ResetStartupStructureCheck). When they
// differ and `report` is set, the differing counts are written to the log and named to the user
// in an information box with the support contacts.
TStructureCheckResult CheckDatabaseStructure(bool report, db::Transaction *atrans = nullptr);
TStructureCheckResult CheckDatabaseStructure(bool report, const QList<TStructureFingerprint> &known,
                                             db::Transaction *atrans = nullptr);

// The texts of a discrepancy between `actual` and `expected`: the message for the user and the
// log entry. Both empty when the counts are equal.
struct TStructureDiscrepancy {
    QString message;
    QString logText;
};
TStructureDiscrepancy DescribeStructureDiscrepancy(const TDatabaseStatistics &actual,
                                                   const TDatabaseStatistics &expected,
                                                   const TSupportContacts &contacts);

// True when the database's structure version (4th and 5th numbers of GDB_VER, read afresh) is
// at least major.minor; false when either number is not an integer or there is no version.
bool GdbVersionAtLeast(int major, int minor, db::Transaction *atrans = nullptr);
// The same test on a version text.
bool VersionTextAtLeast(const QString &gdbVersion, int major, int minor);

} // namespace vc
