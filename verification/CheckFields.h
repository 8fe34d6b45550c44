#pragma once
// Required and recommended fields of the registers. Which fields must be filled is not fixed in
// the program: the field dictionary (DIC_FIELDS of the tables in DIC_TABLES) marks a field as
// required (a failure is an error) or recommended (a warning) and may restrict its values by a
// small condition: a sequence of items each ended by ";":
//   "~;"  an empty value is accepted       "~-;"  the value "-" is accepted
//   "~0;" the value "0" is accepted        "!X;"  the value X is refused
// The condition is parsed here and only ever compared with values; it never becomes part of a
// statement. A rule whose condition or column name cannot be read is a bad rule: it checks
// nothing and is reported with its field.

#include "core/db/Forward.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace vc {

class TVerifyRow;

struct TCheckCondition {
    bool acceptEmpty = false;
    bool acceptDash = false;
    bool acceptZero = false;
    QStringList refused;
};

// Reads a condition; false with the reason in `error` when an item is not one of the four kinds
// or the text does not end with ";" (an empty text is an empty condition).
bool ParseCheckCondition(const QString& text, TCheckCondition* out, QString* error);

class TCheckFields {
public:
    TCheckFields(const QString& field, const QString& description, const QString& condition, int checkType,
                 int controlType);
    QString Field() const { return m_field; }
    // The text shown in the messages: the description, or the column name without one.
    QString FieldDesc() const { return m_description; }
    QString CheckCondition() const { return m_conditionText; }
    int CheckType() const { return m_checkType; }
    int ControlType() const { return m_controlType; }
    const TCheckCondition& Condition() const { return m_condition; }
    // Empty for a good rule; otherwise why it cannot be used.
    QString Problem() const { return m_problem; }
    // The message that reports a bad rule with its field.
    QString ProblemMessage() const;

private:
    QString m_field, m_description, m_conditionText, m_problem;
    int m_checkType = 0, m_controlType = 0;
    TCheckCondition m_condition;
};

using TCheckFieldList = QList<TCheckFields>;

// The rules of a table (DIC_TABLES.NAZVA, e.g. "REG_KADR_PD") whose control type is not 0, in
// the dictionary's order; the fields in `leaveOut` (column names) are not taken. The table name
// reaches the statement as a parameter.
TCheckFieldList PrepareCheckField(db::Database& database, db::Transaction& tr, const QString& tableName,
                                  const QStringList& leaveOut = {});

// Tests a row (column names in upper case; a column the row lacks skips its rule) against the
// rules: the descriptions of the failing fields go to `errors` (control type 1) or `warnings`
// (control type 2) joined by ", ". Control types other than 1 and 2 fail silently. Bad rules are
// skipped. True when every rule passed.
bool VerifyCheckFields(const TCheckFieldList& rules, QString& errors, QString& warnings, const QVariantMap& row);
// The same for a row read by the register check.
bool VerifyCheckFields(const TCheckFieldList& rules, QString& errors, QString& warnings, const TVerifyRow& row);

// Appends ", alias.FIELD" to a select list for every good rule whose column is not in it yet.
void AddCheckFieldColumns(const TCheckFieldList& rules, QString& columns, const QString& alias);

// The value of a column as the rules compare it: trimmed text, numbers without trailing zeros.
QString CheckFieldText(const QVariant& value);

} // namespace vc
