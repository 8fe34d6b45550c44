#pragma once
// Saving one entry of the work-record book as its editors do: the checks and questions in their
// order, then, in one transaction, the stored service records of the ticked kinds and the entry.
// A refusal, a "Ні" or a database error leaves nothing written. The editors' own kinds of
// service are read here too, and the checks of a stored service record's editor.

#include "personnel/workhistory/WorkBookEntries.h"

#include <QStringList>
#include <functional>

namespace vc::personnel {

// One kind of service: its name and short name, and whether new entries tick it (MARK = 1).
struct TServiceKind {
    int id = 0;
    QString name, shortName;
    bool byDefault = false;
};
// All kinds in id order.
QList<TServiceKind> ServiceKinds(TExperienceSource src);
// The kinds of `kinds` whose short name is a whole item of the list `experiencies`.
QStringList KindNamesInList(const QList<TServiceKind>& kinds, const QString& experiencies);
// The short names of the named kinds, in the order of `kinds`, joined by ", ".
QString ShortNamesOf(const QList<TServiceKind>& kinds, const QStringList& names);

// The outcome of a save: saved, or refused with the message shown (empty after a "Ні") and the
// field to focus (a column name of REG_KADR_TRUD, or "LastName" and the like for other editors).
struct TSaveOutcome {
    bool saved = false;
    QString error;
    QString focus;
};

// The questions of a save ("Так" goes on).
using TAskYesNo = std::function<bool(const QString& question)>;

// The checks and questions of a save in their order, nothing written: the outcome is "saved" when
// the entry may be stored (KZOT then holds what is to be stored).
TSaveOutcome CheckWorkBookEntry(TExperienceSource src, TNWorkBookRecord& rec, const QStringList& tickedKinds,
                                bool serviceOnly, const TAskYesNo& ask);
// Writes a checked entry in src.tr, not committed: the stored service records of the ticked kinds
// that have none, then the entry with those kinds.
void WriteWorkBookEntry(TExperienceSource src, TNWorkBookRecord& rec, const QStringList& tickedKinds);
// Saves the entry `rec` with the ticked kinds (names) in one transaction of src.tr, committed.
// serviceOnly: the service-period editor's rules (no text or article needed; blanks stored).
// Ticked kinds without a stored record get one from the entry's date; a ticked kind whose record
// starts after the entry's date refuses the save. Names and dates reach SQL bound.
TSaveOutcome SaveWorkBookEntry(TExperienceSource src, TNWorkBookRecord& rec, const QStringList& tickedKinds,
                               bool serviceOnly, const TAskYesNo& ask);

// The checks of the stored service record editor, in order; kindName is the chosen kind's name
// and birthDate the worker's birth date (invalid: unknown). The first failing check is returned.
TSaveOutcome CheckExperienceRecord(TExperienceSource src, const TExperience& record, const QString& kindName,
                                   const QDate& birthDate);

} // namespace vc::personnel
