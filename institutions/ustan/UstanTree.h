#pragma once
// The institution tree: region → group → territory → institution, loaded level by level as the
// user expands it. Each level is read from reg_ustan with the caller's conditions (filters, the
// user's own institution), so the tree shows exactly the institutions the caller's list shows.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "institutions/ustan/UstanData.h"

#include <QStandardItemModel>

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
    // Rebuilds the tree over a caller's data set: each level is the data set's own select with
    // the caller's main text (`strMain`, the select up to its "where 1=1") replaced by the
    // level's distinct select, so its filter conditions, parameters and order stay in force.
    void Fill(db::DataSet& ds, const QString& strMain);
    // The select a level is read with in the data-set mode (level 0 regions ... 3 institutions);
    // empty when the caller's main text is not part of the data set's select. Its parameters
    // are the data set's and, for the levels below the regions, :t_dic_oblast_id, :t_gruppa and
    // :t_territoriy.
    static QString LevelSql(const QString& select, const QString& strMain, int level);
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

    // Keeps the tree in step with a new or deleted institution without reloading. A node added
    // below a level that is not loaded yet follows its placeholder, so expanding that level
    // later still reads it from the database.
    void AddInstitution(const TInstitutionKey& key, const QString& regionName, const QString& groupName,
                        const QString& territoryName, const QString& fullName);
    void DeleteInstitution(const TInstitutionKey& key);

private:
    QStandardItem* makeNode(const QString& text, int keyPart, bool withChildren);
    QStandardItem* childWithData(QStandardItem* parent, int data) const;
    void loadChildren(QStandardItem* item);

    void loadFromDataSet(QStandardItem* item, int level, const TInstitutionKey& parent);

    db::Database& m_db;
    db::Transaction& m_tr;
    TConditions m_conditions;
    db::DataSet* m_ds = nullptr; // the data-set mode
    QString m_strMain;
};

} // namespace vc::ustan
