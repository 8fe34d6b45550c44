#pragma once
// Dictionary recoding: one dictionary record replaced by another throughout the database. Every
// row that refers to the old record through a foreign key is made to refer to the new one, the
// rows of dependent dictionaries keyed under the old record move under the new one (with new
// codes above 10000000 from the dictionary's correction prefix), and the old record is deleted,
// all in one transaction: a recoding completes or changes nothing.
//
// Replacements are given by hand or read from recode files (*.dic), one replacement per line;
// the recoder writes the same lines as its protocol, so a protocol of one installation can be
// replayed on another:
//     [DIC_SPEC] 120 [old name] -> 45 [new name]
//     [DIC_RAYON_USTAN] 3, 12 [old name] <55555> -> 3, 14 [new name]
//     [DIC_NAS_PUNKT] 3, 12 [district], 7 [old name] -> 3, 14 [district], 2 [new name]
//     [+][R+][DIC_SPEC] [77], [name], [6], [user], [date], [user], [date]
// A leading [+] marks a line carried out, [-] one that failed; both are replayed like unmarked
// lines. Record lines insert ([R+]) or delete ([R-] or none) one row of the dictionary.
#include "core/db/Forward.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vc::dictionaries {

// A column that refers to a dictionary's one-column key without a foreign key in the schema: the
// recoding moves it as it moves the constrained ones.
struct TUnconstrainedReference {
    QString table, column, dictionary;
    bool text = false; // the code written as text (the report rows' post codes)
};
// Found in the schema as `tr` sees it: every column of a table named after a dictionary's
// one-column key (the key's name, alone or followed by a suffix such as "_Z" or "2") that no
// foreign key covers, and the post codes of the report rows.
QList<TUnconstrainedReference> UnconstrainedReferences(db::Transaction& tr);

// The result of one recode-file line.
enum class TRecodeLineResult { Done, Failed, Skipped, BadFormat };

class TDicRecoder {
public:
    // Works on its own transactions over `db`.
    explicit TDicRecoder(db::Database& db);

    // The dictionary being recoded (upper case) and its key size (1 to 3; 0 when unsupported).
    void SetTable(const QString& table);
    QString Table() const { return m_table; }
    int KeySize() const { return m_keySize; }

    // Replaces the record `oldKey` (its key columns in key order, the own code last) by `newKey`
    // of the current dictionary, after the rights check (system codes are replaced only while
    // their editing is switched on, with the exceptions of the districts of form 20, groups and
    // territories). True when the recoding was committed; otherwise nothing changed and
    // LastError() says why. A replacement by hand adds its protocol line when `protocol` is set.
    bool Recode(const QList<qint64>& oldKey, const QList<qint64>& newKey, const QStringList& oldNames = {},
                const QStringList& newNames = {}, const QString& prefix = {}, bool protocol = true);
    // Whether the rights allow replacing `oldKey` of the current dictionary.
    bool MayRecode(const QList<qint64>& oldKey) const;

    // The engine without the rights check: every reference moved, keyed details moved, the old
    // record deleted, in one transaction. False (and nothing changed) on any error.
    bool RecodeDictionaryKey(const QString& table, const QList<qint64>& oldKey, const QList<qint64>& newKey);

    // Carries out the lines of a recode file that concern the current dictionary; each
    // replacement and each record line is its own transaction. True when none failed.
    bool RecodeFromLines(const QStringList& lines);
    // With it set, a replacement read from a recode file also gives the kept record the new name
    // the line names (a line without one leaves the name as it is).
    void SetOverwriteNames(bool on) { m_overwriteNames = on; }
    bool OverwriteNames() const { return m_overwriteNames; }
    bool RecodeFromFile(const QString& path);
    TRecodeLineResult ApplyLine(const QString& line);

    // The protocol collected so far, and its writing: appended to the file or replacing it. A
    // failed write is reported (false, LastError) and the lines are kept.
    QStringList Protocol() const { return m_protocol; }
    bool SaveProtocol(const QString& path, bool append);

    QString LastError() const { return m_lastError; }

    // The expressions of the recode-file grammar for a dictionary (its name escaped).
    static QString RelevancePattern(const QString& table);
    static QString KeyPattern(const QString& table, int keySize);
    static QString RecordPattern();
    // A protocol line of a replacement by hand.
    static QString ProtocolLine(const QString& table, const QList<qint64>& oldKey, const QList<qint64>& newKey,
                                const QStringList& oldNames, const QStringList& newNames, const QString& prefix);
    // The decoded text of a recode file (Windows-1251 unless a byte-order mark says otherwise).
    static QStringList ReadRecodeFile(const QString& path, bool* ok = nullptr);

private:
    TRecodeLineResult applyRecordLine(const QString& line);
    void recodeIn(class TRecodeRun& run, const QString& table, const QList<qint64>& oldKey, const QList<qint64>& newKey,
                  int depth);
    void moveKeyedDetails(class TRecodeRun& run, const QString& master, const QString& detail, const QStringList& fkColumns,
                          const QList<qint64>& oldKey, const QList<qint64>& newKey, int depth);

    db::Database& m_db;
    QString m_table;
    int m_keySize = 0;
    QStringList m_protocol;
    QString m_lastError;
    bool m_overwriteNames = false;
    QString m_nameOfKept; // the name the kept record takes in the recoding under way
};

} // namespace vc::dictionaries
