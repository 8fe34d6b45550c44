#include "reports/engine/JsonData.h"

#include "core/files/AtomicWrite.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <nlohmann/json.hpp>

namespace vc::reports {

using Json = nlohmann::ordered_json;

QVariant JsonNull() { return QVariant::fromValue(nullptr); }
bool IsJsonNull(const QVariant& v) { return v.isValid() && v.metaType().id() == QMetaType::Nullptr; }

// ---- items

std::unique_ptr<TDataItem> TDataItem::Clone() const
{
    auto copy = CreateEmpty(m_name);
    copy->Assign(*this);
    return copy;
}

bool TDataItem::AcceptsClass(const TDataItem&) const { return true; }

void TDataItem::Assign(const TDataItem& source)
{
    if (!AcceptsClass(source))
        throw TJsonError(QString::fromLatin1(source.ClassName()) + QStringLiteral(" not equal ") +
                         QString::fromLatin1(ClassName()));
    m_type = source.m_type;
    m_name = source.m_name;
}

std::unique_ptr<TDataItem> TDataItem::CreateEmpty(const QString& name) const { return std::make_unique<TDataItem>(name); }

TDataValueItem::TDataValueItem(const QString& name, const QVariant& value, TDataType type)
    : TDataItem(name), m_value(value)
{
    m_type = type;
}

bool TDataValueItem::AcceptsClass(const TDataItem& source) const { return dynamic_cast<const TDataValueItem*>(&source); }

void TDataValueItem::Assign(const TDataItem& source)
{
    TDataItem::Assign(source);
    m_value = static_cast<const TDataValueItem&>(source).m_value;
}

std::unique_ptr<TDataItem> TDataValueItem::CreateEmpty(const QString& name) const
{
    return std::make_unique<TDataValueItem>(name, JsonNull(), TDataType::dtString);
}

std::unique_ptr<TDataItem> TDataCollectionItem::CreateValue(TDataType type, const QString& name, const QVariant& value) const
{
    if (type == TDataType::dtObject)
        return std::make_unique<TDataObjectItem>(name);
    if (type == TDataType::dtArray)
        return std::make_unique<TDataArrayItem>(name);
    return std::make_unique<TDataValueItem>(name, value, TDataType::dtString);
}

TDataItem* TDataCollectionItem::Append(std::unique_ptr<TDataItem> item)
{
    m_items.push_back(std::move(item));
    return m_items.back().get();
}

TDataItem* TDataCollectionItem::Item(int index) const
{
    return index >= 0 && index < Count() ? m_items[size_t(index)].get() : nullptr;
}

bool TDataCollectionItem::AcceptsClass(const TDataItem& source) const
{
    // an object takes an object, an array an array (a document is an object)
    if (dynamic_cast<const TDataArrayItem*>(this))
        return dynamic_cast<const TDataArrayItem*>(&source);
    if (dynamic_cast<const TDataObjectItem*>(this))
        return dynamic_cast<const TDataObjectItem*>(&source);
    return dynamic_cast<const TDataCollectionItem*>(&source);
}

void TDataCollectionItem::Assign(const TDataItem& source)
{
    TDataItem::Assign(source);
    const auto& from = static_cast<const TDataCollectionItem&>(source);
    if (&from == this)
        return;
    std::vector<std::unique_ptr<TDataItem>> items;
    items.reserve(from.m_items.size());
    for (const auto& child : from.m_items)
        items.push_back(child->Clone());
    m_items = std::move(items);
}

// ---- objects and paths

namespace {

// A path splits into its head and the rest; a quoted path is a head alone.
void splitPath(const QString& path, QString& head, QString& rest)
{
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"'))) {
        head = path.mid(1, path.size() - 2);
        rest.clear();
        return;
    }
    const int dot = path.indexOf(QLatin1Char('.'));
    head = dot < 0 ? path : path.left(dot);
    rest = dot < 0 ? QString() : path.mid(dot + 1);
}

bool jsonSameName(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

} // namespace

TDataObjectItem::TDataObjectItem(const QString& name) : TDataCollectionItem(name) { m_type = TDataType::dtObject; }

std::unique_ptr<TDataItem> TDataObjectItem::CreateEmpty(const QString& name) const
{
    return std::make_unique<TDataObjectItem>(name);
}

int TDataObjectItem::childIndex(const QString& name) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (jsonSameName(m_items[i]->Name(), name))
            return int(i);
    return -1;
}

TDataItem* TDataObjectItem::findChild(const QString& name) const
{
    const int i = childIndex(name);
    return i < 0 ? nullptr : m_items[size_t(i)].get();
}

