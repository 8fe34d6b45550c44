#pragma once
// The small coded dictionaries the tabs of the personnel card pick from (languages, family-member
// kinds, education documents and levels, diploma specialities and qualifications, training places
// and kinds, attestation and licensing bodies, absence reasons, military registration, honorary
// titles, scientific degrees and sciences, elected bodies and posts, pension categories), as
// descriptions of the program's generic dictionary windows.
#include "shell/framework/TableDef.h"

#include <QList>

namespace vc::cardtabs {

// A dictionary of codes and names: the table dic_<word>, its code column dic_<word>_id, the
// list's statement `select` (every column of the table when empty).
TTableDef CodedDictionary(const char* word, const char* caption, TAddRight right, const QString& select = QString());

const TTableDef& FormDic_Mova();
const TTableDef& FormDic_Chlen_Rod();
const TTableDef& FormDic_Diplom();
const TTableDef& FormDic_Riven_Osvit();
const TTableDef& FormDic_Spec_Dipl();
const TTableDef& FormDic_Kval_Dipl();
const TTableDef& FormDic_Prohodg();
const TTableDef& FormDic_Vid_Pidg();
const TTableDef& FormDic_A_Organ();
const TTableDef& FormDic_Vidsutnist();
const TTableDef& FormDic_L_Organ();
const TTableDef& FormDic_Pridatnist();
const TTableDef& FormDic_Gr_Oblik();
const TTableDef& FormDic_Rid_Viysk();
const TTableDef& FormDic_Viysk_Zvan();
const TTableDef& FormDic_Rozdil_Punkt();
const TTableDef& FormDic_Poch_Zvan();
const TTableDef& FormDic_Vchen_Stup();
const TTableDef& FormDic_Vid_Nauk();
const TTableDef& FormDic_Vibir_Organ();
const TTableDef& FormDic_Vibir_Posada();
const TTableDef& FormDic_Invalidnist();

// Every description above, in the order of the dictionary menu.
QList<const TTableDef*> CardDictionaries();
// Registers them with the program (the main menu opens them by name).
void RegisterCardDictionaries();

} // namespace vc::cardtabs
