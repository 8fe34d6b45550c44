#include "reports/lists/StaffScheduleReport.h"

#include <QCoreApplication>

#include <tuple>

namespace vc::lists {

void SetUpStaffSchedule(staff::TPaymentReport& report, const TStaffScheduleConditions& c)
{
    report.Subdivision = c.subdivision;
    report.Calculate = c.calculate;
    report.ReportDate = c.reportDate;
    report.OnePostName = c.onePostName;
    report.NumberBySubdivision = c.numberBySubdivision;
    report.AllPostType = c.allPostTypes;
    report.UseFinalTerm = c.useFinalTerm;
    report.DiffPayment = c.diff;
    report.CommonSummary = c.commonSummary;
    report.AllowanceAndSurchargeOnRate = c.allowanceOnRate;
    report.SalaryAndIncreaseSummaryOnRate = c.salarySummaryOnRate;
    report.SortType = c.sortType;
    const QString financing = c.financing.trimmed();
    report.BudgetType = financing == QStringLiteral("бюджет")            ? staff::TBudgetType::btBudget
                        : financing == QStringLiteral("госпрозрахунок") ? staff::TBudgetType::btCostAccounting
                                                                         : staff::TBudgetType::btNone;
    report.EndDate = c.endDate;
    report.SESReport = c.view == TStaffReportView::Extended2;
    // the groups after the subdivision totals unless the posts are grouped; set before the mode
    report.ShtaffGroupView = (c.groupBy == 1 || c.groupBy == 2) && !c.groupPosts;
    static const staff::TSummaryMode modes[] = {staff::TSummaryMode::smCommon, staff::TSummaryMode::smByMedType,
                                                staff::TSummaryMode::smByMedTypeWithProf,
                                                staff::TSummaryMode::smByMedTypeWithHighEducation};
    report.SetSummaryMode(c.groupBy >= 0 && c.groupBy <= 3 ? modes[c.groupBy] : staff::TSummaryMode::smCommon);
}

QString FundPeriodCaption(const QDate& from, const QDate& to)
{
    return QCoreApplication::translate("vc::lists::StaffScheduleReport", "ФЗП за період з ") +
           from.toString(QStringLiteral("dd.MM.yyyy")) + QCoreApplication::translate("vc::lists::StaffScheduleReport", " по ") +
           to.toString(QStringLiteral("dd.MM.yyyy"));
}

bool PrintStaffSchedule(const QList<staff::TReportRow>& rows, const TStaffScheduleConditions& c, int suite)
{
    staff::TStaffListPrintOptions o;
    o.diff = c.diff;
    o.headView = c.printOnEachPage;
    o.fundCaption = FundPeriodCaption(c.reportDate, c.endDate);
    o.head = c.head;
    o.headFile = c.headFile;
    o.end = c.end;
    o.endFile = c.endFile;
    // the approval block names the list's own staff posts and monthly fund
    std::tie(o.staffs, o.salary) = staff::StaffListTotals(rows);
    switch (c.view) {
    case TStaffReportView::Extended:
    case TStaffReportView::Extended2:
        // the summary has a sheet of its own only when the list is grouped
        return staff::PrintStaffListReport(rows, c.summaryOnOwnSheet && c.groupBy > 0, c.reportDate, o,
                                           c.view == TStaffReportView::Extended2 ? QStringLiteral("shtat_roz_new2.xlt") : QString(),
                                           suite);
    case TStaffReportView::Short:
    case TStaffReportView::Ordinary:
        break;
    }
    return staff::PrintStaffList(rows, c.view == TStaffReportView::Short, c.institutionName, o, suite);
}

} // namespace vc::lists
