#pragma once
// The vacation schedules: the register of an institution's schedules (register code 8), the
// window that forms, plans, stores and prints one schedule, and the editor of one planned
// vacation ("Планування відпустки").
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"
#include "vacations/VacationPlan.h"

#include <QList>
#include <functional>
#include <memory>

namespace vc::ustan {
class TUstanTreeModel;
}

namespace vc::vacations {

class TInstitutionPane;
class TSubdivisionFilter;

// One planned vacation (a row of a schedule), edited in place.
class TFVacationScheduleDetailsEd : public TFParent {
    Q_OBJECT
public:
    TFVacationScheduleDetailsEd(TVacationPlanRow& row, TPlanKind kind, int year, const TVacationCalendar& calendar,
                                bool countsHolidays, QWidget* parent = nullptr);

    // "Зберегти": by months a start month needs its end month; true when the row took the values.
    bool Save() override;

    TDateEdit* PeriodFromEdit() const { return m_from; }
    TDateEdit* PeriodTillEdit() const { return m_till; }
    TDateEdit* TransferFromEdit() const { return m_tFrom; }
    TDateEdit* TransferTillEdit() const { return m_tTill; }
    QComboBox* PeriodFromMonth() const { return m_fromM; }
    QComboBox* PeriodTillMonth() const { return m_tillM; }
    QComboBox* TransferFromMonth() const { return m_tFromM; }
    QComboBox* TransferTillMonth() const { return m_tTillM; }
    QSpinBox* DaysEdit() const { return m_days; }
    QLineEdit* OrderEdit() const { return m_order; }
    TDateEdit* OrderDateEdit() const { return m_orderDate; }

private:
    void recount();

    TVacationPlanRow& m_row;
    TPlanKind m_kind;
    int m_year;
    const TVacationCalendar& m_calendar;
    bool m_counts;
    TDateEdit* m_from = nullptr;
    TDateEdit* m_till = nullptr;
    TDateEdit* m_tFrom = nullptr;
    TDateEdit* m_tTill = nullptr;
    QComboBox* m_fromM = nullptr;
    QComboBox* m_tillM = nullptr;
    QComboBox* m_tFromM = nullptr;
    QComboBox* m_tTillM = nullptr;
    QSpinBox* m_days = nullptr;
    QLineEdit* m_order = nullptr;
    TDateEdit* m_orderDate = nullptr;
    QLineEdit* m_substitute = nullptr;
    bool m_substituteCleared = false;
};

// One schedule: its conditions, forming it from the registers, planning its rows, storing it (one
// transaction) and printing it.
class TFVacationScheduleDetails : public TFParent {
    Q_OBJECT
public:
    TFVacationScheduleDetails(const TVacationPlanHeader& header, bool isNew, QWidget* parent = nullptr);

    // "Сформувати": the rows from the registers (a new schedule) or as stored.
    bool Form();
    // "Зберегти": the schedule and its changed rows in one transaction; false when refused.
    bool SaveSchedule();
    // Row commands.
    void EditRow();
    void SplitRow();
    void ClearRow();
    // "Картка": the personnel card of the current row's worker.
    void OpenCard();
    // "Підрозділ" picked in the subdivision register (a new schedule only).
    void PickSubdivision();
    // A signer (0 the responsible person, 1 the head of the subdivision, 2 the worker of the
    // personnel service) taken from a worker chosen in the worker picker: the name and the staff
    // post of the main post.
    void PickSigner(int which);
    // "Друк": the schedule into a spreadsheet; false when nothing was printed.
    bool Print();

