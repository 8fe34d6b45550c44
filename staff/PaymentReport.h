#pragma once
// The staff list (the staff schedule with its pay fund, one line per salary level of each staff
// row) and the tariff list (one line per worker and per vacancy of each staff row, with
// increases, surcharges and allowances) of an institution or of one subdivision with the
// subdivisions nested in it, on a report date.
//
// The lists are built into a plain table of named columns first (the figures), and written to a
// spreadsheet second. Subdivision headings carry their subdivision's totals (nested subdivisions
// included); the institution total closes the list. Amounts come from the salary calculator of
// the report date (computed from the rules, or as stored). A worker's post is valued on the staff
// row it stands on (the staff row's own key, whatever institution the worker belongs to).

#include "core/db/Decimal.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace vc {
struct THeadedTable;
}

namespace vc::staff {

enum class TPaymentReportType { prtStaff, prtTariff };
// Which staff rows by their funding (SHTAT_BUD_HOZ).
enum class TBudgetType { btNone, btBudget, btCostAccounting };
// How subdivision totals and the groups of staff rows by staff type are shown.
enum class TSummaryMode { smCommon, smByMedType, smByMedTypeWithProf, smByMedTypeWithHighEducation };
// Group heading and total rows among the lines of a subdivision.
enum class TGroupView { gvNone, gvBeginSummary, gvEndSummary, gvBeginEndSummary };

// One row of a list: its kind (`style`: 0 a post line, 1 a total row, 2 a separator, 3 a
// subdivision heading with its totals) and its columns by (upper-case) name.
struct TReportRow {
    int style = 0;
    QHash<QString, QString> text;
    QHash<QString, db::Decimal> value;
    db::Decimal number(const QString& column) const { return value.value(column, db::Decimal(0, 2)); }
};

class TPaymentReport {
public:
    explicit TPaymentReport(TPaymentReportType type);

    TSubdivisionKey Subdivision;  // a subdivision below 1: the whole institution
    QDate ReportDate;             // invalid: the working date
    bool Calculate = true;        // salaries and amounts from the rules, not as stored
    bool CommonSummary = true;    // the institution total at the end
    bool NumberBySubdivision = true;
    bool OnePostName = true;
    bool AllowanceAndSurchargeOnRate = true;
    bool SalaryAndIncreaseOnRate = false;
    // The salaries of the lines enter the total rows for their rates (rate × salary, rounded as
    // salaries are), not as they stand.
    bool SalaryAndIncreaseSummaryOnRate = false;
    // The pay fund of the period (OKLAD_YEAR) summed month by month from the report date while
    // the month date is before the end date; invalid or within a month: the month's fund.
    QDate EndDate;
    bool AllPostType = true;                       // false: main, part-time and inner posts only
    TBudgetType BudgetType = TBudgetType::btNone;  // staff rows of this funding only
    int SelectedPayment = 0;                       // above 0: only this pay kind; posts without it drop
    bool FullName = true;                          // tariff list: the full name, not the short one
    bool PercentInPost = false;                    // percentage rows: the percent after the post name
    bool PercentInTariff = false;                  // percentage rows: the percent as the grade text
    bool UseFinalTerm = false;                     // temporary posts ended before the date left out
    bool CalcAddPayment = false;                   // the night surcharge (kind 401) of subdivisions with it
    bool DiffPayment = false;                      // workers' top-up to the minimum wage (OKLAD_DIFF)
    bool DiffExtPayment = false;                   // top-up to the row's minimum (OKLAD_DIFFEXT, _DIFFEXT2)
    bool ShowIncreasePercent = false;              // tariff list: the increases' percents (P1_VIDS..P6_VIDS)
    bool ShowIncreasePercentWithValue = false;     // ... with the kind's short name and the amount
    bool SummaryByPayment = false;                 // the amounts by pay type and kind after the list
    // Staff list: the long breakdown of allowances and surcharges (N301, N305, N311, N312, NIN,
    // D201, D204, D205, D207, D209, DIN) instead of the short one (N301, N320, N311, D205, D207).
    bool SESReport = false;
    // 1: the staff rows of a subdivision by their row number first; otherwise by staff type first.
    int SortType = 0;
    // Staff list: the groups follow the subdivision totals instead of standing among the lines.
    // Read by SetSummaryMode, so set it first.
    bool ShtaffGroupView = false;
    TGroupView GroupView = TGroupView::gvNone;

    // Sets the summary mode and with it the group view (among the lines for a staff list without
    // ShtaffGroupView, none otherwise) and the kind of groups (by staff type; with professionals
    // and specialists apart for the two other modes).
    void SetSummaryMode(TSummaryMode mode);
    TSummaryMode SummaryMode() const { return m_summaryMode; }
    // The groups of staff rows: with professionals and specialists apart (else by staff type).
    bool ProfessionalGroups() const { return m_professionalGroups; }

    // Builds the list; database errors are raised.
    QList<TReportRow> Execute();

    // The columns of the list, in print order, with their captions.
    QStringList Columns() const;
    QStringList Captions() const;
    // The list as a table for the spreadsheet output: texts, amounts with two decimals.
    THeadedTable ToTable(const QList<TReportRow>& rows) const;
    // The money and rate columns that totals add up.
    QStringList SummedColumns() const;

private:
    TPaymentReportType m_type;
    TSummaryMode m_summaryMode = TSummaryMode::smCommon;
    bool m_professionalGroups = false;
};

// Builds the list and hands it to the spreadsheet output (the suite the settings choose).
bool PrintPaymentReport(TPaymentReport& report);

} // namespace vc::staff
