#pragma once
// What the restricted pickers of the card dictionaries add to a list's statement: the
// composition profiles of one composition, the training kinds of some staff types, the diploma
// specialities and qualifications of allowed codes, the scientific ranks of one kind. Every
// restriction is a list of numbers (or a word) bound as parameters, never SQL text.
#include "core/rules/RecordRights.h"
#include "shell/framework/TableDef.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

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

// The staff types whose training kinds a course may take: the course's staff type, and for other
// staff (6) in a speciality treated like doctors' the doctors' and pharmacists' kinds too.
QList<int> CourseKindStaffTypes(int staffType, bool doctorLike);

// A run of record numbers; `to` -1: no upper end.
struct TIdRange {
    int from = 0;
    int to = -1;
};
// The places of training a course may name, by its staff type (the speciality's, else the
// worker's): doctors and pharmacists 1 to 69 and 99 on, middle staff 70 to 89 and 91 to 99,
// junior staff 90 and 99, other staff 99 (and 1 to 69 in a speciality treated like doctors').
// nullopt: every place (other staff types, and institutions of the types 208 and 209).
std::optional<QList<TIdRange>> TrainingPlaceRanges(int staffType, bool doctorLike, int institutionType);
// Only the places of `ranges`, and the course's present place `kept` (when given) whatever it is.
void AddTrainingPlaceRestriction(TFilterStatement& statement, const QList<TIdRange>& ranges, const QVariant& kept);
// A place whose training institution is named in the course (its "Назва закладу").
inline bool IsNamedTrainingPlace(int place) { return place >= 60 && place <= 99; }

// Only the records whose `column` (the program's own column name) is one of `codes`; nothing is
// added when `restricted` is false.
void AddAllowedCodes(TFilterStatement& statement, const QString& column, const QList<int>& codes, bool restricted);

// Only the scientific ranks of a kind ("науковий ступінь", "вчене звання", "звання в наукових
// організаціях"); blank: every kind.
void AddScienceKindRestriction(TFilterStatement& statement, const QString& kind);

} // namespace vc::cardtabs
