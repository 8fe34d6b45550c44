#pragma once
// The worker's vacations: the vacations granted, the days left by post, kind and working year,
// and the absences; granting, recalling, editing and deleting a vacation and recounting the rests.
// Docked in the personnel card's "Відпустки" page.
#include "vacations/VacationEdit.h"

#include <QWidget>

class QAction;
class QTableWidget;
class QTabWidget;

namespace vc::vacations {

class TVacationsForm : public QWidget {
    Q_OBJECT
public:
    explicit TVacationsForm(const TWorkerKey& worker, QWidget* parent = nullptr);

    // Reads the worker's vacations, rests and absences again.
    void Refresh();

    // The commands (also on the tool bar and the keys F7, F4, F8).
    void Grant();
    void Recall();
    void Edit();
    void Delete();
    void RecountRests();
    // "Змінити період відпустки": a working period moved, the rests shown again.
    void ChangePeriod();

    QTableWidget* VacationGrid() const { return m_grid; }
    QTableWidget* RestsGrid() const { return m_rests; }
    QTableWidget* AbsenceGrid() const { return m_absences; }
    QAction* GrantAction() const { return m_grant; }
    QAction* RecallAction() const { return m_recall; }
    QAction* EditAction() const { return m_edit; }
    QAction* DeleteAction() const { return m_delete; }
    QAction* RecountAction() const { return m_recount; }
    QAction* ChangePeriodAction() const { return m_changePeriod; }
    bool Modified() const { return property("modified").toBool(); }

private:
    const TVacationRecord* current() const;
    void select(int id);
    bool runEditor(const TVacationRow& row);

    TWorkerKey m_worker;
    TWorkerVacationData m_data;
    TVacationKinds m_kinds;
    TVacationCalendar m_calendar;
    QList<int> m_rowIds;
    QTableWidget* m_grid = nullptr;
    QTableWidget* m_rests = nullptr;
    QTableWidget* m_absences = nullptr;
    QTabWidget* m_pages = nullptr;
    QAction* m_grant = nullptr;
    QAction* m_recall = nullptr;
    QAction* m_edit = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_recount = nullptr;
    QAction* m_changePeriod = nullptr;
};

} // namespace vc::vacations