TDataItem* TDataObjectItem::GetData(const QString& path) const
{
    QString head, rest;
    splitPath(path, head, rest);
    if (head.isEmpty())
        return nullptr;
    // the same lookup goes on inside an object or an array (whose elements have no names)
    const TDataCollectionItem* in = this;
    for (;;) {
        TDataItem* child = nullptr;
        for (const auto& c : in->m_items)
            if (jsonSameName(c->Name(), head)) {
                child = c.get();
                break;
            }
        if (!child || rest.isEmpty())
            return child;
        in = dynamic_cast<const TDataCollectionItem*>(child);
        if (!in)
            return nullptr;
        splitPath(rest, head, rest);
        if (head.isEmpty())
            return nullptr;
    }
}

QVariant TDataObjectItem::GetValue(const QString& path) const
{
    const TDataItem* item = GetData(path);
    if (!item)
        return {};
    if (auto* v = dynamic_cast<const TDataValueItem*>(item))
        return v->Value();
    return QStringLiteral("TDataCollectionItem");
}

QVariant TDataObjectItem::DefaultValue(const QString& path, const QVariant& def) const
{
    if (auto* v = dynamic_cast<const TDataValueItem*>(GetData(path)))
        return v->Value();
    return def;
}

void TDataObjectItem::SetValue(const QString& path, const QVariant& value)
{
    QString head, rest;
    splitPath(path, head, rest);
    if (head.isEmpty())
        return;
    int i = childIndex(head);
    const bool isList = value.metaType().id() == QMetaType::QVariantList || value.metaType().id() == QMetaType::QStringList;
    if (!rest.isEmpty()) {
        if (i < 0) {
            Append(CreateValue(TDataType::dtObject, head, {}));
            i = Count() - 1;
        } else if (dynamic_cast<TDataValueItem*>(m_items[size_t(i)].get())) {
            m_items[size_t(i)] = CreateValue(TDataType::dtObject, m_items[size_t(i)]->Name(), {});
        }
        TDataItem* child = m_items[size_t(i)].get();
        if (auto* obj = dynamic_cast<TDataObjectItem*>(child))
            obj->SetValue(rest, value);
        return; // a path through an array is not written
    }
    if (i < 0) {
        if (isList) {
            auto* arr = static_cast<TDataArrayItem*>(Append(CreateValue(TDataType::dtArray, head, {})));
            arr->SetValue(value);
        } else {
            Append(CreateValue(TDataType::dtString, head, value));
        }
        return;
    }
    TDataItem* child = m_items[size_t(i)].get();
    if (auto* v = dynamic_cast<TDataValueItem*>(child))
        v->SetValue(value);
    else if (auto* arr = dynamic_cast<TDataArrayItem*>(child))
        arr->SetValue(value);
}

void TDataObjectItem::SetData(const QString& name, const TDataItem& data)
{
    auto copy = data.Clone(); // before the old child goes: data may be that child
    const int i = childIndex(name);
    if (i >= 0)
        m_items.erase(m_items.begin() + i);
    Append(std::move(copy));
}

TDataItem* TDataObjectItem::GetArrayData(const QString& path, int index) const
{
    if (index < 0)
        return nullptr;
    auto* c = dynamic_cast<TDataCollectionItem*>(GetData(path));
    return c ? c->Item(index) : nullptr;
}

QString TDataObjectItem::GetNames(int index) const
{
    if (index < 0 || index >= Count())
        throw TJsonError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_items[size_t(index)]->Name();
}

void TDataObjectItem::SetNames(int index, const QString& name)
{
    if (index < 0 || index >= Count())
        throw TJsonError(QStringLiteral("List index out of bounds (%1)").arg(index));
    m_items[size_t(index)]->SetName(name);
}

QString TDataObjectItem::Json() const { return TJSONDataSerialize::Save(*this); }
void TDataObjectItem::SetJson(const QString& json) { TJSONDataSerialize::Load(*this, json); }

TDataArrayItem::TDataArrayItem(const QString& name) : TDataCollectionItem(name) { m_type = TDataType::dtArray; }

std::unique_ptr<TDataItem> TDataArrayItem::CreateEmpty(const QString& name) const
{
    return std::make_unique<TDataArrayItem>(name);
}

void TDataArrayItem::SetData(int index, const TDataItem& data)
{
    if (index < 0 || index > Count())
        throw TJsonError(QStringLiteral("List index out of bounds (%1)").arg(index));
    auto copy = data.Clone();
    if (index < Count())
        m_items[size_t(index)] = std::move(copy);
    else
        Append(std::move(copy));
}

void TDataArrayItem::SetValue(const QVariant& list)
{
    const int id = list.metaType().id();
    if (id != QMetaType::QVariantList && id != QMetaType::QStringList)
        throw TJsonError(QStringLiteral("Variant is not an array"));
    Clear();
    for (const QVariant& v : list.toList())
        Append(CreateValue(TDataType::dtString, QString(), v));
}

std::unique_ptr<TDataItem> TDataObject::CreateEmpty(const QString&) const { return std::make_unique<TDataObject>(); }

