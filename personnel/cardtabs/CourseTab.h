#pragma once
// The qualification courses tab of the card.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "personnel/cardtabs/CardTabDef.h"

#include <QVariant>

namespace vc::cardtabs {

const TCardTabDef& Reg_Kadr_Kval();

// Another course of the worker (not `course`) of kind 1 or 2 in `speciality`.
bool HasSpecialisationCourse(db::Transaction& tr, const TWorkerKey& worker, int course, const QVariant& speciality);
// The type of medical personnel of a training kind (0 without one).
int TrainingKindStaffType(db::Transaction& tr, int kind);
// The institution type of the worker's institution (-1 without one).
int InstitutionTypeOf(db::Transaction& tr, const TInstitutionKey& institution);

} // namespace vc::cardtabs
