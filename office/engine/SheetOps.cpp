#include "office/engine/SheetOps.h"
#include "office/office/CellValue.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontStrikeout.hpp>
#include <com/sun/star/awt/FontUnderline.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XHeaderFooterContent.hpp>
#include <com/sun/star/sheet/XSheetCellRangeContainer.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/sheet/TablePageBreakData.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XPrintAreas.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSheetPageBreak.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/table/BorderLine.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/BorderLineStyle.hpp>
#include <com/sun/star/table/TableBorder2.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/util/XMergeable.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

namespace vc::output::uno {

Reference<css::sheet::XSpreadsheet> activeSheet(const Reference<css::lang::XComponent>& doc) {
    Reference<css::frame::XModel> model(doc, UNO_QUERY_THROW);
    Reference<css::sheet::XSpreadsheetView> view(model->getCurrentController(), UNO_QUERY);
    if (view.is())
        return Reference<css::sheet::XSpreadsheet>(view->getActiveSheet(), UNO_SET_THROW);
    return sheetAt(doc, 0);
}

Reference<css::sheet::XSpreadsheet> sheetAt(const Reference<css::lang::XComponent>& doc, int index) {
    Reference<css::sheet::XSpreadsheetDocument> sd(doc, UNO_QUERY_THROW);
    Reference<css::container::XIndexAccess> sheets(sd->getSheets(), UNO_QUERY_THROW);
    return Reference<css::sheet::XSpreadsheet>(sheets->getByIndex(index), UNO_QUERY_THROW);
}

int sheetCount(const Reference<css::lang::XComponent>& doc) {
    Reference<css::sheet::XSpreadsheetDocument> sd(doc, UNO_QUERY_THROW);
    Reference<css::container::XIndexAccess> sheets(sd->getSheets(), UNO_QUERY_THROW);
    return sheets->getCount();
}

Reference<css::table::XCellRange> range(const Reference<css::sheet::XSpreadsheet>& sheet, int l, int t, int r, int b) {
    return sheet->getCellRangeByPosition(l, t, r, b);
}

Reference<css::table::XCell> cell(const Reference<css::sheet::XSpreadsheet>& sheet, int col, int row) {
    return sheet->getCellByPosition(col, row);
}

namespace {

sal_Int16 sheetIndex(const Reference<css::sheet::XSpreadsheet>& sheet) {
    return Reference<css::sheet::XCellRangeAddressable>(sheet, UNO_QUERY_THROW)->getRangeAddress().Sheet;
}

// One property on a set of ranges of a sheet, in one call.
void setRangesProperty(const Reference<css::lang::XComponent>& doc, const Sequence<css::table::CellRangeAddress>& ranges,
                       const char* name, const Any& value) {
    if (!ranges.hasElements())
        return;
    Reference<css::lang::XMultiServiceFactory> msf(doc, UNO_QUERY_THROW);
    Reference<css::sheet::XSheetCellRangeContainer> set(msf->createInstance("com.sun.star.sheet.SheetCellRanges"),
                                                         UNO_QUERY_THROW);
    set->addRangeAddresses(ranges, false);
    setProp(set, name, value);
}

} // namespace

void writeBlock(const Reference<css::lang::XComponent>& doc, const Reference<css::sheet::XSpreadsheet>& sheet, int left,
                int top, const VariantArray2D& a, bool columnMajor) {
    const int rows = columnMajor ? a.dim2() : a.dim1();
    const int cols = columnMajor ? a.dim1() : a.dim2();
    if (rows <= 0 || cols <= 0)
        return;
    Sequence<Sequence<Any>> data(rows);
    Sequence<Any>* out = data.getArray();
    // Runs of cells in one column that need the same number format.
    QHash<QString, QList<css::table::CellRangeAddress>> formatted;
    const sal_Int16 s = sheetIndex(sheet);
    QList<QString> runFormat(cols);
    QList<int> runStart(cols, 0);
    auto closeRun = [&](int c, int endRow) {
        if (!runFormat[c].isEmpty())
            formatted[runFormat[c]] << css::table::CellRangeAddress(s, left + c, top + runStart[c], left + c, top + endRow);
        runFormat[c].clear();
    };
    for (int r = 0; r < rows; ++r) {
        Sequence<Any> line(cols);
        Any* p = line.getArray();
        for (int c = 0; c < cols; ++c) {
            const TCellValue v = cellValueOf(columnMajor ? a.at(c, r) : a.at(r, c));
            switch (v.kind) {
            case TCellValue::Kind::Text: p[c] <<= ou(v.text); break;
            case TCellValue::Kind::Number: p[c] <<= v.number; break;
            case TCellValue::Kind::Empty: p[c] <<= rtl::OUString(); break;
            }
            if (v.format != runFormat[c]) {
                closeRun(c, r - 1);
                runFormat[c] = v.format;
                runStart[c] = r;
            }
        }
        out[r] = line;
    }
    for (int c = 0; c < cols; ++c)
        closeRun(c, rows - 1);
    Reference<css::sheet::XCellRangeData> rd(range(sheet, left, top, left + cols - 1, top + rows - 1), UNO_QUERY_THROW);
    rd->setDataArray(data);
    // A cell that already has a number format of its own (a template's, or one the writer set
    // before the values) keeps it, as a spreadsheet keeps the format of a cell a value is typed
    // into; cells with the standard format get the value's.
    for (auto it = formatted.begin(); it != formatted.end(); ++it) {
        QList<css::table::CellRangeAddress> plain;
        for (const auto& a : it.value()) {
            sal_Int32 key = -1;
            const Any current = prop(range(sheet, a.StartColumn, a.StartRow, a.EndColumn, a.EndRow), "NumberFormat");
            if ((current >>= key) && key == 0)
                plain << a;
        }
        Sequence<css::table::CellRangeAddress> ranges(sal_Int32(plain.size()));
        std::copy(plain.begin(), plain.end(), ranges.getArray());
        setRangesProperty(doc, ranges, "NumberFormat", Any(numberFormatKey(doc, it.key())));
    }
}

void writeCell(const Reference<css::lang::XComponent>& doc, const Reference<css::sheet::XSpreadsheet>& sheet, int col,
               int row, const QVariant& v) {
    VariantArray2D one(1, 1);
    one.set(0, 0, v);
    writeBlock(doc, sheet, col, row, one, false);
}

sal_Int32 numberFormatKey(const Reference<css::lang::XComponent>& doc, const QString& format) {
    Reference<css::util::XNumberFormatsSupplier> nfs(doc, UNO_QUERY_THROW);
    Reference<css::util::XNumberFormats> formats(nfs->getNumberFormats(), UNO_SET_THROW);
    const css::lang::Locale locale;
    sal_Int32 key = formats->queryKey(ou(format), locale, false);
    if (key == -1)
        key = formats->addNew(ou(format), locale);
    return key;
}

void setRowsProperty(const Reference<css::lang::XComponent>& doc, const Reference<css::sheet::XSpreadsheet>& sheet,
                     const QList<int>& rows, int left, int right, const char* name, const Any& value) {
    if (rows.isEmpty())
        return;
    const sal_Int16 s = sheetIndex(sheet);
    // Neighbouring rows go as one range.
    QList<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    QList<css::table::CellRangeAddress> blocks;
    for (int r : sorted) {
        if (!blocks.isEmpty() && (blocks.last().EndRow == r || blocks.last().EndRow + 1 == r))
            blocks.last().EndRow = r;
        else
            blocks << css::table::CellRangeAddress(s, left, r, right, r);
    }
    Sequence<css::table::CellRangeAddress> ranges(sal_Int32(blocks.size()));
    std::copy(blocks.begin(), blocks.end(), ranges.getArray());
    setRangesProperty(doc, ranges, name, value);
}

void setFontStyle(const Reference<css::uno::XInterface>& obj, TOpenFS style) {
    Reference<css::beans::XPropertySet> ps(obj, UNO_QUERY_THROW);
    ps->setPropertyValue("CharWeight", Any(style.contains(ofsBold) ? css::awt::FontWeight::BOLD : css::awt::FontWeight::NORMAL));
    ps->setPropertyValue("CharUnderline", Any(style.contains(ofsUnderline) ? css::awt::FontUnderline::SINGLE
                                                                           : css::awt::FontUnderline::NONE));
    ps->setPropertyValue("CharPosture",
                         Any(style.contains(ofsItalic) ? css::awt::FontSlant_ITALIC : css::awt::FontSlant_NONE));
    ps->setPropertyValue("CharStrikeout", Any(style.contains(ofsStrikeOut) ? css::awt::FontStrikeout::SINGLE
                                                                           : css::awt::FontStrikeout::NONE));
}

void setCharHeight(const Reference<css::uno::XInterface>& obj, double points) {
    setProp(obj, "CharHeight", Any(float(points)));
}

void setCharColor(const Reference<css::uno::XInterface>& obj, int tcolor) {
    setProp(obj, "CharColor", Any(sal_Int32(SwapRedBlue(tcolor))));
}

void setHoriJustify(const Reference<css::uno::XInterface>& obj, int ordinal) {
    setProp(obj, "HoriJustify", Any(css::table::CellHoriJustify(ordinal)));
}

void setVertJustify(const Reference<css::uno::XInterface>& obj, int ordinal) {
    setProp(obj, "VertJustify", Any(sal_Int32(ordinal)));
}

void setColWidth(const Reference<css::table::XCellRange>& r, double width) {
    Reference<css::table::XColumnRowRange> crr(r, UNO_QUERY_THROW);
    Reference<css::beans::XPropertySet> cols(crr->getColumns(), UNO_QUERY_THROW);
    cols->setPropertyValue("OptimalWidth", Any(width < 0));
    if (width > -1)
        cols->setPropertyValue("Width", Any(sal_Int32(std::max(0.0, width) + 0.5)));
}

void setRowHeight(const Reference<css::table::XCellRange>& r, double height) {
    Reference<css::table::XColumnRowRange> crr(r, UNO_QUERY_THROW);
    Reference<css::beans::XPropertySet> rows(crr->getRows(), UNO_QUERY_THROW);
    rows->setPropertyValue("OptimalHeight", Any(height < 0));
    if (height > -1)
        rows->setPropertyValue("Height", Any(sal_Int32(std::max(0.0, height) + 0.5)));
}

void setWrap(const Reference<css::table::XCellRange>& r, bool on) { setProp(r, "IsTextWrapped", Any(on)); }

void setNamedLook(const Reference<css::table::XCellRange>& r, const TOpenOfficeCF& format) {
    if (format.IsFontColor())
        setCharColor(r, format.FontColor());
    if (format.IsHorAlignment())
        setHoriJustify(r, int(format.HorAlignment()));
    if (format.IsVerAlignment())
        setVertJustify(r, int(format.VerAlignment()));
    if (format.IsWrapText())
        setWrap(r, format.WrapText());
}

void merge(const Reference<css::table::XCellRange>& r) {
    Reference<css::util::XMergeable> m(r, UNO_QUERY_THROW);
    m->merge(false);
    m->merge(true);
}

void unmerge(const Reference<css::table::XCellRange>& r) {
    Reference<css::util::XMergeable> m(r, UNO_QUERY_THROW);
    m->merge(false);
}

bool isMerged(const Reference<css::table::XCellRange>& r) {
    Reference<css::util::XMergeable> m(r, UNO_QUERY_THROW);
    return m->getIsMerged();
}

void setCellBorders(const Reference<css::table::XCellRange>& r, int sides, int width, int tcolor) {
    Reference<css::beans::XPropertySet> ps(r, UNO_QUERY_THROW);
    static const char* const names[] = {"LeftBorder", "TopBorder", "RightBorder", "BottomBorder"};
    for (int i = 0; i < 4; ++i) {
        css::table::BorderLine line;
        ps->getPropertyValue(rtl::OUString::createFromAscii(names[i])) >>= line;
        line.Color = SwapRedBlue(tcolor);
        line.LineDistance = 0;
        line.InnerLineWidth = 0;
        line.OuterLineWidth = (sides & (1 << i)) ? sal_Int16(width) : sal_Int16(0);
        ps->setPropertyValue(rtl::OUString::createFromAscii(names[i]), Any(line));
    }
}

void setBlockBorder(const Reference<css::table::XCellRange>& r, TOpenBS sides) {
    css::table::BorderLine2 line;
    line.Color = 0;
    line.InnerLineWidth = 0;
    line.LineDistance = 0;
    line.OuterLineWidth = 26; // thin (0.75 pt)
    line.LineWidth = 26;
    line.LineStyle = css::table::BorderLineStyle::SOLID;
    const css::table::BorderLine2 none;
    css::table::TableBorder2 tb;
    tb.LeftLine = sides.contains(obsLeft) ? line : none;
    tb.TopLine = sides.contains(obsTop) ? line : none;
    tb.RightLine = sides.contains(obsRight) ? line : none;
    tb.BottomLine = sides.contains(obsBottom) ? line : none;
    tb.VerticalLine = sides.contains(obsInsideVertical) ? line : none;
    tb.HorizontalLine = sides.contains(obsInsideHorizontal) ? line : none;
    tb.IsLeftLineValid = tb.IsTopLineValid = tb.IsRightLineValid = tb.IsBottomLineValid = true;
    tb.IsVerticalLineValid = tb.IsHorizontalLineValid = true;
    tb.Distance = 0;
    tb.IsDistanceValid = false;
    setProp(r, "TableBorder2", Any(tb));
}

namespace {
bool lineVisible(const Any& a) {
    css::table::BorderLine2 l;
    if (a >>= l)
        return l.OuterLineWidth > 0 || l.InnerLineWidth > 0 || l.LineWidth > 0;
    return false;
}
} // namespace

void setRowBreaks(const Reference<css::sheet::XSpreadsheet>& sheet, const QList<int>& rows) {
    Reference<css::table::XColumnRowRange> crr(sheet, UNO_QUERY_THROW);
    Reference<css::container::XIndexAccess> all(crr->getRows(), UNO_QUERY_THROW);
    for (int row : rows)
        if (row > 0 && row < all->getCount())
            setProp(Reference<css::uno::XInterface>(all->getByIndex(row), UNO_QUERY_THROW), "IsStartOfNewPage", Any(true));
}

bool hasTopBorder(const Reference<css::sheet::XSpreadsheet>& sheet, int col, int row) {
    if (lineVisible(prop(cell(sheet, col, row), "TopBorder2")))
        return true;
    return row > 0 && lineVisible(prop(cell(sheet, col, row - 1), "BottomBorder2"));
}

int moveBreaksToBorders(const Reference<css::lang::XComponent>&, const Reference<css::sheet::XSpreadsheet>& sheet,
                        int column) {
    Reference<css::sheet::XSheetPageBreak> pb(sheet, UNO_QUERY_THROW);
    Reference<css::table::XColumnRowRange> crr(sheet, UNO_QUERY_THROW);
    Reference<css::container::XIndexAccess> rows(crr->getRows(), UNO_QUERY_THROW);
    // Only the breaks inside the used rows matter.
    Reference<css::sheet::XSheetCellCursor> cur = sheet->createCursor();
    Reference<css::sheet::XUsedAreaCursor>(cur, UNO_QUERY_THROW)->gotoEndOfUsedArea(false);
    const int lastRow = Reference<css::sheet::XCellRangeAddressable>(cur, UNO_QUERY_THROW)->getRangeAddress().EndRow;
    int moved = 0;
    int done = 0; // breaks at or above this row are settled
    for (int guard = 0; guard < 100000; ++guard) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations" // the only call that reports automatic breaks
        const Sequence<css::sheet::TablePageBreakData> breaks = pb->getRowPageBreaks();
#pragma GCC diagnostic pop
        int next = -1;
        for (const auto& b : breaks)
            if (!b.ManualBreak && b.Position > done && b.Position <= lastRow) {
                next = b.Position;
                break;
            }
        if (next < 0)
            break;
        int row = next;
        while (row > done + 1 && !hasTopBorder(sheet, column, row))
            --row;
        if (row != next && row > done && hasTopBorder(sheet, column, row)) {
            setProp(Reference<css::uno::XInterface>(rows->getByIndex(row), UNO_QUERY_THROW), "IsStartOfNewPage", Any(true));
            ++moved;
            done = row;
        } else {
            done = next;
        }
    }
    return moved;
}

