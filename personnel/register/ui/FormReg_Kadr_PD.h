#pragma once
// "Кадри": the personnel register (register code 5). The workers of the chosen institution (or
// of every institution) in one of four views, narrowed by the filter panel, with one card table
// of the current worker below, and the commands on cards and posts. The list statement comes
// from TWorkerListQuery; the window only reads its controls into a filter and a scope.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "personnel/register/WorkerDetails.h"
#include "personnel/register/PaymentView.h"
#include "personnel/register/WorkerListQuery.h"
#include "institutions/ustan/UstanData.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"
#include "verification/VerifyWorkers.h"

#include <QHash>
#include <memory>

namespace vc::orders {
class IOrderItem;
enum class TOrderTemplateType;
} // namespace vc::orders

namespace vc::personnel {

// "Експорт в eHealth" of the register's current worker, set by the web services; unset, the
// register shows no such command.
void SetWorkerEHealthExport(std::function<void(db::DataSet& workers)> run);

class TFormReg_Kadr_PD : public TFParent {
    Q_OBJECT
public:
    // "Поновлювати кадри автоматично" of the menu "Вид": a move to another institution (in this
    // window's tree or in the institution register) refilters the list at once.
    bool AutoRefresh() const;
    explicit TFormReg_Kadr_PD(QWidget* parent = nullptr);
    ~TFormReg_Kadr_PD() override;

    // The list.
    void KadrFilter();
    void CancelKadrFilter();
    void SetRegistryView(TWorkerRegistryView view);
    TWorkerRegistryView RegistryView() const { return m_view; }
    db::DataSet& ActiveDataSet() const { return *m_list; }
    QTableView* CurrentGrid() const { return m_grid; }
    bool IsExtendedView() const;
    bool IsFiltering() const { return m_isFilter; }
    // The filter and the institutions the controls describe.
    TWorkerListFilter CurrentFilter() const;
    TWorkerListScope CurrentScope() const;
    // The worker of the current row; false when the list has no current row.
    bool CurrentWorker(TWorkerKey* key) const;
    // The pay dialog for the current worker or every worker of the list; adds or ends a pay kind.
    void WorkerPayment(bool byWorker, bool close);
    // Positions the list on a worker; false when it is not listed.
    bool LocateWorker(const TWorkerKey& key);
    // Opens the full view on one worker (of the institution, when given); true when listed.
    bool SetKadr(int workerId, const TInstitutionKey* institution = nullptr);

    // The detail panel.
    void ShowDetail(TWorkerDetail kind);
    db::DataSet& DetailDataSet() const { return *m_detail; }
    QTableView* DetailGrid() const { return m_detailGrid; }

    // Commands on the current worker; each checks the user's rights itself.
    void DeleteCard();
    // "Копія": a candidate copy of the current card in its own institution, with the tabs the
    // user chooses; the copy's card is opened.
    void CopyCard();
    void ChangeDismissedStatus();
    void CopyCardToInstitution();
    void GarbleSurnames();
    // "Експорт списку": every record of the listed workers into an exchange file.
    void ExportList();
    // The institution commands on the tree's institution (0 new, 1 copy, 2 edit, 3 delete), through
    // the institution register's own editor and deletion.
    void InstitutionCommand(int action);
    // The subdivision panel under the tree: the subdivisions of the chosen institution.
    void ShowSubdivisions(bool on);
    db::DataSet& SubdivisionDataSet() const { return *m_subdivisions; }
    QTableView* SubdivisionGrid() const { return m_subdivisionGrid; }
    // "Перевірка": the cards of the list (or of the current institution), checked, coloured and
    // the protocol shown; "Перевірка особової картки": the current worker's card.
    void VerifyRegister();
    void VerifyOneCard();
    const TVerify& Verifier() const { return m_verify; }
    // Opens `into` on the list shown with every card column (the views that show fewer columns
    // than the checks read).
    void OpenShortDataSetEx(db::DataSet& into) const;
    // The page "Оплата праці" of the view with pay: the client filter on the pay columns and the
    // totals of the rows shown.
    TPaymentFilter CurrentPaymentFilter() const;
    void ApplyPaymentPage();
    void CalcTotalPayment(bool clear);
    // "Форма П-2" of the current worker.
    void PrintPersonalCard();
    // "Форма П-1. Наказ про прийняття" (Accede), "Форма П-4. Наказ про звільнення" (Discard) of
    // the current worker.
    void PrintOrderForm(orders::TOrderTemplateType type);
    // "Атестаційний листок": the attestation sheet and the portfolio of the current worker.
    void PrintAttestationSheet();

