#include "office/grid/GridToExcel.h"

#include "office/engine/OfficeService.h"
#include "office/engine/Templates.h"
#include "office/engine/WaitWindow.h"
#include "office/office/CellValue.h"

#include "core/data/SqlText.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"
#include "core/rules/Lookups.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>

namespace vc {

namespace {

const QString kSubdivisionHeading = QString::fromUtf8("    Пiдpоздiл: "); // the letters i and p are Latin
const QString kInstitutionHeading = QString::fromUtf8("  ЛПЗ: ");

bool isDate(TFieldType t) { return t == TFieldType::ftDate || t == TFieldType::ftDateTime; }

} // namespace

bool GridToExel(TGridData& SenderGrid, const QStringList& Fields_Sel, int NomZvit, const QString& Sheet_Name) {
    const int records = SenderGrid.recordCount();
    if (records == 0)
        return false;
    const TGridControlsOff controlsOff(SenderGrid);
    const int k = records + 1;
    output::ExportProgress progress(
        QCoreApplication::translate("GridToExcel", "Експорт у електронну таблицю"), k + 8);
    return output::RunExport([&] {

    const QList<TGridColumn> columns = SenderGrid.columns();
    auto selected = [&](const QString& field) {
        for (const QString& f : Fields_Sel)
            if (f.compare(field, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    struct Exported {
        int gridIndex;
        int field;
        QString name;
    };
    QList<Exported> cols;
    for (int i = 0; i < columns.size(); ++i)
        if (selected(columns[i].fieldName))
            cols << Exported{i, SenderGrid.fieldIndex(columns[i].fieldName), columns[i].fieldName};
    const int n = int(Fields_Sel.size());
    VariantArray2D a(k, n);
    for (int c = 0; c < cols.size() && c < n; ++c)
        a.set(0, c, columns[cols[c].gridIndex].title);
    for (int r = 0; r < records; ++r) {
        for (int c = 0; c < cols.size() && c < n; ++c) {
            if (cols[c].field < 0)
                continue;
            try {
                a.set(r + 1, c, GridCellValue(SenderGrid, r, cols[c].field, TZeroCells::Empty));
            } catch (...) {
                // a cell that cannot be read stays empty
            }
        }
        progress.step();
    }

    TExcel x;
    if (!x.CreateDocument())
        return false;
    x.BeginBulkFormatting(); // row heights are fitted once, at the end
    x.SetValues(1, 1, a);
    const TOpenBS all{obsLeft, obsTop, obsRight, obsBottom, obsInsideVertical, obsInsideHorizontal};
    x.SetFontStyle(TExcel::GetRange(1, 1, n, 1), TOpenFS{ofsBold});
    const TExcelRange block = TExcel::GetRange(1, 1, n, k);
    // Continuous lines on every cell of the block (the columns' own lines below are the same).
    x.SetBorders(block, all, 0, 1);
    try {
        x.SetHorAlignment(block, ohaCenter);
    } catch (...) {
    }
    if (!Sheet_Name.trimmed().isEmpty())
        x.SetSheetName(Sheet_Name.trimmed());
    if (NomZvit == 999 || NomZvit == 997)
        x.SetCellsTextWrap(block, true);

    // Number formats by field type, written in the file's own notation (the reader shows the
    // user's decimal separator).
    static const QList<double> widths999{30, 6, 18, 12, 11, 70};
    static const QList<double> widths997{25, 30, 6, 30, 20, 45, 14};
    QList<QPair<int, double>> widths; // fixed column widths, set after the fit
    for (int c = 0; c < cols.size(); ++c) {
        const int col = c + 1;
        const TExcelRange data = TExcel::GetRange(col, 2, col, k);
        try {
            const TFieldType t = cols[c].field >= 0 ? SenderGrid.fieldType(cols[c].field) : TFieldType::ftString;
            const QString upper = cols[c].name.toUpper();
            if (isIntegerType(t)) {
                x.SetNumberFormat(data, QStringLiteral("0;-0;;@"));
                x.SetHorAlignment(data, ohaRight);
            } else if (isFloatType(t)) {
                x.SetNumberFormat(data, QStringLiteral("0.00"));
                x.AddHiddenValueCondition(data, {QStringLiteral("0")}); // zeros shown white
                x.SetHorAlignment(data, ohaRight);
            } else if (isDate(t)) {
                x.SetNumberFormat(data, QString::fromLatin1(output::kDateFormat));
                x.SetHorAlignment(data, ohaLeft);
            } else {
                x.SetNumberFormat(data, QStringLiteral("@"));
                x.SetHorAlignment(data, upper == u"PRIORITET" || upper == u"PRIORITET1" ? ohaRight : ohaLeft);
            }
            const int pos = cols[c].gridIndex;
            if (NomZvit == 999 && pos < widths999.size())
                widths << qMakePair(col, widths999[pos]);
            if (NomZvit == 997 && pos < widths997.size())
                widths << qMakePair(col, widths997[pos]);
            if (NomZvit == 998 && upper == u"NOTE") {
                widths << qMakePair(col, 90.0);
                x.SetCellsTextWrap(data, true);
            }
        } catch (...) {
            // a column whose format fails keeps the default
        }
    }
    try {
        x.SetVerAlignment(block, ovaCenter);
    } catch (...) {
    }

    // Row emphasis.
    const int fieldCount = int(columns.size());
    auto gridField = [&](int i) { return i < columns.size() ? SenderGrid.fieldIndex(columns[i].fieldName) : -1; };
    auto gridName = [&](int i) { return i < columns.size() ? columns[i].fieldName.toUpper() : QString(); };
    QList<int> bold;
    const int style = SenderGrid.fieldIndex(QStringLiteral("style"));
    const int staff = SenderGrid.fieldIndex(QStringLiteral("reg_shtat_id"));
    const int worker = SenderGrid.fieldIndex(QStringLiteral("reg_kadr_pd_id"));
    for (int r = 0; r < records; ++r) {
        bool b = false;
        if (NomZvit == 17 && gridName(0) == u"NOM_PP" && gridField(0) >= 0) {
            const QVariant v = SenderGrid.value(r, gridField(0));
            b = v.isValid() && v.toLongLong() == 0;
        } else if (NomZvit == 83 && (gridName(1) == u"NAZVA_POS" || gridName(1) == u"POST") && gridField(1) >= 0) {
            const QString t = SenderGrid.text(r, gridField(1));
            if (t.startsWith(kSubdivisionHeading) || t.startsWith(kInstitutionHeading))
                b = true;
            else // neither a staff post nor a worker: a heading
                b = !((staff >= 0 && numberOf(SenderGrid.value(r, staff)) != 0) ||
                      (worker >= 0 && numberOf(SenderGrid.value(r, worker)) != 0));
        } else if (NomZvit == 84 && style >= 0) {
            const QVariant v = SenderGrid.value(r, style);
            b = v.isValid() && v.toLongLong() == 3;
        } else if (NomZvit == 4 && style >= 0) {
            const QVariant v = SenderGrid.value(r, style);
            b = v.isValid() && v.toLongLong() == 1;
        }
        if (b)
            bold << r + 2;
    }
    x.SetRowsBold(bold, 1, std::max(1, fieldCount));
    if ((NomZvit == 84 || NomZvit == 4) && style >= 0) {
        const QString exact = NomZvit == 84 ? QStringLiteral("prioritet") : QStringLiteral("NOM_PP");
        for (int c = 0; c < cols.size(); ++c)
            if (cols[c].name == exact)
                x.SetHorAlignment(TExcel::GetRange(c + 1, 2, c + 1, k), ohaRight);
    }

    // The frame; the columns fitted once to their final contents, then the report's own widths.
    x.SetOuterFrame(TExcel::GetRange(1, 1, n, 1), TOpenBS{obsTop, obsBottom});
    x.SetOuterFrame(block, TOpenBS{obsBottom, obsLeft, obsRight});
    x.SetColWidth(block, -1);
    for (const auto& [col, width] : widths)
        x.SetColWidth(TExcel::GetRange(col, 1, col, 1), width);
    if (NomZvit == 999 && n >= 3)
        x.SortRows(TExcel::GetRange(1, 2, n, k), 3);
    if (NomZvit == 997 && n >= 4)
        x.SortRows(TExcel::GetRange(1, 2, n, k), 4);
    x.EndBulkFormatting();
    progress.step(8);
    return x.DocumentVisible();
    });
}

bool ExportDatabaseFormation2Exel(int nachalo, int, TGridData& DBGrid, const QString& Shablon, const QString& signature,
                                  const QString& ReportDate, const QString& obl_name, const QString& grp_name,
                                  const QString& ter_name, const QString& ust_name) {
    DBGrid.disableControls();
    struct Restore {
        TGridData& g;
        ~Restore() { g.enableControls(); }
    } restore{DBGrid};
    const QList<TGridColumn> cols = DBGrid.visibleColumns();
    const int r = DBGrid.recordCount();
    const int s = int(cols.size());
    VariantArray2D a(r, s);
    output::ExportProgress progress(
        QCoreApplication::translate("GridToExcel", "Експорт у електронну таблицю"), r + s + 2);
    return output::RunExport([&] {
    QList<int> fields;
    for (const auto& c : cols)
        fields << DBGrid.fieldIndex(c.fieldName);
    a = GridCellValues(DBGrid, fields, TZeroCells::Empty);
    progress.step(r);
    TExcel x;
    if (!x.OpenTemplate(output::dotTemplate(Shablon)))
        throw output::OfficeError(
            QCoreApplication::translate("GridToExcel", "шаблон «%1» не відкрито").arg(Shablon));
    const QString date = ReportDate.isEmpty() ? shortDateText(QDate::currentDate()) : ReportDate;
    x.SetCellValue(1, 9, QCoreApplication::translate("GridToExcel", "(станом на: %1р.)").arg(date));
    const QString names[] = {obl_name, grp_name, ter_name, ust_name};
    for (int i = 0; i < 4; ++i)
        if (!names[i].isEmpty())
            x.SetCellValue(2, 2 + i, names[i]);
    if (r > 0 && s > 0) {
        const TExcelRange block = TExcel::GetRange(1, nachalo, s, r + nachalo - 1);
        x.SetValues(1, nachalo, a);
        x.SetCellsTextWrap(block, true);
        x.SetBorders(block, TOpenBS{obsLeft, obsTop, obsRight, obsBottom, obsInsideVertical, obsInsideHorizontal}, 0, 1);
        x.SetHorAlignment(TExcel::GetRange(3, nachalo, s, r + nachalo - 1), ohaCenter);
        x.SetHorAlignment(TExcel::GetRange(1, nachalo, 1, r + nachalo - 1), ohaLeft);
        x.SetHorAlignment(TExcel::GetRange(2, nachalo, s, r + nachalo - 1), ohaLeft);
    }
    if (!signature.isEmpty())
        x.SetCellValue(2, r + nachalo + 1, signature);
    if (r > 0) {
        x.SetHorAlignment(TExcel::GetRange(1, nachalo, 1, r + nachalo - 1),
                          Shablon == u"military_persons.xlt" ? ohaLeft : ohaRight);
        for (int j = 1; j < s; ++j) {
            const TExcelRange data = TExcel::GetRange(j + 1, nachalo, j + 1, r + nachalo - 1);
            const TFieldType t = fields[j] >= 0 ? DBGrid.fieldType(fields[j]) : TFieldType::ftString;
            if (isFloatType(t)) {
                x.SetNumberFormat(data, QStringLiteral("0.00"));
                x.SetBorders(data, TOpenBS{obsLeft, obsTop, obsRight, obsBottom, obsInsideVertical, obsInsideHorizontal}, 0, 1);
                x.AddHiddenValueCondition(data, {QStringLiteral("0")});
                x.SetHorAlignment(data, ohaRight);
            } else if (!isDate(t)) {
                x.SetNumberFormat(data, QStringLiteral("0;-0;;@"));
                if (isIntegerType(t)) {
                    x.SetBorders(data, TOpenBS{obsLeft, obsTop, obsRight, obsBottom, obsInsideVertical, obsInsideHorizontal}, 0, 1);
                    x.SetHorAlignment(data, ohaRight);
                }
            }
            progress.step();
        }
        x.SetVerAlignment(TExcel::GetRange(1, nachalo, s, r + nachalo - 1), ovaCenter);
    }
    x.SetSheetName(QCoreApplication::translate("GridToExcel", "Звіт"));
    return x.DocumentVisible();
    });
}

// --- table exports

bool CreateExcelApplication(std::unique_ptr<TExcel>& excel) {
    if (!TExcel::IsInstalled()) {
        ShowError(QCoreApplication::translate("GridToExcel", "Помилка під час запуску Excel"));
        return false;
    }
    excel = std::make_unique<TExcel>();
    return true;
}

bool VisibleExcel(TExcel& excel, bool visible) {
    if (!visible)
        return true;
    if (excel.DocumentVisible())
        return true;
    WriteLog(QStringLiteral("VisibleExcel Error"));
    return false;
}

bool AddExcelWorkBook(TExcel& excel) {
    bool ok = false;
    try {
        ok = excel.CreateDocument();
    } catch (...) {
    }
    if (!ok)
        WriteLog(QStringLiteral("AddExcelWorkBook Error"));
    return ok;
}

bool AddExcelSheet(TExcel& excel, const QString& name) {
    try {
        excel.SetSheetName(name);
        return true;
    } catch (...) {
        WriteLog(QStringLiteral("AddExcelSheet Error"));
        return false;
    }
}

namespace {

// The common start of the table exports; false when it failed (and was reported).
bool startExport(std::unique_ptr<TExcel>& excel, const QString& sheetName) {
    if (!CreateExcelApplication(excel) || !AddExcelWorkBook(*excel) || !AddExcelSheet(*excel, sheetName))
        return false;
    excel->ScaleToPage(1);
    return true;
}

// Runs a table export under the progress window: a new workbook with the one sheet, which
// `fill` fills; false when it failed or was cancelled.
bool runTableExport(const QString& sheetName, const std::function<bool(TExcel&)>& fill) {
    output::ExportProgress progress(
        QCoreApplication::translate("GridToExcel", "Експорт у електронну таблицю"));
    return output::RunExport([&] {
        std::unique_ptr<TExcel> excel;
        if (!startExport(excel, sheetName))
            return false;
        return fill(*excel);
    });
}

} // namespace

bool ExportArraysToExcel(const QList<VariantArray2D>& tables, const QStringList& titles, const QString& sheetName) {
    return runTableExport(sheetName, [&](TExcel& x) {
    int r = 2;
    for (int i = 0; i < tables.size(); ++i) {
        const VariantArray2D& t = tables[i];
        x.SetCellValue(1, r - 1, titles.value(i));
        x.SetFontStyle(TExcel::GetCell(1, r - 1), TOpenFS{ofsBold});
        if (!t.isEmpty()) {
            x.SetValues(1, r, t);
            x.SetColWidth(TExcel::GetRange(1, r, t.dim2(), r + t.dim1() - 1), -1);
        }
        r = r + (t.dim1() - 1) + 3; // the next title after one empty row
    }
    x.SetFontStyle(TExcel::GetRange(2, 1, 2, r), TOpenFS{ofsBold});
    return VisibleExcel(x, true);
    });
}

bool ExportTableToExcel(const VariantArray2D& data, const TTreeView& headerTree, const QString& sheetName, int orientation,
                        int pagesWide) {
    return runTableExport(sheetName, [&](TExcel& x) {
    struct {
        int depth = 0;
        int col = 1; // 1-based, the column after the header
        QList<int> autoCols;
    } w;
    w.depth = GetMaxTreeLevel(headerTree);
    w.col = PlaceHat(headerTree, 1, [&](const THatNode& node, const THatPlace& p) {
        const int row = p.level + 1;
        x.SetCellValue(p.firstCol, row, node.text);
        x.SetFontStyle(TExcel::GetCell(p.firstCol, row), TOpenFS{ofsBold});
        if (node.cell) {
            if (node.cell->angle != 0)
                x.SetTextOrientation(TExcel::GetCell(p.firstCol, row), node.cell->angle);
            if (node.cell->width != -1)
                x.SetColWidth(TExcel::GetCell(p.firstCol, row), node.cell->width);
            else if (p.leaf)
                w.autoCols << p.firstCol;
        } else if (p.leaf) {
            w.autoCols << p.firstCol;
        }
        if (!p.leaf && p.lastCol > p.firstCol)
            x.MergeRange(p.firstCol - 1, row - 1, p.lastCol - 1, row - 1);
        else if (p.leaf && row < w.depth + 1)
            x.MergeRange(p.firstCol - 1, row - 1, p.firstCol - 1, w.depth);
    });
    const int lastCol = std::max(w.col - 1, data.dim2());
    if (w.col > 1) {
        const TExcelRange hat = TExcel::GetRange(1, 1, w.col - 1, w.depth + 1);
        x.SetHorAlignment(hat, ohaCenter);
        x.SetVerAlignment(hat, ovaCenter);
    }
    const int firstData = w.depth + 2;
    if (!data.isEmpty())
        x.SetValues(1, firstData, data);
    const int lastRow = firstData + data.dim1() - 1;
    if (lastCol >= 1)
        x.SetBorders(TExcel::GetRange(1, 1, lastCol, std::max(lastRow, w.depth + 1)),
                     TOpenBS{obsLeft, obsTop, obsRight, obsBottom, obsInsideVertical, obsInsideHorizontal}, 0, 1);
    for (int c = 1; c <= lastCol; ++c) {
        const TExcelRange column = TExcel::GetRange(c, 1, c, std::max(lastRow, w.depth + 1));
        if (w.autoCols.contains(c))
            x.SetColWidth(column, -1);
        else
            x.SetCellsTextWrap(column, true);
    }
    x.SetPaperOrientation(orientation == 2 ? opoLandscape : opoPortrait);
    x.ScaleToPage(pagesWide);
    return VisibleExcel(x, true);
    });
}

} // namespace vc
