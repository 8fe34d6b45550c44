#include "office/office/Excel.h"

#include "office/engine/OfficeService.h"
#include "office/engine/Templates.h"
#include "office/office/ExcelImpl.h"
#include "office/office/OpenOfficeImpl.h"

#include "core/log/Log.h"

#include <QFileInfo>

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontUnderline.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameContainer.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/ConditionOperator.hpp>
#include <com/sun/star/sheet/XSheetCellRangeContainer.hpp>
#include <com/sun/star/sheet/XSheetConditionalEntries.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/BorderLineStyle.hpp>
#include <com/sun/star/table/TableBorder2.hpp>
#include <com/sun/star/table/TableSortField.hpp>
#include <com/sun/star/util/XSortable.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/i18n/LocaleDataItem.hpp>
#include <com/sun/star/i18n/XLocaleData.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangeMovement.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/table/CellAddress.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/util/XMergeable.hpp>

namespace vc {

using namespace output::uno;

// --- shared Excel-side behaviour

namespace output::uno {

namespace {
sal_Int32 colWidth(const Reference<css::sheet::XSpreadsheet>& sheet, int c) {
    Reference<css::container::XIndexAccess> cols(Reference<css::table::XColumnRowRange>(sheet, UNO_QUERY_THROW)->getColumns(),
                                                 UNO_QUERY_THROW);
    sal_Int32 w = 0;
    prop(Reference<css::uno::XInterface>(cols->getByIndex(c), UNO_QUERY_THROW), "Width") >>= w;
    return w;
}
sal_Int32 rowHeight(const Reference<css::sheet::XSpreadsheet>& sheet, int r) {
    Reference<css::container::XIndexAccess> rows(Reference<css::table::XColumnRowRange>(sheet, UNO_QUERY_THROW)->getRows(),
                                                 UNO_QUERY_THROW);
    sal_Int32 h = 0;
    prop(Reference<css::uno::XInterface>(rows->getByIndex(r), UNO_QUERY_THROW), "Height") >>= h;
    return h;
}
} // namespace

void excelRowOptimalHeight(const Reference<css::sheet::XSpreadsheet>& sheet, int l, int t, int r, int b) {
    auto rg = range(sheet, l, t, r, b);
    const sal_Int32 w0 = colWidth(sheet, l);
    sal_Int32 W = 0, H = 0;
    for (int c = l; c <= r; ++c)
        W += colWidth(sheet, c);
    for (int row = t; row <= b; ++row)
        H += rowHeight(sheet, row);
    if (!isMerged(rg))
        return;
    const sal_Int32 h1 = rowHeight(sheet, t);
    unmerge(rg);
    if (W < charsToHmm(200))
        setColWidth(range(sheet, l, t, l, t), W);
    setRowHeight(range(sheet, l, t, r, t), -1);
    const sal_Int32 h = rowHeight(sheet, t);
    Reference<css::util::XMergeable>(rg, UNO_QUERY_THROW)->merge(true);
    if (h > H)
        setRowHeight(range(sheet, l, b, l, b), h + h1 - H);
    setColWidth(range(sheet, l, t, l, t), w0);
}

void excelFontStyle(const Reference<css::uno::XInterface>& obj, bool bold, bool underline, bool italic) {
    Reference<css::beans::XPropertySet> ps(obj, UNO_QUERY_THROW);
    ps->setPropertyValue("CharWeight", Any(bold ? css::awt::FontWeight::BOLD : css::awt::FontWeight::NORMAL));
    ps->setPropertyValue("CharUnderline", Any(underline ? css::awt::FontUnderline::SINGLE : css::awt::FontUnderline::NONE));
    ps->setPropertyValue("CharPosture", Any(italic ? css::awt::FontSlant_ITALIC : css::awt::FontSlant_NONE));
}

} // namespace output::uno

struct TExcel::Impl {
    DocHolder doc;
};

namespace {

Reference<css::table::XCellRange> xr(const Reference<css::sheet::XSpreadsheet>& sheet, const TExcelRange& r) {
    return range(sheet, r.left - 1, r.top - 1, r.right - 1, r.bottom - 1);
}

void setActive(const Reference<css::lang::XComponent>& doc, const Reference<css::sheet::XSpreadsheet>& sheet) {
    Reference<css::frame::XModel> model(doc, UNO_QUERY_THROW);
    Reference<css::sheet::XSpreadsheetView> view(model->getCurrentController(), UNO_QUERY);
    if (view.is())
        view->setActiveSheet(sheet);
}

QString decimalSeparatorOf(Env& env, const Reference<css::lang::XComponent>& doc) {
    css::lang::Locale locale;
    try {
        prop(doc, "CharLocale") >>= locale;
    } catch (const css::uno::Exception&) {
    }
    Reference<css::i18n::XLocaleData> ld(env.create(QStringLiteral("com.sun.star.i18n.LocaleData")), UNO_QUERY_THROW);
    return qs(ld->getLocaleItem(locale).decimalSeparator);
}

} // namespace

TExcel::TExcel() : d(std::make_unique<Impl>()) {}
TExcel::~TExcel() = default;

bool TExcel::IsInstalled() { return output::OfficeService::isInstalled(output::OfficeComponent::Calc); }
bool TExcel::HasDocument() const { return d->doc.has(); }

bool TExcel::CreateDocument() {
    try {
        if (d->doc.stem.isEmpty())
            d->doc.stem = QStringLiteral("Звіт");
        if (d->doc.load(rtl::OUString("private:factory/scalc")))
            return true;
    } catch (...) {
    }
    WriteLog(QStringLiteral("TExcel.CreateDocument Error"));
    return false;
}

bool TExcel::OpenTemplate(const QString& FileUrl) {
    return d->doc.loadTemplate(FileUrl, QStringLiteral("TExcel.OpenTemplate"));
}

bool TExcel::OpenDocument(const QString& FileUrl, bool) {
    QString path = FileUrl;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    try {
        d->doc.stem = QFileInfo(path).completeBaseName();
        if (QFileInfo(path).isFile() && d->doc.load(fileUrl(path), false))
            return true;
    } catch (...) {
    }
    d->doc.release(true);
    WriteLog(QStringLiteral("TExcel.OpenDocument Error: ") + FileUrl);
    return false;
}

bool TExcel::CreateDocumentFromTemplate(const QString& FileUrl) { return OpenTemplate(FileUrl); }
bool TExcel::OpenDocumentFile(const QString& FileUrl, bool Visible) { return OpenDocument(FileUrl, Visible); }

bool TExcel::DocumentVisible() {
    if (!d->doc.has() || d->doc.show(StoreFormat::Microsoft).isEmpty()) {
        WriteLog(QStringLiteral("TExcel.DocumentVisible Error"));
        return false;
    }
    return true;
}

bool TExcel::CloseDocument() {
    raising([&] { d->doc.on([&](Env&) { closeDocument(d->doc.doc); }); });
    d->doc.release(false);
    return true;
}

int TExcel::GetSheetsCount() {
    int n = 0;
    raising([&] { d->doc.on([&](Env&) { n = sheetCount(d->doc.doc); }); });
    return n;
}

bool TExcel::SetActiveSheet(int aindex) {
    bool ok = false;
    raising([&] {
        d->doc.on([&](Env&) {
            if (aindex < 1 || aindex > sheetCount(d->doc.doc))
                return;
            setActive(d->doc.doc, sheetAt(d->doc.doc, aindex - 1));
            ok = true;
        });
    });
    return ok;
}

TExcelRange TExcel::GetColumns(const QString& aname) {
    auto colOf = [](const QString& letters) {
        int c = 0;
        for (QChar ch : letters.trimmed())
            c = c * 26 + (ch.toUpper().unicode() - 'A' + 1);
        return c;
    };
    const QStringList parts = aname.split(QLatin1Char(':'));
    const int first = colOf(parts.value(0));
    const int last = parts.size() > 1 ? colOf(parts.value(1)) : first;
    return {first, 1, last, 1048576};
}

void TExcel::SetCellValue(int left, int top, const QVariant& value) {
    raising([&] {
        d->doc.on([&](Env&) {
            writeCell(d->doc.doc, activeSheet(d->doc.doc), left - 1, top - 1, value);
        });
    });
}

QVariant TExcel::GetCellValue(int left, int top) {
    QVariant v;
    raising([&] {
        d->doc.on([&](Env&) {
            Reference<css::sheet::XCellRangeData> rd(range(activeSheet(d->doc.doc), left - 1, top - 1, left - 1, top - 1),
                                                     UNO_QUERY_THROW);
            v = fromAny(rd->getDataArray()[0][0]);
        });
    });
    return v;
}

void TExcel::SetFontSize(const TExcelRange& r, double value) {
    raising([&] { d->doc.on([&](Env&) { setCharHeight(xr(activeSheet(d->doc.doc), r), value); }); });
}

void TExcel::SetFontColor(const TExcelRange& r, int value) {
    raising([&] { d->doc.on([&](Env&) { setCharColor(xr(activeSheet(d->doc.doc), r), value); }); });
}

void TExcel::SetFontStyle(const TExcelRange& r, TExcelFontStyles value) {
    raising([&] {
        d->doc.on([&](Env&) {
            excelFontStyle(xr(activeSheet(d->doc.doc), r), value.contains(fsBold), value.contains(fsUnderline),
                           value.contains(fsItalic));
        });
    });
}

void TExcel::SetFontStyle(const TExcelRange& r, TOpenFS value) { SetFontStyle(r, OpenFSToFontStyles(value)); }

void TExcel::SetHorAlignment(const TExcelRange& r, TOpenHA value) {
    raising([&] { d->doc.on([&](Env&) { setHoriJustify(xr(activeSheet(d->doc.doc), r), int(value)); }); });
}

void TExcel::SetVerAlignment(const TExcelRange& r, TOpenVA value) {
    raising([&] { d->doc.on([&](Env&) { setVertJustify(xr(activeSheet(d->doc.doc), r), int(value)); }); });
}

void TExcel::SetColWidth(const TExcelRange& r, double value) {
    raising([&] { d->doc.on([&](Env&) { setColWidth(xr(activeSheet(d->doc.doc), r), value >= 0 ? charsToHmm(value) : -1); }); });
}

void TExcel::SetRowHeight(const TExcelRange& r, double value) {
    raising([&] {
        d->doc.on([&](Env&) { setRowHeight(xr(activeSheet(d->doc.doc), r), value >= 0 ? pointsToHmm(value * 25) : -1); });
    });
}

void TExcel::SetBorders(const TExcelRange& r, TOpenBS border, int, int) {
    raising([&] { d->doc.on([&](Env&) { setBlockBorder(xr(activeSheet(d->doc.doc), r), border); }); });
}

void TExcel::SetCellsTextWrap(const TExcelRange& r, bool value) {
    raising([&] { d->doc.on([&](Env&) { setWrap(xr(activeSheet(d->doc.doc), r), value); }); });
}

void TExcel::SetShrinkToFit(const TExcelRange& r, bool value) {
    raising([&] { d->doc.on([&](Env&) { setProp(xr(activeSheet(d->doc.doc), r), "ShrinkToFit", Any(value)); }); });
}

TExcelRange TExcel::SetMergeAndWrap(const TExcelRange& r) {
    raising([&] {
        d->doc.on([&](Env&) {
            auto rg = xr(activeSheet(d->doc.doc), r);
            Reference<css::util::XMergeable>(rg, UNO_QUERY_THROW)->merge(true);
            setWrap(rg, true);
        });
    });
    return r;
}

void TExcel::SetPaperOrientation(TOpenPO value) {
    if (value == opoTemplate)
        return;
    raising([&] {
        d->doc.on([&](Env&) {
            setOrientation(pageStyleOf(d->doc.doc, activeSheet(d->doc.doc)), value == opoLandscape);
        });
    });
}

void TExcel::ScaleToPage(int count) {
    raising([&] {
        d->doc.on([&](Env&) {
            auto style = pageStyleOf(d->doc.doc, activeSheet(d->doc.doc));
            style->setPropertyValue("ScaleToPagesX", Any(sal_Int16(count)));
            style->setPropertyValue("ScaleToPagesY", Any(sal_Int16(0)));
        });
    });
}

void TExcel::SetNumberFormat(const TExcelRange& r, const QString& format) {
    raising([&] { d->doc.on([&](Env&) { setNumberFormat(d->doc.doc, xr(activeSheet(d->doc.doc), r), format); }); });
}

QString TExcel::DecimalSeparator() {
    QString sep = QStringLiteral(",");
    raising([&] { d->doc.on([&](Env& env) { sep = decimalSeparatorOf(env, d->doc.doc); }); });
    return sep;
}

void TExcel::SetValues(int left, int top, const VariantArray2D& values) {
    raising([&] { d->doc.on([&](Env&) { writeBlock(d->doc.doc, activeSheet(d->doc.doc), left - 1, top - 1, values, false); }); });
}

void TExcel::SetRowsBold(const QList<int>& rows, int left, int right, bool bold) {
    if (rows.isEmpty())
        return;
    QList<int> zeroBased;
    for (int r : rows)
        zeroBased << r - 1;
    raising([&] {
        d->doc.on([&](Env&) {
            setRowsProperty(d->doc.doc, activeSheet(d->doc.doc), zeroBased, left - 1, right - 1, "CharWeight",
                            Any(bold ? css::awt::FontWeight::BOLD : css::awt::FontWeight::NORMAL));
        });
    });
}

void TExcel::SetRowPageBreaks(const QList<int>& rows) {
    if (rows.isEmpty())
        return;
    QList<int> zeroBased;
    for (int r : rows)
        zeroBased << r - 1;
    raising([&] { d->doc.on([&](Env&) { setRowBreaks(activeSheet(d->doc.doc), zeroBased); }); });
}

void TExcel::AddHiddenValueCondition(const TExcelRange& r, const QStringList& values) {
    raising([&] {
        d->doc.on([&](Env&) {
            // A cell style with a white font for the condition.
            const rtl::OUString styleName("VcHiddenValue");
            Reference<css::style::XStyleFamiliesSupplier> sfs(d->doc.doc, UNO_QUERY_THROW);
            Reference<css::container::XNameContainer> cellStyles(sfs->getStyleFamilies()->getByName("CellStyles"),
                                                                 UNO_QUERY_THROW);
            if (!cellStyles->hasByName(styleName)) {
                Reference<css::lang::XMultiServiceFactory> msf(d->doc.doc, UNO_QUERY_THROW);
                Reference<css::uno::XInterface> style(msf->createInstance("com.sun.star.style.CellStyle"), UNO_QUERY_THROW);
                cellStyles->insertByName(styleName, Any(style));
                setProp(style, "CharColor", Any(sal_Int32(0xFFFFFF)));
            }
            auto rg = xr(activeSheet(d->doc.doc), r);
            Reference<css::sheet::XSheetConditionalEntries> entries(prop(rg, "ConditionalFormat"), UNO_QUERY_THROW);
            entries->clear();
            for (const QString& v : values)
                entries->addNew(seq({pv("Operator", Any(css::sheet::ConditionOperator_EQUAL)),
                                     pv("Formula1", Any(ou(v))), pv("StyleName", Any(styleName))}));
            setProp(rg, "ConditionalFormat", Any(entries));
        });
    });
}

void TExcel::SetOuterFrame(const TExcelRange& r, TOpenBS sides) {
    raising([&] {
        d->doc.on([&](Env&) {
            css::table::BorderLine2 thick;
            thick.OuterLineWidth = 53;
            thick.LineWidth = 53;
            thick.LineStyle = css::table::BorderLineStyle::SOLID;
            css::table::TableBorder2 tb;
            tb.TopLine = thick;
            tb.BottomLine = thick;
            tb.LeftLine = thick;
            tb.RightLine = thick;
            tb.IsTopLineValid = sides.contains(obsTop);
            tb.IsBottomLineValid = sides.contains(obsBottom);
            tb.IsLeftLineValid = sides.contains(obsLeft);
            tb.IsRightLineValid = sides.contains(obsRight);
            tb.IsHorizontalLineValid = tb.IsVerticalLineValid = tb.IsDistanceValid = false;
            setProp(xr(activeSheet(d->doc.doc), r), "TableBorder2", Any(tb));
        });
    });
}

void TExcel::SortRows(const TExcelRange& r, int keyColumn) {
    raising([&] {
        d->doc.on([&](Env&) {
            Reference<css::util::XSortable> sortable(xr(activeSheet(d->doc.doc), r), UNO_QUERY_THROW);
            css::table::TableSortField field;
            field.Field = keyColumn - r.left;
            field.IsAscending = true;
            field.IsCaseSensitive = false;
            sortable->sort(seq({pv("SortFields", Any(seq({field}))), pv("ContainsHeader", Any(false)),
                                pv("IsSortColumns", Any(false))}));
        });
    });
}

void TExcel::SetTextOrientation(const TExcelRange& r, int degrees) {
    raising([&] { d->doc.on([&](Env&) { setRotation(xr(activeSheet(d->doc.doc), r), degrees); }); });
}

void TExcel::BeginBulkFormatting() {
    raising([&] {
        d->doc.on([&](Env&) {
            Reference<css::frame::XModel>(d->doc.doc, UNO_QUERY_THROW)->lockControllers();
            setProp(d->doc.doc, "IsAdjustHeightEnabled", Any(false));
        });
    });
}

void TExcel::EndBulkFormatting() {
    raising([&] {
        d->doc.on([&](Env&) {
            setProp(d->doc.doc, "IsAdjustHeightEnabled", Any(true));
            Reference<css::frame::XModel>(d->doc.doc, UNO_QUERY_THROW)->unlockControllers();
        });
    });
}

void TExcel::SetSheetName(const QString& name) {
    raising([&] {
        d->doc.on([&](Env&) { Reference<css::container::XNamed>(activeSheet(d->doc.doc), UNO_QUERY_THROW)->setName(ou(name)); });
    });
}

// --- the spreadsheet interface

bool TExcel::InsertIntoCell(int col, int row, const QVariant& data) {
    return guarded(QStringLiteral("TExcel.InsertIntoCell:"), [&] {
        d->doc.on([&](Env&) {
            writeCell(d->doc.doc, activeSheet(d->doc.doc), col, row, data);
        });
    });
}

bool TExcel::InsertFormulaIntoCell(int col, int row, const QString& formula) {
    return guarded(QStringLiteral("TExcel.InsertFormulaIntoCell:"),
                   [&] { d->doc.on([&](Env&) { cell(activeSheet(d->doc.doc), col, row)->setFormula(ou(formula)); }); });
}

bool TExcel::InsertRow(int row, int count) {
    return guarded({}, [&] {
        d->doc.on([&](Env&) {
            Reference<css::table::XColumnRowRange>(activeSheet(d->doc.doc), UNO_QUERY_THROW)->getRows()->insertByIndex(row, count);
        });
    }, false);
}

bool TExcel::DeleteRow(int row, int count) {
    if (count <= 0)
        return false;
    return guarded(QStringLiteral("TExcel.DeleteRow:"), [&] {
        d->doc.on([&](Env&) {
            Reference<css::table::XColumnRowRange>(activeSheet(d->doc.doc), UNO_QUERY_THROW)->getRows()->removeByIndex(row, count);
        });
    });
}

bool TExcel::DeleteColumn(int col, int count) {
    if (count <= 0)
        return false;
    return guarded(QStringLiteral("TExcel.DeleteColumn:"), [&] {
        d->doc.on([&](Env&) {
            Reference<css::table::XColumnRowRange>(activeSheet(d->doc.doc), UNO_QUERY_THROW)
                ->getColumns()
                ->removeByIndex(col, count);
        });
    });
}

bool TExcel::CopyRange(int srcLeft, int srcTop, int srcRight, int srcBottom, int dstLeft, int dstTop) {
    return guarded(QStringLiteral("TExcel.CopyRange:"), [&] {
        d->doc.on([&](Env&) {
            auto sheet = activeSheet(d->doc.doc);
            const sal_Int16 s = Reference<css::sheet::XCellRangeAddressable>(sheet, UNO_QUERY_THROW)->getRangeAddress().Sheet;
            Reference<css::sheet::XCellRangeMovement>(sheet, UNO_QUERY_THROW)
                ->copyRange(css::table::CellAddress(s, dstLeft, dstTop),
                            css::table::CellRangeAddress(s, srcLeft, srcTop, srcRight, srcBottom));
        });
    });
}

bool TExcel::ClearRange(int left, int top, int right, int bottom) {
    return guarded(QStringLiteral("TExcel.ClearRange:"), [&] {
        d->doc.on([&](Env&) {
            VariantArray2D empty(bottom - top + 1, right - left + 1);
            for (int i = 0; i < empty.dim1(); ++i)
                for (int j = 0; j < empty.dim2(); ++j)
                    empty.set(i, j, QString());
            writeBlock(d->doc.doc, activeSheet(d->doc.doc), left, top, empty, false);
        });
    });
}

bool TExcel::MergeRange(int left, int top, int right, int bottom) {
    return guarded(QStringLiteral("TExcel.MergeRange:"), [&] {
        d->doc.on([&](Env&) {
            Reference<css::util::XMergeable>(range(activeSheet(d->doc.doc), left, top, right, bottom), UNO_QUERY_THROW)->merge(true);
        });
    });
}

bool TExcel::FillRange(int left, int top, QVariant& data) {
    return guarded({}, [&] {
        const VariantArray2D* a = arrayOf(data);
        if (!a)
            throw std::invalid_argument("not an array");
        d->doc.on([&](Env&) {
            auto sheet = activeSheet(d->doc.doc);
            writeBlock(d->doc.doc, sheet, left, top, *a, false);
            if (!a->isEmpty())
                setRowHeight(range(sheet, left, top, left + a->dim2() - 1, top + a->dim1() - 1), -1);
        });
    }, false);
}

bool TExcel::FormatRange(int left, int top, int right, int bottom, TOpenOfficeCF& format) {
    return guarded({}, [&] {
        d->doc.on([&](Env&) {
            auto r = range(activeSheet(d->doc.doc), left, top, right, bottom);
            if (format.IsWidth())
                setColWidth(r, format.Width() >= 0 ? charsToHmm(format.Width()) : -1);
            if (format.IsHeight())
                setRowHeight(r, format.Height() >= 0 ? pointsToHmm(format.Height() * 25) : -1);
            // only what the format names: a width leaves the fonts, a font the alignment
            if (format.IsFontStyle()) {
                const TOpenFS s = format.FontStyle();
                excelFontStyle(r, s.contains(ofsBold), s.contains(ofsUnderline), s.contains(ofsItalic));
            }
            setNamedLook(r, format);
        });
    }, false);
}

bool TExcel::SetBGColor(int left, int top, int right, int bottom, int color) {
    return guarded({}, [&] {
        d->doc.on([&](Env&) {
            setProp(range(activeSheet(d->doc.doc), left, top, right, bottom), "CellBackColor",
                    Any(sal_Int32(SwapRedBlue(color & 0xFFFFFF))));
        });
    }, false);
}

bool TExcel::SetBorder(int left, int top, int right, int bottom, TOpenBS border) {
    return guarded(QStringLiteral("TExcel.SetBorder:"), [&] { d->doc.on([&](Env&) { setBlockBorder(range(activeSheet(d->doc.doc), left, top, right, bottom), border); }); });
}

bool TExcel::ResetPageBreaks(int, int column) {
    return guarded(QString(), [&] {
        d->doc.on([&](Env&) { moveBreaksToBorders(d->doc.doc, activeSheet(d->doc.doc), column); });
    });
}

bool TExcel::RowOptimalHeight(int left, int top, int right, int bottom) {
    return guarded(QStringLiteral("TExcel.RowOptimalHeight:"), [&] { d->doc.on([&](Env&) { excelRowOptimalHeight(activeSheet(d->doc.doc), left, top, right, bottom); }); });
}

bool TExcel::SetNumberFormat(int left, int top, int right, int bottom, const QString& format) {
    return guarded(QStringLiteral("TExcel.SetNumberFormat:"), [&] {
        d->doc.on([&](Env&) { setNumberFormat(d->doc.doc, range(activeSheet(d->doc.doc), left, top, right, bottom), format); });
    });
}

bool TExcel::SetRepeatRows(int first, int last) {
    return guarded(QStringLiteral("TExcel.SetRepeatRows:"),
                   [&] { d->doc.on([&](Env&) { setRepeatRows(activeSheet(d->doc.doc), first, last); }); });
}

// --- TableToExcel

bool TExcel::TableToExcel(QVariant& TabGrid, const TTreeView* TableHat, const QList<TCellFormat>* CellFormatList,
                          const std::optional<QList<double>>& ColumnsWidth, int& startrow, int& startcol, int SheetIndex,
                          const QString& SheetName, TOpenPO PaperOrientation, int XPageCount, bool IsVisible,
                          double tableFontSize) {
    bool ok = true;
    int nextRow = startrow;
    raising([&] {
        d->doc.on([&](Env&) {
            const int sheets = sheetCount(d->doc.doc);
            if (SheetIndex >= sheets) {
                if (SheetName.isEmpty()) {
                    ok = false;
                    return;
                }
                Reference<css::sheet::XSpreadsheetDocument> sd(d->doc.doc, UNO_QUERY_THROW);
                QString name = SheetName;
                sd->getSheets()->insertNewByName(ou(name), sal_Int16(sheets));
                setActive(d->doc.doc, sheetAt(d->doc.doc, sheets));
            }
            const int S = startrow + 1; // 1-based header row
            const int n = ColumnsWidth ? int(ColumnsWidth->size()) : 0;
            auto sheet = activeSheet(d->doc.doc);
            if (!SheetName.isEmpty())
                Reference<css::container::XNamed>(sheet, UNO_QUERY_THROW)->setName(ou(SheetName));
            const int top = S - 1;       // 0-based header row
            const int c0 = startcol - 1; // 0-based first column
            // The header: captions trimmed, widths in characters, heights in 25-point units;
            // with fixed widths the last parent of each chain of siblings spans to column n.
            QList<int> autoCols;
            int depth = 0;
            int hatEnd = c0;
            if (TableHat) {
                depth = GetMaxTreeLevel(*TableHat);
                hatEnd = PlaceHat(*TableHat, c0, [&](const THatNode& node, const THatPlace& p) {
                    const int row = top + p.level;
                    auto c = cell(sheet, p.firstCol, row);
                    Reference<css::text::XTextRange>(c, UNO_QUERY_THROW)->setString(ou(node.text.trimmed()));
                    excelFontStyle(c, true, false, false);
                    const auto one = range(sheet, p.firstCol, row, p.firstCol, row);
                    if (node.format) {
                        const TOpenOfficeCF& f = *node.format;
                        if (f.IsRotateAngle())
                            setRotation(c, f.RotateAngle());
                        if (f.IsWidth() && f.Width() != -1)
                            setColWidth(one, f.Width() < 0 ? -1 : charsToHmm(f.Width()));
                        else if (p.leaf)
                            autoCols << p.firstCol;
                        if (f.IsHeight() && f.Height() != -1)
                            setRowHeight(one, f.Height() < 0 ? -1 : pointsToHmm(f.Height() * 25));
                    } else if (p.leaf) {
                        autoCols << p.firstCol;
                    }
                    if (!p.leaf) {
                        const int end = (n >= 1 && p.lastSibling) ? std::max(n - 1, p.lastCol) : p.lastCol;
                        if (end > p.firstCol)
                            merge(range(sheet, p.firstCol, row, end, row));
                    } else if (p.level < depth) {
                        merge(range(sheet, p.firstCol, row, p.firstCol, top + depth));
                    }
                });
                if (hatEnd > c0) {
                    auto block = range(sheet, c0, top, hatEnd - 1, top + depth);
                    setVertJustify(block, ovaCenter);
                    setHoriJustify(block, ohaCenter);
                }
                if (n >= 1 && hatEnd - 1 < n - 1)
                    merge(range(sheet, hatEnd - 1, top + depth, n - 1, top + depth));
            }
            const VariantArray2D* a = arrayOf(TabGrid);
            const int R = a ? a->dim1() : 0;
            const int C = a ? a->dim2() : 0;
            const int R0 = top + depth + (TableHat ? 1 : 1); // 0-based first data row
            const int R1 = R0 + R - 1;
            const int c1 = c0 + C - 1;
            if (R > 0 && C > 0) {
                if (n >= 1 && c0 + n - 1 < c1)
                    for (int r = R0; r <= R1; ++r)
                        merge(range(sheet, c0 + n - 1, r, c1, r));
                setVertJustify(range(sheet, c0, R0, c1, R1), ovaCenter);
            }
            if (CellFormatList && R > 0 && C > 0)
                applyCellFormats(d->doc.doc, sheet, *CellFormatList, c0, R0, c1, R1, pointsToHmm(25), true);
            try {
                if (a)
                    writeBlock(d->doc.doc, sheet, c0, R0, *a, false);
                if (R > 0 && C > 0)
                    setCharHeight(range(sheet, c0, R0, c1, R1), tableFontSize);
            } catch (const css::uno::Exception& e) {
                WriteLog(QStringLiteral("TExcel.TableToExcel: ") + message(e));
                ok = false;
                return;
            }
            const int lastRow = std::max(top, R1);
            const int lastCol = n == 0 ? c1 : c0 + n - 1;
            if (lastCol >= c0) {
                auto block = range(sheet, c0, top, lastCol, lastRow);
                setBlockBorder(block, TOpenBS{obsLeft, obsTop, obsRight, obsBottom, obsInsideVertical, obsInsideHorizontal});
                setWrap(block, true);
            }
            if (n == 0) {
                for (int i = 0; i < C; ++i) {
                    auto column = range(sheet, c0 + i, R0, c0 + i, std::max(R0, R1));
                    if (autoCols.contains(c0 + i))
                        setColWidth(column, -1);
                    else
                        setWrap(column, true);
                }
            } else {
                for (int k = 0; k < n; ++k) {
                    const double w = (*ColumnsWidth)[k];
                    setColWidth(range(sheet, k, 0, k, 0), w < 0 ? -1 : charsToHmm(w));
                }
            }
            // Page setup needs no printer here: it is always applied.
            if (PaperOrientation != opoTemplate)
                setOrientation(pageStyleOf(d->doc.doc, sheet), PaperOrientation == opoLandscape);
            if (XPageCount > 0) {
                auto style = pageStyleOf(d->doc.doc, sheet);
                style->setPropertyValue("ScaleToPagesX", Any(sal_Int16(XPageCount)));
                style->setPropertyValue("ScaleToPagesY", Any(sal_Int16(0)));
            }
            nextRow = R1 + 2; // 1-based row after the table
        });
    });
    if (!ok)
        return false;
    if (IsVisible)
        DocumentVisible();
    startrow = nextRow;
    return true;
}

bool TExcel::InsertFromFile(int left, int top, const QString& filename) {
    const QString path = output::resolveTemplatePath(filename);
    if (path.isEmpty())
        return false;
    bool ok = false;
    raising([&] {
        d->doc.on([&](Env& env) {
            Reference<css::lang::XComponent> src = loadHidden(env, fileUrl(path), false);
            if (!src.is())
                return;
            struct Closer {
                Reference<css::lang::XComponent> doc;
                ~Closer() { closeDocument(doc); }
            } closer{src};
            auto srcSheet = activeSheet(src);
            Reference<css::sheet::XSheetCellCursor> cur = srcSheet->createCursor();
            Reference<css::sheet::XUsedAreaCursor>(cur, UNO_QUERY_THROW)->gotoEndOfUsedArea(false);
            const auto end = Reference<css::sheet::XCellRangeAddressable>(cur, UNO_QUERY_THROW)->getRangeAddress();
            const int rows = end.EndRow + 1 + 1;
            const int cols = end.EndColumn + 1;
            auto sheet = activeSheet(d->doc.doc);
            Reference<css::table::XColumnRowRange>(sheet, UNO_QUERY_THROW)->getRows()->insertByIndex(top, rows);
            Reference<css::sheet::XCellRangeData> from(range(srcSheet, 0, 0, cols - 1, rows - 1), UNO_QUERY_THROW);
            Reference<css::sheet::XCellRangeData> to(range(sheet, left, top, left + cols - 1, top + rows - 1), UNO_QUERY_THROW);
            to->setDataArray(from->getDataArray());
            static const char* const names[] = {"CharHeight", "CharColor", "CharWeight", "CharUnderline", "CharPosture",
                                                "HoriJustify", "VertJustify", "IsTextWrapped"};
            for (int i = 0; i < cols; ++i)
                for (int j = 0; j < rows; ++j) {
                    auto target = cell(sheet, left + i, top + j);
                    if (target->getType() == css::table::CellContentType_EMPTY)
                        continue;
                    Reference<css::beans::XPropertySet> s(cell(srcSheet, i, j), UNO_QUERY_THROW), t(target, UNO_QUERY_THROW);
                    for (const char* nme : names) {
                        const rtl::OUString name = rtl::OUString::createFromAscii(nme);
                        t->setPropertyValue(name, s->getPropertyValue(name));
                    }
                }
            ok = true;
        });
    });
    return ok;
}

} // namespace vc
