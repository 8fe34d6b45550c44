#pragma once
// Three small tabs of the personnel card: periods as head specialist, civil-service ranks, and
// licences to practise.
#include "personnel/cardtabs/CardTabDef.h"

namespace vc::cardtabs {

const TCardTabDef& Reg_Kadr_Gol();
const TCardTabDef& Reg_Kadr_Derg();
const TCardTabDef& Reg_Kadr_Licens();

} // namespace vc::cardtabs
