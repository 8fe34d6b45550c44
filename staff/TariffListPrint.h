#pragma once
// Printing the tariff list built by the list builder (TPaymentReport in the tariff mode) into the
// spreadsheet template "tarif_sps" of either suite: the rows of the list from the ninth row on
// under the column titles and numbers, subdivision headings and totals bold, the institution's
// name or a head block from a file above, the standard signature or a block from a file below.
// The Microsoft branch also puts the closing summary on a sheet of its own ("Підсумки") when
// asked and repeats the chosen title rows on every page.

#include "office/office/OfficeTypes.h"
#include "staff/PaymentReport.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vc::staff {

struct TTariffListPrintOptions {
    int head = 0;              // 0 none, 1 the institution's full name in B1, 2 the block of headFile
    QString headFile;          // mode 2; a missing file prints no head
    int end = 0;               // 0 none, 1 the standard signature, 2 the block of endFile
    QString endFile;           // mode 2; a missing file gives the standard signature
    QString institutionName;
    // The Microsoft branch only (the OpenOffice branch prints the list as one block).
    bool summaryApart = true;          // the closing summary on the sheet "Підсумки"
    bool summaryPlainGroups = false;   // "Групувати за:" on its first item: the summary from A1
    int eachPage = 2;                  // 0 nothing, 1 the title rows 5 to 8, 2 the row of column numbers
    bool subdivisionPages = false;     // each subdivision heading but the first starts a page
};

// The list as the sheet gets it: the cells of the given columns row by row (money as numbers,
// zeros blank, row numbers in display form), the bold rows, and the closing summary (the rows
// after the first separator row) apart when `summaryApart` — its first row then stays empty, as
// the separator's own place, and the summary rows are left blank in `main`.
struct TTariffListTables {
    VariantArray2D main;
    VariantArray2D summary;
    QList<int> boldRows;       // rows of `main`
    QList<int> pageBreaks;     // rows of `main` that start a page with subdivisionPages: each
                               // subdivision heading but the first and but one right after another
    int summaryRows = 0;       // rows from the first separator to the end (0 without one)
};
TTariffListTables TariffListTables(const QList<TReportRow>& rows, const QStringList& columns, bool summaryApart);
// A subdivision heading row (style 3, or the heading text of the post column).
bool IsTariffListHeadingRow(const TReportRow& row);

// A row printed bold: a subdivision heading or a total (style 3 or 1), or a text of the post
// column that opens a heading or a group total.
bool IsTariffListBoldRow(const TReportRow& row);

// The sheet row (0-based) of the list's first row in the template.
inline constexpr int kTariffListFirstRow = 8;

// `columns` the builder's column names in print order, `captions` their titles. With the suite
// `suite` (1 OpenOffice: ODS, 2 Microsoft: XLSX); the document is stored and shown. False when
// the office failed or there is nothing to print.
bool PrintTariffList(const QList<TReportRow>& rows, const QStringList& columns, const QStringList& captions,
                     const TTariffListPrintOptions& options, int suite);

} // namespace vc::staff
