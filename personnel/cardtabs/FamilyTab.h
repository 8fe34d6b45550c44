#pragma once
// The family tab of the personnel card: the members of the worker's family.
#include "personnel/cardtabs/CardTabDef.h"

namespace vc::cardtabs {

const TCardTabDef& Reg_Rodyna();
// Kinds of member (children and grandchildren) whose birth may not precede the worker's.
bool IsDescendantKind(int memberKind);

} // namespace vc::cardtabs
