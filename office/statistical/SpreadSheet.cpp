#include "office/statistical/SpreadSheet.h"

#include "office/engine/OfficeService.h"
#include "office/engine/Templates.h"
#include "office/engine/WaitWindow.h"
#include "office/export/SuiteChoice.h"
#include "core/rules/WaitWindow.h"
#include "office/office/ExcelImpl.h"
#include "office/office/HeaderTree.h"
#include "office/office/OpenOfficeImpl.h"

#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"
#include "core/settings/Settings.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontStrikeout.hpp>
#include <com/sun/star/awt/FontUnderline.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/i18n/LocaleDataItem.hpp>
#include <com/sun/star/i18n/XLocaleData.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/util/XMergeable.hpp>
#include <com/sun/star/util/XReplaceable.hpp>
#include <com/sun/star/util/XSearchable.hpp>

namespace vc::uOffice {

using namespace vc::output::uno;

struct TSpreadSheet::Impl {
    bool excel = false;
    DocHolder doc;

    QString cls() const { return excel ? QStringLiteral("TExcel") : QStringLiteral("TCalc"); }
    Reference<css::sheet::XSpreadsheet> sheet() const { return activeSheet(doc.doc); }

    // Width in width units, height in height units, to 1/100 mm.
    double widthHmm(double w) const { return w * 200; }
    double heightHmm(double h) const { return excel ? pointsToHmm(h * 25) : h * 200; }

    void rangeColumnWidth(const Reference<css::table::XCellRange>& r, double w) const {
        if (excel) {
            if (w < 0)
                setColWidth(r, -1);
            else
                setColWidth(r, widthHmm(std::min(w, 255.0)));
        } else {
            setColWidth(r, w < 0 ? -1 : widthHmm(w));
        }
    }
    void rangeRowHeight(const Reference<css::table::XCellRange>& r, double h) const {
        setRowHeight(r, h < 0 ? -1 : heightHmm(h));
    }
    void rangeFontStyle(const Reference<css::uno::XInterface>& r, TOfficeFontStyle s) const {
        if (excel) {
            excelFontStyle(r, s.contains(ofsBold), s.contains(ofsUnderline), s.contains(ofsItalic));
            return;
        }
        setFontStyle(r, MapByteSet<vc::TOpenFSElement, TOfficeFontElement>(s, {{ofsBold, vc::ofsBold},
                                                                              {ofsUnderline, vc::ofsUnderline},
                                                                              {ofsItalic, vc::ofsItalic},
                                                                              {ofsStrikeOut, vc::ofsStrikeOut}}));
    }
    void rangeMerge(const Reference<css::table::XCellRange>& r, bool on) const {
        if (excel) {
            Reference<css::util::XMergeable>(r, UNO_QUERY_THROW)->merge(on);
        } else {
            merge(r); // the value is not consulted
        }
    }

    void format(int l, int t, int r, int b, const TOfficeFormat& f) {
        auto rg = range(sheet(), l, t, r, b);
        if (f.IsWidth())
            rangeColumnWidth(rg, f.Width());
        if (!excel && f.IsHeight())
            rangeRowHeight(rg, f.Height());
        if (f.IsFontStyle())
            rangeFontStyle(rg, f.FontStyle());
        if (f.IsFontColor())
            setCharColor(rg, f.FontColor());
        if (f.IsFontSize())
            setCharHeight(rg, f.FontSize());
        if (f.IsRotateAngle())
            setRotation(rg, f.RotateAngle());
        if (f.IsHorAlignment())
            setHoriJustify(rg, int(f.HorAlignment()));
        if (f.IsVerAlignment())
            setVertJustify(rg, int(f.VerAlignment()));
        if (f.IsWrapText())
            setWrap(rg, f.WrapText());
        if (f.IsMergeCells())
            rangeMerge(rg, f.MergeCells());
        if (f.IsNumberFormat())
            setNumberFormat(doc.doc, rg, f.NumberFormat());
        if (excel && f.IsHeight())
            rangeRowHeight(rg, f.Height());
    }

