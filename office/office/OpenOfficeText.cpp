// TOpenOffice: document life and the text-document (Writer) operations.

#include "office/engine/Templates.h"
#include "office/engine/OfficeService.h"
#include "office/office/CellValue.h"
#include "office/office/OpenOfficeImpl.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/graphic/XGraphic.hpp>
#include <com/sun/star/graphic/XGraphicProvider.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/text/TextContentAnchorType.hpp>
#include <com/sun/star/text/XBookmarksSupplier.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextFrame.hpp>
#include <com/sun/star/text/XTextFramesSupplier.hpp>
#include <com/sun/star/text/XTextTable.hpp>
#include <com/sun/star/text/XTextTablesSupplier.hpp>
#include <com/sun/star/text/XTextViewCursor.hpp>
#include <com/sun/star/text/XTextViewCursorSupplier.hpp>
#include <com/sun/star/util/XReplaceable.hpp>
#include <com/sun/star/util/XSearchable.hpp>

namespace vc {

using namespace output::uno;

namespace output::uno {

void logOfficeError(const QString& prefix, std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const css::uno::Exception& e) {
        WriteLog(prefix + QLatin1Char(' ') + message(e));
    } catch (const OfficeError& e) {
        WriteLog(prefix + QLatin1Char(' ') + QString::fromStdString(e.what()));
    } catch (const std::exception& e) {
        WriteLog(prefix + QString::fromStdString(e.what()));
    } catch (...) {
        WriteLog(prefix + QStringLiteral("невідома помилка"));
    }
}

bool guarded(const QString& prefix, const std::function<void()>& body, bool log) {
    try {
        body();
        return true;
    } catch (...) {
        if (log)
            logOfficeError(prefix, std::current_exception());
        return false;
    }
}

void raising(const std::function<void()>& body) {
    try {
        body();
    } catch (const css::uno::Exception& e) {
        throw OfficeError(message(e).toStdString());
    }
}

} // namespace output::uno

void TOpenOffice::Impl::ClearReferences(bool closeIt) {
    if (doc.generation != 0 && (TextPointer.is() || CursorPointer.is() || ReplaceDescriptor.is())) {
        // Released on the office thread; nothing to do when its office is gone.
        auto a = TextPointer;
        auto b = CursorPointer;
        auto c = ReplaceDescriptor;
        TextPointer.clear();
        CursorPointer.clear();
        ReplaceDescriptor.clear();
        post(doc.generation, [a, b, c]() mutable {
            a.clear();
            b.clear();
            c.clear();
        });
    }
    TextPointer.clear();
    CursorPointer.clear();
    ReplaceDescriptor.clear();
    doc.release(closeIt);
}

TOpenOffice::TOpenOffice() : d(std::make_unique<Impl>()) {}
TOpenOffice::~TOpenOffice() = default;

bool TOpenOffice::IsInstalled() {
    return output::OfficeService::isInstalled(output::OfficeComponent::Writer) &&
           output::OfficeService::isInstalled(output::OfficeComponent::Calc);
}

bool TOpenOffice::HasDocument() const { return d->hasDoc(); }
void TOpenOffice::setDocumentName(const QString& stem) {
    d->doc.stem = stem;
    d->named = !stem.isEmpty();
}

bool TOpenOffice::OpenDocument(const QString& FileUrl, bool Visible) {
    // A previous document of this object is let go first: a failed load must not leave the
    // old one in its place.
    d->ClearReferences(true);
    if (Visible) {
        // The file itself, shown to the user at once.
        const QString path = FileUrl.startsWith(QLatin1String("file:")) ? QUrl(FileUrl).toLocalFile() : FileUrl;
        if (!QFileInfo(path).isFile())
            return false;
        openStored(path);
        return true;
    }
    if (!d->doc.load(ou(FileUrl))) {
        WriteLog(QStringLiteral("TOpenOffice.OpenDocument: ") + FileUrl);
        return false;
    }
    return true;
}

bool TOpenOffice::CreateDocumentCalc() {
    if (!d->named)
        d->doc.stem = QStringLiteral("Звіт");
    return OpenDocument(QStringLiteral("private:factory/scalc"), false);
}

bool TOpenOffice::CreateDocumentWriter() {
    if (!d->named)
        d->doc.stem = QStringLiteral("Документ");
    return OpenDocument(QStringLiteral("private:factory/swriter"), false);
}

