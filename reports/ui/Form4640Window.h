#pragma once
// The window of Forms 46 and 40 of the sanitary service (2013): the conditions (the institution,
// a subdivision, the form's lines "Номер рядка", the financing source of Form 46 or the report
// date of Form 40, the grouping levels, only the non-zero lines), "Сформувати" (the result on
// the page "Звіт", the persons the rules could not judge on the page "Протокол") and
// "Друк звіту" into the form's template.

#include "reports/engine/Form4640.h"
#include "reports/lists/ui/ReportConditions.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;

namespace vc::reports {

class TForm4640Window : public lists::TReportConditionsForm {
    Q_OBJECT
public:
    TForm4640Window(int reportId, QWidget* parent = nullptr);

    // The window of form `reportId`, shown modally.
    static void ShowForm(int reportId, QWidget* parent);

    TSesChoice Choice() const;
    // "Сформувати": false when refused or failed (the user told).
    bool Build();
    // "Друк звіту": false when nothing was printed.
    bool Print();

    const TSesResult& Result() const { return m_result; }
    QLineEdit* RowList() const { return m_rows; }
    QCheckBox* Level(int i) const { return m_levels[i]; }
    QTableWidget* Grid() const { return m_grid; }
    QTableWidget* Protocol() const { return m_protocol; }

private:
    void fillGrid();

    const TSesForm& m_form;
    TSesResult m_result;
    TSesChoice m_built;
    QTabWidget* m_pages;
    QLineEdit* m_rows;
    QComboBox* m_financing = nullptr;
    QCheckBox* m_levels[5];
    QCheckBox* m_nonZero;
    QLabel* m_empty;
    QTableWidget* m_grid;
    QTableWidget* m_protocol;
};

// Makes the main menu's commands of the eight tables available.
void RegisterForm4640Windows();

} // namespace vc::reports
