#pragma once
// The generic list window of a table described by a TTableDef: a grid over the table above a
// filter panel (code from/to, name, "авто"), with a menu bar, a tool bar and a context menu of
// the list actions. It serves three uses:
// - browsing and editing (New F7, Copy F5, Edit F4, Delete F8, with the record rights);
// - picking one record (picker mode: Select, Enter or a double click);
// - picking several records (multi-select mode: a check box per row).
// Filter F12, Cancel filter F9, Print F11 and fitting the columns F10 work in every mode.
// The layout (size, grid columns, the tool bar, filter panel and "авто" states) is stored under
// the window's name.
#include "shell/forms/FormBases.h"
#include "core/rules/RecordRights.h"
#include "shell/framework/FieldEditors.h"
#include "shell/framework/TableDef.h"
#include "shell/widgets/WidgetClasses.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QShortcut;

namespace vc::db {
class DataSet;
class DataSetModel;
}

namespace vc {

class TMultiSelectModel;
class TTypingPause;
class TTableEditForm;

// What a picker gives back.
struct TPickResult {
    bool chosen = false;
    int id = -1;
    QString name;
};

class TTableListForm : public TFParent {
    Q_OBJECT
public:
    // The window over the main connection and its default transaction, unless `context` names
    // others.
    explicit TTableListForm(const TTableDef& def, QWidget* parent = nullptr, const TEditorContext& context = {});
    ~TTableListForm() override;

    const TTableDef& Def() const { return m_def; }
    const TEditorContext& Context() const { return m_context; }
    db::DataSet& d_s() const { return *m_ds; }
    QTableView* RxDBGrid1() const { return m_grid; }
    // The list's actions by name ("NewZ", "EditZ", ...); nullptr for an unknown name.
    QAction* Action(const QString& name) const;

    // Picker mode: the Select action is visible.
    void SetPickerMode(bool on);
    bool IsPickerMode() const;
    // Multi-select mode (set before showing): the rows carry check boxes; the chosen names are
    // read from MultiSelectList after the window closes.
    void SetMultiSelect(bool on);
    bool IsMultiSelect() const { return m_multiSelect; }
    QStringList MultiSelectList() const;
    void SetMultiSelectList(const QStringList& names);
    bool IsAllSelected() const;

    // The commands of the actions.
    virtual void ApplyFilter();
    void CancelFilter();
    virtual bool NewRecord();
    virtual bool CopyRecord();
    virtual bool EditRecord();
    virtual bool DeleteRecord();
    // Select: the record goes to the shared picker values and the window closes.
    virtual bool SelectRecord();
    // Print (F11): the list grid to the office; a window with a second grid prints the one in use.
    virtual void PrintGrid();
    void FitColumns();
    void FitCurrentColumn();

    // The user may add to the table (New; Copy with forCopy): the switches of the running program,
    // an extendable dictionary, or the description's own right.
    virtual bool HasAddRight(bool forCopy) const;

    // The filter controls.
    QSpinBox* CodeFromEdit() const { return m_codeFrom; }
    QSpinBox* CodeToEdit() const { return m_codeTo; }
    QLineEdit* NameEdit() const { return m_nameEdit; }
    QCheckBox* AutoBox() const { return m_auto; }
    // Automatic filtering waits for a pause in typing.
    TTypingPause* FilterPause() const { return m_pause; }