    QAction* Action(const QString& name) const { return m_actions.value(name); }

    // Sorts the list in memory on a grid column (a click on its title); a second click on the
    // same column turns the order round. The current worker stays current.
    void SortOnColumn(int column);

    // Chooses a node of the institution tree: the whole list (all parts -1), a region, a group, a
    // territory or one institution; refilters.
    void ChooseInstitutions(int region, int group = -1, int territory = -1, int institution = -1);

    // "Медичні заклади:  дерево" / "список": the institutions as the tree or as a table of the same
    // institutions, whose current row chooses the institution like the tree does. Kept for the
    // next opening.
    void SetInstitutionTableMode(bool on);
    bool IsInstitutionTableMode() const { return m_ustanTableMode; }
    db::DataSet& InstitutionDataSet() const { return *m_ustanList; }
    QTableView* InstitutionGrid() const { return m_ustanGrid; }
    QTreeWidget* InstitutionTree() const { return m_tree; }
    // "Медичні заклади": the institution panel (tree or table with the subdivisions) shown or
    // hidden; kept for the next opening.
    void ShowInstitutionPanel(bool on);

    // Picking mode ("Вибрати" shown; Enter and a double click pick instead of editing; the
    // registers, documents and service menus hidden).
    void SetPickMode(bool on);
    bool IsPickMode() const;
    // "Вибрати": without an order item the window closes with OK on the current worker; with one,
    // the worker goes into the item (its name as the item's text for action code "2", else through
    // the item's editors), and the window closes unless it picks several workers for one order.
    void Select();
    orders::IOrderItem* OrderItem = nullptr;
    bool MultiWorkerOrder = false;
    bool MultiOrderItems = false;

    // The worker the register is positioned on when it is shown.
    void SetInitialWorker(const TWorkerKey& worker) { m_initial = worker; }

    // Values kept for the filter dialog (they have no control on the panel).
    TWorkerListFilter& DialogFilter() { return m_dialogFilter; }

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void buildFilterPanel(QWidget* panel);
    void buildActions();
    QAction* addAction(const char* name, const QString& caption, const QKeySequence& key,
                       const std::function<void()>& run);
    void guarded(const std::function<void()>& command);
    void fillInstitutions();
    void fillFilterLists();
    void setGridColumns();
    void reloadDetail();
    // F7, F4, F8 in the vacations table: the command on the worker's vacations; false when the
    // table has not the focus.
    bool vacationCommand(int action);
    void updateCommands();
    void updateCounts();
    void openList(const TWorkerListQuery& query, const TWorkerKey* keep);
    void showFilterDialog();
    void afterWorkerOperation(const TWorkerKey& worker);
    // Adds a status to the statuses chosen in "Статус працівника" (the worker stays in sight).
    void keepStatusInSight(int status);

    db::Database& m_db;
    db::Transaction& m_tr;
    std::unique_ptr<db::DataSet> m_list;
    std::unique_ptr<db::DataSet> m_detail;
    db::DataSetModel* m_model = nullptr;
    db::DataSetModel* m_detailModel = nullptr;
    QTableView* m_grid = nullptr;
    QTableView* m_detailGrid = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QToolBar* m_toolBar = nullptr;
    QHash<QString, QAction*> m_actions;
    TWorkerRegistryView m_view = TWorkerRegistryView::wvFull;
    int m_sortColumn = -1;
    bool m_sortAscending = true;
    TWorkerDetail m_detailKind = TWorkerDetail::LivePosts;
    bool m_isFilter = false;
    QAction* m_autoRefresh = nullptr; // "Поновлювати кадри автоматично"
    bool m_clearing = false;
    bool m_shown = false;
    TWorkerListFilter m_dialogFilter;
    TWorkerListQuery m_shownQuery; // the statement of the list shown
    TVerify m_verify;
    bool m_savedOrder = false;
    void activateRow(); // Enter or a double click in the list
    TWorkerKey m_initial;

