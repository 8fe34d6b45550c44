#pragma once
// "Штатний розпис": the staff-schedule register (register code 3). Four linked lists: the
// institutions (a tree of regions, groups, territories and institutions), the subdivisions of the
// institutions in view, the staff rows with their totals and the workers on the posts; a filter
// pane of three tabs; the row commands, which go through the row editor's calls; a copy of the
// main menu. The same window picks a staff row for a post. The statements come from
// TStaffListQuery: the window only reads its controls into filters and a scope.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "shell/forms/FormBases.h"
#include "staff/payments/MassPayment.h"
#include "staff/StaffRowCheck.h"
#include "staff/register/StaffListQuery.h"
#include "staff/ui/StaffFilterValues.h"
#include "staff/ui/StaffRowEditing.h"
#include "staff/ui/StaffRowPicker.h"
#include "shell/widgets/WidgetClasses.h"

#include <QHash>
#include <memory>

namespace vc {
class TFormDic_Podrazd;
}

namespace vc::staff {

class TFormReg_Shtat : public TFParent {
    Q_OBJECT
public:
    explicit TFormReg_Shtat(QWidget* parent = nullptr);
    ~TFormReg_Shtat() override;

    // Picking mode: "Вибрати" shown, the list on the request's institution.
    void SetPickRequest(const TStaffPickRequest& request);
    bool IsPicking() const { return m_picking; }
    // The row chosen by "Вибрати".
    TStaffKey Chosen() const { return m_chosen; }
    // Picking: stands on the row `staffId` of the list (over every row of the institution when the
    // current subdivision does not hold it) and chooses it; false when it is not listed.
    bool ChooseRow(int staffId);
    // True while a register window is on screen (a picker is then refused).
    static bool AnyShowing();

    // The lists.
    void UstanFilter();
    void PodrFilter();
    void RegShtatFilter();
    void SelectShtatKadrs();
    void CancelUstanFilter();
    void CancelPodrFilter();
    void CancelRegShtatFilter();
    // Chooses a node of the institution tree (-1 parts: a wider node) and refilters.
    void ChooseInstitutions(int region, int group = -1, int territory = -1, int institution = -1);
    // Another window moved to this subdivision (the subdivision register): the window takes its
    // institution and the subdivision, and its rows (and workers by subdivision) follow.
    void FollowSubdivision(const TInstitutionKey& institution, int subdivision);
    void SetSubdivisionMode(TSubdivisionMode mode);
    TSubdivisionMode SubdivisionMode() const { return m_subdivisionMode; }
    void SetWorkersMode(TStaffWorkersMode mode);
    TStaffWorkersMode WorkersMode() const { return m_workersMode; }

    // What the controls say.
    TStaffFilterValues Values() const;
    void SetValues(const TStaffFilterValues& values);
    TStaffRowFilter CurrentRowFilter() const;
    TSubdivisionFilter CurrentSubdivisionFilter() const;
    TInstitutionFilter CurrentInstitutionFilter() const;
    TStaffScope CurrentScope() const;

    db::DataSet& InstitutionDataSet() const { return *m_institutions; }
    db::DataSet& SubdivisionDataSet() const { return *m_subdivisions; }
    db::DataSet& StaffDataSet() const { return *m_rows; }
    db::DataSet& WorkerDataSet() const { return *m_workers; }
    // The staff row of the current row; false when the list has none.
    bool CurrentRow(TStaffKey* key) const;
    bool LocateRow(const TStaffKey& key);
    // The seven totals as shown: count, rates, occupied, free, persons, combined, temporarily free.
    QStringList Totals() const;
    // The last error met while opening the workers (empty when they opened).
    QString WorkersError() const { return m_workersError; }

    QAction* Action(const QString& name) const { return m_actions.value(name); }

    // The filter dialog "Фільтр-умови" on the pane's values; applied when confirmed.
    void ShowFilterDialog();

    // "Медичний заклад" and "Підрозділ" of "Правка" (0 new, 1 copy, 2 edit, 3 delete): the
    // current institution or subdivision through the institution register's and the subdivision
    // register's own editors and deletion; the lists then stand on the row made or changed.
    void InstitutionCommand(int action);
    void SubdivisionCommand(int action);

