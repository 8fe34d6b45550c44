#pragma once
// Printing the staff list built by the list builder (TPaymentReport in the staff mode) into a
// spreadsheet of either suite from our templates in Dot: the ordinary and the short list
// (shtat_roz, shtat_roz_skor), the list with its payment columns (shtat_roz_new, or a template the
// caller names such as shtat_roz_new2) with its summary on a sheet of its own, and the approval
// block above and the signature block below the table, which other reports share.

#include "office/office/OfficeTypes.h"
#include "staff/PaymentReport.h"

#include <QDate>
#include <QList>
#include <QString>

#include <utility>

namespace vc {
class IOfficeSpreadSheetDocumentExport;
}

namespace vc::staff {

struct TStaffListPrintOptions {
    int head = 1;          // 0 none, 1 the standard approval block, 2 the block of headFile
    QString headFile;      // mode 2; an empty or missing file gives the standard block
    int end = 1;           // the same for the signature block
    QString endFile;
    double staffs = 0;     // the staff posts and the monthly fund the approval names; 0 leaves a
    double salary = 0;     // line to fill by hand
    bool diff = false;     // the column of the top-up to the minimum wage (OKLAD_DIFF)
    QString fundCaption;   // the title of the yearly-fund column as the report window shows it
    // The template rows printed at the top of every page: 0 none, 1 the column titles with the
    // row of column numbers, 2 the row of column numbers only.
    int headView = 2;
};

// The template rows (0-based, inclusive) repeated on every page for `headView`, in the ordinary
// and short list or (`report`) in the list with payment columns; first < 0 for none.
std::pair<int, int> StaffListRepeatRows(int headView, bool report);
// The money columns of a table of `columns` columns (0-based, inclusive): from the salary to the
// last column (the funds and the top-up to the minimum wage).
std::pair<int, int> StaffListMoneyColumns(bool shortList, bool report, int columns);
// Money cells show two decimals with the user's decimal separator.
inline constexpr const char* kStaffListMoneyFormat = "0.00";

// The value a list cell prints: empty for a missing or zero number, money rounded to 2 decimals,
// the row number in display form ("001.002" prints as "1.2"), texts as they are.
QVariant StaffListCell(const TReportRow& row, const QString& column);
// A heading or total row: printed bold.
bool IsStaffListBoldRow(const TReportRow& row);

// The columns of the ordinary list (10, with `diff` 11) and of the short one (6, with `diff` 7).
QStringList StaffListColumns(bool shortList, bool diff);
// The columns of the list with payment columns (18, with `diff` 19); `ownTemplate` the kinds of a
// caller's template; an empty name leaves the column empty.
QStringList StaffListReportColumns(bool ownTemplate, bool diff);

struct TStaffListTables {
    VariantArray2D main;       // [row, column]
    QList<int> boldRows;       // rows of `main`
    VariantArray2D summary;    // the summary block, numbered, with its "ВСЬОГО:" row (sumDelim only)
};
// The ordinary or short list.
TStaffListTables StaffListTables(const QList<TReportRow>& rows, bool shortList, bool diff);
// The list with payment columns; with `sumDelim` the rows after the last separator (style 2) form
// the summary and the row before that separator (the grand total) closes it.
TStaffListTables StaffListReportTables(const QList<TReportRow>& rows, bool sumDelim, bool diff, bool ownTemplate);

// The staff posts and the monthly fund of a built list, as its approval block names them: those of
// the list's grand total (the total row after the separator), else the sums of its post lines.
std::pair<double, double> StaffListTotals(const QList<TReportRow>& rows);
// The monthly fund as the approval block writes it: two decimals, the thousands apart
// ("811 657.00").
QString StaffListFundText(double salary);

// The approval block: ten rows inserted at the top, its texts from column `left` (0-based).
void SetStdHeader(IOfficeSpreadSheetDocumentExport& sheet, int left, double staffs, double salary);
// The signature block: a row inserted before row `top` (1-based, as the list's row count
// plus the title rows gives it), then "Керівник закладу:" and "Головний бухгалтер:" in column
// `left` (0-based) with their signature lines.
void SetStdEnd(IOfficeSpreadSheetDocumentExport& sheet, int top, int left);

// With the suite `suite` (1 OpenOffice: ODS, 2 Microsoft: XLSX); the document is stored and
// shown. False when the office failed.
bool PrintStaffList(const QList<TReportRow>& rows, bool shortList, const QString& institutionName,
                    const TStaffListPrintOptions& options, int suite);
bool PrintStaffListReport(const QList<TReportRow>& rows, bool sumDelim, const QDate& beginDate,
                          const TStaffListPrintOptions& options, const QString& templateName, int suite);

} // namespace vc::staff