    // Runs work on the document; false (with the log line `prefix` + message when given).
    bool tryOn(const QString& prefix, const std::function<void(Env&)>& task) {
        try {
            doc.on(task);
            return true;
        } catch (const css::uno::Exception& e) {
            if (!prefix.isEmpty())
                WriteLog(prefix + QLatin1Char(' ') + message(e));
        } catch (const std::exception& e) {
            if (!prefix.isEmpty())
                WriteLog(prefix + QString::fromStdString(e.what()));
        }
        return false;
    }
};

TOffice::~TOffice() = default;

TSpreadSheet::TSpreadSheet(bool excel) : d(std::make_unique<Impl>()) { d->excel = excel; }
TSpreadSheet::~TSpreadSheet() = default;
bool TSpreadSheet::IsExcel() const { return d->excel; }

TExcel::TExcel() : TSpreadSheet(true) {}
TCalc::TCalc() : TSpreadSheet(false) {}
bool TExcel::IsInstalled() { return output::OfficeService::isInstalled(output::OfficeComponent::Calc); }
bool TCalc::IsInstalled() { return output::OfficeService::isInstalled(output::OfficeComponent::Calc); }

bool TSpreadSheet::CreateDocument() {
    try {
        d->doc.stem = QStringLiteral("Звіт");
        if (d->doc.load(rtl::OUString("private:factory/scalc")))
            return true;
    } catch (...) {
    }
    if (d->excel)
        WriteLog(QStringLiteral("TExcel.CreateDocument Error"));
    return false;
}

bool TSpreadSheet::OpenDocument(const QString& FileUrl, bool Visible) {
    const QString path = output::resolveTemplatePath(FileUrl);
    bool ok = false;
    try {
        d->doc.stem = QFileInfo(FileUrl).completeBaseName();
        ok = !path.isEmpty() && d->doc.load(fileUrl(path), !d->excel);
    } catch (...) {
        ok = false;
    }
    if (!ok) {
        d->doc.release(true);
        WriteLog(d->cls() + QStringLiteral(".OpenDocument Error: ") + FileUrl);
        return false;
    }
    if (d->excel && Visible)
        return DocumentVisible();
    return true;
}

bool TSpreadSheet::DocumentVisible() {
    if (!d->doc.has())
        return false;
    if (d->doc.show(d->excel ? StoreFormat::Microsoft : StoreFormat::Odf).isEmpty()) {
        WriteLog(d->cls() + QStringLiteral(".DocumentVisible Error"));
        return false;
    }
    return true;
}

bool TSpreadSheet::CloseDocument() {
    const bool ok = d->tryOn({}, [&](Env&) { closeDocument(d->doc.doc); });
    d->doc.release(false);
    return ok;
}

bool TSpreadSheet::FormatPage(const TOfficePaperFormat& f) {
    return d->tryOn({}, [&](Env&) {
        auto style = pageStyleOf(d->doc.doc, d->sheet());
        setOrientation(style, f._orientation == opoLandscape);
        style->setPropertyValue("LeftMargin", Any(sal_Int32(f._leftMargin * 2540)));
        style->setPropertyValue("TopMargin", Any(sal_Int32(f._topMargin * 2540)));
        style->setPropertyValue("RightMargin", Any(sal_Int32(f._rightMargin * 2540)));
        style->setPropertyValue("BottomMargin", Any(sal_Int32(f._bottomMargin * 2540)));
        if (d->excel && f._size != opfUser) {
            // Paper sizes in 1/100 mm, portrait.
            static const int sizes[][2] = {{29700, 42000}, {21000, 29700}, {14800, 21000}, {25000, 35300},
                                           {17600, 25000}, {21590, 27940}, {21590, 35560}, {27940, 43180}};
            const auto* s = sizes[f._size];
            css::awt::Size size(s[0], s[1]);
            if (f._orientation == opoLandscape)
                std::swap(size.Width, size.Height);
            style->setPropertyValue("Size", Any(size));
        }
    });
}

bool TSpreadSheet::Scale(int width, int height) {
    return d->tryOn(d->excel ? QStringLiteral("TExcel.Scale:") : QString(), [&](Env&) {
        auto style = d->excel ? pageStyleOf(d->doc.doc, d->sheet()) : pageStyle(d->doc.doc, QStringLiteral("Default"));
        if (d->excel) {
            style->setPropertyValue("ScaleToPagesX", Any(sal_Int16(width >= 1 ? width : 0)));
            style->setPropertyValue("ScaleToPagesY", Any(sal_Int16(height >= 1 ? height : 0)));
        } else {
            if (width > 0)
                style->setPropertyValue("ScaleToPagesX", Any(sal_Int16(width)));
            if (height >= 1)
                style->setPropertyValue("ScaleToPagesY", Any(sal_Int16(height)));
        }
    });
}

bool TSpreadSheet::InsertIntoCell(int col, int row, QVariant& data) {
    return d->tryOn(d->excel ? QStringLiteral("TExcel.InsertIntoCell:") : QStringLiteral("TOpenOffice.InsertIntoCell:"),
                    [&](Env&) {
                        writeCell(d->doc.doc, d->sheet(), col, row, data);
                    });
}

bool TSpreadSheet::InsertRow(int row, int count) {
    return d->tryOn(d->excel ? QString() : QStringLiteral("TOpenOffice.InsertRow:"), [&](Env&) {
        Reference<css::table::XColumnRowRange>(d->sheet(), UNO_QUERY_THROW)->getRows()->insertByIndex(row, count);
    });
}

bool TSpreadSheet::DeleteRow(int row, int count) {
    if (count <= 0)
        return d->excel; // nothing to do: done on Excel, refused on Calc
    return d->tryOn(d->excel ? QStringLiteral("TExcel.DeleteRow:") : QStringLiteral("TOpenOffice.DeleteRow:"), [&](Env&) {
        Reference<css::table::XColumnRowRange>(d->sheet(), UNO_QUERY_THROW)->getRows()->removeByIndex(row, count);
    });
}

bool TSpreadSheet::FillRange(int left, int top, QVariant& data) {
    if (!isArray(data)) {
        WriteLog(d->excel ? QStringLiteral("Exception: not an array") : QStringLiteral("TOpenOffice.FillRange: not an array"));
        return false;
    }
    if (d->excel)
        return d->tryOn(QStringLiteral("Exception:"), [&](Env&) { writeBlock(d->doc.doc, d->sheet(), left, top, *arrayOf(data), false); });
    PrepareCalcDataArray(data);
    return d->tryOn(QStringLiteral("TOpenOffice.FillRange:"),
                    [&](Env&) { writeBlock(d->doc.doc, d->sheet(), left, top, *arrayOf(data), true); });
}

bool TSpreadSheet::ReadRange(int left, int top, int right, int bottom, QVariant& data) {
    if (!d->excel)
        return false;
    return d->tryOn(QStringLiteral("Exception:"), [&](Env&) {
        Reference<css::sheet::XCellRangeData> rd(range(d->sheet(), left, top, right, bottom), UNO_QUERY_THROW);
        const auto values = rd->getDataArray();
        VariantArray2D a(bottom - top + 1, right - left + 1);
        for (int i = 0; i < values.getLength() && i < a.dim1(); ++i)
            for (int j = 0; j < values[i].getLength() && j < a.dim2(); ++j)
                a.set(i, j, fromAny(values[i][j]));
        data = toVariant(a);
    });
}

bool TSpreadSheet::SetRangeBorder(int left, int top, int right, int bottom, TOfficeBorderStyle border) {
    return d->tryOn({}, [&](Env&) {
        auto rg = range(d->sheet(), left, top, right, bottom);
        if (d->excel) {
            setBlockBorder(rg, MapByteSet<vc::TOpenBSElement, TOfficeBorderElement>(
                                   border, {{obsLeft, vc::obsLeft},
                                            {obsTop, vc::obsTop},
                                            {obsRight, vc::obsRight},
                                            {obsBottom, vc::obsBottom},
                                            {obsHorizontal, vc::obsInsideHorizontal},
                                            {obsVertical, vc::obsInsideVertical}}));
        } else {
            const int sides = (border.contains(obsLeft) ? 1 : 0) | (border.contains(obsTop) ? 2 : 0) |
                              (border.contains(obsRight) ? 4 : 0) | (border.contains(obsBottom) ? 8 : 0);
            setCellBorders(rg, sides, 1, 0);
        }
    });
}

bool TSpreadSheet::FormatRange(int left, int top, int right, int bottom, TOfficeFormat& format) {
    return d->tryOn(d->excel ? QStringLiteral("Exception:") : QString(),
                    [&](Env&) { d->format(left, top, right, bottom, format); });
}

bool TSpreadSheet::SetActiveSheet(int index) {
    return d->tryOn({}, [&](Env&) {
        const int n = sheetCount(d->doc.doc);
        if (n - 1 < index) {
            Reference<css::sheet::XSpreadsheetDocument> sd(d->doc.doc, UNO_QUERY_THROW);
            sd->getSheets()->insertNewByName(ou(QStringLiteral("Sheet%1").arg(index + 1)), sal_Int16(std::min(index, n)));
        }
        Reference<css::frame::XModel> model(d->doc.doc, UNO_QUERY_THROW);
        Reference<css::sheet::XSpreadsheetView>(model->getCurrentController(), UNO_QUERY_THROW)
            ->setActiveSheet(sheetAt(d->doc.doc, std::min(index, sheetCount(d->doc.doc) - 1)));
    });
}

bool TSpreadSheet::SetSheetName(int index, const QString& name) {
    return d->tryOn({}, [&](Env&) {
        auto s = index < 1 ? d->sheet() : sheetAt(d->doc.doc, index);
        Reference<css::container::XNamed>(s, UNO_QUERY_THROW)->setName(ou(name));
    });
}

double TSpreadSheet::GetRowHeight(int row) {
    double h = -1;
    d->tryOn(d->excel ? QStringLiteral("Exception:") : QStringLiteral("TOpenOffice.GetRowHeight:"), [&](Env&) {
        Reference<css::container::XIndexAccess> rows(
            Reference<css::table::XColumnRowRange>(d->sheet(), UNO_QUERY_THROW)->getRows(), UNO_QUERY_THROW);
        sal_Int32 v = 0;
        prop(Reference<css::uno::XInterface>(rows->getByIndex(row), UNO_QUERY_THROW), "Height") >>= v;
        h = d->excel ? hmmToPoints(v) / 25 : v / 200.0;
    });
    return h;
}

double TSpreadSheet::GetColWidth(int col) {
    double w = -1;
    d->tryOn(d->excel ? QStringLiteral("Exception:") : QStringLiteral("TOpenOffice.GetColWidth:"), [&](Env&) {
        Reference<css::container::XIndexAccess> cols(
            Reference<css::table::XColumnRowRange>(d->sheet(), UNO_QUERY_THROW)->getColumns(), UNO_QUERY_THROW);
        sal_Int32 v = 0;
        prop(Reference<css::uno::XInterface>(cols->getByIndex(col), UNO_QUERY_THROW), "Width") >>= v;
        w = v / 200.0;
    });
    return w;
}

QString TSpreadSheet::GetDecimalSeparator() {
    QString sep = QStringLiteral(",");
    if (!d->tryOn(d->cls() + QStringLiteral(".GetDecimalSeparator:"), [&](Env& env) {
            css::lang::Locale locale;
            try {
                prop(d->doc.doc, "CharLocale") >>= locale;
            } catch (const css::uno::Exception&) {
            }
            Reference<css::i18n::XLocaleData> ld(env.create(QStringLiteral("com.sun.star.i18n.LocaleData")), UNO_QUERY_THROW);
            sep = qs(ld->getLocaleItem(locale).decimalSeparator);
        }))
        sep = QStringLiteral(",");
    return sep.isEmpty() ? QStringLiteral(",") : sep;
}

// --- headers

namespace {
TOfficeFormat fmt() { return TOfficeFormat(); }

// Writes a header through the two visits of its walk, then centres all its cells (wrapping
// their text when `wrap`) and draws every border; its depth, 0 when the office failed (logged).
template <typename Enter, typename Leave>
int writeHat(TSpreadSheet& sheet, TOfficeHat& hat, int left, int top, bool wrap, Enter&& enter, Leave&& leave) {
    const int depth = HatDepth(hat);
    try {
        const int end = WalkHat(hat, left, enter, leave);
        if (end > left) {
            TOfficeFormat all = fmt();
            all.SetHorAlignment(true, ohaCenter);
            all.SetVerAlignment(true, ovaCenter);
            if (wrap)
                all.SetWrapText(true, true);
            sheet.FormatRange(left, top, end - 1, top + depth, all);
            sheet.SetRangeBorder(left, top, end - 1, top + depth, allBorders());
        }
        return depth;
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("TExcel.InsertTreeHat: ") + QString::fromStdString(e.what()));
        return 0;
    }
}
} // namespace

