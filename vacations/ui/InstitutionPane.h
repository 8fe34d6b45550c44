#pragma once
// What the schedule registers (vacation schedules and work schedules) share: the institutions pane
// (the institutions as a tree (region, group, territory, institution) or as a list, the view's
// actions, the node or institution chosen there, the choice kept for the next opening of the
// registers), the subdivision filter beside the schedules, and the condition of the schedules listed.
#include "core/db/Forward.h"
#include "core/objects/Institution.h"
#include "shell/widgets/WidgetClasses.h"

#include <QList>
#include <QStackedWidget>

#include <functional>
#include <memory>

class QModelIndex;

namespace vc {
class TFormStorage;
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

// The subdivision filter of a register: "Підрозділ" with the names of the institution's
// subdivisions (those a scheduler may see), the picker button ("Вибрати (Ctrl+F1)") and "авто".
class TSubdivisionFilter : public QObject {
    Q_OBJECT
public:
    // Adds its widgets to `row`; the list is named `boxName`.
    TSubdivisionFilter(QHBoxLayout* row, QWidget* owner, const QString& boxName, db::Database& db);

    QComboBox* Box() const { return m_box; }
    QToolButton* PickButton() const { return m_pick; }
    QCheckBox* AutoBox() const { return m_auto; }
    // The names of the institution's subdivisions, none chosen; disabled for a node above the
    // institutions. Nothing is signalled.
    void Fill(const TInstitutionKey& key);
    // The subdivision picked in the subdivision register, chosen in the list.
    void Pick();
    // None chosen; nothing is signalled.
    void Reset();
    // The name chosen, empty for none.
    QString Chosen() const;

signals:
    // The user chose another subdivision while "авто" is ticked.
    void changed();

private:
    db::Database& m_db;
    QWidget* m_owner;
    QComboBox* m_box = nullptr;
    QToolButton* m_pick = nullptr;
    QCheckBox* m_auto = nullptr;
    TInstitutionKey m_key{-1, -1, -1, -1};
    bool m_quiet = false;
};

// A ticked view action of the register's menu ("Панель інструментів", "Фільтрація записів"),
// showing and hiding `shown` (none: connected by the caller).
QAction* ViewToggle(QWidget* owner, const QString& name, const QString& text, QWidget* shown = nullptr);

// The condition on the schedules of a register: the set parts of the institution key on `alias`,
// the subdivision name on `subAlias` (none when empty), and for a scheduler his own schedules of
// the subdivisions he may see (those of the whole institution among them), whatever the filter
// shows. Every value goes into `params`.
QString ScheduleRecordCondition(const TInstitutionKey& key, const QString& alias, const QString& subAlias,
                                const QString& subdivision, QVariantMap& params);

// "Статус працівника" of the schedule windows: the names of the worker statuses (as the status
// dictionary spells them, the five of the active workers at first) in a read-only field named
// `editName`, with "..." (`pickName`, also Ctrl+F1 in the field) opening the status dialog;
// `changed` runs after another choice. The line, its field in `edit`.
QWidget* WorkerStatusLine(QWidget* parent, const QString& editName, const QString& pickName, QLineEdit** edit,
                          const std::function<void()>& changed = {});
// The status codes of the names a status line holds.
QList<int> WorkerStatusCodes(const QString& names);

// One of those who sign a schedule, a sheet or a plan, on a line of the window's conditions: the
// post (`postHint` shown while it is empty) and the name, typed or taken from a worker by "..."
// (also Ctrl+F1 in either field), and "X" clearing them. `pick` runs for "...", `clear` for "X"
// (none: both fields emptied). The object names are `<names>%1` with `number`.
struct TSignerNames {
    QString post, name, pick, clear;
};
struct TSignerLine {
    QWidget* line;
    QLineEdit* post;
    QLineEdit* name;
    QToolButton* clear;
};
TSignerLine SignerLine(QWidget* parent, const TSignerNames& names, int number, const QString& postHint,
                       const std::function<void()>& pick, const std::function<void()>& clear = {});

} // namespace vc::vacations
