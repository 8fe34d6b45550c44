#pragma once
// The absences tab of the card (sick leave, business trips and the other absence reasons).
#include "personnel/cardtabs/CardTabDef.h"

namespace vc::cardtabs {

const TCardTabDef& Reg_Kadr_Neprac();

} // namespace vc::cardtabs
