#pragma once
// Declension of Ukrainian surnames, first names, patronymics and other words and phrases into the
// seven grammatical cases, and a guess of a word's grammatical gender from its ending. Pure text
// processing: no database, no state between calls. The rules match lower-case letters only, so a
// word in capitals (an abbreviation) is mostly returned as written.
#include <QString>
#include <vector>

namespace vc {

enum TCase { cNominative = 0, cGenitive, cDative, cAccusative, cAblative, cLocative, cVocative };
enum TGender { gNeuter = 0, gMasculine, gFeminine, gUnknown };
enum TAlterWord { awLastName = 0, awName, awUnknown, awMonthName };

class TPersonalName {
public:
    // Declines `aword` into `acase`; the nominative is always the text unchanged. For awUnknown
    // the gender is guessed per word and `agender` is not used.
    static QString Alter(const QString& aword, TGender agender, TCase acase, TAlterWord aalter);
    // The gender guessed from the word's ending; gUnknown when no ending list matches.
    static TGender GetGender(const QString& aword);
};

// The building blocks, open for the tests and for callers that need one step alone.
namespace declension {

bool EndsWithAny(const QString& w, const std::vector<QString>& endings);
// Drops as many final letters as the first ending has, when w ends with any of the endings.
QString CutEnding(const QString& w, const std::vector<QString>& endings);
// Compares the last letters of w (as many as the first entry has) with every entry.
bool EndsWithListed(const QString& w, const std::vector<QString>& list);

QString AlterLastName(const QString& text, TGender gender, TCase acase);
QString AlterName(const QString& w, TGender gender, TCase acase);
QString AlterNoun(const QString& w, TGender gender, TCase acase);
QString AlterAdjective(const QString& w, TCase acase);
bool IsAdjective(const QString& w);
QString AlterPhrase(const QString& text, TCase acase);
// Month names (січень … грудень): the forms used in dates and order texts.
QString AlterMonthName(const QString& w, TCase acase);

} // namespace declension
} // namespace vc
