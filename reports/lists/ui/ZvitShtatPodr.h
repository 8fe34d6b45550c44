#pragma once
// "Звіти за штатним розписом": the conditions of the staff-schedule reports (the institution at
// any level of the register's tree, a subdivision, the financing source, the report date) with
// the options of the summary by subdivisions and of the staff schedule, and a tab for each
// report's result, printed by F11 (the grid as it stands) or by the report's own print.

#include "reports/lists/StaffPostBook.h"
#include "reports/lists/StaffScheduleReport.h"
#include "reports/lists/SubdivisionSummary.h"
#include "reports/lists/ui/ReportConditions.h"
#include "shell/widgets/WidgetClasses.h"

namespace vc::lists {

// The conditions row: the parts of the institution key (-1 not chosen) with their names, the
// subdivision and the financing source.
struct TListConditions {
    int region = -1, group = -1, territory = -1, institution = -1;
    QString regionName, groupName, territoryName, institutionName;
    int subdivision = -1;
    QString prioritet, subdivisionName;
    QString financing;
    bool WholeInstitution() const { return region != -1 && group != -1 && territory != -1 && institution != -1; }
    TInstitutionKey Key() const { return {region, group, territory, institution}; }
};

class TZvitShtatPodr : public TReportConditionsForm {
    Q_OBJECT
public:
    explicit TZvitShtatPodr(QWidget* parent = nullptr);

    const TListConditions& ListConditions() const { return m_cond; }
    // Takes the institution (or a level of the tree: the parts after the first -1 are not used)
    // and its names from the register; the subdivision is reset.
    void SetInstitution(const TInstitutionKey& key);
    void SetSubdivision(int id);

    TStaffScheduleConditions Conditions() const;
    // "Сформувати" of the summary by subdivisions (false when refused or cancelled).
    bool BuildSummary();
    // "Сформувати" of the staff-post book (false when the conditions refuse or it was cancelled).
    bool BuildPostBook();
    // "Штатно-посадова книга": the book into its template.
    void PrintPostBook();
    TPostBookOptions PostBookOptions() const;
    const QList<TPostBookRow>& PostBookRows() const { return m_book; }
    QTableWidget* PostBookGrid() const { return m_bookGrid; }
    // "Сформувати" of the staff schedule: builds it into its grid (false when the conditions refuse).
    bool BuildStaffSchedule();
    // "Штатний розпис": prints what was built.
    void PrintStaffSchedule();
    // F11: the grid of the shown result tab to a spreadsheet.
    bool PrintShownGrid();
    // The help text of the shown result tab (empty on the conditions tab).
    QString HelpText() const;

    const QList<staff::TReportRow>& Rows() const { return m_rows; }
    const QList<TSummaryRow>& SummaryRows() const { return m_summary; }
    QTableWidget* Grid() const { return m_grid; }
    QTableWidget* SummaryGrid() const { return m_summaryGrid; }
    QTabWidget* Pages() const { return m_pages; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* conditionsPage();
    QGroupBox* summaryGroup();
    QGroupBox* staffScheduleGroup();
    QGroupBox* postBookGroup();
    void fillPostBookGrid();
    void sortPostBook(int column);
    void applyBookColumnRules();
    void showResultTab(QWidget* tab);
    void showConditions();
    void pickInstitution();
    void pickSubdivision();
    void fillSummaryGrid();
    void sortSummary(int column);
    bool conditionsForStaffSchedule();
    bool dateGiven();

    TListConditions m_cond;
    QLineEdit* m_regionEdit;
    QLineEdit* m_groupEdit;
    QLineEdit* m_territoryEdit;
    QLineEdit* m_institutionEdit;
    QLineEdit* m_subdivisionEdit;
    QComboBox* m_financing;

    QTabWidget* m_pages;
    QWidget* m_summaryTab;
    QWidget* m_scheduleTab;

    // the summary by subdivisions
    QList<TSummaryRow> m_summary;
    QTableWidget* m_summaryGrid;
    int m_summarySortColumn = 0;
    bool m_summaryAscending = true;

    // the staff-post book
    QWidget* m_bookTab;
    QList<TPostBookRow> m_book;
    TPostBookOptions m_bookBuilt;
    QTableWidget* m_bookGrid;
    QCheckBox* m_bookNames;
    QCheckBox* m_bookSalary;
    QCheckBox* m_bookNumbering;
    QCheckBox* m_bookStage;
    QCheckBox* m_bookAllNames;
    QCheckBox* m_bookNotes;
    int m_bookSortColumn = 0;
    bool m_bookAscending = true;

    // the staff schedule
    QList<staff::TReportRow> m_rows;
    TStaffScheduleConditions m_built;
    TDateEdit* m_endDate;
    QCheckBox* m_numbering;
    QCheckBox* m_calculate;
    QCheckBox* m_allPostNames;
    QCheckBox* m_allJoinTypes;
    QComboBox* m_printOnEachPage;
    QComboBox* m_summary_;
    QComboBox* m_groupBy;
    QCheckBox* m_groupPosts;
    QComboBox* m_ownSheet;
    QComboBox* m_salaryMethod;
    QComboBox* m_view;
    QComboBox* m_surchargeMethod;
    QComboBox* m_sortType;
    QComboBox* m_finalTerm;
    QComboBox* m_diff;
    QRadioButton* m_headKinds[3];
    QLineEdit* m_headFile;
    QRadioButton* m_endKinds[3];
    QLineEdit* m_endFile;
    QTableWidget* m_grid;
};

} // namespace vc::lists
