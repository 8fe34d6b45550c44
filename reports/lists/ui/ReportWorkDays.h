#pragma once
// "Звіт з непрацездатності": the conditions page (institution scope, subdivision, funding, worker status, staff type,
// absence reasons, bounds on the absence's days, minimum days, grouping and view) with
// "Сформувати" (F2), and the group " Непрацездатність на час лікарняного листа " whose
// "Сформувати" builds the sick-leave protocol; the result page with its grid, "Друк звіту" and
// "Друк таблиці (F11)"; a
// worker's row opens his personnel card (double click or Enter).

#include "reports/lists/IncapacityReport.h"
#include "reports/lists/ui/ReportConditions.h"
#include "shell/widgets/WidgetClasses.h"

namespace vc::lists {

class TReportWorkDaysForm : public TReportConditionsForm {
    Q_OBJECT
public:
    explicit TReportWorkDaysForm(QWidget* parent = nullptr);
    static void ShowReport();

    // "Сформувати" of the report (variant 1) or of the sick-leave group (variant 2); false when
    // refused (a malformed date, a period backwards).
    bool Build(int variant);
    // "Друк звіту" (the variant last built) and "Друк таблиці (F11)".
    bool PrintReport();
    bool PrintTable();

    const QList<TIncapacityRow>& Rows() const { return m_rows; }
    TIncapacityConditions Conditions() const;
    TInstitutionScope Scope() const { return m_scope; }
    QTabWidget* Pages() const { return m_pages; }
    QTableWidget* Grid() const { return m_grid; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void pickScope();
    void setScope(const TInstitutionScope& scope);
    void pickReasons();
    void showRows();
    void openWorker(int row);
    void sortBy(int column);

    TInstitutionScope m_scope;
    QString m_scopeInstitutionName;
    QLineEdit* m_nameEdits[4] = {};
    QComboBox* m_funding = nullptr;
    QComboBox* m_status = nullptr;
    QComboBox* m_staffType = nullptr;
    QWidget* m_subdivisionBox = nullptr;
    QCheckBox* m_byStaffType = nullptr;
    QComboBox* m_periodMode = nullptr;
    QLineEdit* m_reasonEdit = nullptr;
    QList<int> m_reasons;
    TDateEdit* m_firstFrom = nullptr;
    TDateEdit* m_firstTo = nullptr;
    TDateEdit* m_lastFrom = nullptr;
    TDateEdit* m_lastTo = nullptr;
    TDateEdit* m_entryFrom = nullptr;
    TDateEdit* m_entryTo = nullptr;
    QSpinBox* m_minDays = nullptr;
    QCheckBox* m_workDays = nullptr;
    QCheckBox* m_bySubdivision = nullptr;
    QCheckBox* m_numberBySubdivision = nullptr;
    QCheckBox* m_detailed = nullptr;
    QCheckBox* m_byReason = nullptr;
    QTabWidget* m_pages = nullptr;
    QWidget* m_resultTab = nullptr;
    QTableWidget* m_grid = nullptr;
    QLabel* m_count = nullptr;
    QList<TIncapacityRow> m_rows;
    TIncapacityConditions m_built;
    int m_sortColumn = 0;
    bool m_ascending = true;
};

} // namespace vc::lists
