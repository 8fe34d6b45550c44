#pragma once
// Three tabs of the personnel card: honorary titles and awards, elected bodies and posts, and
// foreign languages with the level of command.
#include "personnel/cardtabs/CardTabDef.h"

namespace vc::cardtabs {

const TCardTabDef& Reg_Kadr_Nagorod();
const TCardTabDef& Reg_Kadr_Vibir();
const TCardTabDef& Reg_Kadr_Mova();

// The level of a language: what the editor offers, and the code stored for each.
QStringList LanguageLevelTexts();
QStringList LanguageLevelCodes();

} // namespace vc::cardtabs