bool TOpenOffice::CreateDocumentFromTemplate(const QString& FileUrl) {
    const QString path = output::resolveTemplatePath(FileUrl);
    if (path.isEmpty()) {
        d->ClearReferences(true);
        WriteLog(QStringLiteral("TOpenOffice.CreateDocumentFromTemplate: шаблон не знайдено: ") + FileUrl);
        return false;
    }
    if (!d->named)
        d->doc.stem = QFileInfo(FileUrl).completeBaseName();
    return OpenDocument(qs(fileUrl(path)), false);
}

bool TOpenOffice::OpenDocumentFile(const QString& FileUrl, bool Visible) {
    QString path = FileUrl;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!QFileInfo(path).isFile()) {
        d->ClearReferences(true);
        WriteLog(QStringLiteral("TOpenOffice.OpenDocumentFile: файл не знайдено: ") + FileUrl);
        return false;
    }
    if (!d->named)
        d->doc.stem = QFileInfo(path).completeBaseName();
    const bool ok = OpenDocument(qs(fileUrl(path)), false);
    if (ok && Visible)
        DocumentVisible();
    return ok;
}

bool TOpenOffice::DocumentVisible() {
    if (!d->hasDoc()) {
        d->ClearReferences();
        return false;
    }
    const QString stored = d->doc.show(StoreFormat::Odf, [&](Env&) {
        try {
            auto style = pageStyle(d->Document, QStringLiteral("Default"));
            for (const char* m : {"RightMargin", "LeftMargin", "TopMargin", "BottomMargin"})
                style->setPropertyValue(rtl::OUString::createFromAscii(m), Any(sal_Int32(500)));
        } catch (const css::lang::DisposedException&) {
            throw;
        } catch (const css::uno::Exception&) {
            // a document without that page style keeps its margins
        }
    });
    d->ClearReferences();
    return !stored.isEmpty();
}

bool TOpenOffice::CloseDocument() {
    raising([&] {
        if (d->hasDoc())
            d->onDoc([&](Env&) { closeDocument(d->Document); });
    });
    d->ClearReferences();
    return true;
}

int TOpenOffice::GetVerion() {
    int version = 3;
    try {
        run([&](Env& env) {
            Reference<css::lang::XMultiServiceFactory> provider(
                env.create(QStringLiteral("com.sun.star.configuration.ConfigurationProvider")), UNO_QUERY_THROW);
            Reference<css::container::XNameAccess> access(
                provider->createInstanceWithArguments("com.sun.star.configuration.ConfigurationAccess",
                                                      seq<Any>({Any(pv("nodepath", Any(rtl::OUString("/org.openoffice.Setup/Product"))))})),
                UNO_QUERY_THROW);
            rtl::OUString text;
            access->getByName("ooSetupVersion") >>= text;
            static const QRegularExpression re(QStringLiteral("(\\d+)(\\.|$)"));
            const auto m = re.match(qs(text).trimmed());
            if (m.hasMatch())
                version = m.captured(1).toInt();
        });
    } catch (...) {
        version = 3;
    }
    return version;
}

// --- text cursor and search

namespace {

Reference<css::text::XTextDocument> textDoc(const Reference<css::lang::XComponent>& doc) {
    return Reference<css::text::XTextDocument>(doc, UNO_QUERY_THROW);
}

Reference<css::text::XTextTable> textTable(const Reference<css::lang::XComponent>& doc, int index) {
    Reference<css::text::XTextTablesSupplier> ts(doc, UNO_QUERY_THROW);
    Reference<css::container::XIndexAccess> tables(ts->getTextTables(), UNO_QUERY_THROW);
    return Reference<css::text::XTextTable>(tables->getByIndex(index), UNO_QUERY_THROW);
}

Reference<css::text::XTextViewCursor> viewCursor(const Reference<css::lang::XComponent>& doc) {
    Reference<css::frame::XModel> model(doc, UNO_QUERY_THROW);
    Reference<css::text::XTextViewCursorSupplier> vcs(model->getCurrentController(), UNO_QUERY_THROW);
    return Reference<css::text::XTextViewCursor>(vcs->getViewCursor(), UNO_SET_THROW);
}

// The whole text of a table cell, for character properties.
Reference<css::text::XTextCursor> cellTextCursor(const Reference<css::table::XCell>& c) {
    Reference<css::text::XText> t(c, UNO_QUERY_THROW);
    Reference<css::text::XTextCursor> cur = t->createTextCursor();
    cur->gotoStart(false);
    cur->gotoEnd(true);
    return cur;
}

QString variantText(const QVariant& v) { return output::cellText(v); }

} // namespace

