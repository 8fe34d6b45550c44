#pragma once
// The institution tree: region → group → territory → institution, loaded level by level as the
// user expands it. Each level is read from reg_ustan with the caller's conditions (filters, the
// user's own institution), so the tree shows exactly the institutions the caller's list shows.

#include "core/keys/Keys.h"
#include "institutions/ustan/UstanData.h"

#include <QStandardItemModel>

namespace vc::db {
class Database;
class Transaction;
} // namespace vc::db

namespace vc::ustan {

class TUstanTreeModel : public QStandardItemModel {
    Q_OBJECT
public:
    enum Level { RegionLevel = 0, GroupLevel = 1, TerritoryLevel = 2, InstitutionLevel = 3 };
    // The level's key part + 1 (0 marks a placeholder child that is not loaded yet).
    static constexpr int NodeDataRole = Qt::UserRole + 1;

    TUstanTreeModel(db::Database& db, db::Transaction& tr, QObject* parent = nullptr);

    // Rebuilds the tree: the region nodes only, each with a placeholder child.
    void Fill(const TConditions& conditions);
    // Loads the children of a node when they are not loaded yet (its placeholder is replaced).
    void Expand(const QModelIndex& index);
    bool IsLoaded(const QModelIndex& index) const;

    static int LevelOf(const QModelIndex& index);
    // The key parts the node and its parents give; the parts below the node's level keep the
    // values of `base`.
    static TInstitutionKey KeyOf(const QModelIndex& index, TInstitutionKey base = {-1, -1, -1, -1});

    // Choosing a node: the current institution of the registers takes the key parts the node
    // gives (region; region and group; ...; all four for an institution); the other parts keep
    // their values.
    static void ChooseNode(const QModelIndex& index);

    // The node of an institution, loading the levels on the way; the deepest node found when
    // the key is not all there (the first root when even the region is missing).
    QModelIndex FindInstitution(const TInstitutionKey& key);

    // Keeps the tree in step with a new or deleted institution without reloading.
    void AddInstitution(const TInstitutionKey& key, const QString& regionName, const QString& groupName,
                        const QString& territoryName, const QString& fullName);
    void DeleteInstitution(const TInstitutionKey& key);

private:
    QStandardItem* makeNode(const QString& text, int keyPart, bool withChildren);
    QStandardItem* childWithData(QStandardItem* parent, int data) const;
    void loadChildren(QStandardItem* item);

    db::Database& m_db;
    db::Transaction& m_tr;
    TConditions m_conditions;
};

} // namespace vc::ustan
