#pragma once
// The worker's vacations: the vacations granted, the days left by post, kind and working year,
// and the absences; granting, recalling, editing and deleting a vacation, recounting the rests,
// the list's filter and form P-3. Docked in the personnel card's "Відпустки" page; also run
// hidden for one command on a worker (from the personnel register) and shown for picking one of
// the worker's vacations.
#include "shell/widgets/WidgetClasses.h"
#include "vacations/VacationEdit.h"
#include "vacations/VacationFilter.h"

#include <QWidget>

#include <memory>

namespace vc {
class TFormStorage;
}

namespace vc::vacations {

enum class TVacationsMode { Command = 0, Picking = 1, Docked = 255 };

class TVacationsForm : public QWidget {
    Q_OBJECT
public:
    explicit TVacationsForm(const TWorkerKey& worker, QWidget* parent = nullptr,
                            TVacationsMode mode = TVacationsMode::Docked);
    ~TVacationsForm() override;

    // Reads the worker's vacations, rests and absences again and applies the filter.
    void Refresh();

    // The commands (also on the tool bar, in the menus and on the keys F7, F4, F8).
    void Grant();
    // A double click on a row of "Залишки днів": the days left of that post, kind and working year.
    void GrantFromRest(int row);
    void Recall();
    void Edit();
    void Delete();
    void RecountRests();
    // "Змінити період відпустки": a working period moved, the rests shown again.
    void ChangePeriod();
    // "Форма П-3. Наказ про надання відпустки" of the current vacation.
    void PrintFormP3();
    // "Друк" (F11): the focused list ("Відпустки призначені", the absences, else the vacations
    // granted) into a spreadsheet; false when nothing was printed.
    bool PrintList();
    // "Фiльтр" (F12): the list read again from the database with the filter applied (what another
    // workstation stored meanwhile is shown). ApplyFilter: the filter applied to the list as read
    // (a choice in the filter panel). "Скасувати фільтр" (F9).
    void Filter();
    void ApplyFilter();
    void ClearFilter();
    // A title click: the list sorted on the column (again: the other way round).
    void SortBy(int column);
    // The kind picked from the dictionary of vacation kinds into the kind list, the filter applied.
    void PickKind();
    QToolButton* KindPickButton() const { return m_kindPick; }
    // The post picked from the worker's posts ("Посади") chosen in the posts list (the empty item
    // when it is not there) without applying the filter; the focus then moves on.
    void PickPost();
    QToolButton* PostPickButton() const { return m_postPick; }
    // "Автопідбір ширини колонок" (F10) and "... поточної колонки" of the focused list.
    void FitColumns();
    void FitCurrentColumn();
    // "Надано за посадою": the current vacation of an inactive post (or of none) credited to one of
    // the worker's active posts; 0 ("Не діюча посада") to none.
    void LinkToPost(int postId);
    // "Відпустка по графіку": the worker's entry in the vacation schedule of this year or the next,
    // shown for reading.
    void VacationBySchedule();

    // One command on a worker's vacations without showing the window: 0 grant, 1 edit, 2 copy
    // (does nothing), 3 delete, standing on `vacationId` when it is one of the worker's. Answers
    // whether a vacation record was changed.
    static bool EditVacation(const TWorkerKey& worker, int action, int vacationId, QWidget* parent);
    // Lets the user pick one of the worker's vacations: the window is shown only when the worker
    // has more than one. Answers the picked record's id; 0 when none was picked.
    static int SelectExistsVacation(const TWorkerKey& worker, QWidget* parent);
    // Form P-3 of one of the worker's vacations (0: none), into the text program the user
    // chooses; "Відсутні дані для друку форми П-3" when there is no vacation. Answers whether a
    // document was shown.
    static bool FormP3(const TWorkerKey& worker, int vacationId, QWidget* parent);
    // The template of form P-3: the user's own ("UserTemplates", key "FormP3") when that file
    // exists, else the Dot folder's.
    static QString FormP3TemplatePath();

    TVacationsMode Mode() const { return m_mode; }
    int CurrentId() const;
    // Stands on the record; false when it is not in the list.
    bool Locate(int id);
    QList<int> ShownIds() const { return m_rowIds; }

