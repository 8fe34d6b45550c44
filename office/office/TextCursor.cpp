#include "office/office/TextCursorPrivate.h"

#include "office/engine/OfficeService.h"
#include "office/engine/SheetOps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontUnderline.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/document/XDocumentInsertable.hpp>
#include <com/sun/star/document/XTypeDetection.hpp>
#include <com/sun/star/io/IOException.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/IllegalArgumentException.hpp>
#include <com/sun/star/style/LineSpacing.hpp>
#include <com/sun/star/style/LineSpacingMode.hpp>
#include <com/sun/star/style/ParagraphAdjust.hpp>
#include <com/sun/star/text/ControlCharacter.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/util/XSearchable.hpp>

namespace vc {

using namespace output::uno;

namespace {

using XTextCursorRef = Reference<css::text::XTextCursor>;

void moveBy(const XTextCursorRef& c, int count, bool left, bool select) {
    while (count > 0) {
        const sal_Int16 step = sal_Int16(std::min(count, 32767));
        if (left)
            c->goLeft(step, select);
        else
            c->goRight(step, select);
        count -= step;
    }
}

css::style::ParagraphAdjust adjustOf(TParaAlign a) {
    switch (a) {
    case TParaAlign::Left: return css::style::ParagraphAdjust_LEFT;
    case TParaAlign::Right: return css::style::ParagraphAdjust_RIGHT;
    case TParaAlign::Justify: return css::style::ParagraphAdjust_BLOCK;
    case TParaAlign::Center: return css::style::ParagraphAdjust_CENTER;
    }
    return css::style::ParagraphAdjust_LEFT;
}

// Sets the named values in one call of the office (the names in ascending order, as it asks).
void setValues(const Reference<css::uno::XInterface>& range, std::vector<std::pair<rtl::OUString, Any>> values) {
    if (values.empty())
        return;
    std::sort(values.begin(), values.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    css::uno::Sequence<rtl::OUString> names(sal_Int32(values.size()));
    css::uno::Sequence<Any> anys(sal_Int32(values.size()));
    for (size_t i = 0; i < values.size(); ++i) {
        names.getArray()[i] = values[i].first;
        anys.getArray()[i] = values[i].second;
    }
    Reference<css::beans::XMultiPropertySet> mps(range, UNO_QUERY);
    if (mps.is()) {
        mps->setPropertyValues(names, anys);
        return;
    }
    Reference<css::beans::XPropertySet> ps(range, UNO_QUERY_THROW);
    for (size_t i = 0; i < values.size(); ++i)
        ps->setPropertyValue(values[i].first, values[i].second);
}

void applyChars(const Reference<css::uno::XInterface>& range, const TTextFormat& f) {
    std::vector<std::pair<rtl::OUString, Any>> v;
    if (f.size)
        v.emplace_back("CharHeight", Any(float(*f.size)));
    if (f.bold)
        v.emplace_back("CharWeight", Any(*f.bold ? css::awt::FontWeight::BOLD : css::awt::FontWeight::NORMAL));
    if (f.italic)
        v.emplace_back("CharPosture", Any(*f.italic ? css::awt::FontSlant_ITALIC : css::awt::FontSlant_NONE));
    if (f.underline)
        v.emplace_back("CharUnderline", Any(*f.underline ? css::awt::FontUnderline::SINGLE : css::awt::FontUnderline::NONE));
    setValues(range, std::move(v));
}

void applyParagraphs(const Reference<css::uno::XInterface>& range, const TTextFormat& f) {
    std::vector<std::pair<rtl::OUString, Any>> v;
    if (f.alignment)
        v.emplace_back("ParaAdjust", Any(sal_Int16(adjustOf(*f.alignment))));
    if (f.firstLineIndent)
        v.emplace_back("ParaFirstLineIndent", Any(sal_Int32(*f.firstLineIndent * 100)));
    if (f.spaceBefore)
        v.emplace_back("ParaTopMargin", Any(sal_Int32(*f.spaceBefore * 100)));
    if (f.spaceAfter)
        v.emplace_back("ParaBottomMargin", Any(sal_Int32(*f.spaceAfter * 100)));
    if (f.lineSpacing) {
        css::style::LineSpacing ls;
        ls.Mode = css::style::LineSpacingMode::PROP;
        ls.Height = sal_Int16(*f.lineSpacing);
        v.emplace_back("ParaLineSpacing", Any(ls));
    }
    setValues(range, std::move(v));
}

// Inserts a text (no line breaks in it) at the collapsed helper cursor `c`; `c` ends up after
// it, and the text gets the typing format.
void insertPlain(const Reference<css::text::XText>& t, const XTextCursorRef& c, const QString& text, const TTextFormat& f) {
    if (text.isEmpty())
        return;
    t->insertString(Reference<css::text::XTextRange>(c.get()), ou(text), false);
    if (f.size || f.bold || f.italic || f.underline) {
        moveBy(c, int(text.size()), true, true);
        applyChars(c, f);
        c->collapseToEnd();
    }
}

void insertBreak(const Reference<css::text::XText>& t, const XTextCursorRef& c) {
    t->insertControlCharacter(Reference<css::text::XTextRange>(c.get()), css::text::ControlCharacter::PARAGRAPH_BREAK,
                              false);
}

// A helper cursor over the selection of `cur` with the selection's text removed.
XTextCursorRef emptiedAt(const XTextCursorRef& cur) {
    Reference<css::text::XText> t = cur->getText();
    XTextCursorRef c = t->createTextCursorByRange(cur->getStart());
    c->gotoRange(cur->getEnd(), true);
    if (!c->isCollapsed())
        c->setString(rtl::OUString());
    c->collapseToStart();
    return c;
}

} // namespace

TTextCursor::Impl::~Impl() {
    if (slot.use_count() == 1 && slot->cursor.is() && holder && !token.expired()) {
        auto c = slot->cursor;
        slot->cursor.clear();
        post(holder->generation, [c]() mutable { c.clear(); });
    }
}

XTextCursorRef TTextCursor::Impl::cursor() const {
    if (!slot || !slot->cursor.is())
        throw output::OfficeError("курсор не встановлено");
    return slot->cursor;
}

void TTextCursor::Impl::on(const std::function<void(Env&)>& task) {
    const std::shared_ptr<void> alive = token.lock();
    if (!alive || !holder)
        throw output::OfficeError("документ не відкрито");
    try {
        holder->on(task);
    } catch (const css::uno::Exception& e) {
        throw output::OfficeError(message(e));
    }
}

TTextCursor makeTextCursor(DocHolder& holder, std::shared_ptr<TCursorSlot> slot) {
    auto impl = std::make_shared<TTextCursor::Impl>();
    impl->holder = &holder;
    impl->token = holder.token;
    impl->slot = std::move(slot);
    return TTextCursor(impl);
}

TTextCursor::TTextCursor() = default;
TTextCursor::TTextCursor(std::shared_ptr<Impl> impl) : d(std::move(impl)) {}
TTextCursor::~TTextCursor() = default;
TTextCursor::TTextCursor(const TTextCursor&) = default;
TTextCursor& TTextCursor::operator=(const TTextCursor&) = default;

bool TTextCursor::isValid() const { return d && !d->token.expired() && d->slot && d->slot->cursor.is(); }

bool TTextCursor::Search(const QString& text, bool caseSensitive, bool wholeWords) {
    if (!d)
        throw output::OfficeError("курсор не встановлено");
    bool found = false;
    d->on([&](Env&) {
        XTextCursorRef cur = d->cursor();
        Reference<css::util::XSearchable> s(d->holder->doc, UNO_QUERY_THROW);
        Reference<css::util::XSearchDescriptor> desc = s->createSearchDescriptor();
        desc->setSearchString(ou(text));
        desc->setPropertyValue("SearchCaseSensitive", Any(caseSensitive));
        desc->setPropertyValue("SearchWords", Any(wholeWords));
        Reference<css::text::XTextRange> hit(s->findNext(Reference<css::uno::XInterface>(cur->getEnd()), desc), UNO_QUERY);
        if (!hit.is())
            hit.set(s->findFirst(desc), UNO_QUERY);
        if (!hit.is())
            return;
        found = true;
        if (d->slot->isView || hit->getText() == cur->getText()) {
            cur->gotoRange(hit->getStart(), false);
            cur->gotoRange(hit->getEnd(), true);
        } else {
            // The match is in another text (a table cell, a frame): the cursor moves there.
            d->slot->cursor = hit->getText()->createTextCursorByRange(hit);
        }
    });
    return found;
}

void TTextCursor::TypeText(const QString& text) {
    if (!d)
        throw output::OfficeError("курсор не встановлено");
    d->on([&](Env&) {
        XTextCursorRef cur = d->cursor();
        Reference<css::text::XText> t = cur->getText();
        // A collapsed cursor of the document types itself (no helper cursor, fewer calls of
        // the office for each text).
        const bool direct = !d->slot->isView && cur->isCollapsed();
        XTextCursorRef c = direct ? cur : emptiedAt(cur);
        QString paragraph;
        for (int i = 0; i < text.size(); ++i) {
            const QChar ch = text[i];
            if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
                insertPlain(t, c, paragraph, d->typing);
                paragraph.clear();
                insertBreak(t, c);
                if (ch == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                    ++i;
            } else {
                paragraph += ch;
            }
        }
        insertPlain(t, c, paragraph, d->typing);
        if (!direct)
            cur->gotoRange(Reference<css::text::XTextRange>(c.get()), false);
    });
}

void TTextCursor::TypeParagraph() { TypeText(QStringLiteral("\r")); }

QString TTextCursor::Text() const {
    if (!d)
        throw output::OfficeError("курсор не встановлено");
    QString s;
    d->on([&](Env&) { s = qs(d->cursor()->getString()); });
    return s;
}

void TTextCursor::GotoStart(bool select) {
    if (!d)
        throw output::OfficeError("курсор не встановлено");
    d->on([&](Env&) { d->cursor()->gotoStart(select); });
}

void TTextCursor::GotoEnd(bool select) {
    if (!d)
        throw output::OfficeError("курсор не встановлено");
    d->on([&](Env&) { d->cursor()->gotoEnd(select); });
}

void TTextCursor::Collapse(bool toStart) {
    if (!d)
        throw output::OfficeError("курсор не встановлено");
    d->on([&](Env&) {
        if (toStart)
            d->cursor()->collapseToStart();
        else
            d->cursor()->collapseToEnd();
    });
}

void TTextCursor::MoveLeft(int count, bool select) {
    if (!d)
        throw output::OfficeError("курсор не встановлено");
    d->on([&](Env&) { moveBy(d->cursor(), count, true, select); });
}

void TTextCursor::MoveRight(int count, bool select) {
    if (!d)
        throw output::OfficeError("курсор не встановлено");
    d->on([&](Env&) { moveBy(d->cursor(), count, false, select); });
}

TTextFormat TTextCursor::Format() const {
    if (!d)
        throw output::OfficeError("курсор не встановлено");
    TTextFormat f;
    d->on([&](Env&) {
        XTextCursorRef cur = d->cursor();
        // The format at the start of the selection: one character from there.
        XTextCursorRef probe = cur->getText()->createTextCursorByRange(cur->getStart());
        if (!cur->isCollapsed())
            probe->goRight(1, true);
        Reference<css::beans::XPropertySet> ps(probe, UNO_QUERY_THROW);
        float height = 0, weight = 0;
        if (ps->getPropertyValue("CharHeight") >>= height)
            f.size = height;
        if (ps->getPropertyValue("CharWeight") >>= weight)
            f.bold = weight > css::awt::FontWeight::NORMAL;
        css::awt::FontSlant slant = css::awt::FontSlant_NONE;
        if (ps->getPropertyValue("CharPosture") >>= slant)
            f.italic = slant == css::awt::FontSlant_ITALIC || slant == css::awt::FontSlant_OBLIQUE;
        sal_Int16 underline = 0;
        if (ps->getPropertyValue("CharUnderline") >>= underline)
            f.underline = underline != css::awt::FontUnderline::NONE;
        sal_Int16 adjust = 0;
        if (ps->getPropertyValue("ParaAdjust") >>= adjust) {
            switch (css::style::ParagraphAdjust(adjust)) {
            case css::style::ParagraphAdjust_RIGHT: f.alignment = TParaAlign::Right; break;
            case css::style::ParagraphAdjust_BLOCK:
            case css::style::ParagraphAdjust_STRETCH: f.alignment = TParaAlign::Justify; break;
            case css::style::ParagraphAdjust_CENTER: f.alignment = TParaAlign::Center; break;
            default: f.alignment = TParaAlign::Left; break;
            }
        }
        sal_Int32 v = 0;
        if (ps->getPropertyValue("ParaFirstLineIndent") >>= v)
            f.firstLineIndent = v / 100.0;
        if (ps->getPropertyValue("ParaTopMargin") >>= v)
            f.spaceBefore = v / 100.0;
        if (ps->getPropertyValue("ParaBottomMargin") >>= v)
            f.spaceAfter = v / 100.0;
        css::style::LineSpacing ls;
        if ((ps->getPropertyValue("ParaLineSpacing") >>= ls) && ls.Mode == css::style::LineSpacingMode::PROP)
            f.lineSpacing = ls.Height;
    });
    return f;
}

void TTextCursor::SetFormat(const TTextFormat& format) {
    if (!d)
        throw output::OfficeError("курсор не встановлено");
    d->on([&](Env&) {
        XTextCursorRef cur = d->cursor();
        if (!cur->isCollapsed())
            applyChars(cur, format);
        applyParagraphs(cur, format);
    });
    if (format.size)
        d->typing.size = format.size;
    if (format.bold)
        d->typing.bold = format.bold;
    if (format.italic)
        d->typing.italic = format.italic;
    if (format.underline)
        d->typing.underline = format.underline;
}

bool TTextCursor::InsertFile(const QString& path) {
    if (!d)
        throw output::OfficeError("курсор не встановлено");
    if (!QFileInfo(path).isFile())
        return false;
    bool ok = false;
    // A flat XML document is read by a filter that makes whole documents only and inserts
    // nothing into a text: such a file is loaded on its own and stored as ODT in a private
    // folder first, and that copy is inserted.
    QTemporaryDir converted(QDir(QDir::tempPath()).filePath(output::OfficeService::leftoverPrefix() +
                                                            QString::number(QCoreApplication::applicationPid()) +
                                                            QStringLiteral("-insert-XXXXXX")));
    d->on([&](Env& env) {
        XTextCursorRef cur = d->cursor();
        XTextCursorRef c = emptiedAt(cur);
        try {
            // The filter of the file's type: the insertion does not detect it by itself.
            Reference<css::document::XTypeDetection> detection(env.create(QStringLiteral("com.sun.star.document.TypeDetection")),
                                                                UNO_QUERY_THROW);
            rtl::OUString url = fileUrl(path);
            const rtl::OUString type = detection->queryTypeByURL(url);
            rtl::OUString filter;
            Reference<css::container::XNameAccess> types(detection, UNO_QUERY_THROW);
            if (!type.isEmpty() && types->hasByName(type)) {
                Sequence<css::beans::PropertyValue> props;
                types->getByName(type) >>= props;
                for (const auto& p : props)
                    if (p.Name == "PreferredFilter")
                        p.Value >>= filter;
            }
            if (filter.indexOf("Flat XML") >= 0) {
                if (!converted.isValid())
                    throw css::io::IOException();
                Reference<css::lang::XComponent> copy = loadHidden(env, url);
                if (!copy.is())
                    throw css::io::IOException();
                QString odt;
                try {
                    odt = storeToFolder(copy, converted.path(), QStringLiteral("insert"), StoreFormat::Odf, converted.path());
                } catch (const output::StoreError&) {
                }
                closeDocument(copy);
                if (odt.isEmpty())
                    throw css::io::IOException();
                url = fileUrl(odt);
                filter = "writer8";
            }
            Reference<css::document::XDocumentInsertable>(c, UNO_QUERY_THROW)
                ->insertDocumentFromURL(url, filter.isEmpty() ? Sequence<css::beans::PropertyValue>()
                                                              : seq({pv("FilterName", Any(filter))}));
            ok = true;
        } catch (const css::io::IOException&) {
        } catch (const css::lang::IllegalArgumentException&) {
        }
        cur->gotoRange(Reference<css::text::XTextRange>(c.get()), false);
    });
    return ok;
}

} // namespace vc
