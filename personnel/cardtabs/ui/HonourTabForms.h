#pragma once
// The windows of the awards, elected bodies and languages tabs: the generic tab window with the
// date checks of awards and elected bodies.
#include "personnel/cardtabs/ui/CardTabForm.h"

namespace vc::cardtabs {

// The tab window of one of the three tabs ("TFormReg_Kadr_Nagorod", "TFormReg_Kadr_Vibir",
// "TFormReg_Kadr_Mova"); nullptr for another name.
TCardTabForm* CreateHonourTab(const QString& name, QWidget* parent = nullptr);

} // namespace vc::cardtabs
