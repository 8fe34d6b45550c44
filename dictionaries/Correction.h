#pragma once
// Dictionary correction: the records of a dictionary are cleaned (blanks at the ends, double
// blanks, leading dashes, optionally the case of the words), local records (codes above 10000)
// that duplicate another record are merged into it through the recoding (every reference moved,
// the duplicate removed), and local records that nothing refers to are removed. Each record is
// its own transaction: its cleaned name is committed before any merge runs, and a record is
// marked changed in the protocol only after its commit; failures are listed with their reason.
#include "core/db/Forward.h"
#include "core/hooks/SpreadsheetOutput.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vc::dictionaries {

struct TCorrectionOptions {
    bool trim = true;          // "Видаляти пробіли в кінці та на початку"
    bool doubleBlanks = true;  // "Заміняти подвійні пробіли"
    bool leadingDash = false;  // "Видаляти тире на початку"
    bool removeUnused = false; // "Видаляти записи з префіксами, що не використовуються"
    bool duplicates = true;    // "Видаляти подвійні записи"
    bool lowerCase = false;    // "Замінювати великі літери на маленькі"
    bool lowerFirst = false;
    bool lowerAbbreviations = false;
    // "Корегувати помилкові записи": the lowered names are written; off, they are only listed.
    bool correctCase = true;
    // "Обробляти довідники, що виділені синім кольором": every dictionary's case is lowered, not
    // only those the dictionary list marks for it (ISCASERECODE = 1).
    bool caseEveryDictionary = false;
    // "По запиту у користувача": each lowering is asked first (none: "Автоматично").
    enum class TCaseAnswer { Replace, Keep, Cancel };
    std::function<TCaseAnswer(const QString& before, const QString& after)> askCase;
    // Told how far the walk over the dictionary's records has gone: (0, count) before each pass,
    // then after every record; none: nothing is told.
    std::function<void(int done, int count)> progress;
    // Reference mode (after the reference versions ran): the records of the reference (nine-digit
    // codes beginning with the dictionary's reference prefix) are the standard: they are neither
    // listed, nor merged, nor removed; local twins are merged into them. Empty: no reference.
    QString referencePrefix;
};

// One protocol row: what was done to a record.
struct TCorrectionRow {
    bool trimmed = false;
    bool doubleBlanks = false;
    bool dash = false;
    bool removed = false;    // merged into its twin or deleted (after the commit only)
    bool lowered = false;
    bool caseSuggested = false; // a lowering found but not written (kept by the user or the options)
    QList<qint64> key;       // the record's key values
    QString name;            // its (new) name
    QString mergedInto;      // the twin's key, when merged
    QString failure;         // why a change failed (nothing of it was stored)
    // The protocol's first five columns: "+" for each action done.
    QStringList marks() const;
};

struct TCorrectionSheet {
    QString table;
    QString description;
    QStringList keyCaptions; // per key column; "Код" for the own code
    QList<TCorrectionRow> rows;
    bool cancelled = false; // the user stopped the run at one of this dictionary's records
    int failures() const;
};

// The local records of a dictionary (own code above the local limit): their keys and names, for
// the list "Сформувати".
struct TLocalRecordsSheet {
    QString table;
    QString description;
    QStringList keyCaptions;
    QList<QPair<QList<qint64>, QString>> rows;
};
// The list's sheet as a table for the spreadsheet output: the dictionary's name over the key
// columns and "Назва".
THeadedTable LocalRecordsTable(const TLocalRecordsSheet& sheet);
// Shows the sheets that have rows; false when none had rows or the output refused.
bool PrintLocalRecords(const QList<TLocalRecordsSheet>& sheets);

// The protocol sheet of a dictionary as a table for the spreadsheet output: the dictionary's
// name over "Виконані дії" (five columns) and "Запис" (the key columns and "Назва"); names are
// texts written as they stand (a name beginning with "=" is no formula and gets no prefix); a
// failed change adds its reason after the name.
THeadedTable CorrectionProtocolTable(const TCorrectionSheet& sheet);
// Shows the sheets that have rows through the program's spreadsheet output; false when none
// had rows or the output refused.
bool PrintCorrectionProtocol(const QList<TCorrectionSheet>& sheets);

class TDicCorrector {
public:
    TDicCorrector(db::Database& db, TCorrectionOptions options);

    // Corrects one dictionary; the protocol sheet lists every record changed or failed. Rights:
    // removing and merging records is for administrators only (checked on the server); without
    // the role only the texts are cleaned.
    TCorrectionSheet Correct(const QString& table);

    // The local records of one dictionary, in their stored order (read only).
    TLocalRecordsSheet LocalRecords(const QString& table);

    // Whether a code is local (may be merged or removed).
    static bool IsLocalCode(const QString& table, qint64 code);

private:
    db::Database& m_db;
    TCorrectionOptions m_options;
};

} // namespace vc::dictionaries
