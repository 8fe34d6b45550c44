#pragma once
// The social categories and pensions tab of the card.
#include "personnel/cardtabs/CardTabDef.h"

namespace vc::cardtabs {

const TCardTabDef& Reg_Kadr_Kateg();

} // namespace vc::cardtabs
