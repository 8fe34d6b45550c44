#pragma once
// The windows of the monthly work schedules: the register of schedules (register code 7), the
// schedule of one month with its settings and its grid, and the working-day dialog of the grid.
#include "shell/widgets/WidgetClasses.h"
#include "vacations/schedules/ScheduleEdit.h"
#include "vacations/schedules/ScheduleStore.h"

#include <QDialog>

#include <memory>

namespace vc {
class TFormStorage;
}

namespace vc::vacations {
class TInstitutionPane;
class TSubdivisionFilter;
}

namespace vc::schedules {

// "Робочий день": a working day entered by hand, or a day off.
class TFScheduleDetailsEd : public QDialog {
    Q_OBJECT
public:
    explicit TFScheduleDetailsEd(const TScheduleCell& cell, bool dayOff, QWidget* parent = nullptr);
    TScheduleCell Cell() const;
    bool DayOff() const;

private:
    void recalc();
    void save();
    QComboBox* m_dayOff = nullptr;
    QSpinBox* m_sh = nullptr;
    QSpinBox* m_sm = nullptr;
    QSpinBox* m_fh = nullptr;
    QSpinBox* m_fm = nullptr;
    QSpinBox* m_bh = nullptr;
    QSpinBox* m_bm = nullptr;
    QLineEdit* m_length = nullptr;
};

// "Графік роботи": one month's schedule, its settings ("Умови") and its grid ("Графік").
class TFScheduleDetails : public QDialog {
    Q_OBJECT
public:
    TFScheduleDetails(const TScheduleHeader& header, bool isNew, QWidget* parent = nullptr);
    ~TFScheduleDetails() override;

    const TScheduleHeader& Header() const { return m_header; }
    bool IsNewSchedule() const { return m_isNew; }
    const TScheduleMonth* Month() const { return m_month.get(); }
    QTableWidget* Grid() const { return m_grid; }

    // "Сформувати": forms the month (asks when a schedule of the month exists); false when not.
    bool FormSchedule();
    // "Зберегти": stores the header and the changed posts in one transaction.
    bool SaveSchedule();

    // The grid's actions over the grid's selection.
    void SetManual();
    void SetDuty();
    void SetDayOff();
    void SetVacation();
    // "Довідник": a type picked in the work-time types' list set on the selected days.
    void SetWorkType();
    // A click on a column's title: the posts sorted by that column (a second click the other way).
    void SortByColumn(int column);
    // "Картка": the personnel card of the current post's worker (not for the schedule-only role).
    void ShowPersonnelCard();
    void CopyCell();
    void PasteCell();
    // "Форма П-5": the sheet of this schedule's month (unsaved changes stored first on Yes).
    void OpenP5();
    // "Друк": the grid into the spreadsheet template, shown; false when nothing was printed.
    bool PrintSchedule();
    // The settings' persons: 0 the responsible person, 1 the head of the subdivision, 2 the worker
    // of the personnel service. "Вибрати (Ctrl+F1)" picks the worker, "Скинути" lets him go.
    void PickSigner(int which);
    void ClearSigner(int which);

protected:
    void done(int result) override;

private:
    void readSettings();
    void showSigner(int which);
    TScheduleSignatory& signer(int which);
    void fillGrid();
    void showRow(int row);
    // Every row shown again (after an edit of the month).
    void showRows();
    TScheduleSelection selection() const;
    TScheduleScope scope() const;
    int workTypeOf(QComboBox* box) const;