    // The caller protocols.
    // Browse: shows the list modally.
    static void Browse(const TTableDef& def, QWidget* parent = nullptr, const TEditorContext& context = {});
    // Pick one record: the list opens on the first record whose name begins with currentName (or
    // the one remembered for the table); the result says whether one was chosen, its code and
    // name. The shared values SelectedRecordId/SelectedRecordName carry the same.
    static TPickResult Pick(const TTableDef& def, const QString& currentName, QWidget* parent = nullptr,
                            const TEditorContext& context = {});
    // Pick several records: the names ticked; nullopt when the user closed the list without
    // "Вибрати".
    static std::optional<QStringList> PickMany(const TTableDef& def, const QStringList& current,
                                               QWidget* parent = nullptr, const TEditorContext& context = {});
    // The same on a list window the caller made (a window of its own kind). Only the list's own
    // "Вибрати", which closes it accepted, counts: a picker opened inside it (from its editor)
    // leaves its choice in the shared values, and a list closed otherwise has chosen nothing.
    static TPickResult PickWith(TTableListForm& list, const QString& currentName);
    static std::optional<QStringList> PickManyWith(TTableListForm& list, const QStringList& current);
protected:
    // The first row of the filter panel: the code range, the name box, the filter buttons.
    QHBoxLayout* FilterRow() const { return m_filterRow; }
    // Hooks of windows that differ.
    // The values of the key columns before the code, for New and Copy (the institution's key
    // for register tables); none for a one-level dictionary.
    virtual QVariantList ParentKeyValues() const { return {}; }
    // The editor of the current row; the generic editor of the description by default.
    virtual TTableEditForm* CreateEditor();
    // Shows the editor on the current row (in insert or edit state); true when it saved.
    virtual bool ShowEditor();
    // Runs after every filtering.
    virtual void AfterFilter() {}
    // Conditions of the window's own filter controls, appended after the code range and the name
    // (values as bound parameters), before the order clause.
    virtual void AddFilterConditions(TFilterStatement& statement) const { (void)statement; }
    // Empties the window's own filter controls (showing and Cancel filter), without filtering.
    virtual void ClearFilterControls() {}
    // Puts a control of the window's own (and its label, may be null) into the filter panel,
    // before the filter buttons; the window's filter conditions read it.
    void AddFilterControl(QWidget* label, QWidget* control);
    // Filters when "авто" is ticked and the window is shown (for the window's own controls).
    void FilterControlChanged() { filterControlChanged(); }
    // A picker being shown goes to its start record (before the remembered one): by default
    // the first record whose name begins with (or, as the description says, equals)
    // SelectedRecordName.
    virtual void LocateStartRecord();

    // The grid follows the data set's current row (after a window of its own reloaded it).
    void SyncView() { syncViewToDataSet(); }
    // Runs a command with the program's error handling (the error is shown, nothing escapes).
    void Guarded(const std::function<void()>& command) { guarded(command); }

    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The add-allowed flag New (forCopy false) or Copy hands the rights check; Copy judges the
    // current row by its code.
    bool addAllowed(bool forCopy) const;
    void refreshJoinedNames();
    void buildWindow();
    void buildActions();
    void setupActions();
    void prepareOnShow();
    void syncViewToDataSet();
    void syncDataSetToView();
    void gridActivated(const QModelIndex& index, bool doubleClick);
    void filterControlChanged();
    void setFilterPanelVisible(bool on);
    void applyAccessToActions();
    void sortOnColumn(int column);
    void guarded(const std::function<void()>& command);

    const TTableDef& m_def;
    TEditorContext m_context;
    std::unique_ptr<db::DataSet> m_ds;
    db::DataSetModel* m_model = nullptr;
    TMultiSelectModel* m_selectModel = nullptr;
    QHash<QString, QAction*> m_actions;
    QMenuBar* m_menuBar = nullptr;
    QToolBar* m_toolBar = nullptr;
    QMenu* m_popup = nullptr;
    QSplitter* m_splitter = nullptr;
    QTableView* m_grid = nullptr;
    QWidget* m_panel = nullptr;
    QSpinBox* m_codeFrom = nullptr;
    QSpinBox* m_codeTo = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QToolButton* m_filterButton = nullptr;
    QToolButton* m_cancelFilterButton = nullptr;
    QCheckBox* m_auto = nullptr;
    TTypingPause* m_pause = nullptr;
    QShortcut* m_refusedNew = nullptr;  // F7 and F5 while New and Copy are disabled by the rights
    QShortcut* m_refusedCopy = nullptr;
    bool m_armed = false;   // the "авто" box filters (set at the end of showing)
    bool m_shown = false;
    bool m_reshow = false;  // hidden by the program: the next showing prepares the list again
    bool m_multiSelect = false;
    bool m_readOnlyView = false; // the editor about to be shown only shows its record
    bool m_syncing = false;
    int m_sortColumn = -1;
    bool m_sortAscending = true;
    int m_panelHeight = 0;
    // The filter panel's rows: the shared controls, and the window's own ones once they no longer
    // fit beside them.
    QHBoxLayout* m_filterRow = nullptr;
    QHBoxLayout* m_ownFilterRow = nullptr;
    bool m_ownFiltersWrapped = false;
    // The widest the filter row may get inside a window that fits the smallest screen served.
    int filterRowWidthLimit() const;
};

} // namespace vc
