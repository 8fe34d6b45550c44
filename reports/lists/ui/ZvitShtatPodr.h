#pragma once
// "Звіти за штатним розписом": so far its group " Штатний розпис " — the staff schedule of the
// current institution or of one of its subdivisions on a report date, built into the grid and
// printed with the print of the chosen view.

#include "reports/lists/StaffScheduleReport.h"
#include "reports/lists/ui/ReportConditions.h"

class QCheckBox;
class QComboBox;
class QTableWidget;

namespace vc {
class TDateEdit;
}

namespace vc::lists {

class TZvitShtatPodr : public TReportConditionsForm {
    Q_OBJECT
public:
    explicit TZvitShtatPodr(QWidget* parent = nullptr);

    TStaffScheduleConditions Conditions() const;
    // "Сформувати": builds the staff schedule into the grid (false when the conditions refuse).
    bool BuildStaffSchedule();
    // "Штатний розпис": prints what was built.
    void PrintStaffSchedule();
    const QList<staff::TReportRow>& Rows() const { return m_rows; }
    QTableWidget* Grid() const { return m_grid; }

private:
    QList<staff::TReportRow> m_rows;
    TStaffScheduleConditions m_built;
    TDateEdit* m_endDate;
    QComboBox* m_view;
    QCheckBox* m_diff;
    QCheckBox* m_summary;
    QCheckBox* m_numbering;
    QCheckBox* m_ownSheet;
    QComboBox* m_groupBy;
    QCheckBox* m_groupPosts;
    QComboBox* m_printOnEachPage;
    QTableWidget* m_grid;
};

} // namespace vc::lists