// The header through the one walk: a node's caption (and its own format, applied once and
// dropped) when it is entered; a leaf merged down to the header's bottom row; a parent, once
// its children are written, fitted to its row's needed height and then set to the tallest
// height read so far among the parents of its sibling list, merged over its columns.
int TSpreadSheet::InsertTreeHat(TOfficeHat& hat, int left, int top) {
    const int depth = HatDepth(hat);
    // By level: the tallest row height read among the parents of the sibling list being
    // written there (a new list starts when its parent is entered).
    QList<double> tallest(depth + 2, 0.0);
    return writeHat(
        *this, hat, left, top, false,
        [&](TOfficeHatNode& node, const THatPlace& p) {
            const int row = top + p.level;
            QVariant text = node.text;
            InsertIntoCell(p.firstCol, row, text);
            if (node.format) {
                FormatRange(p.firstCol, row, p.firstCol, row, *node.format);
                node.format.reset();
            }
            if (p.leaf) {
                TOfficeFormat g = fmt();
                g.SetMergeCells(true, true);
                g.SetVerAlignment(true, ovaCenter);
                g.SetFontStyle(true, TOfficeFontStyle{ofsBold});
                g.SetWrapText(true, true);
                FormatRange(p.firstCol, row, p.firstCol, top + depth, g);
            } else {
                tallest[p.level + 1] = 0;
            }
        },
        [&](TOfficeHatNode&, const THatPlace& p) {
            const int row = top + p.level;
            TOfficeFormat f = fmt();
            f.SetHeight(true, -1);
            FormatRange(p.firstCol, row, p.lastCol, row, f);
            tallest[p.level] = std::max(tallest[p.level], GetRowHeight(row));
            TOfficeFormat g = fmt();
            g.SetHeight(true, tallest[p.level]);
            g.SetMergeCells(true, true);
            g.SetHorAlignment(true, ohaCenter);
            g.SetFontStyle(true, TOfficeFontStyle{ofsBold});
            g.SetWrapText(true, true);
            FormatRange(p.firstCol, row, p.lastCol, row, g);
        });
}