    TScheduleHeader m_header;
    bool m_isNew = true;
    std::unique_ptr<TScheduleMonth> m_month;
    std::unique_ptr<TScheduleEditor> m_editor;
    QList<int> m_rowPost; // grid row → post index, -1 for a subdivision line
    QTabWidget* m_pages = nullptr;
    QComboBox* m_monthBox = nullptr;
    QSpinBox* m_year = nullptr;
    QDateEdit* m_repDate = nullptr; // "Дата формування"
    QLineEdit* m_status = nullptr;  // "Статус працівника"
    QComboBox* m_subdivision = nullptr;
    QList<int> m_subdivisionIds;
    std::array<QComboBox*, 4> m_rateTypes{};
    QComboBox* m_dutyType = nullptr;
    QComboBox* m_sort = nullptr;
    QComboBox* m_group = nullptr;
    QLineEdit* m_dayOffCaption = nullptr;
    QComboBox* m_dayOffColor = nullptr;
    QComboBox* m_dutyColor = nullptr;
    std::array<QLineEdit*, 3> m_signerPost{};
    std::array<QLineEdit*, 3> m_signerName{};
    std::array<QToolButton*, 3> m_signerClear{};
    std::unique_ptr<TFormStorage> m_storage;
    QTableWidget* m_grid = nullptr;
    QAction* m_print = nullptr;
    QSpinBox* m_columnWidth = nullptr;
    int m_sortColumn = -1;
    bool m_sortAscending = true;
    QAction* m_save = nullptr;
    QAction* m_paste = nullptr;
};

// "Графік роботи працівників": the schedules of an institution.
class TFSchedule : public QDialog {
    Q_OBJECT
public:
    explicit TFSchedule(QWidget* parent = nullptr);
    ~TFSchedule() override;

    QTableWidget* Grid() const { return m_grid; }
    // "Фiльтр" (F12): the institution's schedules; while "Фільтрація записів" is ticked those of
    // the period and the chosen subdivision. A scheduler sees only his own schedules of his
    // subdivisions, whatever the filter shows.
    void Filter();
    // "Скасувати фільтр" (F9): the period of the working year, no subdivision.
    void CancelFilter();
    // "Друк" (F11): the schedules as shown into a spreadsheet; false when nothing was printed.
    bool Print();
    // A title click: the list sorted on the column (again: the other way round).
    void SortBy(int column);
    // The subdivision picked in the subdivision register (button, Ctrl+F1 in the list).
    void PickSubdivision();
    QComboBox* SubdivisionFilter() const;
    QToolButton* SubdivisionPickButton() const;
    QAction* ToolBarAction() const { return m_toolBarAction; }
    QAction* FilterPanelAction() const { return m_filterPanelAction; }
    // The institutions as a tree (region, group, territory, institution) or a list; the node or
    // institution chosen there (the parts below a node's level -1) gives the schedules listed.
    vacations::TInstitutionPane* InstitutionPane() const { return m_pane; }
    QTreeView* InstitutionTree() const;
    QTableWidget* InstitutionList() const;
    QAction* TreeModeAction() const;
    QAction* ListModeAction() const;
    TInstitutionKey Institution() const;
    // Puts the institution current and lists its schedules.
    void ChooseInstitution(const TInstitutionKey& key);
    // The schedule ids listed, in grid order.
    QList<int> ScheduleIds() const {
        QList<int> ids;
        for (const Row& r : m_rows)
            ids << r.Id;
        return ids;
    }
    void NewSchedule();
    void CopySchedule();
    void EditSchedule();
    void DeleteSchedule();

private:
protected:
    void done(int result) override;

private:
    struct Row {
        TInstitutionKey Institution;
        int Id = 0;
        int Month = 0; // year * 12 + month
    };
    void openDetails(const TScheduleHeader& header, bool isNew);
    void fillSubdivisions();
    void sortRows();
    QSplitter* m_split = nullptr;
    vacations::TInstitutionPane* m_pane = nullptr;
    vacations::TSubdivisionFilter* m_subdivision = nullptr;
    QAction* m_printAction = nullptr;
    QAction* m_toolBarAction = nullptr;
    QAction* m_filterPanelAction = nullptr;
    std::unique_ptr<TFormStorage> m_storage;
    QList<Row> m_rowsByIndex; // the rows as read, for sorting
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_armed = false;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_till = nullptr;
    QTableWidget* m_grid = nullptr;
    QList<Row> m_rows;
};

// Registers the register window (code 7).
void RegisterScheduleWindows();

} // namespace vc::schedules