    QTableWidget* VacationGrid() const { return m_grid; }
    QTableWidget* RestsGrid() const { return m_rests; }
    // "Відпустки призначені": the vacations due by post and kind; F7 grants the current one.
    QTableWidget* DueGrid() const { return m_dueGrid; }
    const QList<TDueVacation>& Due() const { return m_due; }
    QTabWidget* Pages() const { return m_pages; }
    QTableWidget* AbsenceGrid() const { return m_absences; }
    QComboBox* KindFilterBox() const { return m_kindBox; }
    QComboBox* PeriodFromBox() const { return m_periodFromBox; }
    QComboBox* PeriodTillBox() const { return m_periodTillBox; }
    QComboBox* ShowBox() const { return m_showBox; }
    QComboBox* PostsBox() const { return m_postsBox; }
    QCheckBox* AutoCheck() const { return m_auto; }
    QMenuBar* MenuBar() const { return m_menuBar; }
    QAction* SelectAction() const { return m_select; }
    QAction* GrantAction() const { return m_grant; }
    QAction* RecallAction() const { return m_recall; }
    QAction* EditAction() const { return m_edit; }
    QAction* DeleteAction() const { return m_delete; }
    QAction* RecountAction() const { return m_recount; }
    QAction* ChangePeriodAction() const { return m_changePeriod; }
    QAction* FormP3Action() const { return m_formP3; }
    QAction* PrintAction() const { return m_print; }
    QAction* FilterAction() const { return m_filter; }
    QAction* ClearFilterAction() const { return m_clearFilter; }
    QAction* ScheduleAction() const { return m_bySchedule; }
    QAction* AbsenceAction() const { return m_absenceAction; }
    QAction* LowerStripAction() const { return m_lowerAction; }
    // The list's pop-up menu and its submenu "Надано за посадою" (first "Не діюча посада", then one
    // item per post, the post id as the item's data); both are brought up to date before showing.
    QMenu* PopupMenu() const { return m_popup; }
    QMenu* PostLinkMenu() const { return m_postLink; }
    bool Modified() const { return property("modified").toBool(); }

signals:
    // Picking mode: "Вибрати" or a double click.
    void picked();

protected:
    // Enter in the lists: edits (picks) in the main list, grants in the two lower ones.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const TVacationRecord* current() const;
    void PrintFocusedList();
    void select(int id);
    bool runEditor(const TVacationRow& row);
    void fillFilterLists();
    void fillGrid();
    TVacationFilter filter() const;
    void autoFilter();
    void fillPostLinkMenu();
    QTableWidget* focusedGrid() const;
    void preparePopup();
    void updateRecall();

    TWorkerKey m_worker;
    TVacationsMode m_mode;
    TWorkerVacationData m_data;
    TVacationKinds m_kinds;
    TVacationCalendar m_calendar;
    struct TRecordExtra {
        QString orderNumber;
        QDate orderDate;
        bool materialHelp = false;
    };
    QHash<int, TRecordExtra> m_extra; // what the entitlement does not read
    QHash<int, QVariantMap> m_asShown; // the records as listed, for the check of a delete
    QList<int> m_rowIds;
    QList<TDueVacation> m_due;
    QList<TRestRow> m_restRows;
    QList<int> m_postIds; // the posts list's posts, item k + 1 for post k
    bool m_filling = false;
    QMenuBar* m_menuBar = nullptr;
    QTableWidget* m_grid = nullptr;
    QTableWidget* m_rests = nullptr;
    QTableWidget* m_dueGrid = nullptr;
    QTableWidget* m_absences = nullptr;
    QTabWidget* m_pages = nullptr;
    QComboBox* m_kindBox = nullptr;
    QComboBox* m_periodFromBox = nullptr;
    QComboBox* m_periodTillBox = nullptr;
    QComboBox* m_showBox = nullptr;
    QComboBox* m_postsBox = nullptr;
    QCheckBox* m_auto = nullptr;
    QAction* m_select = nullptr;
    QAction* m_grant = nullptr;
    QAction* m_recall = nullptr;
    QAction* m_edit = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_recount = nullptr;
    QAction* m_changePeriod = nullptr;
    QAction* m_formP3 = nullptr;
    QAction* m_print = nullptr;
    std::unique_ptr<TFormStorage> m_storage;
    QAction* m_filter = nullptr;
    QAction* m_clearFilter = nullptr;
    QAction* m_bySchedule = nullptr;
    QAction* m_absenceAction = nullptr;
    QToolButton* m_kindPick = nullptr;
    QToolButton* m_postPick = nullptr;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QAction* m_lowerAction = nullptr;
    QMenu* m_popup = nullptr;
    QMenu* m_postLink = nullptr;
};

} // namespace vc::vacations
