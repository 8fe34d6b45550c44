#pragma once
// A configured report (the rows of REPORTS for its number) in its window: the conditions page
// ("Умови звіту": the institution, a subdivision, the report date, only the non-zero lines),
// "Сформувати" (F5) running the report engine, the result on the page "Звіт" with the two
// drill-down lists of a figure ("Роз'яснення звіту", Ctrl+D: the staff posts and the workers
// behind it), and the prints of the report, the table and the drill-down list.

#include "reports/engine/ReportEngine.h"
#include "reports/lists/ui/ReportConditions.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableWidget;

namespace vc::reports {

class TReportForm : public lists::TReportConditionsForm {
    Q_OBJECT
public:
    // Reads the report's title and configuration (TJsonError or a database error when it has none
    // or it does not load: the window is not made).
    TReportForm(int reportId, QWidget* parent = nullptr);
    ~TReportForm() override;

    // Opens report `reportId` modally; a report that cannot be read is told in an error box.
    static void ShowReport(int reportId, QWidget* parent);

    // "Сформувати": false when refused or the report failed (told in one error box).
    bool Execute();
    TReport& Report() { return *m_report; }
    // The table shown (the non-zero lines when asked).
    const TReportTable& Shown() const { return m_shown; }
    QTableWidget* Grid() const { return m_grid; }
    QTableWidget* PostsGrid() const { return m_posts; }
    QTableWidget* WorkersGrid() const { return m_workers; }
    QTabWidget* Pages() const { return m_pages; }
    // Refreshes the drill-down lists for the grid's current cell.
    void RefreshDetail();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* conditionsPage();
    QWidget* reportPage();
    void showResult();
    void toggleDetail(bool on);
    void fillDetail(QTableWidget* grid, const TSqlPart& statement, bool workers);
    void printReport();
    void printTable(QTableWidget* grid);

    int m_id;
    std::unique_ptr<TReport> m_report;
    TReportTable m_shown;
    QTabWidget* m_pages = nullptr;
    QCheckBox* m_nonZero = nullptr;
    // report 10: the worker statuses, the hiring and dismissal periods and the sex
    QComboBox* m_status = nullptr;
    TDateEdit* m_hiredFrom = nullptr;
    TDateEdit* m_hiredTo = nullptr;
    TDateEdit* m_dismissedFrom = nullptr;
    TDateEdit* m_dismissedTo = nullptr;
    QComboBox* m_sex = nullptr;
    QCheckBox* m_detail = nullptr;
    QTableWidget* m_grid = nullptr;
    QSplitter* m_detailPanel = nullptr;
    QTableWidget* m_posts = nullptr;
    QTableWidget* m_workers = nullptr;
    QTableWidget* m_lastDetail = nullptr;
    int m_detailRow = -1, m_detailCol = -1;
    bool m_executed = false;
};

} // namespace vc::reports
