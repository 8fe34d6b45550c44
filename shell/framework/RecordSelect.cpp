#include "shell/framework/RecordSelect.h"

#include "core/db/DataSet.h"
#include "core/metadata/SysTable.h"
#include "core/rules/RulesHooks.h"

namespace vc {

namespace {

std::unique_ptr<TDSPKeyValueList>& programList() {
    static std::unique_ptr<TDSPKeyValueList> list;
    return list;
}

QString nameOf(const db::DataSet& ds, bool* found) {
    *found = true;
    if (ds.hasField(QStringLiteral("nazva")))
        return ds.asString(QStringLiteral("nazva"));
    if (ds.hasField(QStringLiteral("name")))
        return ds.asString(QStringLiteral("name"));
    *found = false;
    return QString();
}

} // namespace

// --- TDSPKeyValue

TDSPKeyValue::TDSPKeyValue() = default;

TDSPKeyValue::TDSPKeyValue(const QString& table, db::Transaction* atrans) : m_table(table) {
    m_pkname = GetPrimaryKeyFields(table, atrans);
}

void TDSPKeyValue::Save(const db::DataSet& dataSet) {
    m_pkvalue.clear();
    for (const QString& k : m_pkname)
        m_pkvalue << dataSet.asString(k);
    bool found = false;
    const QString name = nameOf(dataSet, &found);
    if (found)
        m_name = name;
    m_cancel = false;
}

void TDSPKeyValue::Save(const QVariantList& values) {
    m_pkvalue.clear();
    for (int i = 0; i < values.size() && i < m_pkname.size(); ++i)
        m_pkvalue << values[i].toString();
    m_cancel = false;
}

QString TDSPKeyValue::ToString() const {
    if (m_pkname.isEmpty() || m_pkname.size() != m_pkvalue.size())
        return QString();
    QString out;
    for (int i = 0; i < m_pkname.size(); ++i)
        out += m_pkname[i] + QStringLiteral(" = <") + m_pkvalue[i] + QStringLiteral(">\r\n");
    return out + QStringLiteral("NAZVA = <") + m_name + u'>';
}

QVariant TDSPKeyValue::GetLocateValues() const {
    if (m_pkvalue.isEmpty())
        return QVariant();
    if (m_pkvalue.size() == 1)
        return m_pkvalue.first();
    QVariantList list;
    for (const QString& v : m_pkvalue)
        list << v;
    return list;
}

// --- TDSPKeyValueList

TDSPKeyValueList::TDSPKeyValueList(db::Transaction* atrans) : m_trans(atrans) {}

TDSPKeyValueList::~TDSPKeyValueList() = default;

TDSPKeyValue* TDSPKeyValueList::Get(const QString& item) const {
    for (const auto& e : m_items)
        if (e->Table() == item)
            return e.get();
    return nullptr;
}

TDSPKeyValue& TDSPKeyValueList::entry(const QString& item) {
    if (TDSPKeyValue* e = Get(item))
        return *e;
    auto made = std::make_shared<TDSPKeyValue>(item, m_trans);
    m_items.append(made);
    return *made;
}

void TDSPKeyValueList::Add(const db::DataSet& dataSet) { Add(dataSet.updateTable().toUpper(), dataSet); }

void TDSPKeyValueList::Add(const QString& item, const db::DataSet& dataSet) {
    if (TDSPKeyValue* e = Get(item)) {
        e->Save(dataSet);
        return;
    }
    auto made = std::make_shared<TDSPKeyValue>(item, m_trans);
    made->Save(dataSet);
    m_items.append(made);
}

QStringList TDSPKeyValueList::hierarchy(const QString& item) const { return GetKeyHierarchyTables(item, m_trans); }

void TDSPKeyValueList::Add(const QString& item, const QVariant& values) {
    const bool isArray = values.typeId() == QMetaType::QVariantList || values.typeId() == QMetaType::QStringList;
    const QVariantList list = isArray ? values.toList() : QVariantList{values};
    entry(item).Save(list);
    if (!isArray)
        return;
    const QStringList tables = hierarchy(item);
    for (int i = 0; i + 1 < tables.size(); ++i) {
        if (tables[i].isEmpty())
            continue;
        entry(tables[i]).Save(list);
    }
}

void TDSPKeyValueList::Add(const QString& item) {
    if (Get(item))
        return;
    auto made = std::make_shared<TDSPKeyValue>(item, m_trans);
    made->SetCancel();
    m_items.append(made);
}

bool TDSPKeyValueList::Locate(db::DataSet& dataSet) { return Locate(dataSet.updateTable().toUpper(), dataSet); }

bool TDSPKeyValueList::Locate(const QString& item, db::DataSet& dataSet) {
    if (!isNeedLocate)
        return false;
    TDSPKeyValue* e = Get(item);
    if (!e) {
        Add(item);
        return false;
    }
    bool moved = false;
    if (e->Validate() && !e->IsEmpty() && dataSet.isOpen()) {
        try {
            moved = dataSet.locate(e->GetLocateFields(), e->GetLocateValues());
        } catch (const std::exception&) {
            moved = false; // a remembered value that the field cannot take: not there
        }
    }
    e->SetCancel();
    if (moved) {
        bool found = false;
        const QString name = nameOf(dataSet, &found);
        if (found)
            e->SetName(name);
    }
    return moved;
}

void TDSPKeyValueList::Remove(const QString& item) {
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i]->Table() == item) {
            m_items.removeAt(i);
            return;
        }
}

void TDSPKeyValueList::RemoveDependOn(const QString& item) {
    Remove(item);
    const QStringList tables = hierarchy(item);
    for (int i = 0; i + 1 < tables.size(); ++i)
        if (!tables[i].isEmpty())
            Remove(tables[i]);
}

TDSPKeyValueList* DSPKeyValueList() { return programList().get(); }

TDSPKeyValueList* CreateDSPKeyValueList(db::Transaction* atrans) {
    programList() = std::make_unique<TDSPKeyValueList>(atrans);
    rulesHooks().rememberSelection = [](db::DataSet& dataSet) {
        if (TDSPKeyValueList* list = DSPKeyValueList())
            list->Add(dataSet);
    };
    return programList().get();
}

void FreeDSPKeyValueList() {
    rulesHooks().rememberSelection = nullptr;
    programList().reset();
}

} // namespace vc