    // The institutions: a tree of regions, groups, territories and institutions ("TreeView1").
    struct Institution {
        TInstitutionKey key;
        QString name;
    };
    QList<Institution> m_institutions;
    QTreeWidget* m_tree = nullptr;
    QTableView* m_subdivisionGrid = nullptr;
    std::unique_ptr<db::DataSet> m_subdivisions;
    db::DataSetModel* m_subdivisionModel = nullptr;
    TInstitutionKey m_subdivisionsOf{-1, -1, -1, -1};
    int m_subdivisionSort = -1;
    bool m_subdivisionAscending = true;
    void loadSubdivisions();
    int m_level = 3; // the level of the tree's current node (-1 all, 0 region … 3 institution)
    void treeMoved();
    QTreeWidgetItem* institutionNode(const TInstitutionKey& key) const;
    // The institution table ("RxDBGrid2") over the same statement as the tree.
    std::unique_ptr<db::DataSet> m_ustanList;
    db::DataSetModel* m_ustanModel = nullptr;
    QTableView* m_ustanGrid = nullptr;
    QStackedWidget* m_ustanStack = nullptr;
    QSplitter* m_leftPanel = nullptr;
    bool m_ustanTableMode = false;
    bool m_ustanLoading = false;
    ustan::TRegisterFilter m_ustanLines; // the institution lines the table was read with
    void loadInstitutionTable();
    // The institution table read again for the filter's institution lines (when they changed).
    // In table mode the tree follows the table's row; with `treeFollows` (the filter dialog saved)
    // it does so in the tree mode too: the institution the table stands on, the one it stood on
    // when still listed, else the first of the narrowed list. True when the table was read again.
    bool refilterInstitutions(bool treeFollows = false);
    // Puts the table on the tree's institution (or the first one under the tree's node).
    void followTreeInTable();
    void institutionRowMoved();

    // Filter controls (named as the register names them).
    QLineEdit *m_surname = nullptr, *m_tabNumber = nullptr, *m_phone = nullptr, *m_institute = nullptr,
              *m_staffPost = nullptr, *m_speciality = nullptr;
    QComboBox *m_sex = nullptr, *m_status = nullptr, *m_medType = nullptr, *m_subdivision = nullptr,
              *m_educationKind = nullptr, *m_baseLevel = nullptr, *m_category = nullptr, *m_staffKind = nullptr,
              *m_postState = nullptr, *m_employment = nullptr, *m_detailBox = nullptr;
    TDateEdit *m_birthFrom = nullptr, *m_birthTo = nullptr, *m_termFrom = nullptr, *m_termTo = nullptr;
    QCheckBox *m_inner = nullptr, *m_auto = nullptr, *m_detailOn = nullptr;
    QLabel *m_workerCount = nullptr, *m_institutionCount = nullptr, *m_institutionTotal = nullptr;
    QToolButton* m_verifyButton = nullptr;
    // "Test": the report-definition manual, for the maintainers of the report rows (shown only to
    // an administrator of an installation set to test mode)
    QPushButton* m_testButton = nullptr;
    QWidget* m_postsPage = nullptr;
    QWidget* m_paymentPage = nullptr;
    QLineEdit *m_payGrade = nullptr, *m_salaryFrom = nullptr, *m_salaryTo = nullptr, *m_monthFrom = nullptr,
              *m_monthTo = nullptr;
    QComboBox* m_payCategory = nullptr;
    QCheckBox* m_autoPayment = nullptr;
    QLabel *m_totalMonth = nullptr, *m_totalYear = nullptr, *m_totalSalary = nullptr, *m_totalIncrease = nullptr,
           *m_totalPerks = nullptr, *m_totalSurcharge = nullptr;
    void buildPaymentPage(QWidget* panel, QGridLayout* grid, int& row);
};

// Opens the register to pick workers for an order item (several for one order with
// `multiWorker`, each with an item of its own with `multiItems`); true when an item was saved.
bool PickWorkersForOrderItem(orders::IOrderItem& item, bool multiWorker, bool multiItems, QWidget* parent = nullptr);

} // namespace vc::personnel
