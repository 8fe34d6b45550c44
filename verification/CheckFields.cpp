#include "verification/CheckFields.h"
#include "verification/VerifyRow.h"

#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

namespace vc {

bool ParseCheckCondition(const QString& text, TCheckCondition* out, QString* error) {
    TCheckCondition c;
    const QString t = text.trimmed();
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!t.isEmpty() && !t.endsWith(QLatin1Char(';')))
        return fail(QCoreApplication::translate("TCheckFields", "умова не закінчується знаком \";\""));
    QStringList items = t.split(QLatin1Char(';'));
    items.removeLast(); // the text after the last ";" (empty)
    for (const QString& item : items) {
        if (item == QLatin1String("~"))
            c.acceptEmpty = true;
        else if (item == QLatin1String("~-"))
            c.acceptDash = true;
        else if (item == QLatin1String("~0"))
            c.acceptZero = true;
        else if (item.startsWith(QLatin1Char('!')) && item.size() > 1)
            c.refused.append(item.mid(1));
        else
            return fail(QCoreApplication::translate("TCheckFields", "незрозумілий елемент умови \"%1;\"").arg(item));
    }
    if (out)
        *out = c;
    return true;
}

TCheckFields::TCheckFields(const QString& field, const QString& description, const QString& condition, int checkType,
                           int controlType)
    : m_field(field.trimmed().toUpper()), m_description(description.trimmed()), m_conditionText(condition),
      m_checkType(checkType), m_controlType(controlType) {
    if (m_description.isEmpty())
        m_description = m_field;
    static const QRegularExpression identifier(QStringLiteral("^[A-Z][A-Z0-9_$]{0,62}$"));
    QString why;
    if (!identifier.match(m_field).hasMatch())
        m_problem = QCoreApplication::translate("TCheckFields", "некоректна назва поля");
    else if (!ParseCheckCondition(condition, &m_condition, &why))
        m_problem = why;
}

QString TCheckFields::ProblemMessage() const {
    return QCoreApplication::translate("TCheckFields", "Некоректне правило перевірки поля \"%1\" (%2): %3")
        .arg(m_description, m_field, m_problem);
}

TCheckFieldList PrepareCheckField(db::Database& database, db::Transaction& tr, const QString& tableName,
                                  const QStringList& leaveOut) {
    TCheckFieldList rules;
    tr.startIfNeeded();
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select f.nazva, f.nazva_rus, f.check_type, f.control_type, f.check_condition from dic_fields f "
                             "where f.control_type <> 0 and f.dic_tables_id in (select dic_tables_id from dic_tables "
                             "where upper(trim(nazva)) = :tablename) order by f.dic_tables_id, f.dic_fields_id"));
    q.setParam(QStringLiteral("tablename"), tableName.trimmed().toUpper());
    q.execute();
    while (q.next()) {
        TCheckFields rule(q.asString(QStringLiteral("NAZVA")), q.asString(QStringLiteral("NAZVA_RUS")),
                          q.asString(QStringLiteral("CHECK_CONDITION")), q.asInt(QStringLiteral("CHECK_TYPE")),
                          q.asInt(QStringLiteral("CONTROL_TYPE")));
        if (!leaveOut.contains(rule.Field(), Qt::CaseInsensitive))
            rules.append(rule);
    }
    return rules;
}

QString CheckFieldText(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return {};
    if (value.metaType() == QMetaType::fromType<db::Decimal>())
        return QString::number(value.value<db::Decimal>().toDouble(), 'g', 15);
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime:
        return value.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
    default:
        return value.toString().trimmed();
    }
}

namespace {

// The rules against the values `find` gives by column name (null: the row has no such column).
template <typename Find>
bool verifyFields(const TCheckFieldList& rules, QString& errors, QString& warnings, Find find) {
    bool passed = true;
    for (const TCheckFields& rule : rules) {
        if (!rule.Problem().isEmpty())
            continue;
        const QVariant* value = find(rule.Field());
        if (!value)
            continue;
        const TCheckCondition& c = rule.Condition();
        // a valid date reads as "dd.MM.yyyy": neither empty, "-" nor "0", so only a refused value
        // asks for its text
        if (c.refused.isEmpty() && !value->isNull() &&
            ((value->metaType().id() == QMetaType::QDate && value->toDate().isValid()) ||
             (value->metaType().id() == QMetaType::QDateTime && value->toDateTime().date().isValid())))
            continue;
        const QString v = CheckFieldText(*value);
        int failures = 0;
        const bool missing = (v.isEmpty() && !c.acceptEmpty) || (v == QLatin1String("-") && !c.acceptDash) ||
                             (v == QLatin1String("0") && !c.acceptZero);
        if (rule.CheckType() == 1 && missing)
            failures = 1;
        else
            for (const QString& refused : c.refused)
                if (v == refused)
                    ++failures;
        for (int i = 0; i < failures; ++i) {
            passed = false;
            if (rule.ControlType() == 1)
                errors += rule.FieldDesc() + QStringLiteral(", ");
            else if (rule.ControlType() == 2)
                warnings += rule.FieldDesc() + QStringLiteral(", ");
        }
    }
    if (errors.size() > 3)
        errors.chop(2);
    if (warnings.size() > 3)
        warnings.chop(2);
    return passed;
}

} // namespace

bool VerifyCheckFields(const TCheckFieldList& rules, QString& errors, QString& warnings, const QVariantMap& row) {
    return verifyFields(rules, errors, warnings, [&row](const QString& field) -> const QVariant* {
        const auto it = row.constFind(field);
        return it == row.constEnd() ? nullptr : &*it;
    });
}

bool VerifyCheckFields(const TCheckFieldList& rules, QString& errors, QString& warnings, const TVerifyRow& row) {
    return verifyFields(rules, errors, warnings, [&row](const QString& field) { return row.Find(QStringView(field)); });
}

void AddCheckFieldColumns(const TCheckFieldList& rules, QString& columns, const QString& alias) {
    for (const TCheckFields& rule : rules) {
        if (!rule.Problem().isEmpty())
            continue;
        const QString name = alias.isEmpty() ? rule.Field() : alias + QLatin1Char('.') + rule.Field();
        if (!columns.contains(name, Qt::CaseInsensitive))
            columns += QStringLiteral(", ") + name;
    }
}

} // namespace vc
