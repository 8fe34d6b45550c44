#pragma once
// The register of medical institutions (register code 1): the institutions as a tree
// region → group → territory → institution or as a grid, the filter panel, picking the current
// institution, new/copy/edit/delete through the institution editor, and the bulk deletions.
// One instance serves the whole program run; its data set is lent to other windows.

#include "core/data/SqlText.h"
#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "institutions/ustan/UstanData.h"
#include "core/ui/GridRoutines.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"
#include "verification/VerifyInstitution.h"

#include <QColor>
#include <QHash>
#include <functional>
#include <memory>
#include <optional>

namespace vc {
class TTypingPause;
class TMemoryTable;
class TMultiSelectModel;
}

namespace vc::ustan {

class TUstanTreeModel;
class TFormReg_Ustan;

// What the other registers lend the institution register: they follow the register's current
// row while they are on screen (the staff schedule and the personnel register). Every hook may
// be left empty: it then does nothing (answers false).
struct TUstanRegisterHooks {
    // Makes the staff-schedule and personnel register windows when they do not exist yet.
    std::function<void()> createFollowers;
    // The staff-schedule window is showing, its institution grid visible and its data set enabled.
    std::function<bool()> staffScheduleFollows;
    // The personnel register is showing with its institution grid visible and enabled.
    std::function<bool()> personnelFollows;
    // Its option "Поновлювати кадри автоматично" is on and it is neither initialising nor
    // filtering.
    std::function<bool()> personnelAutoRefresh;
    // TFormReg_Kadr_PD.KadrFilter.
    std::function<void()> personnelRefilter;
    // The eHealth dictionaries loaded (negative: they could not be looked for, the user told why),
    // and the eHealth editor of the register's current row.
    std::function<int()> eHealthDictionaryCount;
    std::function<bool(db::DataSet&)> eHealthEditor;
};
// The subsystems set their parts at registration.
TUstanRegisterHooks& UstanRegisterHooks();

// The grid painter of the register: the common look (stripes, the current row), the check box of
// the ISSELECT column, red text for listed rows and the checker's colours in the other cells of
// rows that are neither selected nor current (1: errors, 2: warnings only).
class TUstanGridDelegate : public TGridCellDelegate {
    Q_OBJECT
public:
    TUstanGridDelegate(QTableView* grid, const TVerifyInstitution& verify);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    // The option a cell is painted with.
    QStyleOptionViewItem ustanCellOption(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    static QColor ErrorColor() { return QColor(255, 165, 165); }
    static QColor WarningColor() { return QColor(255, 165, 255); }

private:
    QTableView* m_ustanGrid;
    const TVerifyInstitution& m_verify;
};

// The box that asks for the deletion code ("Пароль!"); nullopt when cancelled.
std::optional<QString> AskDeletionCode();

class TFormReg_Ustan : public TFParent {
    Q_OBJECT
public:
    TFormReg_Ustan(db::Database& db, db::Transaction& tr, QWidget* parent = nullptr);
    ~TFormReg_Ustan() override;

    db::DataSet& pFIBDataSetReg_Ustan() const { return *m_ds; }
    TUstanTreeModel& TreeModel() const { return *m_tree; }
    QTreeView* TreeView1() const { return m_treeView; }
    QTableView* RxDBGrid1() const { return m_grid; }
    QAction* Action(const QString& name) const { return m_actions.value(name); }

    // Picking mode: "Вибрати" visible.
    void SetPickMode(bool on);
    bool TreeViewOn() const;
    void SetTreeView(bool on);

    void Filter();       // FilterZ
    void CancelFilter(); // CancelFilterZ
    void SelectNode(const QModelIndex& index);
    void SelectInstitution(const TInstitutionKey& key);
    void Select(); // SelectZ
    void NewRecord();
    void CopyRecord();
    void EditRecord();
    void DeleteRecord();
    void DeleteAll();
    void DeleteEmpty();
    QString CountText() const;
    // Fills the details panel for the current row (emptied first).
    void ShowInstitutionInfo();
    QTableWidget* ValueListEditor1() const { return m_details; }
    QMenuBar* MainMenu1() const { return m_menu; }