// The same walk with the leaves' captions on the header's bottom row: a top-level leaf merged
// from the top row down, a deeper one its bottom cell only; a parent merged over its own row
// when its first child has children, else down to the row above the bottom; no node formats,
// carriage returns taken out of the captions.
int TSpreadSheet::InsertTreeHatEh(TOfficeHat& hat, int left, int top) {
    const int depth = HatDepth(hat);
    return writeHat(
        *this, hat, left, top, true,
        [&](TOfficeHatNode& node, const THatPlace& p) {
            QString t = node.text;
            t.remove(QLatin1Char('\r'));
            QVariant text = t;
            if (!p.leaf) {
                InsertIntoCell(p.firstCol, top + p.level, text);
                return;
            }
            InsertIntoCell(p.firstCol, top + depth, text);
            TOfficeFormat g = fmt();
            g.SetMergeCells(true, true);
            g.SetVerAlignment(true, ovaCenter);
            g.SetFontStyle(true, TOfficeFontStyle{ofsBold});
            if (p.level == 0)
                FormatRange(p.firstCol, top, p.firstCol, top + depth, g);
            else
                FormatRange(p.firstCol, top + depth, p.firstCol, top + depth, g);
        },
        [&](TOfficeHatNode& node, const THatPlace& p) {
            TOfficeFormat g = fmt();
            g.SetMergeCells(true, true);
            g.SetHorAlignment(true, ohaCenter);
            g.SetFontStyle(true, TOfficeFontStyle{ofsBold});
            const bool grandChildren = !node.children.first().children.isEmpty();
            const int bottom = grandChildren ? top + p.level : std::max(top + p.level, top + depth - 1);
            FormatRange(p.firstCol, top + p.level, p.lastCol, bottom, g);
        });
}