bool TOpenOffice::CreateTextPointer() {
    return guarded({}, [&] { d->onDoc([&](Env&) { d->TextPointer = textDoc(d->Document)->getText(); }); }, false);
}

bool TOpenOffice::CreateCursorPointer() {
    return guarded({}, [&] {
        d->onDoc([&](Env&) {
            if (!d->TextPointer.is())
                d->TextPointer = textDoc(d->Document)->getText();
            d->CursorPointer = d->TextPointer->createTextCursor();
        });
    }, false);
}

bool TOpenOffice::MoveCursorPointer(TMoveDirection direction) {
    if (!d->CursorPointer.is() && !CreateCursorPointer())
        return false;
    return guarded({}, [&] {
        d->onDoc([&](Env&) {
            if (direction == mdLeft)
                d->CursorPointer->goLeft(1, false);
            else if (direction == mdRight)
                d->CursorPointer->goRight(1, false);
        });
    }, false);
}

bool TOpenOffice::InsertTextToEnd(const QString& text) {
    if (!d->CursorPointer.is() && !CreateCursorPointer())
        return false;
    return guarded(QStringLiteral("Err: InsertTextToEnd:"), [&] {
        d->onDoc([&](Env&) {
            d->CursorPointer->gotoEnd(false);
            d->TextPointer->insertString(Reference<css::text::XTextRange>(d->CursorPointer.get()), ou(text), false);
        });
    });
}

bool TOpenOffice::GotoTop() {
    return guarded({}, [&] { d->onDoc([&](Env&) { viewCursor(d->Document)->gotoStart(false); }); });
}

bool TOpenOffice::Search(const QString& atext) {
    bool found = false;
    guarded({}, [&] {
        d->onDoc([&](Env&) {
            Reference<css::util::XSearchable> s(d->Document, UNO_QUERY_THROW);
            Reference<css::util::XSearchDescriptor> desc = s->createSearchDescriptor();
            desc->setSearchString(ou(atext));
            desc->setPropertyValue("SearchCaseSensitive", Any(false));
            desc->setPropertyValue("SearchWords", Any(true));
            Reference<css::text::XTextRange> hit(s->findFirst(desc), UNO_QUERY);
            if (!hit.is())
                return;
            if (!d->TextPointer.is())
                d->TextPointer = textDoc(d->Document)->getText();
            d->CursorPointer = hit->getText()->createTextCursorByRange(hit);
            found = true;
        });
    }, false);
    return found;
}

TTextCursor TOpenOffice::GetTextPointer() {
    auto slot = std::make_shared<TCursorSlot>();
    output::uno::raising([&] {
        d->onDoc([&](Env&) {
            if (!d->TextPointer.is())
                d->TextPointer = textDoc(d->Document)->getText();
            slot->cursor = d->TextPointer->createTextCursor();
            slot->cursor->gotoStart(false);
            slot->cursor->gotoEnd(true);
        });
    });
    return makeTextCursor(d->doc, slot);
}

TTextCursor TOpenOffice::GetCursorPointer() {
    if (!d->CursorPointer.is() && !CreateCursorPointer())
        throw output::OfficeError("курсор не встановлено");
    return makeTextCursor(d->doc, d->slot);
}

bool TOpenOffice::CreateReplaceDescriptor() {
    return guarded({}, [&] {
        d->onDoc([&](Env&) {
            Reference<css::util::XReplaceable> r(d->Document, UNO_QUERY_THROW);
            d->ReplaceDescriptor = r->createReplaceDescriptor();
        });
    }, false);
}

bool TOpenOffice::ReplaceAll(const QString& search, const QString& replace) {
    if (!d->ReplaceDescriptor.is() && !CreateReplaceDescriptor())
        return false;
    return guarded({}, [&] {
        d->onDoc([&](Env&) {
            Reference<css::util::XReplaceable> r(d->Document, UNO_QUERY_THROW);
            d->ReplaceDescriptor->setPropertyValue("SearchRegularExpression", Any(false));
            d->ReplaceDescriptor->setSearchString(ou(search));
            d->ReplaceDescriptor->setReplaceString(ou(replace));
            r->replaceAll(Reference<css::util::XSearchDescriptor>(d->ReplaceDescriptor.get()));
        });
    }, false);
}

