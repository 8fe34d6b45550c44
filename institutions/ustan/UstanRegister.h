#pragma once
// The register of medical institutions (register code 1): the institutions as a tree
// region → group → territory → institution or as a grid, the filter panel, picking the current
// institution, new/copy/edit/delete through the institution editor, and the bulk deletions.
// One instance serves the whole program run; its data set is lent to other windows.

#include "core/keys/Keys.h"
#include "institutions/ustan/UstanData.h"
#include "shell/forms/FormBases.h"

#include <QHash>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTableView;
class QTableWidget;
class QTreeView;

namespace vc::db {
class Database;
class Transaction;
class DataSet;
class DataSetModel;
} // namespace vc::db

namespace vc::ustan {

class TUstanTreeModel;

// The box that asks for the deletion code ("Пароль!"); nullopt when cancelled. Replaceable for
// tests and other front ends.
using TDeletionCodePrompt = std::function<std::optional<QString>()>;
void SetDeletionCodePrompt(TDeletionCodePrompt prompt);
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

    // Public fields of the picking protocol.
    TInstitutionKey aKey{-1, -1, -1, -1};       // open on this institution
    TInstitutionKey aChosen{-1, -1, -1, -1};    // chosen by "Вибрати"
    QString aNazva, aPublicName;

    // The editor a new, copied or edited row goes through; TFormReg_UstanEd by default.
    std::function<bool(db::DataSet&)> editor;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;

private:
    void build();
    QAction* addAction(const QString& name, const QString& caption, const QKeySequence& key,
                       void (TFormReg_Ustan::*slot)());
    TRegisterFilter currentFilter() const;
    TConditions currentConditions() const;
    void updateCount();
    void updateEnabled();
    bool onInstitution() const;
    bool confirmDeletion(const QString& text);
    void relocate(const TInstitutionKey& key);
    void writePosition();
    TInstitutionKey readPosition() const;

    db::Database& m_db;
    db::Transaction& m_tr;
    std::unique_ptr<db::DataSet> m_ds;
    db::DataSetModel* m_model = nullptr;
    TUstanTreeModel* m_tree = nullptr;
    QTreeView* m_treeView = nullptr;
    QTableView* m_grid = nullptr;
    QTableWidget* m_details = nullptr;
    QStackedWidget* m_views = nullptr;
    QComboBox* m_region = nullptr;
    QComboBox* m_group = nullptr;
    QComboBox* m_territory = nullptr;
    QComboBox* m_fullType = nullptr;
    QComboBox* m_shortType = nullptr;
    QLineEdit* m_number = nullptr;
    QLineEdit* m_fullName = nullptr;
    QCheckBox* m_auto = nullptr;
    QLabel* m_count = nullptr;
    QHash<QString, QAction*> m_actions;
    bool m_clearing = false;
    bool m_rebuilding = false;
};

// The shared instance (made on first use over the program's main connection).
TFormReg_Ustan& InstitutionRegister();
// Shows the institution register modally (register code 1 of the dispatcher).
void OpenInstitutionRegister();
// Registers the institution register with the main window's dispatcher.
void RegisterInstitutionRegister();

} // namespace vc::ustan