// --- conditions and placeholders

namespace {
QPair<QString, QString> nameValue(const QString& line) {
    const int i = line.indexOf(QLatin1Char('='));
    return i < 0 ? qMakePair(line, QString()) : qMakePair(line.left(i), line.mid(i + 1));
}
} // namespace

bool TSpreadSheet::ReplaceConditions(const QStringList& conditions, int offset, int right, const QString& tag) {
    int c0 = -1, r0 = -1;
    const bool found = d->tryOn(QStringLiteral("Exception:"), [&](Env&) {
        auto sheet = d->sheet();
        Reference<css::util::XSearchable> s(sheet, UNO_QUERY_THROW);
        auto desc = s->createSearchDescriptor();
        desc->setSearchString(ou(tag));
        desc->setPropertyValue("SearchWords", Any(!d->excel));
        desc->setPropertyValue("SearchCaseSensitive", Any(!d->excel));
        Reference<css::sheet::XCellRangeAddressable> hit(s->findFirst(desc), UNO_QUERY);
        if (!hit.is())
            return;
        const auto a = hit->getRangeAddress();
        c0 = a.StartColumn;
        r0 = a.StartRow;
    });
    if (!found || c0 < 0)
        return false;
    if (conditions.size() > 1)
        InsertRow(r0 + 1, int(conditions.size()) - 1);
    for (int i = 0; i < conditions.size(); ++i) {
        const auto [name, value] = nameValue(conditions[i]);
        QVariant n = name, v = value;
        InsertIntoCell(c0, r0 + i, n);
        InsertIntoCell(c0 + offset, r0 + i, v);
    }
    if (right > 0) {
        for (int i = 0; i < conditions.size(); ++i) {
            const int row = r0 + i;
            const double w0 = GetColWidth(c0 + offset);
            double W = 0;
            for (int c = c0 + offset; c <= right; ++c)
                W += GetColWidth(c);
            TOfficeFormat f;
            f.SetHeight(true, -1);
            f.SetWrapText(true, true);
            f.SetWidth(true, W);
            FormatRange(c0 + offset, row, c0 + offset, row, f);
            const double h = GetRowHeight(row);
            TOfficeFormat g;
            g.SetWrapText(true, false);
            g.SetHeight(true, h);
            g.SetWidth(true, w0);
            FormatRange(c0 + offset, row, c0 + offset, row, g);
            TOfficeFormat m;
            m.SetMergeCells(true, true);
            FormatRange(c0 + offset, row, right, row, m);
        }
    }
    return true;
}

