#include "office/engine/WordWidths.h"

#include "office/engine/SheetOps.h"

#include "core/log/Log.h"

#include <QHash>
#include <QSet>

#include <com/sun/star/awt/FontDescriptor.hpp>
#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/Toolkit.hpp>
#include <com/sun/star/awt/XDevice.hpp>
#include <com/sun/star/awt/XFont.hpp>
#include <com/sun/star/awt/XToolkit2.hpp>
#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XUniqueCellFormatRangesSupplier.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/table/CellOrientation.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>

#include <algorithm>
#include <functional>

namespace vc::output::uno {

namespace {

bool isDash(QChar c) {
    return c == u'-' || c == QChar(0x2010) || c == QChar(0x2013) || c == QChar(0x2014);
}

// The font a cell prints in, as far as the widths of its letters go.
struct CellFont {
    QString name;
    float points = 10;
    float weight = 100; // css::awt::FontWeight
    int slant = 0;      // css::awt::FontSlant
    QString key() const {
        return name + u'|' + QString::number(points) + u'|' + QString::number(weight) + u'|' + QString::number(slant);
    }
};

// The widths of letters as the office draws them: one font of the office a size, its letters'
// advances read a block of 256 at a time. A font is asked at a large size, so that the widths
// come without the rounding of a small one; a width is then scaled to the cell's size.
class WordMeter {
public:
    explicit WordMeter(Env& env) {
        Reference<css::awt::XToolkit2> toolkit = css::awt::Toolkit::create(env.context);
        m_device = toolkit->createScreenCompatibleDevice(16, 16);
    }
    bool usable() const { return m_device.is(); }

    // The width of `part` in 1/100 mm at the font's size.
    double width(const CellFont& font, const QString& part) {
        Measured& m = measured(font);
        if (!m.font.is())
            return 0;
        double units = 0;
        for (const QChar c : part) {
            const ushort block = c.unicode() & 0xFF00;
            auto it = m.blocks.find(block);
            if (it == m.blocks.end()) {
                const Sequence<sal_Int16> w = m.font->getCharWidths(sal_Unicode(block), sal_Unicode(block | 0xFF));
                QList<sal_Int16> widths(w.begin(), w.end());
                it = m.blocks.insert(block, widths);
            }
            units += it->value(c.unicode() & 0xFF);
        }
        return units / kEm * font.points * 2540.0 / 72.0;
    }

private:
    static constexpr int kEm = 1000; // the size asked of the office, in device units

    struct Measured {
        Reference<css::awt::XFont> font;
        QHash<ushort, QList<sal_Int16>> blocks;
    };

    Measured& measured(const CellFont& font) {
        const QString key = font.key();
        auto it = m_fonts.find(key);
        if (it != m_fonts.end())
            return *it;
        Measured m;
        css::awt::FontDescriptor d;
        d.Name = ou(font.name);
        d.Height = kEm;
        d.Weight = font.weight;
        d.Slant = css::awt::FontSlant(font.slant);
        m.font = m_device->getFont(d);
        return *m_fonts.insert(key, m);
    }

