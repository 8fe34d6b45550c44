#pragma once
// The institutions pane of the schedule registers (vacation schedules and work schedules): the
// institutions as a tree (region, group, territory, institution) or as a list, the view's actions,
// the node or institution chosen there, the choice kept for the next opening of the registers.
#include "core/objects/Institution.h"

#include <QList>
#include <QStackedWidget>

#include <memory>

class QAction;
class QModelIndex;
class QSplitter;
class QTableWidget;
class QTreeView;

namespace vc {
class TFormStorage;
}
namespace vc::db {
class Database;
class Transaction;
}
namespace vc::ustan {
class TUstanTreeModel;
}

namespace vc::vacations {

class TInstitutionPane : public QStackedWidget {
    Q_OBJECT
public:
    // The pane stands in `split` (its first part); its actions belong to `owner` (the window).
    TInstitutionPane(QSplitter* split, QWidget* owner);
    ~TInstitutionPane() override;

    // Reads the institutions and the tree's regions, and chooses the institution the registers
    // were left on (position.ini), else the first one. Nothing is signalled.
    void Load(db::Database& db);

    QTreeView* Tree() const { return m_tree; }
    QTableWidget* List() const { return m_list; }
    ustan::TUstanTreeModel* TreeModel() const { return m_treeModel; }
    // "Медичні заклади" (the pane shown), "Медичні заклади:   дерево" and "список".
    QAction* PaneAction() const { return m_paneAction; }
    QAction* TreeModeAction() const { return m_treeAction; }
    QAction* ListModeAction() const { return m_listAction; }

    // The node or institution chosen: the parts below a node's level are -1.
    TInstitutionKey Key() const { return m_key; }
    // The institution the list stands on (a whole key, or all -1).
    TInstitutionKey ListInstitution() const;
    // The institution a new record goes to: the one chosen, or for a node above the institutions
    // the one the list stands on.
    TInstitutionKey TargetInstitution() const;
    // Puts the institution (or node) current in the tree and the list; nothing is signalled.
    void Choose(const TInstitutionKey& key);
    // The tree or the list shown; going back to the tree takes the list's institution.
    void ShowTree(bool tree);
    // The tree or the list has the focus.
    bool HasInputFocus() const;
    // A title click on the list: sorted on the column (again: the other way round).
    void SortListBy(int column);
    // "Дерево" or "список" kept with the window's other settings.
    void KeepViewIn(TFormStorage& storage);
    // Writes the choice to position.ini [LastUstan], as the institution register keeps it.
    void KeepChoice() const;

signals:
    // The user chose another node or institution (in the tree, the list, or by going back to the tree).
    void chosen(const TInstitutionKey& key);

private:
    void selectNode(const TInstitutionKey& key);
    void selectListRow(int row);
    void chooseNode(const QModelIndex& index);
    void chooseListRow(int row);

    QSplitter* m_split = nullptr;
    QTreeView* m_tree = nullptr;
    QTableWidget* m_list = nullptr;
    ustan::TUstanTreeModel* m_treeModel = nullptr;
    std::unique_ptr<db::Transaction> m_treeTr; // the tree reads its levels as they open
    QAction* m_paneAction = nullptr;
    QAction* m_treeAction = nullptr;
    QAction* m_listAction = nullptr;
    QList<TInstitutionKey> m_keys; // the list's rows
    TInstitutionKey m_key{-1, -1, -1, -1};
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_armed = false;
};

} // namespace vc::vacations
