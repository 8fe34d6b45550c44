#pragma once
// The windows of the head-specialist, civil-service and licence tabs: the generic tab window with
// their checks before saving.
#include "personnel/cardtabs/ui/CardTabForm.h"

namespace vc::cardtabs {

// "TFormReg_Kadr_Gol", "TFormReg_Kadr_Derg" or "TFormReg_Kadr_Licens"; nullptr for another name.
TCardTabForm* CreatePracticeTab(const QString& name, QWidget* parent = nullptr);

// Any tab window of the card by its name; nullptr for a name not built.
TCardTabForm* CreateCardTab(const QString& name, QWidget* parent = nullptr);

} // namespace vc::cardtabs
