#pragma once
// Stored declension forms of one word (table DICTIONARYALTER): reading the stored text and the
// source word of the record, turning rows of forms into the stored text and back, and writing it.
//
// Stored text: entries "<letter>=<form>" joined by ";", in the order N G D Z A L V. N is present
// whenever the nominative is not empty; the other letters only where the form differs from the
// automatic declension.
#include "core/keys/Keys.h"
#include "shell/declension/PersonalName.h"

#include <QString>
#include <QStringList>

namespace vc::db {
class Database;
class Transaction;
} // namespace vc::db

namespace vc::declension {

// Case letters N G D Z A L V, in case order.
QChar CaseLetter(TCase acase);

// What the rows of the forms window are compared with: the word and how it is declined.
struct AlterSource {
    QString value;              // the word read from the record (empty when there is none)
    TGender gender = gUnknown;  // from the worker's sex; gUnknown for other tables
    TAlterWord alter = awUnknown;
    QString automatic(TCase acase) const { return TPersonalName::Alter(value, gender, acase, alter); }
};

// The kind of text a column holds: surname, first name or patronymic, anything else.
TAlterWord AlterKindOfField(const QString& field);

// The seven rows shown for a stored text (empty when nothing is stored and the word is empty).
QStringList FormsFromStoredText(const QString& text, const AlterSource& source);
// The stored text for seven rows.
QString StoredTextFromForms(const QStringList& rows, const AlterSource& source);

// One word's place: its record's institution key, id, table and column.
struct AlterTarget {
    TInstitutionKey institution;
    int id = 0;
    QString table;
    QString field;
};

struct StoredAlter {
    bool exists = false;
    QString text;
    int region = 0; // the region of the row read: the institution's own, or 100 (every region)
};

// The stored text (a row of region 100 serves every region).
StoredAlter ReadStoredAlter(db::Database& db, db::Transaction& tr, const AlterTarget& target);
// The word of the record and, for workers, the gender by the recorded sex. Tables without a
// source query, and table or column names that are not plain identifiers, give an empty word.
AlterSource ReadAlterSource(db::Database& db, db::Transaction& tr, const AlterTarget& target);
// Writes the text: updates the row that was read (only that one: a correction of one
// institution's forms never changes the shared row of region 100 as well), or inserts one.
void WriteStoredAlter(db::Database& db, db::Transaction& tr, const AlterTarget& target, const StoredAlter& stored,
                      const QString& text);

} // namespace vc::declension