bool TSpreadSheet::ReplaceData(const QStringList& templates) {
    if (!d->excel) {
        return d->tryOn({}, [&](Env&) {
            Reference<css::util::XReplaceable> r(d->sheet(), UNO_QUERY_THROW);
            for (const QString& line : templates) {
                const auto [name, value] = nameValue(line);
                auto desc = r->createReplaceDescriptor();
                desc->setSearchString(ou(name));
                desc->setReplaceString(ou(value));
                desc->setPropertyValue("SearchWords", Any(true));
                desc->setPropertyValue("SearchCaseSensitive", Any(true));
                r->replaceAll(Reference<css::util::XSearchDescriptor>(desc.get()));
            }
        });
    }
    bool any = false;
    const bool ok = d->tryOn(QStringLiteral("Exception:"), [&](Env&) {
        auto sheet = d->sheet();
        Reference<css::sheet::XSheetCellCursor> cur = sheet->createCursor();
        Reference<css::sheet::XUsedAreaCursor>(cur, UNO_QUERY_THROW)->gotoEndOfUsedArea(false);
        const auto end = Reference<css::sheet::XCellRangeAddressable>(cur, UNO_QUERY_THROW)->getRangeAddress();
        Reference<css::sheet::XCellRangeData> rd(range(sheet, 0, 0, end.EndColumn, end.EndRow), UNO_QUERY_THROW);
        const auto values = rd->getDataArray();
        for (const QString& line : templates) {
            const auto [name, value] = nameValue(line);
            for (int r = 0; r < values.getLength(); ++r)
                for (int c = 0; c < values[r].getLength(); ++c) {
                    rtl::OUString text;
                    if ((values[r][c] >>= text) && qs(text) == name) {
                        writeCell(d->doc.doc, sheet, c, r, value);
                        any = true;
                    }
                }
        }
    });
    return ok && any;
}

// --- unit routines