    // "Перевірка": checks the listed institutions, colours them and shows the protocol.
    void Verify();
    // "Експорт в eHealth".
    void EHealthExport();
    // "Друк".
    void Print();
    // A click (or a double click) on a grid cell, as the grid reports it.
    void GridClicked(const QModelIndex& index);
    void GridDoubleClicked(const QModelIndex& index);
    // The institution checker and the last protocol.
    const TVerifyInstitution& verify() const { return m_verify; }
    TMemoryTable& CheckProtocol() const;
    QTableView* ProtocolGrid() const { return m_protocolGrid; }
    // The resizing rules: the tree panel takes a third of Panel4 when it and the details list
    // do not fit; the splitter above the filter panel turns "Фільтрація записів" on or off and
    // the panel then takes its full height or none.
    void FitTreePanel();
    void ApplyFilterPanelHeight();
    void FilterSplitterMoved();
    QSplitter* rxSplitter1() const { return m_filterSplitter; }

    // Sorts on the grid's column (a click on its title).
    void SortOnColumn(int column);

    // Multi-select: the ISSELECT column with its boxes, the full names of the ticked rows.
    bool IsMultiSelect = false;
    QStringList MultiSelectList() const;
    void SetMultiSelectList(const QStringList& names);
    QString MultiSelectText() const { return MultiSelectList().join(QLatin1Char(';')); }

    // ---- lent to the other windows: the tree routines work on any tree view of institutions
    // over any data set (the caller's main text is its select up to "where 1=1"); the record
    // operations act on this window's data set and keep the caller's tree in step.
    // The institution tree model of a tree view; one is made (and bound to its expansion) when
    // the view has none. Nullptr without a view.
    static TUstanTreeModel* UstanTreeOf(QTreeView* aTreeView1, db::DataSet* pFIBDataSet = nullptr);
    void FillUstanTree(QTreeView* aTreeView1, db::DataSet& pFIBDataSet, const QString& str_main);
    // Loads the children of Node (the regions when Node is not valid).
    void ExpandLevel(const QModelIndex& Node, QTreeView* aTreeView1, db::DataSet& pFIBDataSet,
                     const QString& str_main);
    // For a tree's expanding: loads the node's children when only its placeholder is there.
    void TreeView_Expanding(const QModelIndex& Node, QTreeView* aTreeView1, db::DataSet& pFIBDataSet,
                            const QString& str_main);
    // 16 without children, 15 expanded, 14 collapsed; the selected image is the same.
    static int TreeView_GetImageIndex(const QModelIndex& Node, const QTreeView* aTreeView1);
    // Walks `node` and its following siblings to the one whose data is NodeValue + 1; false
    // (and an invalid node) when there is none.
    static bool FindUstanNode(QModelIndex& node, int NodeValue);
    // Selects the node of the institution (the deepest node found on the way); the tree's own
    // selection handler runs.
    void SelectUstanNode(int obl, int grp, int ter, int nom, QTreeView* aTreeView1);
    // Makes sure the path of the data set's current row is in the tree.
    void AddUstanNode(QTreeView* aTreeView1, db::DataSet& pFIBDataSet);
    // Removes the institution's node and the parents it leaves empty.
    void DeleteUstanNode(int obl_u_id, int grp_u_id, int ter_u_id, int nom_u_id, QTreeView* aTreeView1);
    // New, copy, edit and delete of the current institution; true when something was stored.
    bool new_record(QTreeView* aTreeView1);
    bool copy_record(QTreeView* aTreeView1);
    bool edit_record(QTreeView* aTreeView1, QTableView* RxDBGrid = nullptr);
    bool delete_record(QTreeView* aTreeView1);

    // 1 when "Вибрати" closed the window; the picker clears it before showing.
    int Tag = 0;

    // Public fields of the picking protocol.
    TInstitutionKey aKey{-1, -1, -1, -1};       // open on this institution
    TInstitutionKey aChosen{-1, -1, -1, -1};    // chosen by "Вибрати"
    QString aNazva, aPublicName;

    // The full-type picker (SpeedButton16, Ctrl+F1 in "Тип закл.(повний)").
    void PickFullType();
    // The list the full type is picked from: sets SelectedRecordName and returns true when a type
    // was chosen; the dictionary window TFormDic_Tip_Zakladu by default.
    std::function<bool()> fullTypePicker;

