#pragma once
// A configured report (the rows of REPORTS for its number) in its window: the conditions page
// ("Умови звіту": the institution with its region, group and territory, a subdivision, the
// report date, only the non-zero lines, or institutions and subdivisions ticked in the lists
// "Список закладів" and "Список підрозділів"),
// "Сформувати" (F5) running the report engine, the result on the page "Звіт" with the two
// drill-down lists of a figure ("Роз'яснення звіту", Ctrl+D: the staff posts and the workers
// behind it; a double click opens the staff row in the staff schedule or the worker's card), and
// the prints of the report, the table and the drill-down list. The window's size and the column
// layouts of the two lists are kept.

#include "reports/engine/ReportEngine.h"
#include "core/keys/SelectionLists.h"
#include "reports/lists/ui/ReportConditions.h"
#include "shell/widgets/WidgetClasses.h"

#include <functional>
#include <memory>

namespace vc::reports {

// The names of an institution key's region, group, territory and institution, read-only; a part
// not given (below its region) comes back empty.
QStringList InstitutionLevelNames(const TInstitutionKey& key);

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

    // The lists of institutions and subdivisions to tick ("Список закладів", "Список підрозділів").
    QTableWidget* InstitutionList() const { return m_instList; }
    QTableWidget* SubdivisionList() const { return m_subList; }
    const TSelectedInstitutionList& ChosenInstitutions() const { return m_chosenInstitutions; }
    const TSelectedSubdivisionList& ChosenSubdivisions() const { return m_chosenSubdivisions; }

    // What the export of a result into the tables of the medical-statistics program Tervolk
    // gets; the export sets its body when it is part of the program, the button stays disabled
    // until then.
    struct TTervolkExport {
        QString templateDbf;              // the configuration's dBase template
        TSubdivisionKey subdivision;      // the window's institution, its subdivision (-1: none)
        QTableWidget* grid = nullptr;     // the result as shown
    };
    static std::function<void(const TTervolkExport&, QWidget* parent)>& TervolkExporter();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void institutionChanged() override;

private:
    void refreshInstitution();
    void toggleInstitutionList();
    void showSubdivisionList();
    void fillInstitutionList();
    void fillSubdivisionList();
    void showInstitutionMarks();
    void showSubdivisionMarks();
    void toggleInstitution(int index);
    void toggleSubdivision(int index, bool wholeInstitution);
    void selectAll(bool institutions);
    void openDetail(QTableWidget* grid, bool workers, int row);
    void exportTervolk();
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
    // the names of the institution's region, group and territory and its own
    QLineEdit* m_regionName = nullptr;
    QLineEdit* m_groupName = nullptr;
    QLineEdit* m_territoryName = nullptr;
    QLineEdit* m_ustanName = nullptr;
    QWidget* m_subdivisionBox = nullptr;
    QPushButton* m_instListButton = nullptr;
    QPushButton* m_subListButton = nullptr;
    QTableWidget* m_instList = nullptr;
    QTableWidget* m_subList = nullptr;
    struct TInstitutionRow {
        TInstitutionKey key;
        QStringList names; // region, group, territory, district, full name, name, short and full type
        bool marked = false;
    };
    struct TSubdivisionRow {
        TSubdivisionKey key; // Subdivision -1: the institution's header
        QString name, priority;
        bool marked = false;
    };
    QList<TInstitutionRow> m_instRows;
    QList<TSubdivisionRow> m_subRows;
    bool m_instListFilled = false, m_subListFilled = false;
    bool m_instSelectAll = false, m_subSelectAll = false;
    TSelectedInstitutionList m_chosenInstitutions;
    TSelectedSubdivisionList m_chosenSubdivisions;
    int m_detailRow = -1, m_detailCol = -1;
    bool m_executed = false;
};

} // namespace vc::reports
