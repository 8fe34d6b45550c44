#pragma once
// The vocabulary of the register checks: the numbered messages 1..206 with their texts, and the
// list that keeps the codes found per record under check (a worker, a staff row or an
// institution), keyed by the text "[region,group,territory,institution,id]".
//
// Some codes carry a text of their own, stored with the code when it is added: the line shown
// for such a code is its table text followed directly by the stored text. For every other code a
// stored text is kept but never shown.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace vc {

// The table text of a code; empty for codes outside 1..206 and for codes whose text is their own.
QString GetVerifyErrorText(int code);
// The code shows the text stored with it.
bool IsOwnTextCode(int code);
// The items of a code list written as text: separated by commas or runs of blanks.
QStringList SplitCodeList(const QString& text);

class TVerifyResult {
public:
    static QString RecordKey(int reg, int grp, int ter, int num, int id);
    static QString MessageKey(int reg, int grp, int ter, int num, int id, int code);
    // The whole numbers of a key written by RecordKey or MessageKey, read back (what follows
    // the closing bracket is left out); empty when the text is no such key.
    static QList<int> KeyParts(const QString& key);

    void Clear();
    // Appends the code to the record's codes unless it is already there; with a text, the text
    // is stored only when the code is new (the first text wins; an empty one stores nothing).
    void Add(int reg, int grp, int ter, int num, int id, int code, const QString& text = {});
    bool Exists(int reg, int grp, int ter, int num, int id, int code) const;
    bool Exists(int reg, int grp, int ter, int num, int id) const;
    bool Exists(const QString& key) const { return m_codes.contains(key); }
    bool Exists(const QString& key, int code) const;
    // Removes the record's codes (its stored texts stay).
    void Delete(int reg, int grp, int ter, int num, int id);
    QList<int> CodesError(const QString& key) const;
    // One display line per code of the record; without `full` the codes 70, 71, 72 and 106 are
    // left out (the attestation, qualification, posts and education lists of fields).
    QStringList MessagesText(int reg, int grp, int ter, int num, int id, bool full) const;
    QStringList MessagesText(const QString& key, bool full) const;
    QString ErrorMessage(int reg, int grp, int ter, int num, int id, int code) const;
    // The display line of one code of a record (as MessagesText gives it).
    QString MessageLine(const QString& key, int code) const;
    // Some record fails: with an empty ignore list any record; otherwise a record whose codes are
    // not exactly one ignored code.
    bool Failed(const QString& ignoredCodes = {}) const;
    int ErrorCount() const;
    int GetErrorCode(int index) const;
    // The records' keys in the order they were first added.
    const QStringList& Keys() const { return m_order; }
    // The bit set over a record's codes: 1 some code in from..to, 2 some below, 4 some above.
    int ErrorCodeRange(const QString& key, int from, int to) const;

private:
    QStringList m_order;
    QHash<QString, QList<int>> m_codes;
    QHash<QString, QString> m_messages;
};

} // namespace vc
