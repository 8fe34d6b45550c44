#pragma once
// The military registration tab of the card.
#include "personnel/cardtabs/CardTabDef.h"

namespace vc::cardtabs {

const TCardTabDef& Reg_Kadr_Viysk();

} // namespace vc::cardtabs