    const TVacationPlanHeader& Header() const { return m_header; }
    const QList<TVacationPlanRow>& Rows() const { return m_rows; }
    bool IsNewSchedule() const { return m_isNew; }
    bool NeedsSave() const { return m_needSave; }
    QTableWidget* Grid() const { return m_grid; }
    QTabWidget* Pages() const { return m_pages; }
    QSpinBox* YearEdit() const { return m_year; }
    QComboBox* SubdivisionBox() const { return m_subdivision; }
    QComboBox* KindBox() const { return m_kind; }
    QComboBox* SortBox() const { return m_sort; }
    QLineEdit* SignerName(int which) const { return m_signerName[which]; }
    QLineEdit* SignerPost(int which) const { return m_signerPost[which]; }
    // "Статус працівника": the names of the statuses whose workers a new schedule lists.
    QLineEdit* StatusesEdit() const { return m_statuses; }
    QAction* FormAction() const { return m_formAction; }
    QAction* SaveAction() const { return m_saveAction; }
    QAction* EditAction() const { return m_editAction; }
    QAction* SplitAction() const { return m_splitAction; }
    QAction* ClearAction() const { return m_clearAction; }
    QAction* PrintAction() const { return m_printAction; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    // The row editor on `row` (to stand at `i`); when it is accepted, `take` puts the row into
    // the schedule and the grid shows it at `i`.
    void editAt(int i, TVacationPlanRow& row, const std::function<void(TVacationPlanRow&)>& take);
    // Before the window closes with changes: the question whether to save them (asked once).
    void offerSave();
    void takeConditions();
    void showRows();
    void lockConditions();
    void switchColumns();
    int currentIndex() const;

    TVacationPlanHeader m_header;
    bool m_isNew;
    bool m_needSave = false;
    bool m_closing = false;
    bool m_columnsFitted = false; // the columns fitted to the first rows shown
    TVacationCalendar m_calendar;
    bool m_counts = false;
    QTabWidget* m_pages = nullptr;
    TDateEdit* m_repDate = nullptr;
    QSpinBox* m_year = nullptr;
    QComboBox* m_subdivision = nullptr;
    QLineEdit* m_signerPost[3] = {};
    QLineEdit* m_signerName[3] = {};
    QLineEdit* m_statuses = nullptr;
    QToolButton* m_statusPick = nullptr;
    QComboBox* m_sort = nullptr;
    QComboBox* m_kind = nullptr;
    QTableWidget* m_grid = nullptr;
    QAction* m_formAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_editAction = nullptr;
    QAction* m_splitAction = nullptr;
    QAction* m_clearAction = nullptr;
    QAction* m_printAction = nullptr;
    QAction* m_cardAction = nullptr;
    QToolButton* m_subdivisionPick = nullptr;
    QToolButton* m_subdivisionReset = nullptr;
    QList<TVacationPlanRow> m_rows;
};

// The register of vacation schedules: the institutions on the left, as a tree (region, group,
// territory, institution) or a list, the schedules of the chosen institution or tree node on the
// right, a subdivision filter below.
class TFVacationSchedule : public TFParent {
    Q_OBJECT
public:
    explicit TFVacationSchedule(QWidget* parent = nullptr);
    ~TFVacationSchedule() override;

    void ApplyFilter();
    void CancelFilter();
    void NewSchedule();
    void CopySchedule();
    void EditSchedule();
    void DeleteSchedule();
    // "Друк" (F11): the institution list when it (or the tree) has the focus, else the schedules,
    // into a spreadsheet; false when nothing was printed.
    bool Print();
    // A title click: the list sorted on the column (again: the other way round).
    void SortBy(QTableWidget* grid, int column);
    // The subdivision picked in the subdivision register (the button beside the list, Ctrl+F1 in
    // it) chosen in the list; the filter runs when "авто" is ticked.
    void PickSubdivision();
    QToolButton* SubdivisionPickButton() const;
    // "Панель інструментів" and "Фільтрація записів" (the subdivision applies only while ticked).
    QAction* ToolBarAction() const { return m_toolBarAction; }
    QAction* FilterPanelAction() const { return m_filterPanelAction; }

    TInstitutionPane* InstitutionPane() const { return m_pane; }
    QTableWidget* InstitutionList() const;
    QTreeView* InstitutionTree() const;
    ustan::TUstanTreeModel* TreeModel() const;
    // "Медичні заклади" (the pane shown), "Медичні заклади:   дерево" and "список".
    QAction* PaneAction() const;
    QAction* TreeModeAction() const;
    QAction* ListModeAction() const;
    QTableWidget* ScheduleGrid() const { return m_grid; }
    QComboBox* SubdivisionFilter() const;
    QCheckBox* AutoBox() const;
    // The institution or tree node chosen on the left: the parts below a node's level are -1.
    TInstitutionKey Institution() const;
    // The schedule ids listed, in grid order.
    const QList<int>& ScheduleIds() const { return m_ids; }
    // Puts the institution current and lists its schedules.
    void ChooseInstitution(const TInstitutionKey& key);

protected:
    void resizeEvent(QResizeEvent* e) override;
    // Closing keeps the institution (or tree node) for the next opening of the registers.
    void done(int result) override;

private:
    void fillSubdivisions();
    void openSchedule(const TVacationPlanHeader& header, bool isNew);
    TInstitutionKey scheduleInstitution(int row) const;
    QTableWidget* focusedGrid() const;
    void sortRows(int column, Qt::SortOrder order);

    QAction* m_toolBarAction = nullptr;
    QAction* m_filterPanelAction = nullptr;
    int m_gridSort = -1;
    Qt::SortOrder m_gridOrder = Qt::AscendingOrder;
    TInstitutionPane* m_pane = nullptr;
    QSplitter* m_split = nullptr;
    QTableWidget* m_grid = nullptr;
    TSubdivisionFilter* m_subdivision = nullptr;
    QList<int> m_ids;
    QList<TInstitutionKey> m_idKeys;
    bool m_armed = false;
};

} // namespace vc::vacations
