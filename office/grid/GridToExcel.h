#pragma once
// Grid and table exports of the Microsoft suite choice (XLSX): the data module's grid export
// with its layouts by report number, the database-formation template, and the summaries built
// as arrays (several titled blocks, or one table under a multi-level header).

#include "office/office/Excel.h"
#include "office/office/GridData.h"
#include "office/office/HeaderTree.h"

#include <QStringList>

#include <memory>

namespace vc {

// The grid's columns whose field is in Fields_Sel, in grid order, under a bold title row, with
// number formats by field type and the layout of NomZvit (0 plain; 4, 17, 83, 84 bold rows;
// 997, 998, 999 widths, wrapping and sorting). Nothing for an empty grid. The workbook is shown;
// false when nothing was shown (an empty grid, a failure told to the user, a cancel). The wait
// window shows the progress and can cancel the export.
bool GridToExel(TGridData& SenderGrid, const QStringList& Fields_Sel, int NomZvit, const QString& Sheet_Name);

// The database-formation report into its template: data from sheet row nachalo (1-based);
// false when it failed (told to the user) or was cancelled.
bool ExportDatabaseFormation2Exel(int nachalo, int minus, TGridData& DBGrid, const QString& Shablon,
                                  const QString& signature, const QString& ReportDate, const QString& obl_name,
                                  const QString& grp_name, const QString& ter_name, const QString& ust_name);

// The automation steps of the table exports. CreateExcelApplication tells the user when there
// is no spreadsheet program ("Помилка під час запуску Excel"); the others log their failure.
bool CreateExcelApplication(std::unique_ptr<TExcel>& excel);
bool VisibleExcel(TExcel& excel, bool visible);
bool AddExcelWorkBook(TExcel& excel);
bool AddExcelSheet(TExcel& excel, const QString& name);

// Several titled blocks one under another (an empty row between), on one sheet.
bool ExportArraysToExcel(const QList<VariantArray2D>& tables, const QStringList& titles, const QString& sheetName);
// One table [row, column] under the header tree (header-cell records give rotation and width).
// orientation: 1 portrait, 2 landscape.
bool ExportTableToExcel(const VariantArray2D& data, const TTreeView& headerTree, const QString& sheetName,
                        int orientation, int pagesWide);

} // namespace vc
