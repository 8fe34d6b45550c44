#pragma once
// The science tab of the personnel card: the worker's degrees, academic titles and memberships of
// academies and scientific organisations, three kinds of rows of one table (REG_KADR_VCHEN,
// told apart by TIP_VCHEN), each listed and edited on its own.
#include "personnel/cardtabs/CardTabDef.h"

namespace vc::cardtabs {

enum class TScienceKind { Degree, Title, Academy };

const TCardTabDef& Reg_Kadr_Vchen();        // degrees
const TCardTabDef& Reg_Kadr_Vchen_Zvan();   // academic titles
const TCardTabDef& Reg_Kadr_Vchen_Akadem(); // academies and scientific organisations
const TCardTabDef& ScienceTabDef(TScienceKind kind);

// The row's kind (TIP_VCHEN) and the kind of the dictionary entry it must name (DIC_VCHEN_STUP.TIP_VCHEN).
QString ScienceRowKind(TScienceKind kind);
QString ScienceDictionaryKind(TScienceKind kind);
// The caption of the rank field of a kind ("Науковий ступінь", "Вчене звання", "Звання").
QString ScienceRankCaption(TScienceKind kind);

// The kinds of organisation of a membership, and the academies offered for the first of them.
QStringList AcademyOrganisationKinds();
QStringList UkrainianAcademies();

} // namespace vc::cardtabs