    // The editor a new, copied or edited row goes through; TFormReg_UstanEd by default.
    std::function<bool(db::DataSet&)> editor;

protected:
    void showEvent(QShowEvent* e) override;
    void holdContents();
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    QAction* addAction(const QString& name, const QString& caption, const QKeySequence& key,
                       void (TFormReg_Ustan::*slot)());
    TRegisterFilter currentFilter() const;
    TConditions currentConditions() const;
    void updateCount();
    void updateEnabled();
    bool onInstitution() const;
    // A row to copy, change or delete: false on an empty list, and on a row of the tree above
    // the institutions after "Необхідно вибрати організацію".
    bool institutionRowChosen();
    bool confirmDeletion(const QString& text);
    void relocate(const TInstitutionKey& key);
    void writePosition();
    TInstitutionKey readPosition() const;
    void wireOwnActions();
    void buildGridColumns();
    void syncGridToDataSet();
    void syncDataSetToGrid();
    void dataSetScrolled();
    // Enter or a double click on the grid or on a tree node without children.
    void activateRow();
    // The lists of the filter fields: read on the first drop-down, narrowed by region and group.
    void fillFilterList(QComboBox* combo);
    void refillNames(QComboBox* combo, const SqlCondition& query);
    // Empties every filter field without filtering on the way.
    void clearFilterFields();
    // The editor on a new or copied row: refused, the row is dropped and the list goes back to
    // `back` (when given); stored, the institution joins the tree as its current node.
    bool editNewRow(QTreeView* aTreeView1, const std::optional<TInstitutionKey>& back);

    db::Database& m_db;
    db::Transaction& m_tr;
    std::unique_ptr<db::DataSet> m_ds;
    db::DataSetModel* m_model = nullptr;
    TMultiSelectModel* m_select = nullptr;
    TUstanGridDelegate* m_delegate = nullptr;
    QMenuBar* m_menu = nullptr;
    QWidget* m_toolbar = nullptr;
    QWidget* m_filterPanel = nullptr;
    QTableView* m_protocolGrid = nullptr;
    std::unique_ptr<TMemoryTable> m_ownProtocol;
    std::unique_ptr<db::DataSet> m_protocolDs;
    TVerifyInstitution m_verify;
    int m_sortColumn = -1;
    bool m_sortAscending = true;
    bool m_syncing = false;
    bool m_walking = false; // the check or the printout walks the rows: followers stay put
    TUstanTreeModel* m_tree = nullptr;
    QTreeView* m_treeView = nullptr;
    QTableView* m_grid = nullptr;
    QTableWidget* m_details = nullptr;
    QStackedWidget* m_views = nullptr;
    QWidget* m_panel4 = nullptr;
    QWidget* m_treePanel = nullptr;
    QSplitter* m_detailsSplitter = nullptr;
    QSplitter* m_filterSplitter = nullptr;
    QComboBox* m_region = nullptr;
    QComboBox* m_group = nullptr;
    QComboBox* m_territory = nullptr;
    QComboBox* m_fullType = nullptr;
    QComboBox* m_shortType = nullptr;
    QLineEdit* m_number = nullptr;
    QLineEdit* m_fullName = nullptr;
    QCheckBox* m_auto = nullptr;
    TTypingPause* m_pause = nullptr; // automatic filtering waits for a pause in typing
    QLabel* m_count = nullptr;
    QHash<QString, QAction*> m_actions;
    bool m_clearing = false;
    bool m_rebuilding = false;
};

// The shared instance (made on first use over the program's main connection).
TFormReg_Ustan& InstitutionRegister();
// The picking protocol on a register window: positions it on `position` (its first row when
// none), shows it in picking mode and answers whether an institution was chosen (it is then in
// CurrentInstitution and the window's public fields).
bool PickInstitution(TFormReg_Ustan& w, const TInstitutionKey* position);
// New (0), copy (1), edit (2) or delete (3) of the institution `at` through the shared register's
// own editor and deletion, for another register window. The register's own filter is cancelled
// when it hides `at`. True when something was stored; `now` is then the institution made or
// changed, or all -1 after a deletion.
bool RunInstitutionCommand(int action, const TInstitutionKey& at, TInstitutionKey* now);
// Shows the institution register modally (register code 1 of the dispatcher).
void OpenInstitutionRegister();
// Registers the institution register with the main window's dispatcher.
void RegisterInstitutionRegister();

} // namespace vc::ustan
