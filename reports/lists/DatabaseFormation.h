#pragma once
// The database formation report: how many institutions the database holds (health-care
// institutions by type, management bodies by level), how many workers by staff type and how
// many staff positions the staff schedules hold for the same types, for the whole database or a
// region, group, territory or institution.

#include "reports/lists/MilitaryPersons.h"

namespace vc::lists {

struct TDatabaseFormationRow {
    QString ppNom;    // "1", "2.3", "4.1"
    QString pokaznik; // the line's text with its leading blanks
    int kilkist = 0;       // by the personnel register (institutions: their count)
    int kilkistShtat = 0;  // by the staff schedule (institution lines: the same count)
};

// Every line in order; one read-only transaction. A statement that fails is thrown, never
// counted as a zero.
QList<TDatabaseFormationRow> CountDatabaseFormation(db::Database& database, const TInstitutionScope& scope);

// The signature line of the print: the name of the head's post of the institution (first letter
// upper-cased) when the scope is one institution whose post is known, else "Головний лікар",
// followed by a line for the signature.
QString DatabaseFormationSignature(db::Database& database, const TInstitutionScope& scope);

} // namespace vc::lists