TDataArrayItem* TDataObject::CreateArray(const QString& path)
{
    SetValue(path, QVariantList());
    return dynamic_cast<TDataArrayItem*>(GetData(path));
}

// ---- reading and writing

namespace {

QString toQ(const std::string& s) { return QString::fromStdString(s); }

QVariant scalarValue(const Json& j)
{
    switch (j.type()) {
    case Json::value_t::string:
        return toQ(j.get<std::string>());
    case Json::value_t::boolean:
        return j.get<bool>();
    case Json::value_t::number_integer:
        return qint64(j.get<std::int64_t>());
    case Json::value_t::number_unsigned: {
        const auto u = j.get<std::uint64_t>();
        if (u <= std::uint64_t(std::numeric_limits<qint64>::max()))
            return qint64(u);
        return double(u);
    }
    case Json::value_t::number_float:
        return j.get<double>();
    default:
        return JsonNull();
    }
}

std::unique_ptr<TDataItem> makeItem(const TDataCollectionItem& owner, const TOnCreateValue& create, TDataType type,
                                    const QString& name, const QVariant& value)
{
    if (create)
        if (auto item = create(type, name, value))
            return item;
    return owner.CreateValue(type, name, value);
}

void fill(TDataCollectionItem& into, const Json& j, const TOnCreateValue& create);

void addMember(TDataCollectionItem& into, const QString& name, const Json& v, const TOnCreateValue& create)
{
    if (v.is_object() || v.is_array()) {
        const TDataType t = v.is_object() ? TDataType::dtObject : TDataType::dtArray;
        TDataItem* child = into.Append(makeItem(into, create, t, name, JsonNull()));
        if (auto* c = dynamic_cast<TDataCollectionItem*>(child))
            fill(*c, v, create);
        return;
    }
    into.Append(makeItem(into, create, TDataType::dtString, name, scalarValue(v)));
}

void fill(TDataCollectionItem& into, const Json& j, const TOnCreateValue& create)
{
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it)
            addMember(into, toQ(it.key()), it.value(), create);
    } else {
        for (const auto& e : j)
            addMember(into, QString(), e, create);
    }
}

Json valueJson(const QVariant& v)
{
    if (!v.isValid() || IsJsonNull(v) || v.isNull())
        return nullptr;
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return std::int64_t(v.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return std::uint64_t(v.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (!std::isfinite(d))
            return nullptr;
        return d;
    }
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate).toStdString();
    case QMetaType::QDateTime:
        return v.toDateTime().toString(Qt::ISODate).toStdString();
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        Json a = Json::array();
        for (const QVariant& e : v.toList())
            a.push_back(valueJson(e));
        return a;
    }
    default:
        return v.toString().toStdString();
    }
}

Json build(const TDataCollectionItem& from, bool asObject)
{
    Json j = asObject ? Json::object() : Json::array();
    for (int i = 0; i < from.Count(); ++i) {
        const TDataItem* child = from.Item(i);
        Json v;
        if (auto* c = dynamic_cast<const TDataCollectionItem*>(child))
            v = build(*c, child->DataType() != TDataType::dtArray && !dynamic_cast<const TDataArrayItem*>(child));
        else if (auto* val = dynamic_cast<const TDataValueItem*>(child))
            v = valueJson(val->Value());
        if (asObject)
            j[child->Name().toStdString()] = std::move(v); // (a repeated name keeps the first place)
        else
            j.push_back(std::move(v));
    }
    return j;
}

} // namespace

bool TJSONDataSerialize::Load(TDataObjectItem& data, const QString& json, const TOnCreateValue& create)
{
    if (json.isEmpty())
        return false;
    Json j;
    try {
        j = Json::parse(json.toStdString());
    } catch (const Json::exception& e) {
        throw TJsonError(QCoreApplication::translate("JsonData", "Текст не є документом JSON: %1")
                             .arg(QString::fromUtf8(e.what())));
    }
    if (!j.is_object())
        throw TJsonError(QCoreApplication::translate("JsonData", "Документ JSON має бути об'єктом."));
    fill(data, j, create);
    return true;
}

QString TJSONDataSerialize::Save(const TDataObjectItem& data)
{
    // invalid UTF-8 cannot come from a QString; dump never throws for it then
    return toQ(build(data, true).dump(-1, ' ', false, Json::error_handler_t::replace));
}

bool TJSONDataSerialize::LoadFromFile(TDataObjectItem& data, const QString& fileName, const TOnCreateValue& create)
{
    QFile f(fileName);
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    Load(data, QString::fromUtf8(f.readAll()), create);
    return true;
}

bool TJSONDataSerialize::SaveToFile(const TDataObjectItem& data, const QString& fileName)
{
    const QByteArray bytes = Save(data).toUtf8();
    return !bytes.isEmpty() && WriteFileAtomically(fileName, bytes);
}

} // namespace vc::reports
