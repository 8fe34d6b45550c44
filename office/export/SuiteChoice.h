#pragma once
// Which office serves a document: every print and export asks first. Suite codes: 0 nothing
// can be done (the user has been told why, or declined), 1 OpenOffice formats (ODF: Writer,
// Calc), 2 Microsoft formats (DOCX, XLSX). The user's preference is the setting
// isPrintApplication ("MS Office" 0, the default; "OpenOffice.org" 1). Both are written by the
// program's own office, so a choice is available exactly when that office is installed.

#include "office/office/GridData.h"

#include <QString>
#include <QStringList>

namespace vc {

// The one suite choice every print and export goes through: the setting isPrintApplication
// picks the side (0 Microsoft, 1 OpenOffice, any other value `otherValues`); a side that is not
// installed is told (`microsoftMissing`, `openOfficeMissing`), or the other side is offered when
// it is installed and the rule has a question for it (Yes, the default, takes it; No gives 0 and
// `declined` when set). Returns the suite code.
struct TSuiteRule {
    enum Side { None = 0, OpenOffice = 1, Microsoft = 2 };
    Side otherValues = Microsoft;
    bool microsoftPresent = false;
    bool openOfficePresent = false;
    QString microsoftMissing;  // when Microsoft is chosen, missing and not replaced
    QString openOfficeMissing; // when OpenOffice is chosen, missing and not replaced
    QString offerMicrosoft;    // question when OpenOffice is chosen but missing (empty: none)
    QString offerOpenOffice;   // question when Microsoft is chosen but missing (empty: none)
    QString declined;          // told when the offer is declined (empty: nothing)
    bool asInformation = false; // the texts in an information box rather than an error box
};
int ChooseSuite(const TSuiteRule& rule);

int ChooseTextApplication();
int ChooseSpreadsheetApplication();
int ChooseExportApplication();

// The rows of a grid into a spreadsheet of the chosen suite (the grid's visible columns when no
// list is given); the user's row stays current whatever happens.
bool ExportGridToSpreadsheet(TGridData& Grid, const QStringList* FieldList, int ReportNumber, const QString& SheetName);

// A grid into a spreadsheet template of the Dot folder with the institution header: data from
// sheet row FirstRow (1-based), "(станом на: …р.)" in A9, the names in B2 to B5, the footer under
// the data. The document is shown.
bool ExportGridToCalcTemplate(int FirstRow, TGridData& Grid, const QString& Template, const QString& Footer,
                              const QString& DateText, const QString& RegionName, const QString& GroupName,
                              const QString& TerritoryName, const QString& InstitutionName);

// The values a report table writes for a grid (its visible columns), each as every spreadsheet
// writer gets it (GridCellValue); numeric zeros empty with `replaceZero`.
VariantArray2D GridToReportArray(TGridData& grid, bool replaceZero = true);

} // namespace vc
