#pragma once
// The dictionaries that follow the common list protocol and nothing else: their descriptions.
#include "shell/framework/TableDef.h"

namespace vc {

// "Вид житла для незабезпечених" (DIC_GITLO), "Умови праці" (DIC_SHKIDL), "Видавник документу"
// (DIC_VIDAVNIK).
const TTableDef& FormDic_Gitlo();
const TTableDef& FormDic_Shkidl();
const TTableDef& FormDic_Vidavnik();

// Registers them with the program's table descriptions.
void RegisterPlainDictionaries();

} // namespace vc