void setNumberFormat(const Reference<css::lang::XComponent>& doc, const Reference<css::uno::XInterface>& obj,
                     const QString& format) {
    setProp(obj, "NumberFormat", Any(numberFormatKey(doc, format)));
}

void setRepeatRows(const Reference<css::sheet::XSpreadsheet>& sheet, int first, int last) {
    Reference<css::sheet::XPrintAreas> areas(sheet, UNO_QUERY_THROW);
    if (first < 0 || last < first) {
        areas->setPrintTitleRows(false);
        return;
    }
    css::table::CellRangeAddress rows;
    rows.Sheet = sheetIndex(sheet);
    rows.StartColumn = 0;
    rows.EndColumn = 0;
    rows.StartRow = first;
    rows.EndRow = last;
    areas->setTitleRows(rows);
    areas->setPrintTitleRows(true);
}

void setRotation(const Reference<css::uno::XInterface>& obj, int degrees) {
    setProp(obj, "RotateAngle", Any(sal_Int32(degrees * 100)));
}

Reference<css::beans::XPropertySet> pageStyle(const Reference<css::lang::XComponent>& doc, const QString& name) {
    Reference<css::style::XStyleFamiliesSupplier> sfs(doc, UNO_QUERY_THROW);
    Reference<css::container::XNameAccess> families(sfs->getStyleFamilies(), UNO_SET_THROW);
    Reference<css::container::XNameAccess> pages(families->getByName("PageStyles"), UNO_QUERY_THROW);
    return Reference<css::beans::XPropertySet>(pages->getByName(ou(name)), UNO_QUERY_THROW);
}

