#include "office/office/Word.h"

#include "office/engine/OfficeService.h"
#include "office/engine/SheetOps.h"
#include "office/engine/Templates.h"
#include "office/office/CellValue.h"
#include "office/office/GridData.h"
#include "office/office/OpenOfficeImpl.h"
#include "office/office/TextCursorPrivate.h"

#include "core/log/Log.h"

#include <QFileInfo>

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/drawing/XDrawPageSupplier.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/graphic/XGraphic.hpp>
#include <com/sun/star/graphic/XGraphicProvider.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/style/ParagraphAdjust.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/text/TextContentAnchorType.hpp>
#include <com/sun/star/text/XBookmarksSupplier.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextTable.hpp>
#include <com/sun/star/text/XTextTablesSupplier.hpp>
#include <com/sun/star/text/XTextViewCursor.hpp>
#include <com/sun/star/text/XTextViewCursorSupplier.hpp>
#include <com/sun/star/util/XSearchable.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>
#include <com/sun/star/view/XViewCursor.hpp>

#include <optional>

namespace vc {

using namespace output::uno;

struct TWord::Impl {
    DocHolder doc;
    // Font settings of the selection for the text typed next.
    std::optional<bool> bold, italic;
    std::optional<double> size;
};

namespace {

Reference<css::text::XTextViewCursor> selection(const Reference<css::lang::XComponent>& doc) {
    Reference<css::frame::XModel> model(doc, UNO_QUERY_THROW);
    Reference<css::text::XTextViewCursorSupplier> vcs(model->getCurrentController(), UNO_QUERY_THROW);
    return Reference<css::text::XTextViewCursor>(vcs->getViewCursor(), UNO_SET_THROW);
}

Reference<css::text::XTextTable> table(const Reference<css::lang::XComponent>& doc, int index) {
    Reference<css::text::XTextTablesSupplier> ts(doc, UNO_QUERY_THROW);
    Reference<css::container::XIndexAccess> tables(ts->getTextTables(), UNO_QUERY_THROW);
    if (index < 0 || index >= tables->getCount())
        return {};
    return Reference<css::text::XTextTable>(tables->getByIndex(index), UNO_QUERY_THROW);
}

// Word's paragraph alignment: left, centre, right; nothing for the default.
void setAlignment(const Reference<css::uno::XInterface>& obj, TOpenHA a) {
    if (a == ohaDefault)
        return;
    const auto adjust = a == ohaLeft ? css::style::ParagraphAdjust_LEFT
                        : a == ohaCenter ? css::style::ParagraphAdjust_CENTER
                                         : css::style::ParagraphAdjust_RIGHT;
    setProp(obj, "ParaAdjust", Any(sal_Int16(adjust)));
}

// Bold, italic and underline by the style; strike-out not used.
void wordFontStyle(const Reference<css::uno::XInterface>& obj, TOpenFS style) {
    setFontStyle(obj, MapByteSet<TOpenFSElement, TOpenFSElement>(
                           style, {{ofsBold, ofsBold}, {ofsItalic, ofsItalic}, {ofsUnderline, ofsUnderline}}));
}

Reference<css::text::XTextCursor> wholeCell(const Reference<css::table::XCell>& c) {
    Reference<css::text::XText> t(c, UNO_QUERY_THROW);
    auto cur = t->createTextCursor();
    cur->gotoStart(false);
    cur->gotoEnd(true);
    return cur;
}

QString text(const QVariant& v) { return output::cellText(v); }

// Table and cell of the selection; false outside a table.
bool selectionCell(const Reference<css::text::XTextViewCursor>& vc, Reference<css::text::XTextTable>& t, int& col, int& row) {
    Reference<css::text::XTextTable> tt;
    prop(vc, "TextTable") >>= tt;
    Reference<css::table::XCell> c;
    prop(vc, "Cell") >>= c;
    if (!tt.is() || !c.is())
        return false;
    rtl::OUString name;
    prop(c, "CellName") >>= name;
    QString n = qs(name);
    int i = 0;
    col = 0;
    while (i < n.size() && n[i].isLetter())
        col = col * 26 + (n[i++].toUpper().unicode() - 'A' + 1);
    col -= 1;
    row = n.mid(i).toInt() - 1;
    t = tt;
    return true;
}

// Runs `work` on the document with the table, column and row of the selection and the view
// cursor; a selection outside a table is an error.
template <class F>
void onSelectedCell(DocHolder& holder, F&& work) {
    holder.on([&](Env&) {
        Reference<css::text::XTextTable> t;
        int col = 0, row = 0;
        auto vc = selection(holder.doc);
        if (!selectionCell(vc, t, col, row))
            throw output::OfficeError("виділення не в таблиці");
        work(t, col, row, vc);
    });
}

} // namespace

TWord::TWord() : d(std::make_unique<Impl>()) {}
TWord::~TWord() = default;

bool TWord::IsInstalled() { return output::OfficeService::isInstalled(output::OfficeComponent::Writer); }

bool TWord::CreateDocumentFromTemplate(const QString& FileUrl) {
    return d->doc.loadTemplate(FileUrl, QStringLiteral("TWord.CreateDocumentFromTemplate"));
}

bool TWord::OpenDocumentFile(const QString& FileUrl, bool Visible) {
    QString path = FileUrl;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    bool ok = false;
    try {
        d->doc.stem = QFileInfo(path).completeBaseName();
        ok = QFileInfo(path).isFile() && d->doc.load(fileUrl(path));
    } catch (...) {
        ok = false;
    }
    if (!ok) {
        d->doc.release(true);
        WriteLog(QStringLiteral("TWord.OpenDocument Error"));
        return false;
    }
    if (Visible)
        return DocumentVisible();
    return true;
}

bool TWord::DocumentVisible() {
    d->bold.reset();
    d->italic.reset();
    d->size.reset();
    const QString path =
        d->doc.has() ? d->doc.show(StoreFormat::Microsoft, [&](Env&) { selection(d->doc.doc)->gotoStart(false); })
                     : QString();
    if (path.isEmpty()) {
        WriteLog(QStringLiteral("TWord.DocumentVisible Error"));
        return false;
    }
    return true;
}

void TWord::Spelling(bool) {}

TTextCursor TWord::Selected() {
    auto slot = std::make_shared<TCursorSlot>();
    slot->isView = true;
    raising([&] { d->doc.on([&](Env&) { slot->cursor.set(selection(d->doc.doc), UNO_QUERY_THROW); }); });
    return makeTextCursor(d->doc, slot);
}

TWord::TWordApplication TWord::Application() { return TWordApplication{Selected(), ActiveDocument()}; }

TWord::TWordDocument TWord::ActiveDocument() {
    auto slot = std::make_shared<TCursorSlot>();
    raising([&] {
        d->doc.on([&](Env&) {
            auto text = Reference<css::text::XTextDocument>(d->doc.doc, UNO_QUERY_THROW)->getText();
            slot->cursor = text->createTextCursor();
            slot->cursor->gotoStart(false);
            slot->cursor->gotoEnd(true);
        });
    });
    return TWordDocument{makeTextCursor(d->doc, slot)};
}

// --- selection editing

bool TWord::Find(const QString& aText) {
    bool found = false;
    raising([&] {
        d->doc.on([&](Env&) {
            auto vc = selection(d->doc.doc);
            Reference<css::util::XSearchable> s(d->doc.doc, UNO_QUERY_THROW);
            auto desc = s->createSearchDescriptor();
            desc->setSearchString(ou(aText));
            desc->setPropertyValue("SearchCaseSensitive", Any(false));
            desc->setPropertyValue("SearchWords", Any(false));
            Reference<css::text::XTextRange> hit(s->findNext(vc->getEnd(), desc), UNO_QUERY);
            if (!hit.is())
                hit.set(s->findFirst(desc), UNO_QUERY); // wrap to the start
            if (!hit.is())
                return;
            hit->setString(rtl::OUString());
            vc->gotoRange(hit->getStart(), false);
            found = true;
        });
    });
    return found;
}

void TWord::FontBold(int aBold) { d->bold = aBold != 0; }
void TWord::FontItalic(int aItalic) { d->italic = aItalic != 0; }
void TWord::FontSize(int aSize) { d->size = aSize; }

void TWord::TypeText(const QString& aText) {
    raising([&] {
        d->doc.on([&](Env&) {
            auto vc = selection(d->doc.doc);
            Reference<css::text::XText> t = vc->getText();
            auto c = t->createTextCursorByRange(vc->getStart());
            c->gotoRange(vc->getEnd(), true);
            c->setString(rtl::OUString()); // the selection's text goes
            c->collapseToStart();
            t->insertString(Reference<css::text::XTextRange>(c.get()), ou(aText), false);
            c->goLeft(sal_Int16(std::min<qsizetype>(aText.size(), 32767)), true);
            Reference<css::beans::XPropertySet> ps(c, UNO_QUERY_THROW);
            if (d->bold)
                ps->setPropertyValue("CharWeight", Any(*d->bold ? 150.0f : 100.0f));
            if (d->italic)
                ps->setPropertyValue("CharPosture", Any(*d->italic ? css::awt::FontSlant_ITALIC : css::awt::FontSlant_NONE));
            if (d->size)
                ps->setPropertyValue("CharHeight", Any(float(*d->size)));
            c->collapseToEnd();
            vc->gotoRange(Reference<css::text::XTextRange>(c.get()), false);
        });
    });
}

void TWord::DeleteChar(int aCharCount) {
    raising([&] {
        d->doc.on([&](Env&) {
            auto vc = selection(d->doc.doc);
            if (vc->isCollapsed())
                vc->goRight(sal_Int16(aCharCount), true);
            vc->setString(rtl::OUString());
        });
    });
}

void TWord::TypeBackspace() {
    raising([&] {
        d->doc.on([&](Env&) {
            auto vc = selection(d->doc.doc);
            if (vc->isCollapsed())
                vc->goLeft(1, true);
            vc->setString(rtl::OUString());
        });
    });
}

void TWord::MoveRight(int aCount) {
    raising([&] { d->doc.on([&](Env&) { selection(d->doc.doc)->goRight(sal_Int16(aCount), false); }); });
}

void TWord::MoveUp(int aCount) {
    raising([&] {
        d->doc.on([&](Env&) {
            Reference<css::view::XViewCursor>(selection(d->doc.doc), UNO_QUERY_THROW)->goUp(sal_Int16(aCount), false);
        });
    });
}

void TWord::MoveDown(int aCount) {
    raising([&] {
        d->doc.on([&](Env&) {
            Reference<css::view::XViewCursor>(selection(d->doc.doc), UNO_QUERY_THROW)->goDown(sal_Int16(aCount), false);
        });
    });
}

void TWord::HomeKey() {
    raising([&] { d->doc.on([&](Env&) { selection(d->doc.doc)->gotoStart(false); }); });
}

void TWord::Collapse() {
    raising([&] { d->doc.on([&](Env&) { selection(d->doc.doc)->collapseToStart(); }); });
}

void TWord::AlignmentLeft() {
    raising([&] { d->doc.on([&](Env&) { setAlignment(selection(d->doc.doc), ohaLeft); }); });
}

void TWord::AlignmentCenter() {
    raising([&] { d->doc.on([&](Env&) { setAlignment(selection(d->doc.doc), ohaCenter); }); });
}

void TWord::AlignmentRight() {
    raising([&] { d->doc.on([&](Env&) { setAlignment(selection(d->doc.doc), ohaRight); }); });
}

void TWord::InsertRows(int aCount) {
    raising([&] { onSelectedCell(d->doc, [&](const Reference<css::text::XTextTable>& t, int, int row, const Reference<css::text::XTextViewCursor>&) { t->getRows()->insertByIndex(row, aCount); }); });
}

void TWord::DeleteRow() {
    raising([&] { onSelectedCell(d->doc, [&](const Reference<css::text::XTextTable>& t, int, int row, const Reference<css::text::XTextViewCursor>&) { t->getRows()->removeByIndex(row, 1); }); });
}

void TWord::DeleteColumn() {
    raising([&] { onSelectedCell(d->doc, [&](const Reference<css::text::XTextTable>& t, int col, int, const Reference<css::text::XTextViewCursor>&) { t->getColumns()->removeByIndex(col, 1); }); });
}

void TWord::SelectTable() {
    raising([&] {
        onSelectedCell(d->doc, [&](const Reference<css::text::XTextTable>& t, int, int, const Reference<css::text::XTextViewCursor>&) {
            Reference<css::frame::XModel> model(d->doc.doc, UNO_QUERY_THROW);
            Reference<css::view::XSelectionSupplier>(model->getCurrentController(), UNO_QUERY_THROW)->select(Any(t));
        });
    });
}

void TWord::DeleteTable() {
    raising([&] {
        onSelectedCell(d->doc, [&](const Reference<css::text::XTextTable>& t, int, int, const Reference<css::text::XTextViewCursor>& vc) {
            Reference<css::text::XTextContent> content(t, UNO_QUERY_THROW);
            vc->gotoRange(content->getAnchor()->getStart(), false);
            Reference<css::text::XTextDocument>(d->doc.doc, UNO_QUERY_THROW)->getText()->removeTextContent(content);
        });
    });
}

void TWord::SelectShapes(int aItem) {
    raising([&] {
        d->doc.on([&](Env&) {
            Reference<css::drawing::XDrawPageSupplier> dps(d->doc.doc, UNO_QUERY_THROW);
            Reference<css::container::XIndexAccess> shapes(dps->getDrawPage(), UNO_QUERY_THROW);
            Reference<css::frame::XModel> model(d->doc.doc, UNO_QUERY_THROW);
            Reference<css::view::XSelectionSupplier>(model->getCurrentController(), UNO_QUERY_THROW)
                ->select(shapes->getByIndex(aItem - 1));
        });
    });
}

bool TWord::InlineShapesAddPicture(const QString& FileUrl) {
    if (!QFileInfo(FileUrl).isFile())
        throw output::OfficeError("файл зображення не знайдено");
    raising([&] {
        d->doc.on([&](Env& env) {
            Reference<css::graphic::XGraphicProvider> gp(env.create(QStringLiteral("com.sun.star.graphic.GraphicProvider")),
                                                         UNO_QUERY_THROW);
            auto graphic = gp->queryGraphic(seq({pv("URL", Any(fileUrl(FileUrl)))}));
            Reference<css::lang::XMultiServiceFactory> msf(d->doc.doc, UNO_QUERY_THROW);
            Reference<css::text::XTextContent> image(msf->createInstance("com.sun.star.text.TextGraphicObject"),
                                                     UNO_QUERY_THROW);
            setProp(image, "Graphic", Any(graphic));
            setProp(image, "AnchorType", Any(css::text::TextContentAnchorType_AS_CHARACTER));
            auto vc = selection(d->doc.doc);
            vc->getText()->insertTextContent(vc->getStart(), image, false);
        });
    });
    return true;
}

// --- the text-document interface

bool TWord::ReplaceBookmark(const QString& bookmark, const QString& textValue, double fntSize, TOpenFS fntStyle) {
    bool ok = false;
    const bool done = guarded(QStringLiteral("TWord.ReplaceBookmark:"), [&] {
        d->doc.on([&](Env&) {
            Reference<css::text::XBookmarksSupplier> bs(d->doc.doc, UNO_QUERY_THROW);
            Reference<css::container::XNameAccess> marks = bs->getBookmarks();
            if (!marks->hasByName(ou(bookmark)))
                return;
            Reference<css::text::XTextContent> mark(marks->getByName(ou(bookmark)), UNO_QUERY_THROW);
            auto anchor = mark->getAnchor();
            auto t = anchor->getText();
            const sal_Int32 before = anchor->getString().getLength();
            auto end = t->createTextCursorByRange(anchor->getEnd());
            t->insertString(Reference<css::text::XTextRange>(end.get()), ou(textValue), false);
            // The bookmark's range grown by the text takes the size and style.
            auto range = t->createTextCursorByRange(anchor->getStart());
            range->goRight(sal_Int16(std::min<sal_Int32>(before + sal_Int32(textValue.size()), 32767)), true);
            setCharHeight(range, fntSize);
            wordFontStyle(range, fntStyle);
            ok = true;
        });
    });
    return done && ok;
}

bool TWord::ReplaceText(const QString& search, const QString& replace, int fntSize, TOpenFS fntStyle) {
    bool found = false;
    const bool done = guarded(QStringLiteral("TWord.ReplaceText:"), [&] {
        found = Find(search);
        if (!found)
            return;
        FontSize(fntSize);
        FontBold(fntStyle.contains(ofsBold) ? 1 : 0);
        FontItalic(fntStyle.contains(ofsItalic) ? 1 : 0);
        TypeText(replace);
    });
    return done && found;
}

bool TWord::FillTextTable(QVariant& TableValues, int TableIndex, const QList<TOpenHA>& Alignments, int fntSize,
                          TOpenFS fntStyle, int HatRowsCount, bool isNeedRowCount) {
    bool ok = true;
    const bool done = guarded(QStringLiteral("TWord.FillTextTable:"), [&] {
        d->doc.on([&](Env&) {
            auto t = table(d->doc.doc, TableIndex);
            if (!t.is()) {
                ok = false;
                return;
            }
            Reference<css::table::XCellRange> cells(t, UNO_QUERY_THROW);
            auto rows = t->getRows();
            if (!isArray(TableValues)) {
                Reference<css::text::XText>(cells->getCellByPosition(0, 0), UNO_QUERY_THROW)->setString(ou(text(TableValues)));
            } else {
                const VariantArray2D& a = *arrayOf(TableValues); // [row, column], left as it is
                const int R = a.dim1();
                const int C = a.dim2();
                int n = isNeedRowCount ? rows->getCount() : HatRowsCount + 1;
                if (n < HatRowsCount) {
                    ok = false;
                    return;
                }
                if (n - HatRowsCount < R)
                    rows->insertByIndex(rows->getCount(), R - (n - HatRowsCount)); // at the end
                for (int r = 0; r < R; ++r)
                    for (int c = 0; c < C; ++c) {
                        auto cell = cells->getCellByPosition(c, HatRowsCount + r);
                        setAlignment(wholeCell(cell), Alignments.value(c, ohaDefault));
                        Reference<css::text::XText>(cell, UNO_QUERY_THROW)->setString(ou(text(a.at(r, c))));
                    }
            }
            // Size and style apply to the whole table, header rows included.
            if (fntSize != -1 || !fntStyle.isEmpty()) {
                const auto names = t->getCellNames();
                for (const auto& name : names) {
                    auto cur = wholeCell(t->getCellByName(name));
                    if (fntSize != -1)
                        setCharHeight(cur, fntSize);
                    if (!fntStyle.isEmpty())
                        wordFontStyle(cur, fntStyle);
                }
            }
        });
    });
    return done && ok;
}

bool TWord::DeleteTableColumn(int tableindex, int colindex) {
    bool ok = true;
    const bool done = guarded(QStringLiteral("TWord.DeleteTableColumn:"), [&] {
        d->doc.on([&](Env&) {
            auto t = table(d->doc.doc, tableindex);
            if (!t.is()) {
                ok = false;
                return;
            }
            t->getColumns()->removeByIndex(colindex, 1);
        });
    });
    return done && ok;
}

bool TWord::DeleteTableRows(int tableindex, int rowindex, int rowcount) {
    bool ok = true;
    const bool done = guarded(QStringLiteral("TWord.DeleteTableRows:"), [&] {
        d->doc.on([&](Env&) {
            auto t = table(d->doc.doc, tableindex);
            if (!t.is()) {
                ok = false;
                return;
            }
            for (int i = 0; i < rowcount; ++i)
                t->getRows()->removeByIndex(rowindex, 1);
        });
    });
    return done && ok;
}

bool TWord::InsertIntoTextTableCell(const QString& data, int index, int col, int row, TOpenHA alignment, bool displayZero,
                                    double fntSize, TOpenFS fntStyle) {
    bool ok = true;
    const bool done = guarded(QStringLiteral("TWord.InsertIntoTextTable:"), [&] {
        d->doc.on([&](Env&) {
            auto t = table(d->doc.doc, index);
            if (!t.is()) {
                ok = false;
                return;
            }
            auto rows = t->getRows();
            if (rows->getCount() <= row)
                rows->insertByIndex(rows->getCount(), 1);
            Reference<css::table::XCellRange> cells(t, UNO_QUERY_THROW);
            auto cell = cells->getCellByPosition(col, row);
            setAlignment(wholeCell(cell), alignment);
            QString value = data;
            if (!displayZero && value.trimmed() == QLatin1String("0"))
                value.clear();
            Reference<css::text::XText>(cell, UNO_QUERY_THROW)->setString(ou(value));
            auto cur = wholeCell(cell);
            if (fntSize != -1)
                setCharHeight(cur, fntSize);
            if (!fntStyle.isEmpty())
                wordFontStyle(cur, fntStyle);
        });
    });
    return done && ok;
}

} // namespace vc
