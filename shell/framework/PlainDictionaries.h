#pragma once
// The dictionaries that follow the common list protocol and nothing else: their descriptions.
#include "shell/framework/TableDef.h"

namespace vc {

// "Вид житла для незабезпечених" (DIC_GITLO), "Умови праці" (DIC_SHKIDL), "Видавник документу"
// (DIC_VIDAVNIK).
const TTableDef& FormDic_Gitlo();
const TTableDef& FormDic_Shkidl();
const TTableDef& FormDic_Vidavnik();

// The head every dictionary's description begins with: the list window `name` and its editor
// `name` + "Ed", the caption, the menu's command, the table and its code column.
TTableDef DictionaryHead(const QString& name, const QString& caption, const QString& menuCommand, const QString& table,
                         const QString& codeField);

// Registers them with the program's table descriptions.
void RegisterPlainDictionaries();

} // namespace vc
