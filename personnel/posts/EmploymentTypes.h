#pragma once
// The dictionary of employment types ("Вид працевлаштування", dic_tip_sumis) as a described table:
// its list window TFormDic_Tip_Sumis and editor TFormDic_Tip_SumisEd are the generic ones.

#include "shell/framework/TableDef.h"

namespace vc::personnel {

const TTableDef& FormDic_Tip_Sumis();

} // namespace vc::personnel