Reference<css::beans::XPropertySet> pageStyleOf(const Reference<css::lang::XComponent>& doc,
                                                const Reference<css::sheet::XSpreadsheet>& sheet) {
    rtl::OUString name;
    prop(sheet, "PageStyle") >>= name;
    return pageStyle(doc, qs(name));
}

void fitSheetsToPageWidth(const Reference<css::lang::XComponent>& doc) {
    Reference<css::sheet::XSpreadsheetDocument> book(doc, UNO_QUERY);
    if (!book.is())
        return;
    Reference<css::container::XIndexAccess> sheets(book->getSheets(), UNO_QUERY_THROW);
    for (sal_Int32 i = 0; i < sheets->getCount(); ++i) {
        Reference<css::sheet::XSpreadsheet> sheet(sheets->getByIndex(i), UNO_QUERY_THROW);
        auto style = pageStyleOf(doc, sheet);
        sal_Int16 across = 0, pages = 0, scale = 100;
        style->getPropertyValue("ScaleToPagesX") >>= across;
        style->getPropertyValue("ScaleToPages") >>= pages;
        style->getPropertyValue("PageScale") >>= scale;
        if (across > 0 || pages > 0 || scale != 100)
            continue;
        style->setPropertyValue("ScaleToPagesX", Any(sal_Int16(1)));
        style->setPropertyValue("ScaleToPagesY", Any(sal_Int16(0)));
    }
}

