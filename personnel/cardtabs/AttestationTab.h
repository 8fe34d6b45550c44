#pragma once
// The attestation tab of the card. The category of the worker's latest attestation is what the
// worker's posts carry; every save and deletion of an attestation rewrites the posts' categories
// in its own transaction, so the posts never disagree with the stored attestations.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "personnel/cardtabs/CardTabDef.h"

#include <QDate>
#include <QVariant>

namespace vc::cardtabs {

const TCardTabDef& Reg_Kadr_Attest();

// What the attestation checks need of the worker and of the chosen speciality.
struct TAttestationWorker {
    QDate birthDate;
    int staffType = 0;        // DIC_MED_PRAC_ID2
    QString staffTypeName;
    QVariant speciality;      // DIC_SPEC_ID2
};
TAttestationWorker ReadAttestationWorker(db::Transaction& tr, const TWorkerKey& worker);
// The staff types of the staff-schedule rows of the worker's posts not left, other than the
// worker's own (each once).
QList<int> OtherPostStaffTypes(db::Transaction& tr, const TWorkerKey& worker, int ownType);
// The speciality's type of medical personnel and name (0 and "" when it has no dictionary row).
struct TSpecialityFacts {
    int staffType = 0;
    QString name;
};
TSpecialityFacts ReadSpecialityFacts(db::Transaction& tr, const QVariant& speciality);

// Rewrites the worker's posts' categories after attestation `attestation` of `speciality` was
// stored or deleted, in `tr`; raises on failure (the caller rolls its whole action back).
void RewritePostCategories(db::Transaction& tr, int staffType, const TWorkerKey& worker, const QVariant& attestation,
                           const QVariant& speciality);

} // namespace vc::cardtabs
