#include "institutions/ustan/UstanTree.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/log/Log.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"

namespace vc::ustan {

namespace {
const int kImageCollapsed = 14;
const int kImageLeaf = 16;
} // namespace

TUstanTreeModel::TUstanTreeModel(db::Database& db, db::Transaction& tr, QObject* parent)
    : QStandardItemModel(parent), m_db(db), m_tr(tr) {}

QStandardItem* TUstanTreeModel::makeNode(const QString& text, int keyPart, bool withChildren) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setData(keyPart + 1, NodeDataRole);
    item->setData(withChildren ? kImageCollapsed : kImageLeaf, Qt::UserRole + 2);
    if (withChildren) {
        auto* placeholder = new QStandardItem();
        placeholder->setData(0, NodeDataRole);
        item->appendRow(placeholder);
    }
    return item;
}

void TUstanTreeModel::Fill(const TConditions& conditions) {
    m_conditions = conditions;
    clear();
    loadChildren(invisibleRootItem());
}

int TUstanTreeModel::LevelOf(const QModelIndex& index) {
    int level = -1;
    for (QModelIndex i = index; i.isValid(); i = i.parent())
        ++level;
    return level;
}

TInstitutionKey TUstanTreeModel::KeyOf(const QModelIndex& index, TInstitutionKey key) {
    int* parts[] = {&key.Region, &key.Group, &key.Territory, &key.Institution};
    for (QModelIndex i = index; i.isValid(); i = i.parent())
        *parts[LevelOf(i)] = i.data(NodeDataRole).toInt() - 1;
    return key;
}

void TUstanTreeModel::ChooseNode(const QModelIndex& index) {
    if (!index.isValid())
        return;
    TRegisterState& state = TRegisterState::instance();
    state.CurrentInstitution = KeyOf(index, state.CurrentInstitution);
}

bool TUstanTreeModel::IsLoaded(const QModelIndex& index) const {
    const QStandardItem* item = itemFromIndex(index);
    return item && !(item->rowCount() == 1 && item->child(0)->data(NodeDataRole).toInt() == 0);
}

void TUstanTreeModel::Expand(const QModelIndex& index) {
    QStandardItem* item = itemFromIndex(index);
    if (!item || IsLoaded(index) || LevelOf(index) >= InstitutionLevel)
        return;
    item->removeRow(0);
    loadChildren(item);
}

void TUstanTreeModel::loadChildren(QStandardItem* item) {
    const QModelIndex index = item == invisibleRootItem() ? QModelIndex() : item->index();
    const int level = index.isValid() ? LevelOf(index) + 1 : 0;
    static const char* const keyCols[] = {"dic_oblast_id", "gruppa", "territoriy", "nom_ustan"};
    static const char* const nameCols[] = {"nazva_obl", "nazva_grp", "nazva_ter", "povna_nazva"};
    const TInstitutionKey key = KeyOf(index);
    const int parentParts[] = {key.Region, key.Group, key.Territory};
    QString sql = QStringLiteral("select distinct ustan.%1, ustan.%2%3 from reg_ustan ustan where 1=1 ")
                      .arg(QLatin1String(keyCols[level]), QLatin1String(nameCols[level]),
                           level == InstitutionLevel ? QStringLiteral(", ustan.dic_tip_zakladu_id") : QString());
    sql += m_conditions.sql;
    for (int l = 0; l < level; ++l)
        sql += QStringLiteral(" and ustan.%1 = :t_%1").arg(QLatin1String(keyCols[l]));
    // The order of the institution lists: region name, group number, territory name, then the
    // institutions as the setting isGetUstanSort asks (type and full name, full name, number).
    if (level == GroupLevel)
        sql += QStringLiteral(" order by 1");
    else if (level < InstitutionLevel)
        sql += QStringLiteral(" order by 2, 1");
    else {
        const int sort = TSettings::GetInstance()->intValue(TIniSetting::isGetUstanSort);
        sql += sort == 1 ? QStringLiteral(" order by 3, 2, 1") : sort == 2 ? QStringLiteral(" order by 2, 1")
                                                                          : QStringLiteral(" order by 1");
    }
    try {
        db::Query q(m_db, m_tr);
        q.prepare(sql);
        for (auto it = m_conditions.params.begin(); it != m_conditions.params.end(); ++it)
            q.setParam(it.key(), it.value());
        for (int l = 0; l < level; ++l)
            q.setParam(QStringLiteral("t_") + QLatin1String(keyCols[l]), parentParts[l]);
        m_tr.startIfNeeded();
        q.execute();
        QList<QStandardItem*> rows;
        while (q.next())
            rows << makeNode(q.asString(QLatin1String(nameCols[level])), q.asInt(QLatin1String(keyCols[level])),
                             level < InstitutionLevel);
        q.close();
        for (QStandardItem* r : rows)
            item->appendRow(r);
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("Дерево закладів: ") + QString::fromUtf8(e.what()));
    }
}

QStandardItem* TUstanTreeModel::childWithData(QStandardItem* parent, int data) const {
    for (int r = 0; r < parent->rowCount(); ++r)
        if (parent->child(r)->data(NodeDataRole).toInt() == data)
            return parent->child(r);
    return nullptr;
}

QModelIndex TUstanTreeModel::FindInstitution(const TInstitutionKey& key) {
    const int parts[] = {key.Region, key.Group, key.Territory, key.Institution};
    QStandardItem* item = invisibleRootItem();
    QStandardItem* found = nullptr;
    for (int level = 0; level <= InstitutionLevel; ++level) {
        if (level > 0)
            Expand(item->index());
        QStandardItem* child = childWithData(item, parts[level] + 1);
        if (!child)
            break;
        found = child;
        item = child;
    }
    if (found)
        return found->index();
    return rowCount() > 0 ? index(0, 0) : QModelIndex();
}

void TUstanTreeModel::AddInstitution(const TInstitutionKey& key, const QString& regionName,
                                     const QString& groupName, const QString& territoryName,
                                     const QString& fullName) {
    const int parts[] = {key.Region, key.Group, key.Territory, key.Institution};
    const QString names[] = {regionName, groupName, territoryName, fullName};
    QStandardItem* item = invisibleRootItem();
    for (int level = 0; level <= InstitutionLevel; ++level) {
        if (level > 0 && !IsLoaded(item->index()))
            return; // the level below is loaded from the database when expanded
        QStandardItem* child = childWithData(item, parts[level] + 1);
        if (!child) {
            child = new QStandardItem(names[level]);
            child->setEditable(false);
            child->setData(parts[level] + 1, NodeDataRole);
            child->setData(level < InstitutionLevel ? kImageCollapsed : kImageLeaf, Qt::UserRole + 2);
            item->appendRow(child); // new nodes below an added node are loaded by themselves
        }
        item = child;
    }
}

void TUstanTreeModel::DeleteInstitution(const TInstitutionKey& key) {
    const int parts[] = {key.Region, key.Group, key.Territory, key.Institution};
    QList<QStandardItem*> path;
    QStandardItem* item = invisibleRootItem();
    for (int level = 0; level <= InstitutionLevel; ++level) {
        if (level > 0 && !IsLoaded(item->index()))
            return;
        item = childWithData(item, parts[level] + 1);
        if (!item)
            return;
        path << item;
    }
    // Remove the institution and every parent left without children.
    for (int i = path.size() - 1; i >= 0; --i) {
        QStandardItem* node = path[i];
        if (i < path.size() - 1 && node->rowCount() > 0)
            break;
        QStandardItem* parent = node->parent() ? node->parent() : invisibleRootItem();
        parent->removeRow(node->row());
    }
}

} // namespace vc::ustan