namespace {
// Whether every part (left, centre, right) of a header's or footer's content is empty.
bool saysNothing(const Any& content) {
    Reference<css::sheet::XHeaderFooterContent> c(content, UNO_QUERY);
    if (!c.is())
        return true;
    for (const Reference<css::text::XText>& part : {c->getLeftText(), c->getCenterText(), c->getRightText()})
        if (part.is() && !part->getString().trim().isEmpty())
            return false;
    return true;
}
} // namespace

void dropSilentHeaders(const Reference<css::lang::XComponent>& doc) {
    Reference<css::sheet::XSpreadsheetDocument> book(doc, UNO_QUERY);
    if (!book.is())
        return;
    Reference<css::container::XIndexAccess> sheets(book->getSheets(), UNO_QUERY_THROW);
    QSet<QString> done;
    for (sal_Int32 i = 0; i < sheets->getCount(); ++i) {
        Reference<css::sheet::XSpreadsheet> sheet(sheets->getByIndex(i), UNO_QUERY_THROW);
        rtl::OUString name;
        prop(sheet, "PageStyle") >>= name;
        if (done.contains(qs(name)))
            continue;
        done.insert(qs(name));
        auto style = pageStyle(doc, qs(name));
        for (const QString& part : {QStringLiteral("Header"), QStringLiteral("Footer")}) {
            const rtl::OUString on = ou(part + QStringLiteral("IsOn"));
            bool isOn = false;
            style->getPropertyValue(on) >>= isOn;
            if (isOn && saysNothing(style->getPropertyValue(ou(QStringLiteral("RightPage") + part + QStringLiteral("Content")))) &&
                saysNothing(style->getPropertyValue(ou(QStringLiteral("LeftPage") + part + QStringLiteral("Content")))))
                style->setPropertyValue(on, Any(false));
        }
    }
}

