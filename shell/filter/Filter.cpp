#include "shell/filter/Filter.h"

#include "core/db/DataSet.h"
#include "core/log/Log.h"
#include "shell/filter/FilterExpression.h"
#include "shell/widgets/DateEdit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <cmath>

namespace vc {

namespace {

QString quoted(const QString& text) {
    QString s = text;
    s.replace(u'\'', QStringLiteral("''"));
    return u'\'' + s + u'\'';
}

// The entries of a comma-separated list: an empty entry counts (a leading comma gives an empty
// first entry); an entry may be enclosed in double quotes.
QStringList commaEntries(const QString& text) {
    QStringList out;
    QString cur;
    bool inQuotes = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            if (inQuotes && i + 1 < text.size() && text[i + 1] == u'"') {
                cur += u'"';
                ++i;
            } else {
                inQuotes = !inQuotes;
            }
        } else if (c == u',' && !inQuotes) {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

} // namespace

TFilterItem::TFilterItem(QObject* control, const QString& field, const QString& sql, const QString& operation,
                         TFilterItemType type)
    : m_control(control), m_hadControl(control != nullptr) {
    Reset(field, sql, operation, type);
}

void TFilterItem::Reset(const QString& field, const QString& sql, const QString& operation, TFilterItemType type) {
    m_field = field;
    m_sql = sql;
    m_operation = operation.isEmpty() ? QStringLiteral("=") : operation;
    m_type = type;
}

bool TFilterItem::ThisControl(const QObject* control) const {
    if (!control)
        return !m_hadControl;
    return m_control == control;
}

bool TFilterItem::HasValue() const {
    if (!m_hadControl)
        return !m_sql.isEmpty();
    QObject* c = m_control;
    if (auto* d = qobject_cast<TDateEdit*>(c))
        return d->date().isValid();
    if (auto* d = qobject_cast<QDateEdit*>(c))
        return d->date().isValid() && d->date() != d->minimumDate();
    if (auto* e = qobject_cast<QLineEdit*>(c))
        return !e->text().isEmpty();
    if (auto* s = qobject_cast<QDoubleSpinBox*>(c))
        return s->value() > 0;
    if (auto* s = qobject_cast<QSpinBox*>(c))
        return s->value() > 0;
    if (auto* b = qobject_cast<QComboBox*>(c))
        return !b->currentText().isEmpty();
    return false;
}

QString TFilterItem::ValueText() const {
    QString v;
    QObject* c = m_control;
    if (!m_hadControl) {
        v = m_sql;
    } else if (auto* d = qobject_cast<TDateEdit*>(c)) {
        v = d->date().toString(QStringLiteral("dd.MM.yyyy"));
    } else if (auto* d = qobject_cast<QDateEdit*>(c)) {
        v = d->date().toString(QStringLiteral("dd.MM.yyyy"));
    } else if (auto* s = qobject_cast<QDoubleSpinBox*>(c)) {
        v = QString::number(qint64(std::nearbyint(s->value()))); // a half goes to the even neighbour
    } else if (auto* s = qobject_cast<QSpinBox*>(c)) {
        v = QString::number(s->value());
    } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
        bool ok = false;
        const int number = e->text().toInt(&ok);
        v = (m_type == TFilterItemType::fitInteger && ok) ? QString::number(number) : quoted(e->text() + u'*');
    } else if (auto* b = qobject_cast<QComboBox*>(c)) {
        v = m_type == TFilterItemType::fitEqualString ? quoted(b->currentText())
                                                      : quoted(u'%' + b->currentText() + u'%');
    }
    if (v.contains(u'%') || v.contains(u'_')) {
        v.replace(QStringLiteral("%*"), QStringLiteral("%"));
        v.replace(u'*', u'%');
    }
    return v;
}

QString TFilterItem::ListEntry() const {
    auto* combo = qobject_cast<QComboBox*>(m_control.data());
    if (!combo)
        return QString();
    QString list = m_sql;
    list.replace(u' ', u'#');
    const QStringList entries = commaEntries(list);
    const int index = combo->currentIndex();
    if (index < 0 || index >= entries.size())
        return QString();
    QString entry = entries[index].trimmed();
    entry.replace(u'#', u' ');
    return entry;
}

QString TFilterItem::Sql() const {
    if (!HasValue())
        return QString();
    if (qobject_cast<QComboBox*>(m_control.data()) && !m_sql.isEmpty())
        return ListEntry();
    const QString v = ValueText();
    if (m_type == TFilterItemType::fitSql)
        return v;
    if (v.contains(u'%') || v.contains(u'_'))
        return u'(' + m_field + QStringLiteral(" like ") + v + u')';
    return u'(' + m_field + u' ' + m_operation + u' ' + v + u')';
}

TFilter::TFilter() = default;
TFilter::~TFilter() = default;

void TFilter::Add(QObject* control, const QString& field, const QString& sql, const QString& operation,
                  TFilterItemType type) {
    m_items.append(std::make_shared<TFilterItem>(control, field, sql, operation, type));
}

void TFilter::Reset(QObject* control, const QString& field, const QString& sql, const QString& operation,
                    TFilterItemType type) {
    for (const auto& item : m_items)
        if (item->ThisControl(control)) {
            item->Reset(field, sql, operation, type);
            return;
        }
}

QString TFilter::Condition() const {
    QString out;
    for (const auto& item : m_items) {
        const QString s = item->Sql();
        if (s.isEmpty())
            continue;
        if (out.isEmpty())
            out = u'(' + s + u')';
        else
            out += QStringLiteral(" and (") + s + u')';
    }
    return out;
}

bool TFilter::SetFilter(db::DataSet& ds) const {
    ds.disableControls();
    bool result = false;
    try {
        ds.setFiltered(false);
        const QString text = Condition();
        auto expression = std::make_shared<FilterExpression>(FilterExpression::parse(text));
        for (const QString& name : expression->fieldNames())
            if (!ds.hasField(name))
                throw FilterSyntaxError(QStringLiteral("Поле ") + name + QStringLiteral(" відсутнє"));
        ds.setFilter([expression](const db::RowRef& row) {
            try {
                return expression->matches(row);
            } catch (...) {
                return false;
            }
        });
        ds.setFiltered(true);
        result = ds.isFiltered();
    } catch (const std::exception& e) {
        WriteDebugLog(QStringLiteral("TFilter.SetFilter: ") + QString::fromUtf8(e.what()));
        result = false;
    } catch (...) {
        result = false;
    }
    try {
        ds.enableControls();
    } catch (...) {
    }
    return result;
}

} // namespace vc
