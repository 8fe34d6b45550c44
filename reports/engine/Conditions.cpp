#include "reports/engine/Conditions.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <stdexcept>

namespace vc::reports {

QString RelationName(TConditionRelation r)
{
    switch (r) {
    case TConditionRelation::crOr:
        return QStringLiteral("or");
    case TConditionRelation::crNot:
        return QStringLiteral("not");
    default:
        return QStringLiteral("and");
    }
}

QString TSqlParams::Add(const QVariant& value)
{
    const QString name = QStringLiteral("VC_P%1").arg(m_next++);
    m_values.insert(name, value);
    return QLatin1Char(':') + name;
}

QString SqlLiteral(const QVariant& value)
{
    if (!value.isValid() || value.isNull() || IsJsonNull(value))
        return QStringLiteral("''");
    const QLocale c = QLocale::c();
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return c.toString(value.toDouble(), 'g', 15);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::QDate:
        return QLatin1Char('\'') + value.toDate().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('\'');
    case QMetaType::QDateTime:
        return QLatin1Char('\'') + value.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) + QLatin1Char('\'');
    default: {
        QString s = value.toString();
        s.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + s + QLatin1Char('\'');
    }
    }
}

namespace {

bool condSameName(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

QString valueText(const QVariant& v)
{
    if (!v.isValid() || v.isNull() || IsJsonNull(v))
        return {};
    if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float)
        return QLocale::c().toString(v.toDouble(), 'g', 15);
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return v.toString();
}

} // namespace

// ---- field items

TConditionFieldItem::TConditionFieldItem(const QString& field, const QVariant& value) : m_value(value)
{
    const int dot = field.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        m_field = field;
    } else {
        m_table = field.left(dot);
        m_field = field.mid(dot + 1);
    }
}

QString TConditionFieldItem::TableFieldName() const
{
    return m_table.isEmpty() ? m_field : m_table + QLatin1Char('.') + m_field;
}

void TConditionFieldItem::Assign(const TConditionFieldItem& other)
{
    m_field = other.m_field;
    m_table = other.m_table;
    m_value = other.m_value;
    m_operator = other.m_operator;
}

QString TConditionFieldItem::Text(TSqlParams* params) const
{
    const QString lower = m_field.toLower();
    if (lower == QLatin1String("index") && m_table.isEmpty() && m_onCondition)
        return m_onCondition(m_value.toInt());
    if (lower == QLatin1String("sql") && m_table.isEmpty())
        return valueText(m_value); // a raw fragment of the stored configuration
    QString value;
    if (params) {
        // null and empty compare with the empty text, as the literal form does
        const bool empty = !m_value.isValid() || m_value.isNull() || IsJsonNull(m_value);
        value = params->Add(empty ? QVariant(QString()) : m_value);
    } else {
        value = SqlLiteral(m_value);
    }
    const QString op = m_operator.isEmpty() ? QStringLiteral(" = ") : QLatin1Char(' ') + m_operator + QLatin1Char(' ');
    return TableFieldName() + op + value;
}

// ---- groups

void TConditionItems::SetOnCondition(const TOnCondition& h)
{
    m_onCondition = h;
    for (auto& item : m_items) {
        if (auto* f = dynamic_cast<TConditionFieldItem*>(item.get()))
            f->SetOnCondition(h);
        else if (auto* g = dynamic_cast<TConditionItems*>(item.get()))
            g->SetOnCondition(h);
    }
}

TConditionFieldItem* TConditionItems::Append(const QString& field, const QVariant& value)
{
    auto item = std::make_unique<TConditionFieldItem>(field, value);
    item->m_owner = this;
    item->SetOnCondition(m_onCondition);
    m_items.push_back(std::move(item));
    return static_cast<TConditionFieldItem*>(m_items.back().get());
}

TConditionItems* TConditionItems::Append(TConditionRelation relation)
{
    auto item = std::make_unique<TConditionItems>(relation);
    item->m_owner = this;
    item->m_onCondition = m_onCondition;
    m_items.push_back(std::move(item));
    return static_cast<TConditionItems*>(m_items.back().get());
}

TConditionItem* TConditionItems::GetCondition(int index) const
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("condition index out of bounds");
    return m_items[size_t(index)].get();
}

TConditionFieldItem* TConditionItems::FindField(const QString& name) const
{
    for (const auto& item : m_items)
        if (auto* f = dynamic_cast<TConditionFieldItem*>(item.get()))
            if (condSameName(f->TableFieldName(), name))
                return f;
    return nullptr;
}

QVariant TConditionItems::GetValue(const QString& name) const
{
    const TConditionFieldItem* f = FindField(name);
    return f ? f->Value() : QVariant();
}

void TConditionItems::SetValue(const QString& name, const QVariant& value)
{
    if (TConditionFieldItem* f = FindField(name))
        f->SetValue(value);
    else
        Append(name, value);
}

void TConditionItems::Assign(const TConditionItems& other)
{
    if (&other == this)
        return;
    Clear();
    m_relation = other.m_relation;
    for (const auto& item : other.m_items) {
        if (auto* f = dynamic_cast<const TConditionFieldItem*>(item.get()))
            Append(f->TableFieldName(), f->Value())->Assign(*f);
        else if (auto* g = dynamic_cast<const TConditionItems*>(item.get()))
            Append(g->Relation())->Assign(*g);
    }
}