void numberDefaultPages(const Reference<css::lang::XComponent>& doc) {
    Reference<css::sheet::XSpreadsheetDocument> book(doc, UNO_QUERY);
    if (!book.is())
        return;
    Reference<css::container::XIndexAccess> sheets(book->getSheets(), UNO_QUERY_THROW);
    bool used = false;
    for (sal_Int32 i = 0; i < sheets->getCount() && !used; ++i) {
        Reference<css::sheet::XSpreadsheet> sheet(sheets->getByIndex(i), UNO_QUERY_THROW);
        rtl::OUString name;
        prop(sheet, "PageStyle") >>= name;
        used = name == "Default";
    }
    if (!used)
        return;
    auto style = pageStyle(doc, QStringLiteral("Default"));
    style->setPropertyValue("HeaderIsOn", Any(false));
    Reference<css::sheet::XHeaderFooterContent> footer(style->getPropertyValue("RightPageFooterContent"), UNO_QUERY_THROW);
    footer->getLeftText()->setString(rtl::OUString());
    footer->getRightText()->setString(rtl::OUString());
    Reference<css::text::XText> centre = footer->getCenterText();
    centre->setString(ou(QCoreApplication::translate("Office", "Сторінка ")));
    Reference<css::lang::XMultiServiceFactory> factory(doc, UNO_QUERY_THROW);
    Reference<css::text::XTextContent> number(factory->createInstance("com.sun.star.text.TextField.PageNumber"),
                                              UNO_QUERY_THROW);
    centre->insertTextContent(centre->getEnd(), number, false);
    style->setPropertyValue("FooterIsOn", Any(true));
    style->setPropertyValue("RightPageFooterContent", Any(footer));
    style->setPropertyValue("LeftPageFooterContent", Any(footer));
}

