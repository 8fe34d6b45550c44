#pragma once
// The window of form 5-ПН "Форма 5-ПН": the institution (the current one, another picked, or the
// whole database after "Скинути"), the report date ("Дата звіту"), the hiring period ("Період" з …
// по …, at most ten days; a longer or open period is asked about first), "Сформувати" (F2), the
// hired workers (a double click opens the worker's card) and the document ("Друк звіту").

#include "reports/engine/StatReport.h"
#include "shell/widgets/WidgetClasses.h"

#include "core/keys/Keys.h"

#include <QDialog>

namespace vc::stat {

class TReportConditionPanel;

class TForm5PNForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm5PNForm(QWidget* parent = nullptr);
    static void ShowReport(QWidget* parent);

    // "Сформувати": false when the user declined the period or the report failed (the user told).
    bool Build();
    // "Друк звіту": false when nothing was printed.
    bool PrintReport();

    TDateEdit* PeriodFrom() const { return m_from; }
    TDateEdit* PeriodTill() const { return m_till; }
    TDateEdit* ReportDate() const { return m_date; }
    QTableWidget* Grid() const { return m_grid; }
    const TPersonList& Rows() const { return m_rows; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void setInstitution(const TInstitutionKey& key);
    void openWorker(int row);

    TInstitutionKey m_institution{-1, -1, -1, -1};
    QLineEdit* m_name = nullptr;
    TDateEdit* m_date = nullptr;
    TDateEdit* m_from = nullptr;
    TDateEdit* m_till = nullptr;
    QTableWidget* m_grid = nullptr;
    QPushButton* m_print = nullptr;
    TPersonList m_rows;
    TReportConditionPanel* m_conditions = nullptr;
};

} // namespace vc::stat
