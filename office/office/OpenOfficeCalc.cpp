// TOpenOffice: the spreadsheet (Calc) side — range routines and the spreadsheet interface.

#include "office/engine/Templates.h"
#include "office/office/OpenOfficeImpl.h"

#include <QFileInfo>

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangeFormula.hpp>
#include <com/sun/star/sheet/XCellRangeMovement.hpp>
#include <com/sun/star/table/CellAddress.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/text/XTextRange.hpp>

namespace vc {

using namespace output::uno;

namespace {

Reference<css::table::XCellRange> rangeOf(const Reference<css::lang::XComponent>& doc, const TCellRange& r) {
    return range(activeSheet(doc), r.left, r.top, r.right, r.bottom);
}

Reference<css::table::XTableRows> sheetRows(const Reference<css::sheet::XSpreadsheet>& sheet) {
    return Reference<css::table::XColumnRowRange>(sheet, UNO_QUERY_THROW)->getRows();
}

Reference<css::table::XTableColumns> sheetColumns(const Reference<css::sheet::XSpreadsheet>& sheet) {
    return Reference<css::table::XColumnRowRange>(sheet, UNO_QUERY_THROW)->getColumns();
}

} // namespace

// --- character formats

void TOpenOffice::SetFontSize(const TCellRange& r, double value) {
    raising([&] { d->onDoc([&](Env&) { setCharHeight(rangeOf(d->Document, r), value); }); });
}

void TOpenOffice::SetFontName(const TCellRange& r, const QString& value) {
    raising([&] { d->onDoc([&](Env&) { setProp(rangeOf(d->Document, r), "CharFontName", Any(ou(value))); }); });
}

void TOpenOffice::SetFontColor(const TCellRange& r, int value) {
    raising([&] { d->onDoc([&](Env&) { setCharColor(rangeOf(d->Document, r), value); }); });
}

void TOpenOffice::SetFontStyle(const TCellRange& r, TOpenFS value) {
    raising([&] { d->onDoc([&](Env&) { setFontStyle(rangeOf(d->Document, r), value); }); });
}

void TOpenOffice::SetHorAlignment(const TCellRange& r, TOpenHA value) {
    raising([&] { d->onDoc([&](Env&) { setHoriJustify(rangeOf(d->Document, r), int(value)); }); });
}

void TOpenOffice::SetVerAlignment(const TCellRange& r, TOpenVA value) {
    raising([&] { d->onDoc([&](Env&) { setVertJustify(rangeOf(d->Document, r), int(value)); }); });
}

// --- range routines

int TOpenOffice::GetSheetsCount() {
    int n = 0;
    raising([&] { d->onDoc([&](Env&) { n = sheetCount(d->Document); }); });
    return n;
}

void TOpenOffice::SetColWidth(const TCellRange& r, double width) {
    raising([&] { d->onDoc([&](Env&) { setColWidth(rangeOf(d->Document, r), width); }); });
}

void TOpenOffice::SetRowHeight(const TCellRange& r, double height) {
    raising([&] { d->onDoc([&](Env&) { setRowHeight(rangeOf(d->Document, r), height); }); });
}

void TOpenOffice::SetCellsTextWrap(const TCellRange& r, bool on) {
    raising([&] { d->onDoc([&](Env&) { setWrap(rangeOf(d->Document, r), on); }); });
}

void TOpenOffice::SetBorders(const TCellRange& r, int sides, int width, int colour) {
    raising([&] { d->onDoc([&](Env&) { setCellBorders(rangeOf(d->Document, r), sides, width, colour); }); });
}

// The page style of the sheet in view: so many pages across, as many down as it takes.
void TOpenOffice::ScaleToPage(int pages) {
    raising([&] {
        d->onDoc([&](Env&) {
            auto style = pageStyleOf(d->Document, activeSheet(d->Document));
            style->setPropertyValue("ScaleToPagesX", Any(sal_Int16(pages)));
            style->setPropertyValue("ScaleToPagesY", Any(sal_Int16(0)));
        });
    });
}

// --- the spreadsheet interface

bool TOpenOffice::InsertIntoCell(int col, int row, const QVariant& data) {
    return guarded(QStringLiteral("TOpenOffice.InsertIntoCell:"), [&] {
        d->onDoc([&](Env&) {
            writeCell(d->Document, activeSheet(d->Document), col, row, data);
        });
    });
}

bool TOpenOffice::InsertFormulaIntoCell(int col, int row, const QString& formula) {
    return guarded({}, [&] { d->onDoc([&](Env&) { cell(activeSheet(d->Document), col, row)->setFormula(ou(formula)); }); });
}

bool TOpenOffice::InsertRow(int row, int count) {
    return guarded(QStringLiteral("TOpenOffice.InsertRow:"),
                   [&] { d->onDoc([&](Env&) { sheetRows(activeSheet(d->Document))->insertByIndex(row, count); }); });
}

bool TOpenOffice::DeleteRow(int row, int count) {
    if (count < 1)
        return false;
    return guarded(QStringLiteral("TOpenOffice.DeleteRow:"),
                   [&] { d->onDoc([&](Env&) { sheetRows(activeSheet(d->Document))->removeByIndex(row, count); }); });
}

bool TOpenOffice::DeleteColumn(int col, int count) {
    if (count < 1)
        return false;
    return guarded(QStringLiteral("TOpenOffice.DeleteColumn:"),
                   [&] { d->onDoc([&](Env&) { sheetColumns(activeSheet(d->Document))->removeByIndex(col, count); }); });
}

bool TOpenOffice::CopyRange(int srcLeft, int srcTop, int srcRight, int srcBottom, int dstLeft, int dstTop) {
    return guarded(QStringLiteral("TOpenOffice.CopyRange:"), [&] {
        d->onDoc([&](Env&) {
            auto sheet = activeSheet(d->Document);
            Reference<css::sheet::XCellRangeAddressable> addr(sheet, UNO_QUERY_THROW);
            const sal_Int16 s = addr->getRangeAddress().Sheet;
            css::table::CellRangeAddress src(s, srcLeft, srcTop, srcRight, srcBottom);
            css::table::CellAddress dst(s, dstLeft, dstTop);
            Reference<css::sheet::XCellRangeMovement>(sheet, UNO_QUERY_THROW)->copyRange(dst, src);
        });
    });
}

bool TOpenOffice::ClearRange(int left, int top, int right, int bottom) {
    return guarded(QStringLiteral("TOpenOffice.ClearRange:"), [&] {
        d->onDoc([&](Env&) {
            VariantArray2D empty(bottom - top + 1, right - left + 1);
            for (int i = 0; i < empty.dim1(); ++i)
                for (int j = 0; j < empty.dim2(); ++j)
                    empty.set(i, j, QString());
            writeBlock(d->Document, activeSheet(d->Document), left, top, empty, false);
        });
    });
}

bool TOpenOffice::MergeRange(int left, int top, int right, int bottom) {
    return guarded(QStringLiteral("TOpenOffice.MergeRange:"), [&] { d->onDoc([&](Env&) { merge(range(activeSheet(d->Document), left, top, right, bottom)); }); });
}

bool TOpenOffice::FillRange(int left, int top, QVariant& data) {
    return guarded(QStringLiteral("TOpenOffice.FillRange:"), [&] {
        if (!isArray(data))
            throw std::invalid_argument(" значення не є масивом");
        TransposeArray(data);
        const VariantArray2D& a = *arrayOf(data); // [column, row]
        d->onDoc([&](Env&) { writeBlock(d->Document, activeSheet(d->Document), left, top, a, true); });
    });
}

bool TOpenOffice::FormatRange(int left, int top, int right, int bottom, TOpenOfficeCF& format) {
    return guarded(QStringLiteral("TOpenOffice.FormatRange:"), [&] {
        d->onDoc([&](Env&) {
            auto r = range(activeSheet(d->Document), left, top, right, bottom);
            if (format.IsWidth())
                setColWidth(r, format.Width() * 200);
            if (format.IsHeight())
                setRowHeight(r, format.Height() * 200);
            // only what the format names: a width leaves the fonts, a font the alignment
            if (format.IsFontStyle())
                setFontStyle(r, format.FontStyle());
            setNamedLook(r, format);
        });
    });
}

bool TOpenOffice::SetBGColor(int left, int top, int right, int bottom, int color) {
    return guarded({}, [&] {
        d->onDoc([&](Env&) {
            setProp(range(activeSheet(d->Document), left, top, right, bottom), "CellBackColor",
                    Any(sal_Int32(SwapRedBlue(color))));
        });
    });
}

// Continuous lines on the chosen sides of the range and inside it; none on the others.
bool TOpenOffice::SetBorder(int left, int top, int right, int bottom, TOpenBS border) {
    return guarded(QStringLiteral("TOpenOffice.SetBorder:"), [&] {
        d->onDoc([&](Env&) { setBlockBorder(range(activeSheet(d->Document), left, top, right, bottom), border); });
    });
}

// Moves the automatic page breaks up to the rows that begin a bordered block in `column`, as
// the interface promises.
bool TOpenOffice::ResetPageBreaks(int, int column) {
    return guarded(QStringLiteral("TOpenOffice.ResetPageBreaks:"), [&] {
        d->onDoc([&](Env&) { moveBreaksToBorders(d->Document, activeSheet(d->Document), column); });
    });
}

bool TOpenOffice::RowOptimalHeight(int left, int top, int right, int bottom) {
    return guarded(QStringLiteral("TOpenOffice.RowOptimalHeight:"), [&] { d->onDoc([&](Env&) { setRowHeight(range(activeSheet(d->Document), left, top, right, bottom), -1); }); });
}

bool TOpenOffice::SetNumberFormat(int left, int top, int right, int bottom, const QString& format) {
    return guarded(QStringLiteral("TOpenOffice.SetNumberFormat:"), [&] {
        d->onDoc([&](Env&) { setNumberFormat(d->Document, range(activeSheet(d->Document), left, top, right, bottom), format); });
    });
}

bool TOpenOffice::SetRepeatRows(int first, int last) {
    return guarded(QStringLiteral("TOpenOffice.SetRepeatRows:"),
                   [&] { d->onDoc([&](Env&) { setRepeatRows(activeSheet(d->Document), first, last); }); });
}

// --- InsertFromFile

namespace {

bool isRowEmpty(const Reference<css::sheet::XSpreadsheet>& src, int row) {
    Reference<css::sheet::XCellRangeFormula> f(range(src, 0, row, 63, row), UNO_QUERY_THROW);
    const auto formulas = f->getFormulaArray();
    for (const auto& line : formulas)
        for (const auto& text : line)
            if (!text.isEmpty())
                return false;
    return true;
}

// Rows down to the first of nine empty rows in a row (gaps of up to eight are bridged).
int usedRowCount(const Reference<css::sheet::XSpreadsheet>& src) {
    int counter = 1;
    int row = 0;
    for (; counter < 10; ++row) {
        if (isRowEmpty(src, row))
            ++counter;
        else
            counter = 1;
        if (row > 1048000)
            break;
    }
    return row - 9;
}

void copyCellFormat(const Reference<css::table::XCell>& source, const Reference<css::table::XCell>& target) {
    static const char* const names[] = {"CharWeight", "CharUnderline", "CharPosture", "CharStrikeout", "CharFontCharSet",
                                        "CharColor",  "CharFontName",  "CharHeight",  "VertJustify",   "HoriJustify"};
    Reference<css::beans::XPropertySet> s(source, UNO_QUERY_THROW), t(target, UNO_QUERY_THROW);
    for (const char* n : names) {
        const rtl::OUString name = rtl::OUString::createFromAscii(n);
        t->setPropertyValue(name, s->getPropertyValue(name));
    }
}

} // namespace

bool TOpenOffice::InsertFromFile(int left, int top, const QString& filename) {
    const QString path = output::resolveTemplatePath(filename);
    if (path.isEmpty()) {
        WriteLog(QStringLiteral("TOpenOffice.InsertFromFile: файл не знайдено: ") + filename);
        return false;
    }
    bool ok = false;
    raising([&] {
        d->onDoc([&](Env& env) {
            Reference<css::lang::XComponent> srcDoc = loadHidden(env, fileUrl(path));
            if (!srcDoc.is())
                return;
            struct Closer {
                Reference<css::lang::XComponent> doc;
                ~Closer() { closeDocument(doc); }
            } closer{srcDoc};
            auto src = sheetAt(srcDoc, 0);
            const int n = usedRowCount(src);
            if (n <= 0) {
                ok = false; // nothing to copy
                return;
            }
            auto sheet = activeSheet(d->Document);
            sheetRows(sheet)->insertByIndex(top, n);
            Reference<css::sheet::XCellRangeData> from(range(src, 0, 0, 63, n - 1), UNO_QUERY_THROW);
            Reference<css::sheet::XCellRangeData> to(range(sheet, left, top, left + 63, top + n - 1), UNO_QUERY_THROW);
            to->setDataArray(from->getDataArray());
            for (int c = 0; c < 64; ++c)
                for (int r = 0; r < n; ++r)
                    copyCellFormat(cell(src, c, r), cell(sheet, left + c, top + r));
            ok = true;
        });
    });
    return ok;
}

} // namespace vc