void setOrientation(const Reference<css::beans::XPropertySet>& style, bool landscape) {
    bool isLandscape = false;
    style->getPropertyValue("IsLandscape") >>= isLandscape;
    if (isLandscape == landscape)
        return;
    css::awt::Size size;
    style->getPropertyValue("Size") >>= size;
    std::swap(size.Width, size.Height);
    style->setPropertyValue("Size", Any(size));
    style->setPropertyValue("IsLandscape", Any(!isLandscape));
}

BulkFormatting::BulkFormatting(const Reference<css::lang::XComponent>& doc) : m_doc(doc) {
    Reference<css::frame::XModel>(m_doc, UNO_QUERY_THROW)->lockControllers();
    setProp(m_doc, "IsAdjustHeightEnabled", Any(false));
}

BulkFormatting::~BulkFormatting() {
    try {
        setProp(m_doc, "IsAdjustHeightEnabled", Any(true));
        Reference<css::frame::XModel>(m_doc, UNO_QUERY_THROW)->unlockControllers();
    } catch (...) {
        // the office went away: nothing to restore
    }
}

namespace {

} // namespace

int fillHat(const Reference<css::sheet::XSpreadsheet>& sheet, const TTreeView& hat, int top, int firstCol, HatKind kind,
            QList<int>* autoCols, int* nextCol) {
    const int depth = GetMaxTreeLevel(hat);
    const int end = PlaceHat(hat, firstCol, [&](const THatNode& node, const THatPlace& p) {
        const int row = top + p.level;
        auto c = cell(sheet, p.firstCol, row);
        c->setFormula(rtl::OUString()); // a clean cell before the text
        Reference<css::text::XTextRange>(c, UNO_QUERY_THROW)->setString(ou(kind == HatKind::TableHat ? node.text.trimmed() : node.text));
        setFontStyle(c, TOpenFS{ofsBold});
        const auto cellRange = range(sheet, p.firstCol, row, p.firstCol, row);
        // A column fits its contents unless a width is given; a parent's missing width does not
        // undo the width its first leaf gives.
        if (kind == HatKind::GridHat) {
            if (node.cell) {
                setRotation(c, node.cell->angle);
                if (node.cell->width != -1)
                    setColWidth(cellRange, node.cell->width * 200);
                else if (p.leaf)
                    autoCols->append(p.firstCol);
            } else if (p.leaf) {
                autoCols->append(p.firstCol);
            }
        } else if (node.format) {
            const TOpenOfficeCF& f = *node.format;
            if (f.IsRotateAngle())
                setRotation(c, f.RotateAngle());
            if (f.IsWidth() && f.Width() != -1)
                setColWidth(cellRange, f.Width() * 200);
            else if (p.leaf)
                autoCols->append(p.firstCol);
            if (f.IsHeight() && f.Height() != -1)
                setRowHeight(cellRange, f.Height() * 1000);
        } else if (p.leaf) {
            autoCols->append(p.firstCol);
        }
        if (!p.leaf && p.lastCol > p.firstCol)
            merge(range(sheet, p.firstCol, row, p.lastCol, row));
        else if (p.leaf && p.level < depth)
            merge(range(sheet, p.firstCol, row, p.firstCol, top + depth));
    });
    if (end > firstCol) {
        auto block = range(sheet, firstCol, top, end - 1, top + depth);
        setVertJustify(block, ovaCenter);
        setHoriJustify(block, ohaCenter);
    }
    if (nextCol)
        *nextCol = end;
    return depth;
}

