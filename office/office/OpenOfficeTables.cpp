// TOpenOffice: the table writers (a table under a header of one or more levels, in a few bulk
// calls).

#include "office/engine/WaitWindow.h"
#include "office/office/OpenOfficeImpl.h"

#include "core/data/SqlText.h"

#include <QCoreApplication>

#include <com/sun/star/awt/FontWeight.hpp>

#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/text/XTextRange.hpp>

namespace vc {

using namespace output::uno;

namespace {

void bulkFontWeight(const Reference<css::table::XCellRange>& r, bool bold) {
    setProp(r, "CharWeight", Any(bold ? 150.0f : 100.0f));
}

} // namespace

// Runs an export into a new spreadsheet under the progress window: `fill` writes it on the
// office thread, an office error failing the export; shown when `show`. False when it failed
// or was cancelled.
bool TOpenOffice::exportToNewCalc(bool show, const std::function<void()>& fill) {
    output::ExportProgress progress(QCoreApplication::translate("Office", "Експорт у електронну таблицю"));
    return output::RunExport([&] {
        if (!CreateDocumentCalc())
            return false;
        raising([&] { d->onDoc([&](Env&) { fill(); }); });
        return !show || DocumentVisible();
    });
}

bool TOpenOffice::GridToCalc(TGridData& SenderGrid, const QStringList& Fields_Sel, int ReportNum,
                             const QString& SheetName, TOpenPO PaperOrientation, int XPageCount) {
    return GridToCalc(SenderGrid, Fields_Sel, 0, 0, ReportNum, SheetName, PaperOrientation, XPageCount);
}

bool TOpenOffice::GridToCalc(TGridData& SenderGrid, const QStringList& Fields_Sel, int, int, int ReportNum,
                             const QString&, TOpenPO, int) {
    const QList<TGridColumn> columns = SenderGrid.columns();
    auto selected = [&](const TGridColumn& c) {
        for (const QString& f : Fields_Sel)
            if (f.compare(c.fieldName, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };

    const TGridControlsOff controlsOff(SenderGrid);
    const int records = SenderGrid.recordCount();
    output::ExportProgress progress(QCoreApplication::translate("Office", "Експорт у електронну таблицю"), records + 8);
    return output::RunExport([&] {

    VariantArray2D data(records, int(Fields_Sel.size()));
    TTreeView hat;
    QList<int> fields; // data set field of each exported column
    for (int k = 0; k < columns.size(); ++k) {
        const TGridColumn& col = columns[k];
        if (!selected(col))
            continue;
        THatNode node(col.title.trimmed());
        double width = -2;
        if (ReportNum == 990 && (k == 4 || k == 5))
            width = 50;
        else if (ReportNum == 997 && k <= 6)
            width = QList<double>{25, 30, 6, 30, 20, 45, 14}[k];
        else if (ReportNum == 999 && k <= 5)
            width = QList<double>{30, 6, 18, 12, 11, 70}[k];
        if (width != -2)
            node.withCell(0, width);
        hat << node;
        fields << SenderGrid.fieldIndex(col.fieldName);
    }
    for (int j = 0; j < records; ++j) {
        for (int m = 0; m < fields.size() && m < data.dim2(); ++m) {
            if (fields[m] < 0)
                continue;
            try {
                data.set(j, m, GridCellValue(SenderGrid, j, fields[m], TZeroCells::Empty));
            } catch (...) {
                // a value that cannot be read stays empty
            }
        }
        progress.step();
    }

    QVariant array = toVariant(data);
    const bool marked = ReportNum == 17 || ReportNum == 83 || ReportNum == 84;
    bool ok = TabGridsWithHatToCalc(array, hat, QString(), opoLandscape, 1, !marked);
    progress.step(4);
    if (ok && marked) {
            // Bold rows: headings of subdivisions and institutions, and total lines.
            const QString f0 = columns.size() > 0 ? columns[0].fieldName.toUpper() : QString();
            const QString f1 = columns.size() > 1 ? columns[1].fieldName.toUpper() : QString();
            const int i0 = columns.size() > 0 ? SenderGrid.fieldIndex(columns[0].fieldName) : -1;
            const int i1 = columns.size() > 1 ? SenderGrid.fieldIndex(columns[1].fieldName) : -1;
            const int style = SenderGrid.fieldIndex(QStringLiteral("style"));
            QList<int> boldRows;
            for (int s = 0; s < records; ++s) {
                bool bold = false;
                if (ReportNum == 17 && f0 == u"NOM_PP" && i0 >= 0) {
                    const QVariant v = SenderGrid.value(s, i0);
                    bold = v.isValid() && v.toLongLong() == 0;
                }
                if (!bold && (f1 == u"NAZVA_POS" || f1 == u"POST" || f1 == u"NAME") && i1 >= 0) {
                    const QString t = SenderGrid.text(s, i1);
                    bold = t.startsWith(QString::fromUtf8("    Пiдpоздiл: ")) || t.startsWith(QString::fromUtf8("  ЛПЗ: "));
                }
                if (!bold && ReportNum == 84 && f0 == u"PRIORITET" && style >= 0) {
                    const QVariant v = SenderGrid.value(s, style);
                    bold = v.isValid() && v.toLongLong() == 3;
                }
                if (bold)
                    boldRows << s + 1;
            }
            const int lastCol = int(columns.size()) - 1;
            // All the bold rows in one call.
            raising([&] {
                d->onDoc([&](Env&) {
                    setRowsProperty(d->Document, activeSheet(d->Document), boldRows, 0, std::max(0, lastCol),
                                    "CharWeight", Any(css::awt::FontWeight::BOLD));
                });
            });
            ok = DocumentVisible();
    }
    progress.step(4);
    return ok;
    });
}

bool TOpenOffice::TabGridsWithHatToCalc(QVariant& TabGrid, const TTreeView& TableHat, const QString&,
                                        TOpenPO PaperOrientation, int XPageCount, bool IsVisible) {
    return exportToNewCalc(IsVisible, [&] {
        BulkFormatting bulk(d->Document);
        auto sheet = sheetAt(d->Document, 0);
        QList<int> autoCols;
        const int depth = fillHat(sheet, TableHat, 0, 0, HatKind::GridHat, &autoCols, nullptr);
        TransposeArray(TabGrid);
        const VariantArray2D* a = arrayOf(TabGrid);
        const int C = a ? a->dim1() : 0;
        const int R = a ? a->dim2() : 0;
        if (a)
            writeBlock(d->Document, sheet, 0, depth + 1, *a, true);
        if (C > 0) {
            auto block = range(sheet, 0, 0, C - 1, depth + R);
            setRowHeight(block, -1);
            setCellBorders(block, 15, 1, 0);
            columnPass(sheet, 0, C - 1, 0, depth + R, autoCols);
        }
        if (PaperOrientation != opoTemplate)
            setOrientation(pageStyleOf(d->Document, sheet), PaperOrientation == opoLandscape);
        pageStyle(d->Document, QStringLiteral("Default"))->setPropertyValue("ScaleToPagesX", Any(sal_Int16(XPageCount)));
    });
}

bool TOpenOffice::TableToCalc(QVariant& TabGrid, const TTreeView* TableHat, const QList<TCellFormat>* CellFormatList,
                              int SheetIndex, const QString& SheetName, TOpenPO PaperOrientation, int XPageCount,
                              bool IsVisible, int startrow, int startcol, double tableFontSize) {
    bool ok = true;
    raising([&] {
        d->onDoc([&](Env&) {
            BulkFormatting bulk(d->Document);
            const int n = sheetCount(d->Document);
            if (SheetIndex >= n) {
                if (SheetName.isEmpty()) {
                    ok = false;
                    return;
                }
                Reference<css::sheet::XSpreadsheetDocument> sd(d->Document, UNO_QUERY_THROW);
                sd->getSheets()->insertNewByName(ou(SheetName), sal_Int16(SheetIndex > n ? n : SheetIndex));
            }
            auto sheet = sheetAt(d->Document, std::min(SheetIndex, sheetCount(d->Document) - 1));
            if (!SheetName.isEmpty())
                Reference<css::container::XNamed>(sheet, UNO_QUERY_THROW)->setName(ou(SheetName));
            const int top = startrow;
            int depth = 0;
            QList<int> autoCols;
            if (TableHat)
                depth = fillHat(sheet, *TableHat, top, startcol, HatKind::TableHat, &autoCols, nullptr);
            TransposeArray(TabGrid);
            const VariantArray2D* a = arrayOf(TabGrid);
            const int C = a ? a->dim1() : 0;
            const int R = a ? a->dim2() : 0;
            const int firstData = top + depth + 1;
            const int lastData = top + depth + R;
            try {
                if (a)
                    writeBlock(d->Document, sheet, startcol, firstData, *a, true);
                if (C > 0 && R > 0)
                    setCharHeight(range(sheet, startcol, firstData, startcol + C - 1, lastData), tableFontSize);
            } catch (const css::uno::Exception& e) {
                WriteLog(QStringLiteral("TOpenOffice.TableToCalc: ") + message(e));
                ok = false;
                return;
            }
            if (C > 0 && R > 0)
                setHoriJustify(range(sheet, startcol, firstData, startcol + C - 1, lastData), ohaLeft);
            if (C > 0)
                setCellBorders(range(sheet, startcol, startrow, startcol + C - 1, std::max(startrow, lastData)), 15, 1, 0);
            columnPass(sheet, 0, startcol + C - 1, startrow, std::max(startrow, lastData), autoCols);
            if (CellFormatList && C > 0 && R > 0)
                applyCellFormats(d->Document, sheet, *CellFormatList, startcol, firstData, startcol + C - 1, lastData,
                                 1000, false);
            if (PaperOrientation != opoTemplate)
                setOrientation(pageStyleOf(d->Document, sheet), PaperOrientation == opoLandscape);
            if (XPageCount > 0)
                pageStyle(d->Document, QStringLiteral("Default"))->setPropertyValue("ScaleToPagesX", Any(sal_Int16(XPageCount)));
        });
    });
    if (ok && IsVisible)
        DocumentVisible();
    return ok;
}

bool TOpenOffice::TabGridsToCalc(const QList<VariantArray2D>& TabGrid, const QStringList& SectionHat, const QString&) {
    return exportToNewCalc(true, [&] {
        auto sheet = sheetAt(d->Document, 0);
        int r = 1;
        for (int k = 0; k < TabGrid.size(); ++k) {
            const VariantArray2D block = TabGrid[k].transposed(); // a copy: [column, row]
            const int C = block.dim1();
            const int R = block.dim2();
            auto title = cell(sheet, 0, r - 1);
            Reference<css::text::XTextRange>(title, UNO_QUERY_THROW)->setString(ou(SectionHat.value(k)));
            setFontStyle(title, TOpenFS{ofsBold});
            if (C > 0 && R > 0) {
                writeBlock(d->Document, sheet, 0, r, block, true);
                bulkFontWeight(range(sheet, C - 1, r, C - 1, r + R - 1), true);
                setColWidth(range(sheet, 0, r, C - 1, r + R - 1), -1);
            }
            r = r + R + 1;
        }
    });
}

bool TOpenOffice::TabGridToCalc(QVariant& TabGrid, const QString&) {
    return exportToNewCalc(true, [&] {
        auto sheet = sheetAt(d->Document, 0);
        const VariantArray2D* a = arrayOf(TabGrid);
        if (!a || a->isEmpty())
            return;
        writeBlock(d->Document, sheet, 0, 0, *a, true);
        auto block = range(sheet, 0, 0, a->dim1() - 1, a->dim2() - 1);
        setColWidth(block, -1);
        setCellBorders(block, 15, 1, 0);
    });
}

} // namespace vc
