#pragma once
// Subdivision priority codes: what the user may type, the next free code and renumbering.
//
// A subdivision's code (DIC_PODRAZD.PRIORITET) is its parent's code, a dot and its own
// three-digit number ("001.002.010"); ordering by the code lists every subdivision under its
// parent in number order. The display form drops the leading zeros ("1.2.10"); the two forms
// are converted by PriorityToDisplay / PriorityToStorage (core/data/SqlText.h).
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QString>
#include <QStringList>

namespace vc {

// The editor's input form: groups of one to three digits not beginning with 0, separated by
// dots, optionally ending with one dot. An empty text is accepted too (the code becomes empty).
bool IsValidPriorityInput(const QString& text);

// The stored code of a valid input: a final dot dropped, every group made three digits.
QString PriorityInputToStorage(const QString& text);

// The code proposed for a new subdivision next to a row whose code is `prioritet`, given every
// code of the institution that starts with that row's prefix (the code without its last three
// characters). The greatest of them (which may be a deeper code) gets its last group raised
// by one; no code at all gives the prefix alone. When the last group is already 999 the first
// free number of that level is proposed, and when the level is full, its prefix alone.
QString NextPriorityFrom(const QString& prioritet, const QStringList& codesWithPrefix);

// The same, reading the codes of institution `key` from the database.
QString NextPrioritet(db::Database& database, db::Transaction& tr, const TInstitutionKey& key,
                      const QString& prioritet);

// The three commands of the renumbering dialog.
enum class TRenumberShift {
    Increase = 0, // "Збільшити на 1": the current row g + 1, the next siblings after it
    Recount = 1,  // "Перерахувати": the current row keeps g, the next siblings follow it
    Decrease = 2, // "Зменшити на1": the current row g − 1, the next siblings after it
};

struct TRenumberResult {
    bool changed = false; // false: the bounds forbid the command (nothing to store)
    QStringList codes;    // every row's code afterwards (the input list, changed rows replaced)
    int firstChanged = -1, lastChanged = -1; // the rows walked
};

// The code whose existence the dialog asks about before renumbering the row `current` of
// `codes` (for "Перерахувати" the row's own code).
QString RenumberTargetCode(const QString& current, TRenumberShift shift);

// Renumbers the row `current` of `codes` (the institution's codes in list order: by code, then
// identifier) and the rows after it on its level, carrying every descendant along with its
// ancestor. The walk stops at the first code of a higher level or of another parent, and after
// the subdivision (with its descendants) that reaches number 999. Nothing changes when the
// current row's number would go below 1 or above 999.
TRenumberResult RenumberPriorityCodes(const QStringList& codes, int current, TRenumberShift shift);

// Renumbers subdivision `subdivisionId` of institution `key` and stores the changed codes in
// `tr` (started when needed; the caller commits). Returns the result of the walk.
TRenumberResult RenumberSubdivisions(db::Database& database, db::Transaction& tr, const TInstitutionKey& key,
                                     int subdivisionId, TRenumberShift shift);

} // namespace vc