bool ChooseSpreadsheetEngine(std::unique_ptr<TSpreadSheet>& engine) {
    engine.reset();
    // 0 is the Excel engine, any other value the Calc one; the other is offered when the chosen
    // one is missing.
    TSuiteRule rule;
    rule.otherValues = TSuiteRule::OpenOffice;
    rule.microsoftPresent = TExcel::IsInstalled();
    rule.openOfficePresent = TCalc::IsInstalled();
    const QString none = QCoreApplication::translate(
        "SpreadSheet",
        "Необхідний офісний пакет (Microsoft Excel або OpenOffice.org Calc) в системі не знайдено");
    rule.microsoftMissing = rule.openOfficeMissing = rule.declined = none;
    rule.offerOpenOffice = QCoreApplication::translate(
        "SpreadSheet",
        "Microsoft Excel в системі не знайдено.\r\n Бажаєте зробити єкспорть в OpenOffice.org Calc");
    rule.offerMicrosoft = QCoreApplication::translate(
        "SpreadSheet",
        "OpenOffice.org Calc в системі не знайдено.\r\n Бажаєте зробити єкспорть в Microsoft Excel ");
    rule.asInformation = true;
    // a question or a message is not covered by a wait window of the caller's: the window steps
    // aside while it shows
    const int side = ChooseSuite(rule);
    if (side == TSuiteRule::Microsoft)
        engine = std::make_unique<TExcel>();
    else if (side == TSuiteRule::OpenOffice)
        engine = std::make_unique<TCalc>();
    return engine != nullptr;
}

int VisibleColumnCount(TGridData& grid, int from) {
    const auto cols = grid.columns();
    int n = 0;
    for (int i = std::max(0, from); i < cols.size(); ++i)
        if (cols[i].visible)
            ++n;
    return n;
}

bool ExportGridToArray(TGridData& grid, QVariant& data, bool withTitles, int skipCols, int rowCount) {
    const TGridControlsOff controlsOff(grid, true);
    try {
        int s = rowCount > 0 ? rowCount - 1 : grid.recordCount() - 1;
        if (rowCount <= 0 && grid.recordCount() == 0)
            s = 0;
        if (withTitles)
            s += 1;
        const int n = VisibleColumnCount(grid, 0);
        WriteLog(QStringLiteral("col:%1=>%2").arg(n).arg(n - skipCols - 1));
        const int width = std::max(0, n - skipCols);
        VariantArray2D a(s + 1, width);
        QList<TGridColumn> exported;
        int seen = 0;
        for (const auto& c : grid.columns())
            if (c.visible && seen++ >= skipCols)
                exported << c;
        int row = 0;
        if (withTitles) {
            for (int j = 0; j < exported.size() && j < width; ++j)
                a.set(0, j, exported[j].title);
            row = 1;
        }
        for (int rec = 0; rec < grid.recordCount() && row <= s; ++rec, ++row) {
            for (int j = 0; j < exported.size() && j < width; ++j) {
                const int f = grid.fieldIndex(exported[j].fieldName);
                if (f < 0)
                    continue; // no such field: Null
                const QVariant v = grid.value(rec, f);
                const TFieldType t = grid.fieldType(f);
                if (!v.isValid())
                    a.set(row, j, QString());
                else if (!exported[j].format.isEmpty())
                    a.set(row, j, grid.displayText(rec, f));
                else if (t == TFieldType::ftDate || t == TFieldType::ftDateTime)
                    a.set(row, j, grid.text(rec, f));
                else if (isIntegerType(t))
                    a.set(row, j, v.toLongLong());
                else if (isFloatType(t))
                    a.set(row, j, numberOf(v));
                else
                    a.set(row, j, v);
            }
        }
        data = toVariant(a);
        return true;
    } catch (const std::exception& e) {
        WriteLog(QString::fromStdString(e.what()));
        return false;
    }
}

void PrepareCalcDataArray(QVariant& data) {
    const VariantArray2D* a = arrayOf(data);
    if (!a)
        return;
    VariantArray2D t = a->transposed();
    for (int i = 0; i < t.dim1(); ++i)
        for (int j = 0; j < t.dim2(); ++j)
            if (!t.at(i, j).isValid() || t.at(i, j).isNull())
                t.set(i, j, QString());
    data = toVariant(t);
}

} // namespace vc::uOffice