void applyCellFormats(const Reference<css::lang::XComponent>& doc, const Reference<css::sheet::XSpreadsheet>& sheet,
                      const QList<TCellFormat>& list, int c0, int r0, int c1, int r1, double heightUnitHmm,
                      bool numberFormats) {
    if (c1 < c0 || r1 < r0)
        return;
    for (const TCellFormat& cf : list) {
        if (!cf.OOCF)
            continue;
        const TOpenOfficeCF& f = *cf.OOCF;
        Reference<css::table::XCellRange> target;
        if (cf.RowIndex >= 0 && cf.ColIndex >= 0)
            target = range(sheet, c0 + cf.ColIndex, r0 + cf.RowIndex, c0 + cf.ColIndex, r0 + cf.RowIndex);
        else if (cf.RowIndex < 0 && cf.ColIndex >= 0)
            target = range(sheet, c0 + cf.ColIndex, r0, c0 + cf.ColIndex, r1);
        else if (cf.ColIndex < 0 && cf.RowIndex >= 0)
            target = range(sheet, c0, r0 + cf.RowIndex, c1, r0 + cf.RowIndex);
        else
            continue;
        if (f.IsMergeCells() && cf.RowIndex >= 0 && cf.ColIndex >= 0) {
            target = range(sheet, c0 + cf.ColIndex, r0 + cf.RowIndex, c0 + cf.ColIndex + f.MergeCells(), r0 + cf.RowIndex);
            merge(target);
        }
        if (numberFormats && f.IsDataType()) {
            const TFieldType t = f.DataType();
            QString code;
            if (t == TFieldType::ftString)
                code = QStringLiteral("@");
            else if (isIntegerType(t))
                code = QStringLiteral("0");
            else if (t == TFieldType::ftFloat)
                code = QStringLiteral("0.00");
            else if (t == TFieldType::ftDateTime)
                code = QStringLiteral("m/d/yyyy");
            if (!code.isEmpty())
                setNumberFormat(doc, target, code);
        }
        if (f.IsRotateAngle())
            setRotation(target, f.RotateAngle());
        if (f.IsWidth() && f.Width() != -1)
            setColWidth(target, f.Width() < 0 ? -1 : f.Width() * 200);
        if (f.IsHeight() && f.Height() != -1)
            setRowHeight(target, f.Height() < 0 ? -1 : f.Height() * heightUnitHmm);
        if (f.IsFontColor())
            setCharColor(target, f.FontColor());
        if (f.IsFontStyle() && !f.FontStyle().isEmpty())
            setFontStyle(target, f.FontStyle());
        if (f.IsHorAlignment() && f.HorAlignment() != ohaDefault)
            setHoriJustify(target, int(f.HorAlignment()));
        if (f.IsVerAlignment() && f.VerAlignment() != ovaDefault)
            setVertJustify(target, int(f.VerAlignment()));
        if (f.IsWrapText())
            setWrap(target, f.WrapText());
    }
}

void columnPass(const Reference<css::sheet::XSpreadsheet>& sheet, int fromCol, int toCol, int top, int bottom,
                const QList<int>& autoCols) {
    for (int i = fromCol; i <= toCol; ++i) {
        auto r = range(sheet, i, top, i, std::max(top, bottom));
        if (autoCols.contains(i))
            setColWidth(r, -1);
        else
            setWrap(r, true);
    }
}

} // namespace vc::output::uno
