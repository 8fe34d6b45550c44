#pragma once
// Checks the dictionary editors run before they save a record (the code's length and the
// installation prefix, duplicate names, stray blanks), the shortening of prefixed codes for
// display, the dictionaries users may always add to, the start-up checks of the program's files
// and database path, and a few one-line data repairs.
//
// The dictionary editors save in this order: start the data set's transaction;
// PrefixDictionaryCode (stop when false); remember the key; CheckDuplicateDictionaryName (when
// true: ShortenDictionaryCode and stay in the editor); otherwise apply the updates and commit, on
// failure roll back retaining, ShortenDictionaryCode and raise again.

#include <QString>
#include <QStringList>
#include <functional>

namespace vc::db {
class DataSet;
}

namespace vc {

// The dictionaries to which records may always be added, upper case.
const QStringList& ExtendableDictionaries();
// The trimmed, upper-cased name is one of them.
bool IsExtendableDictionary(const QString& tableName);

// The value equals 0.
bool IsZeroValue(double value);
// The trimmed text is empty, "-" or "0".
bool IsBlankValue(const QString& text);

// The code itself when it is at most 10000 or either editing switch is on; otherwise the number
// formed by its digits from the sixth on (the five-digit prefix dropped).
qint64 GetShortCode(qint64 code);

// The code as the editor saves it, for a key text `code` (what the user typed): with system-code
// editing (AllowSystemCodes, or AllowPrefixedCodes in DIC_GRUPPA or DIC_TERRITORIY) the text
// unchanged, refused over 9 characters ("Код повинен складатися не більше як з 9 цифр");
// otherwise with AllowPrefixedCodes a 9-character text unchanged, else a text of up to four
// characters becomes the prefix followed by the text padded with zeros to four digits, and a
// longer one is refused ("Код повинен складатися не більше як з 4 цифр"; for a whole 9-digit code
// of this installation the message goes on to name its short form, or, when `taken` says another
// row holds that whole code, that the code is taken). The result is empty and *error holds the
// message when the code is refused (an empty prefix gives an empty result without a message).
QString PrefixedCodeText(const QString& code, const QString& tableName, const QString& prefix, QString* error,
                         const std::function<bool(const QString&)>& taken = {});

// Before saving: writes the key code of the data set's current row (the last primary-key column
// of its update table) in its saved form (PrefixedCodeText; the prefix is read only when
// needed). False, after the error box, when the code is refused; false without an update table.
// When writing the field fails, the field gets its text back, the error goes to the global error
// handler with the editor window "FORM" + table + "Ed" as its sender, and the result is false.
bool PrefixDictionaryCode(db::DataSet& dataSet);
// Shows a prefixed key code as its last four digits again: when the text has exactly 9
// characters, begins with the installation's prefix and AllowSystemCodes is off, the row enters
// edit state and the field gets the text from its sixth character on; true then.
bool ShortenDictionaryCode(db::DataSet& dataSet);

// The name as it should be stored: trimmed, every run of white space made one blank, and the
// "-" characters before the first letter removed.
QString CleanDictionaryName(const QString& name);

// The name column of a dictionary's data set: NAZVA_2, NAZVA in DIC_GR_PITAN; NAZVA when the
// data set has no NAZVA_2.
QString DictionaryNameColumn(const db::DataSet& dataSet);

// Whether another record with the same parent key (and the same values of the further columns,
// names separated by ";") has the same name, compared trimmed and in any letter case. First the
// current key goes to the selection memory, and a name with stray blanks or a leading "-" is
// offered to be cleaned ("Введені дані містять зайві пробіли або символ '-' на початку." …); the
// search runs only for a new record or a changed name. Found: the error box "Запис із вказаною
// назвою вже присутній у довіднику" and true.
bool CheckDuplicateDictionaryName(db::DataSet& dataSet, const QString& furtherColumns = QString());

// The start-up check of the files named by GetReadOnlyCheckFiles: 0 all present and writable, 3
// the database file is read-only, 1 another file is read-only or missing (a missing KeyReg.ini
// is accepted). The entry "VELLUMCARE.GDB" stands for the configured database when it is on this
// computer. Later entries overwrite the result of earlier ones.
int CheckProgramFiles();
// False when the database path (setting isDbPath, the bare default name taken inside the work
// folder) contains the letter "я".
bool DbPathIsValid();

// "update dic_podrazd set nazva = trim(nazva)" committed in a transaction of its own; false
// (logged) on failure.
bool TrimSubdivisionNames();
// "update reg_kadr_pd set tab_nom = trim(tab_nom)" the same way.
bool TrimTabNumbers();
// No region has a code above 10000. Database errors are raised.
bool NoExtendedRegionCodes();

} // namespace vc
