#pragma once
// Typed access to a worker's attestation records (reg_kadr_attest: the qualification category a
// board gave for a speciality) and education records (reg_kadr_obraz), and the attestation link
// of a post row.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace vc::personnel {

// The next attestation id of the worker (max + 1; 1 for the first), read in `tr`.
int NextAttestationId(db::Database& database, db::Transaction& tr, const TWorkerKey& worker);

// Fills the category and the attestation link of a post row from the worker's latest attestation
// for the speciality of the staff row (its intern pair accepted too; any speciality for staff
// type 2 unless the setting isGetSpecForAttest is on). Without one the link is emptied and the
// category becomes 6, or none for staff types 3 and 6.
void FillPostAttestation(db::Database& database, db::Transaction& tr, QVariantMap& row, const TWorkerKey& worker,
                         const TStaffKey& staff, bool specialityForAllTypes);

// Opens the worker's attestations with the category name (category 1 is "провізор-спеціаліст" for
// staff type 4) and the board name followed by its free text; true when there is one.
bool OpenAttestations(db::DataSet& dataSet, const TWorkerKey& worker);

// One education record: whether it is medical and its base level ("вища", "середня спеціальна",
// "-" or empty).
struct TEducationInfo {
    bool loaded = false;
    QString medical;
    QString baseLevel;
};
TEducationInfo LoadEducation(db::Database& database, db::Transaction& tr, const TWorkerKey& worker, int educationId);
// The diploma date of the worker's main education; not valid when there is none.
QDate GetGraduationDate(db::Database& database, db::Transaction& tr, const TWorkerKey& worker);

} // namespace vc::personnel