    // "Перевірка": the rows listed (or the current row only) checked and their counters
    // recounted; rows with errors are coloured until the next check.
    void VerifyRows(bool oneRow);
    const TVerifyShtat& Verifier() const { return *m_verify; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    // The window leaves the screen: the last institution is remembered.
    void finish();
    // The modes and panes as the stored view switches say.
    void applyViewSwitches();
    // A click on a column title sorts the grid's list on that column (again: the other way).
    void sortOnTitle(QTableView* grid, int column);
    QWidget* buildFilterPane();
    void buildActions();
    QAction* addAction(const char* name, const QString& caption, const QKeySequence& key,
                       const std::function<void()>& run);
    void guarded(const std::function<void()>& command);
    void fillTree();
    QTreeWidgetItem* institutionNode(const TInstitutionKey& key) const;
    // The tree's node becomes the current institution; treeMoved then refilters the panes.
    void takeTreeInstitution();
    void treeMoved();
    void runFilter();
    void openList(db::DataSet& ds, const TStaffStatement& st);
    void rowMoved();
    void fillSubdivisionNames(const TStaffListQuery& subdivisions);
    void fillDictionaryBoxes();
    // The filter presets of a picker: the kind of rows and the kind of medical staff.
    void applyPickPresets();
    void showTotals();
    void setStaffColumns();
    void updateCommands();
    void pick();
    TStaffRowPlace newRowPlace() const;
    void afterEdit(bool changed, const TStaffKey& row);
    void chooseMedTypes();
    void pickInto(QLineEdit* edit, int kind);
    void autoFilter(int tab);
    // The pay dialog over the staff rows, or over the workers while their grid has the focus.
    void payment(TMassAction action, bool currentOnly);
    void setPaymentCaptions(bool workers);

    db::Database& m_db;
    std::unique_ptr<db::Transaction> m_tr;
    std::unique_ptr<db::DataSet> m_institutions, m_subdivisions, m_rows, m_workers;
    db::DataSetModel *m_subdivisionModel = nullptr, *m_rowModel = nullptr, *m_workerModel = nullptr;
    QTreeWidget* m_tree = nullptr;
    QTableView *m_subdivisionGrid = nullptr, *m_rowGrid = nullptr, *m_workerGrid = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QToolBar* m_toolBar = nullptr;
    QWidget* m_filterPane = nullptr;
    QTabWidget* m_tabs = nullptr;
    QHash<QString, QAction*> m_actions;

    // "Штатний розпис"
    QSpinBox *m_rowFrom = nullptr, *m_rowTo = nullptr, *m_gradeFrom = nullptr, *m_gradeTo = nullptr;
    QLineEdit *m_post = nullptr, *m_staffPost = nullptr, *m_speciality = nullptr;
    QComboBox *m_staffKind = nullptr, *m_medTypes = nullptr, *m_subdivisionBox = nullptr, *m_kind = nullptr,
              *m_managing = nullptr, *m_financing = nullptr;
    // "Підрозділ"
    QLineEdit *m_subNumber = nullptr, *m_subName = nullptr;
    QComboBox *m_stPol = nullptr, *m_budHoz = nullptr, *m_subType = nullptr;
    // "Мед. заклади"
    QComboBox *m_region = nullptr, *m_group = nullptr, *m_territory = nullptr, *m_fullType = nullptr,
              *m_shortType = nullptr;
    QLineEdit *m_number = nullptr, *m_fullName = nullptr;
    QCheckBox* m_auto = nullptr;
    QLabel *m_subdivisionCount = nullptr, *m_institutionCount = nullptr;
    QList<QLabel*> m_totals;

    TSubdivisionMode m_subdivisionMode = TSubdivisionMode::BySubdivision;
    TStaffWorkersMode m_workersMode = TStaffWorkersMode::ByPost;
    bool m_shown = false;
    bool m_busy = false;     // a filter is running: moves of the lists do not refilter
    bool m_clearing = false; // the controls are being reset
    bool m_picking = false;
    bool m_paymentForWorkers = false;
    TStaffPickRequest m_request;
    TStaffKey m_chosen;
    TInstitutionKey m_restrict{-1, -1, -1, -1};
    QString m_workersError;
    QHash<QTableView*, std::pair<int, bool>> m_sortState;
    std::unique_ptr<TFormDic_Podrazd> m_subdivisionWindow;
    std::unique_ptr<TVerifyShtat> m_verify; // lends its row operations; kept once made // per grid: the last sorted column, ascending
};

} // namespace vc::staff