bool TOpenOffice::ReplaceText(const QString& search, const QString& replace, int, TOpenFS) {
    return ReplaceAll(search, replace);
}

bool TOpenOffice::ReplaceBookmark(const QString& bookmark, const QString& text, double fntSize, TOpenFS fntStyle) {
    return guarded({}, [&] {
        d->onDoc([&](Env&) {
            Reference<css::text::XBookmarksSupplier> bs(d->Document, UNO_QUERY_THROW);
            Reference<css::text::XTextContent> mark(bs->getBookmarks()->getByName(ou(bookmark)), UNO_QUERY_THROW);
            Reference<css::text::XTextRange> anchor = mark->getAnchor();
            Reference<css::text::XText> t = anchor->getText();
            Reference<css::text::XTextCursor> c = t->createTextCursorByRange(anchor->getStart());
            t->insertString(Reference<css::text::XTextRange>(c.get()), ou(text), false);
            // The inserted text, in front of the bookmark's content, takes the size and style.
            c->goLeft(sal_Int16(std::min<qsizetype>(text.size(), 32767)), true);
            setCharHeight(c, fntSize);
            setFontStyle(c, fntStyle);
        });
    }, false);
}

// --- text tables and frames

bool TOpenOffice::FillWriterTable(QVariant& TableValues, int TableIndex, int CharHeight, int HatRowsCount,
                                  bool isNeedRowCount) {
    bool ok = true;
    try {
        d->onDoc([&](Env&) {
            Reference<css::text::XTextTable> table = textTable(d->Document, TableIndex);
            Reference<css::table::XCellRange> cells(table, UNO_QUERY_THROW);
            if (!isArray(TableValues)) {
                Reference<css::text::XText>(cells->getCellByPosition(0, HatRowsCount), UNO_QUERY_THROW)
                    ->setString(ou(variantText(TableValues)));
                return;
            }
            TransposeArray(TableValues);
            const VariantArray2D& a = *arrayOf(TableValues); // [column, row] now
            const int C = a.dim1();
            const int R = a.dim2();
            Reference<css::table::XTableRows> rows = table->getRows();
            int n = isNeedRowCount ? rows->getCount() : HatRowsCount + 1;
            if (n < HatRowsCount) {
                ok = false;
                return;
            }
            if (n - HatRowsCount < R) {
                const int have = rows->getCount();
                rows->insertByIndex(std::min(HatRowsCount + 1, have), R - (n - HatRowsCount));
            }
            for (int c = 0; c < C; ++c)
                for (int r = 0; r < R; ++r) {
                    try {
                        Reference<css::table::XCell> cell = cells->getCellByPosition(c, HatRowsCount + r);
                        Reference<css::text::XText>(cell, UNO_QUERY_THROW)->setString(ou(variantText(a.at(c, r))));
                        if (CharHeight != -1)
                            setCharHeight(cellTextCursor(cell), CharHeight);
                    } catch (const css::uno::Exception& e) {
                        WriteLog(QStringLiteral("Cell(%1, %2) ").arg(c).arg(r) + message(e));
                        return;
                    }
                }
        });
    } catch (...) {
        return false;
    }
    return ok;
}

bool TOpenOffice::FillTextTable(QVariant& TableValues, int TableIndex, const QList<TOpenHA>&, int fntSize, TOpenFS,
                                int HatRowsCount, bool isNeedRowCount) {
    return FillWriterTable(TableValues, TableIndex, fntSize, HatRowsCount, isNeedRowCount);
}

bool TOpenOffice::DeleteWriterTable(int TableIndex) {
    return guarded({}, [&] {
        d->onDoc([&](Env&) {
            Reference<css::text::XTextContent> table(textTable(d->Document, TableIndex), UNO_QUERY_THROW);
            textDoc(d->Document)->getText()->removeTextContent(table);
        });
    }, false);
}

bool TOpenOffice::DeleteWriterTableColumn(int TableIndex, int ColumnIndex) {
    return guarded({}, [&] {
        d->onDoc([&](Env&) { textTable(d->Document, TableIndex)->getColumns()->removeByIndex(ColumnIndex, 1); });
    }, false);
}