QString TConditionItems::Text(TSqlParams* params) const
{
    QString out;
    for (const auto& item : m_items) {
        if (auto* f = dynamic_cast<const TConditionFieldItem*>(item.get())) {
            if (f->IsParams())
                continue;
            if (!m_ignore.isEmpty() && f->TableFieldName() == m_ignore)
                continue;
        }
        const QString t = item->Text(params);
        if (t.isEmpty())
            continue;
        if (out.isEmpty())
            out = (m_relation == TConditionRelation::crNot ? QStringLiteral("not (") : QStringLiteral("(")) + t +
                  QLatin1Char(')');
        else
            out += QLatin1Char(' ') + RelationName() + QStringLiteral(" (") + t + QLatin1Char(')');
    }
    return out;
}

// ---- the tree

TConditionFieldItem* TConditions::Append(TConditionItem* owner, const QString& field, const QVariant& value)
{
    if (!owner)
        return m_root.Append(field, value);
    if (auto* g = dynamic_cast<TConditionItems*>(owner))
        return g->Append(field, value);
    return owner->Owner() ? owner->Owner()->Append(field, value) : nullptr;
}

TConditionFieldItem* TConditions::GetParams(const QString& name) const
{
    TConditionFieldItem* f = m_root.FindField(name);
    return f && f->IsParams() ? f : nullptr;
}

QVariantMap TConditions::ParamValues() const
{
    QVariantMap out;
    for (const auto& item : m_root.m_items)
        if (auto* f = dynamic_cast<const TConditionFieldItem*>(item.get()); f && f->IsParams()) {
            QString name = f->TableFieldName();
            name.remove(0, name.indexOf(QLatin1Char(':')) + 1);
            if (!out.contains(name.toUpper()))
                out.insert(name.toUpper(), f->Value());
        }
    return out;
}

namespace {

void collectValues(const TConditionItems& group, const QString& field, QStringList& out)
{
    for (int i = 0; i < group.Count(); ++i) {
        TConditionItem* item = group.GetCondition(i);
        if (auto* f = dynamic_cast<TConditionFieldItem*>(item)) {
            if (condSameName(f->TableFieldName(), field)) {
                const QString t = valueText(f->Value());
                if (!t.isEmpty())
                    out << t;
            }
        } else if (auto* g = dynamic_cast<TConditionItems*>(item)) {
            collectValues(*g, field, out);
        }
    }
}

void readGroup(TConditionItems& group, const TDataObjectItem& from)
{
    auto* values = dynamic_cast<TDataArrayItem*>(from.GetData(QStringLiteral("values")));
    if (!values)
        return;
    for (int i = 0; i < values->Count(); ++i) {
        auto* element = dynamic_cast<TDataObjectItem*>(values->GetData(i));
        if (!element)
            throw TJsonError(QCoreApplication::translate("Conditions", "Елемент умови має бути об'єктом JSON."));
        const bool isGroup = element->GetData(QStringLiteral("operation")) || element->GetData(QStringLiteral("values"));
        if (!isGroup) {
            if (element->Count() == 0)
                throw TJsonError(QCoreApplication::translate("Conditions", "Умова без поля."));
            const QString name = element->GetNames(0);
            auto* vi = dynamic_cast<TDataValueItem*>(element->Item(0));
            const QVariant v = vi ? vi->Value() : QVariant();
            group.Append(name, v);
            continue;
        }
        const QVariant op = element->GetValue(QStringLiteral("operation"));
        TConditionRelation rel = TConditionRelation::crAnd;
        if (op.isValid() && !IsJsonNull(op)) {
            const QString o = op.toString().trimmed().toLower();
            if (o == QLatin1String("or"))
                rel = TConditionRelation::crOr;
            else if (o == QLatin1String("not"))
                rel = TConditionRelation::crNot;
            else if (o != QLatin1String("and"))
                continue; // an unknown operation drops the group with all inside it
        }
        readGroup(*group.Append(rel), *element);
    }
}

void writeGroup(const TConditionItems& group, TDataObjectItem& into, bool top)
{
    if (!top || group.Relation() != TConditionRelation::crAnd)
        into.SetValue(QStringLiteral("operation"), group.RelationName());
    auto* values = static_cast<TDataArrayItem*>(into.Append(std::make_unique<TDataArrayItem>(QStringLiteral("values"))));
    for (int i = 0; i < group.Count(); ++i) {
        TConditionItem* item = group.GetCondition(i);
        auto element = std::make_unique<TDataObjectItem>();
        if (auto* f = dynamic_cast<TConditionFieldItem*>(item))
            element->Append(std::make_unique<TDataValueItem>(f->TableFieldName(), f->Value()));
        else if (auto* g = dynamic_cast<TConditionItems*>(item))
            writeGroup(*g, *element, false);
        values->Append(std::move(element));
    }
}

} // namespace

QString TConditions::AllValues(const QString& field) const
{
    QStringList out;
    collectValues(m_root, field, out);
    return out.join(QLatin1Char(','));
}

void TConditions::SetConditions(const TDataItem* data)
{
    m_root.Clear();
    auto* obj = dynamic_cast<const TDataObjectItem*>(data);
    if (!obj)
        return;
    const TOnCondition handler = m_root.m_onCondition;
    readGroup(m_root, *obj);
    m_root.SetOnCondition(handler);
}

std::unique_ptr<TDataObjectItem> TConditions::DataConditions() const
{
    auto out = std::make_unique<TDataObjectItem>(QStringLiteral("conditions"));
    writeGroup(m_root, *out, true);
    return out;
}

} // namespace vc::reports
