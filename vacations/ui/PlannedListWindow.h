#pragma once
// "Заплановані відпустки": the lists of the vacations planned in the schedules, by workers or by
// medical-personnel type, the workers' notices, and the unused vacation days.
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"
#include "vacations/PlannedLists.h"
#include "vacations/WorkerVacations.h"

namespace vc::vacations {

enum class TVacationListType { ByPersonnel = 0, ByMedType = 1, RestDays = 2 };

class TfVacationList : public TFParent {
    Q_OBJECT
public:
    explicit TfVacationList(TVacationListType type, QWidget* parent = nullptr);
    static void ShowInstance(TVacationListType type);

    // "Сформувати"; false when a condition stopped it (with its message).
    bool BuildList();
    // "Друк повідомлення".
    bool PrintNotices();
    // "Друк": the list into its spreadsheet template; false when nothing was printed.
    bool PrintList();
    QAction* PrintAction() const { return m_print; }

    TVacationListType Type() const { return m_type; }
    QComboBox* InstitutionBox() const { return m_institution; }
    QComboBox* SubdivisionBox() const { return m_subdivision; }
    // "Статус працівника": the names of the statuses whose workers are listed.
    QLineEdit* StatusEdit() const { return m_status; }
    TDateEdit* PeriodFromEdit() const { return m_from; }
    TDateEdit* PeriodTillEdit() const { return m_till; }
    TDateEdit* ReportDateEdit() const { return m_reportDate; }
    QSpinBox* RoundingEdit() const { return m_rounding; }
    QRadioButton* ByDatesButton() const { return m_byDates; }
    QRadioButton* PercentButton() const { return m_percent; }
    QTableWidget* Grid() const { return m_grid; }
    const QList<TPlannedListRow>& Rows() const { return m_rows; }
    const QList<TRestRow>& RestRows() const { return m_restRows; }

private:
    TInstitutionKey institution() const;
    void fillSubdivisions();
    void showRows();

    TVacationListType m_type;
    QTabWidget* m_pages = nullptr;
    QComboBox* m_institution = nullptr;
    QComboBox* m_subdivision = nullptr;
    QLineEdit* m_status = nullptr;
    TDateEdit* m_reportDate = nullptr;
    TDateEdit* m_from = nullptr;
    TDateEdit* m_till = nullptr;
    QSpinBox* m_rounding = nullptr;
    QRadioButton* m_byMonths = nullptr;
    QRadioButton* m_byDates = nullptr;
    QRadioButton* m_count = nullptr;
    QRadioButton* m_percent = nullptr;
    QTableWidget* m_grid = nullptr;
    QAction* m_print = nullptr;
    QList<TInstitutionKey> m_keys;
    QList<TPlannedListRow> m_rows;
    QList<TRestRow> m_restRows;
    QList<QString> m_restNames;
};

} // namespace vc::vacations