bool TOpenOffice::DeleteTableColumn(int tableindex, int colindex) { return DeleteWriterTableColumn(tableindex, colindex); }

bool TOpenOffice::DeleteTableRows(int tableindex, int rowindex, int rowcount) {
    return guarded(QStringLiteral("TOpenOffice.DeleteTableRows:"), [&] {
        d->onDoc([&](Env&) { textTable(d->Document, tableindex)->getRows()->removeByIndex(rowindex, rowcount); });
    });
}

bool TOpenOffice::ClearWriterTable(int TableIndex, int HatRowsCount) {
    return guarded({}, [&] {
        d->onDoc([&](Env&) {
            Reference<css::text::XTextTable> table = textTable(d->Document, TableIndex);
            const int n = table->getRows()->getCount();
            Reference<css::table::XCellRange> cells(table, UNO_QUERY_THROW);
            cells->getCellByPosition(n - 1, HatRowsCount); // the cell the cursor would go to must exist
            table->getRows()->removeByIndex(HatRowsCount, 1);
        });
    }, false);
}

bool TOpenOffice::InsertIntoTextTableCell(const QString& data, int index, int col, int row, TOpenHA, bool displayZero,
                                          double fntSize, TOpenFS fntStyle) {
    return guarded(QStringLiteral("TOpenOffice.InsertIntoTextTable:"), [&] {
        d->onDoc([&](Env&) {
            Reference<css::text::XTextTable> table = textTable(d->Document, index);
            Reference<css::table::XTableRows> rows = table->getRows();
            if (rows->getCount() <= row)
                rows->insertByIndex(rows->getCount(), 1);
            Reference<css::table::XCellRange> cells(table, UNO_QUERY_THROW);
            Reference<css::table::XCell> cell = cells->getCellByPosition(col, row);
            QString text = data;
            if (!displayZero && text.trimmed() == QLatin1String("0"))
                text.clear();
            Reference<css::text::XText>(cell, UNO_QUERY_THROW)->setString(ou(text));
            if (fntSize != -1 || !fntStyle.isEmpty()) {
                auto cur = cellTextCursor(cell);
                if (fntSize != -1)
                    setCharHeight(cur, fntSize);
                if (!fntStyle.isEmpty())
                    setFontStyle(cur, fntStyle);
            }
        });
    });
}

bool TOpenOffice::InsertImageToTextFrame(int TextFrameIndex, const QString& FileName) {
    if (!QFileInfo(FileName).isFile()) {
        WriteLog(QStringLiteral("Err: InsertImageToTextFrame: "));
        return false;
    }
    const bool ok = guarded({}, [&] {
        d->onDoc([&](Env& env) {
            Reference<css::text::XTextFramesSupplier> fs(d->Document, UNO_QUERY_THROW);
            Reference<css::container::XIndexAccess> frames(fs->getTextFrames(), UNO_QUERY_THROW);
            Reference<css::text::XTextFrame> frame(frames->getByIndex(TextFrameIndex), UNO_QUERY_THROW);
            Reference<css::graphic::XGraphicProvider> gp(env.create(QStringLiteral("com.sun.star.graphic.GraphicProvider")),
                                                         UNO_QUERY_THROW);
            Reference<css::graphic::XGraphic> graphic =
                gp->queryGraphic(seq({pv("URL", Any(fileUrl(FileName)))}));
            Reference<css::lang::XMultiServiceFactory> msf(d->Document, UNO_QUERY_THROW);
            Reference<css::text::XTextContent> image(msf->createInstance("com.sun.star.text.TextGraphicObject"),
                                                     UNO_QUERY_THROW);
            setProp(image, "Graphic", Any(graphic));
            setProp(image, "AnchorType", Any(css::text::TextContentAnchorType_AS_CHARACTER));
            sal_Int32 w = 0, h = 0;
            prop(frame, "Width") >>= w;
            prop(frame, "Height") >>= h;
            if (w > 0 && h > 0) {
                setProp(image, "Width", Any(w));
                setProp(image, "Height", Any(h));
            }
            Reference<css::text::XText> text = frame->getText();
            text->setString(rtl::OUString());
            text->insertTextContent(text->getEnd(), image, false);
        });
    }, false);
    if (!ok)
        WriteLog(QStringLiteral("Err: InsertImageToTextFrame: "));
    return ok;
}

} // namespace vc