    Reference<css::awt::XDevice> m_device;
    QHash<QString, Measured> m_fonts;
};

// How the cells of one look (the ranges of one format) print their texts.
struct Look {
    enum Kind { Skipped, Wrapped, OneLine } kind = Skipped;
    enum Side { Right = 1, Left = 2 };
    int overflows = Right; // where a one-line text too long for its cell runs on (sides)
    CellFont font;
    double margins = 0; // left and right margin and indent, 1/100 mm
};

Look lookOf(const Reference<css::sheet::XSheetCellRanges>& ranges) {
    Look look;
    Reference<css::beans::XMultiPropertySet> props(ranges, UNO_QUERY);
    if (!props.is())
        return look;
    // the names sorted, as the office wants them
    const Sequence<rtl::OUString> names = seq<rtl::OUString>(
        {"CharFontName", "CharHeight", "CharPosture", "CharWeight", "HoriJustify", "IsTextWrapped", "Orientation",
         "ParaIndent", "ParaLeftMargin", "ParaRightMargin", "RotateAngle", "ShrinkToFit"});
    const Sequence<Any> v = props->getPropertyValues(names);
    bool wrapped = false, shrinks = false;
    sal_Int32 rotation = 0;
    css::table::CellOrientation orientation = css::table::CellOrientation_STANDARD;
    css::table::CellHoriJustify justify = css::table::CellHoriJustify_STANDARD;
    v[4] >>= justify;
    v[5] >>= wrapped;
    v[6] >>= orientation;
    v[10] >>= rotation;
    v[11] >>= shrinks;
    // rotated, stacked, shrunk and repeated texts are laid out otherwise
    if (shrinks || rotation != 0 || orientation != css::table::CellOrientation_STANDARD ||
        justify == css::table::CellHoriJustify_REPEAT)
        return look;
    look.kind = wrapped ? Look::Wrapped : Look::OneLine;
    look.overflows = justify == css::table::CellHoriJustify_RIGHT    ? Look::Left
                     : justify == css::table::CellHoriJustify_CENTER ? Look::Left | Look::Right
                                                                      : Look::Right;
    rtl::OUString name;
    v[0] >>= name;
    look.font.name = qs(name);
    v[1] >>= look.font.points;
    css::awt::FontSlant slant = css::awt::FontSlant_NONE;
    v[2] >>= slant;
    look.font.slant = int(slant);
    v[3] >>= look.font.weight;
    sal_Int16 indent = 0;
    sal_Int32 left = 0, right = 0;
    v[7] >>= indent;
    v[8] >>= left;
    v[9] >>= right;
    look.margins = double(indent) + left + right;
    return look;
}

// Whether a cell shows something (a text or a number) that a neighbour's text may not run over.
bool holdsValue(const Any& v) {
    rtl::OUString text;
    if (v >>= text)
        return !text.isEmpty();
    return v.hasValue();
}

// A text cell that its column cuts: a wrapped one whose widest part is wider than the column, a
// one-line one wider than the column with a neighbour it may not run over.
struct Cut {
    int col, row;
    double text;    // the widest part or line, 1/100 mm at the cell's size
    double margins; // the cell's margins and indent
};

css::table::CellRangeAddress usedArea(const Reference<css::sheet::XSpreadsheet>& sheet) {
    Reference<css::sheet::XSheetCellCursor> cursor = sheet->createCursor();
    Reference<css::sheet::XUsedAreaCursor>(cursor, UNO_QUERY_THROW)->gotoEndOfUsedArea(false);
    css::table::CellRangeAddress end = Reference<css::sheet::XCellRangeAddressable>(cursor, UNO_QUERY_THROW)->getRangeAddress();
    end.StartColumn = 0;
    end.StartRow = 0;
    return end;
}

// The columns' total width on one page, 1/100 mm.
double printedWidth(const Reference<css::beans::XPropertySet>& style) {
    sal_Int32 width = 0, left = 0, right = 0;
    style->getPropertyValue("Width") >>= width;
    style->getPropertyValue("LeftMargin") >>= left;
    style->getPropertyValue("RightMargin") >>= right;
    return std::max(1000, width - left - right);
}

// The rows fitted to their contents again, those of a height of their own left as they are (a
// column's new width does not change the heights the office keeps). A row's height is asked of
// the office a row at a time, which takes a while: only the rows that need it.
void fitRowHeights(const Reference<css::sheet::XSpreadsheet>& sheet, const QSet<int>& rowSet) {
    QList<int> rows(rowSet.begin(), rowSet.end());
    std::sort(rows.begin(), rows.end());
    Reference<css::container::XIndexAccess> all(Reference<css::table::XColumnRowRange>(sheet, UNO_QUERY_THROW)->getRows(),
                                                UNO_QUERY_THROW);
    QList<int> fitted;
    for (int r : rows) {
        bool optimal = false;
        Reference<css::beans::XPropertySet>(all->getByIndex(r), UNO_QUERY_THROW)->getPropertyValue("OptimalHeight") >>= optimal;
        if (optimal)
            fitted << r;
    }
    // runs of neighbouring rows at once
    for (int i = 0; i < fitted.size();) {
        int j = i;
        while (j + 1 < fitted.size() && fitted[j + 1] == fitted[j] + 1)
            ++j;
        Reference<css::beans::XPropertySet>(
            Reference<css::table::XColumnRowRange>(range(sheet, 0, fitted[i], 0, fitted[j]), UNO_QUERY_THROW)->getRows(),
            UNO_QUERY_THROW)
            ->setPropertyValue("OptimalHeight", Any(true));
        i = j + 1;
    }
}

void widenSheet(WordMeter& meter, const Reference<css::lang::XComponent>& doc, const Reference<css::sheet::XSpreadsheet>& sheet) {
    const css::table::CellRangeAddress used = usedArea(sheet);
    if (used.EndColumn < 0 || used.EndRow < 0)
        return;
    Reference<css::table::XCellRange> area = range(sheet, 0, 0, used.EndColumn, used.EndRow);
    const Sequence<Sequence<Any>> data = Reference<css::sheet::XCellRangeData>(area, UNO_QUERY_THROW)->getDataArray();

    Reference<css::container::XIndexAccess> columns(Reference<css::table::XColumnRowRange>(sheet, UNO_QUERY_THROW)->getColumns(),
                                                    UNO_QUERY_THROW);
    const int colCount = used.EndColumn + 1;
    QList<double> before(colCount, 0); // the columns' widths as the print laid them out
    QList<bool> shown(colCount, true);
    for (int c = 0; c < colCount; ++c) {
        Reference<css::beans::XPropertySet> column(columns->getByIndex(c), UNO_QUERY_THROW);
        sal_Int32 w = 0;
        bool visible = true;
        column->getPropertyValue("Width") >>= w;
        column->getPropertyValue("IsVisible") >>= visible;
        before[c] = w;
        shown[c] = visible;
    }

    auto style = pageStyleOf(doc, sheet);
    const double page = printedWidth(style);
    // The cell's text area: the column less its margins and the grid line. The stored widths of
    // either format round a little; a print scaled down to the page sets its letters at a size
    // rounded to the printer's, up to a tenth wider than their share of the column.
    constexpr double kLine = 30, kAsLaid = 1.03, kScaled = 1.10;
    QList<Cut> cuts;
    Reference<css::container::XIndexAccess> looks(
        Reference<css::sheet::XUniqueCellFormatRangesSupplier>(area, UNO_QUERY_THROW)->getUniqueCellFormatRanges(),
        UNO_QUERY_THROW);
    for (sal_Int32 i = 0; i < looks->getCount(); ++i) {
        Reference<css::sheet::XSheetCellRanges> ranges(looks->getByIndex(i), UNO_QUERY);
        if (!ranges.is())
            continue;
        const Look look = lookOf(ranges);
        if (look.kind == Look::Skipped)
            continue;
        QHash<QString, double> widths; // of the parts met in this look
        auto measure = [&](const QString& part) {
            auto it = widths.find(part);
            if (it == widths.end())
                it = widths.insert(part, meter.width(look.font, part));
            return *it;
        };
        for (const css::table::CellRangeAddress& a : ranges->getRangeAddresses()) {
            for (int r = a.StartRow; r <= std::min<int>(a.EndRow, used.EndRow); ++r) {
                const Sequence<Any>& row = data[r];
                for (int c = a.StartColumn; c <= std::min<int>(a.EndColumn, used.EndColumn); ++c) {
                    if (!shown[c])
                        continue;
                    rtl::OUString text;
                    if (!(row[c] >>= text) || text.isEmpty())
                        continue;
                    double widest = 0;
                    if (look.kind == Look::Wrapped) {
                        for (const QString& part : unbreakableParts(qs(text)))
                            widest = std::max(widest, measure(part));
                    } else {
                        for (const QString& line : qs(text).split(u'\n'))
                            widest = std::max(widest, measure(line.trimmed()));
                    }
                    if (widest <= 0 || widest * kScaled + look.margins + kLine <= before[c])
                        continue;
                    // a line too long runs on over empty neighbours
                    if (look.kind == Look::OneLine &&
                        !((look.overflows & Look::Right) && c < used.EndColumn && holdsValue(row[c + 1])) &&
                        !((look.overflows & Look::Left) && c > 0 && holdsValue(row[c - 1])))
                        continue;
                    cuts << Cut{c, r, widest, look.margins};
                }
            }
        }
    }
    if (cuts.isEmpty())
        return;

    // The scale the sheet prints at with columns of a total width: its own, or one page across
    // (fitSheetsToPageWidth makes it so at the store); a number of pages of its own is taken as
    // printed as laid out.
    sal_Int16 across = 0, pages = 0, scale = 100;
    style->getPropertyValue("ScaleToPagesX") >>= across;
    style->getPropertyValue("ScaleToPages") >>= pages;
    style->getPropertyValue("PageScale") >>= scale;
    auto printScale = [&](const QList<double>& widths) {
        double total = 0;
        for (int c = 0; c < colCount; ++c)
            total += shown[c] ? widths[c] : 0;
        if (pages > 0 || total <= 0)
            return 1.0;
        if (across == 0 && scale != 100)
            return scale / 100.0;
        return std::min(1.0, page * std::max<int>(1, across) / total);
    };

    // The widest need of a column first: a cell of its own column widens that column, and the
    // narrower needs of the column are then met; a merged cell's need is met by its columns
    // together, after the others.
    QHash<QPair<int, int>, QPair<int, int>> mergedOver; // a cell → the columns it is merged over
    auto columnsOf = [&](const Cut& cut) {
        const QPair<int, int> at{cut.col, cut.row};
        auto it = mergedOver.find(at);
        if (it == mergedOver.end()) {
            Reference<css::sheet::XSheetCellCursor> cursor = sheet->createCursorByRange(
                Reference<css::sheet::XSheetCellRange>(range(sheet, cut.col, cut.row, cut.col, cut.row), UNO_QUERY_THROW));
            cursor->collapseToMergedArea();
            const css::table::CellRangeAddress a =
                Reference<css::sheet::XCellRangeAddressable>(cursor, UNO_QUERY_THROW)->getRangeAddress();
            it = mergedOver.insert(at, {a.StartColumn, std::min<int>(a.EndColumn, used.EndColumn)});
        }
        return *it;
    };
    auto widened = [&](double allowance, QSet<int>* rows) {
        auto needOf = [&](const Cut& cut) { return std::min(page, cut.text * allowance + cut.margins + kLine); };
        QList<Cut> byNeed = cuts;
        std::sort(byNeed.begin(), byNeed.end(), [&](const Cut& a, const Cut& b) { return needOf(a) > needOf(b); });
        QList<double> widths = before;
        struct Merged {
            int first, last;
            double need;
        };
        QList<Merged> merged;
        for (const Cut& cut : byNeed) {
            const double need = needOf(cut);
            if (need <= before[cut.col])
                continue;
            // the rows of the cut words held a line for each half
            rows->insert(cut.row);
            if (need <= widths[cut.col])
                continue;
            const auto [first, last] = columnsOf(cut);
            if (last > first)
                merged << Merged{first, last, need};
            else
                widths[cut.col] = need;
        }
        for (const Merged& m : merged) {
            double sum = 0;
            for (int c = m.first; c <= m.last; ++c)
                sum += shown[c] ? widths[c] : 0;
            if (sum <= 0 || sum >= m.need)
                continue;
            for (int c = m.first; c <= m.last; ++c)
                if (shown[c])
                    widths[c] *= m.need / sum;
        }
        return widths;
    };
    // as laid out when the sheet prints at its size, and so widened; else for a print scaled down
    QSet<int> refit;
    QList<double> width = widened(printScale(before) >= 0.95 ? kAsLaid : kScaled, &refit);
    if (printScale(width) < 0.95) {
        refit.clear();
        width = widened(kScaled, &refit);
    }
    double was = 0, now = 0;
    for (int c = 0; c < colCount; ++c) {
        if (!shown[c])
            continue;
        was += before[c];
        now += width[c];
        if (width[c] > before[c])
            Reference<css::beans::XPropertySet>(columns->getByIndex(c), UNO_QUERY_THROW)
                ->setPropertyValue("Width", Any(sal_Int32(width[c] + 0.5)));
    }
    fitRowHeights(sheet, refit);
    // A sheet printed at a scale of its own stays one page across when it was.
    if (across == 0 && pages == 0 && scale != 100 && was * scale / 100 <= page && now * scale / 100 > page) {
        style->setPropertyValue("ScaleToPagesX", Any(sal_Int16(1)));
        style->setPropertyValue("ScaleToPagesY", Any(sal_Int16(0)));
    }
}

} // namespace

QStringList unbreakableParts(const QString& text) {
    QStringList parts;
    QString part;
    auto flush = [&] {
        if (std::any_of(part.cbegin(), part.cend(), [](QChar c) { return c.isLetterOrNumber(); }))
            parts << part;
        part.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isSpace()) {
            flush();
            continue;
        }
        part += c;
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        if (isDash(c) && next.isLetter() && part.size() > 1)
            flush();
    }
    flush();
    return parts;
}

void widenColumnsToWords(Env& env, const Reference<css::lang::XComponent>& doc) {
    Reference<css::sheet::XSpreadsheetDocument> book(doc, UNO_QUERY);
    if (!book.is())
        return;
    // a sheet the office cannot measure is stored as it is; a lost office fails the store
    auto tried = [](const std::function<void()>& step) {
        try {
            step();
        } catch (const css::lang::DisposedException&) {
            throw;
        } catch (const css::uno::Exception& e) {
            WriteLog(QStringLiteral("widenColumnsToWords: ") + message(e));
        }
    };
    tried([&] {
        WordMeter meter(env);
        if (!meter.usable())
            return;
        Reference<css::container::XIndexAccess> sheets(book->getSheets(), UNO_QUERY_THROW);
        for (sal_Int32 i = 0; i < sheets->getCount(); ++i)
            tried([&] { widenSheet(meter, doc, Reference<css::sheet::XSpreadsheet>(sheets->getByIndex(i), UNO_QUERY_THROW)); });
    });
}

} // namespace vc::output::uno
