#include "institutions/ustan/UstanTree.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/log/Log.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"

#include <QRegularExpression>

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
    m_ds = nullptr;
    m_strMain.clear();
    clear();
    loadChildren(invisibleRootItem());
}

void TUstanTreeModel::Fill(db::DataSet& ds, const QString& strMain) {
    m_conditions = {};
    m_ds = &ds;
    m_strMain = strMain;
    clear();
    loadChildren(invisibleRootItem());
}

namespace {
const char* const kLevelSelect[] = {
    "select distinct ustan.dic_oblast_id, ustan.nazva_obl from reg_ustan ustan ",
    "select distinct ustan.dic_oblast_id, ustan.gruppa, ustan.nazva_obl, ustan.nazva_grp from reg_ustan ustan ",
    "select distinct ustan.dic_oblast_id, ustan.gruppa, ustan.territoriy, ustan.nazva_obl, ustan.nazva_grp, "
    "ustan.nazva_ter from reg_ustan ustan ",
    "select distinct ustan.dic_oblast_id, ustan.gruppa, ustan.territoriy, ustan.nom_ustan, ustan.nazva_obl, "
    "ustan.nazva_grp, ustan.nazva_ter, ustan.povna_nazva from reg_ustan ustan "};
const QStringList kLevelColumns[] = {
    {"dic_oblast_id", "nazva_obl"},
    {"dic_oblast_id", "gruppa", "nazva_obl", "nazva_grp"},
    {"dic_oblast_id", "gruppa", "territoriy", "nazva_obl", "nazva_grp", "nazva_ter"},
    {"dic_oblast_id", "gruppa", "territoriy", "nom_ustan", "nazva_obl", "nazva_grp", "nazva_ter", "povna_nazva"}};
const char* const kKeyCols[] = {"dic_oblast_id", "gruppa", "territoriy", "nom_ustan"};
const char* const kNameCols[] = {"nazva_obl", "nazva_grp", "nazva_ter", "povna_nazva"};

// The caller's order clause for a level's own columns, as positions of its select list (a
// distinct select may only be ordered by what it selects); the level's name when none is left.
QString levelOrder(const QString& clause, int level) {
    const QStringList& columns = kLevelColumns[level];
    QStringList kept;
    for (QString item : clause.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        item = item.simplified();
        QString direction;
        const int space = item.lastIndexOf(QLatin1Char(' '));
        if (space > 0) {
            const QString word = item.mid(space + 1).toLower();
            if (word == QLatin1String("asc") || word == QLatin1String("desc") ||
                word == QLatin1String("ascending") || word == QLatin1String("descending")) {
                direction = QLatin1Char(' ') + word;
                item = item.left(space).trimmed();
            }
        }
        QString column = item.toLower();
        if (column.startsWith(QLatin1String("ustan.")))
            column = column.mid(6);
        const int position = int(columns.indexOf(column));
        if (position >= 0)
            kept << QString::number(position + 1) + direction;
    }
    if (kept.isEmpty())
        kept << QString::number(columns.indexOf(QLatin1String(kNameCols[level])) + 1);
    return QStringLiteral(" order by ") + kept.join(QStringLiteral(", "));
}
} // namespace

QString TUstanTreeModel::LevelSql(const QString& select, const QString& strMain, int level) {
    if (level < RegionLevel || level > InstitutionLevel)
        return {};
    QString main = strMain;
    main.replace(QStringLiteral("where 1=1"), QString(), Qt::CaseInsensitive);
    main = main.trimmed();
    if (main.isEmpty() || !select.contains(main))
        return {};
    QString q = select;
    q.replace(main, QLatin1String(kLevelSelect[level]));
    if (level > RegionLevel) {
        QString condition = QStringLiteral("where ustan.dic_oblast_id = :t_dic_oblast_id");
        if (level > GroupLevel)
            condition += QStringLiteral("  and ustan.gruppa = :t_gruppa");
        if (level > TerritoryLevel)
            condition += QStringLiteral("  and ustan.territoriy = :t_territoriy");
        q.replace(QStringLiteral("where 1=1"), condition, Qt::CaseInsensitive);
    }
    // The caller's order, narrowed to the level's columns; the shared order of institution
    // lists when the caller gives none (the grid's own sort lives in memory).
    static const QRegularExpression orderBy(QStringLiteral("\\border\\s+by\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString clause;
    const qsizetype at = q.lastIndexOf(orderBy);
    if (at >= 0) {
        const QRegularExpressionMatch m = orderBy.match(q, at);
        clause = q.mid(at + m.capturedLength());
        q.truncate(at);
    } else {
        clause = RegisterOrderBy().mid(int(QStringLiteral("order by").size()));
    }
    return q.trimmed() + levelOrder(clause, level);
}

void TUstanTreeModel::loadFromDataSet(QStandardItem* item, int level, const TInstitutionKey& parent) {
    const QString sql = LevelSql(m_ds->selectSql(), m_strMain, level);
    if (sql.isEmpty()) {
        WriteLog(QStringLiteral("Дерево закладів: запит списку не містить основного тексту"));
        return;
    }
    try {
        db::Query q(m_db, m_tr);
        q.prepare(sql);
        const QHash<QString, int> own{{QStringLiteral("T_DIC_OBLAST_ID"), parent.Region},
                                      {QStringLiteral("T_GRUPPA"), parent.Group},
                                      {QStringLiteral("T_TERRITORIY"), parent.Territory}};
        for (const QString& name : q.paramNames())
            q.setParam(name, own.contains(name) ? QVariant(own.value(name)) : m_ds->param(name));
        m_tr.startIfNeeded();
        q.execute();
        QList<QStandardItem*> rows;
        while (q.next())
            rows << makeNode(q.asString(QLatin1String(kNameCols[level])).trimmed(),
                             q.asInt(QLatin1String(kKeyCols[level])), level < InstitutionLevel);
        q.close();
        for (QStandardItem* r : rows)
            item->appendRow(r);
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("Дерево закладів: ") + QString::fromUtf8(e.what()));
    }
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
    // Not loaded while the first child is the placeholder (nodes added by AddInstitution may
    // follow it).
    const QStandardItem* item = itemFromIndex(index);
    return item && !(item->rowCount() > 0 && item->child(0)->data(NodeDataRole).toInt() == 0);
}

void TUstanTreeModel::Expand(const QModelIndex& index) {
    QStandardItem* item = itemFromIndex(index);
    if (!item || IsLoaded(index) || LevelOf(index) >= InstitutionLevel)
        return;
    item->removeRows(0, item->rowCount());
    loadChildren(item);
}

void TUstanTreeModel::loadChildren(QStandardItem* item) {
    const QModelIndex index = item == invisibleRootItem() ? QModelIndex() : item->index();
    const int level = index.isValid() ? LevelOf(index) + 1 : 0;
    static const char* const keyCols[] = {"dic_oblast_id", "gruppa", "territoriy", "nom_ustan"};
    static const char* const nameCols[] = {"nazva_obl", "nazva_grp", "nazva_ter", "povna_nazva"};
    const TInstitutionKey key = KeyOf(index);
    if (m_ds) {
        loadFromDataSet(item, level, key);
        return;
    }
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
        QStandardItem* child = childWithData(item, parts[level] + 1);
        if (!child) {
            child = new QStandardItem(names[level].trimmed());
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

#include "moc_UstanTree.cpp"
