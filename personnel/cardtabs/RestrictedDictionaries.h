#pragma once
// What the restricted pickers of the card dictionaries add to a list's statement: the
// composition profiles of one composition, the training kinds of some staff types, the diploma
// specialities and qualifications of allowed codes, the scientific ranks of one kind. Every
// restriction is a list of numbers (or a word) bound as parameters, never SQL text.
#include "core/rules/RecordRights.h"
#include "shell/framework/TableDef.h"

#include <QList>
#include <QString>

namespace vc::cardtabs {

// The composition profiles (dic_sklad, keyed by composition and profile).
const TTableDef& FormDic_Sklad();
// The word a picked profile's composition gives: "офіцер" for 1, "рядовий" for 2, else empty.
QString CompositionWord(int composition);
// Only the profiles of `composition` (-1: every profile).
void AddCompositionRestriction(TFilterStatement& statement, int composition);

// The staff types whose training kinds a qualification editor offers for `types`: a pharmacist
// (4) gets the doctors' (1) kinds too, a pharmacy specialist (5) the nurses' (2); empty: every
// kind.
QList<int> TrainingKindStaffTypes(QList<int> types);
// Only the kinds of the staff types (none: no restriction); kinds without a staff type are then
// not listed.
void AddStaffTypeRestriction(TFilterStatement& statement, const QList<int>& types);

// Only the records whose `column` (the program's own column name) is one of `codes`; nothing is
// added when `restricted` is false.
void AddAllowedCodes(TFilterStatement& statement, const QString& column, const QList<int>& codes, bool restricted);

// Only the scientific ranks of a kind ("науковий ступінь", "вчене звання", "звання в наукових
// організаціях"); blank: every kind.
void AddScienceKindRestriction(TFilterStatement& statement, const QString& kind);

} // namespace vc::cardtabs
