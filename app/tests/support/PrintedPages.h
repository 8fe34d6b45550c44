#pragma once
// What the reader of a stored document sees on paper: the file converted to PDF by LibreOffice
// (as it prints it: page style, header and footer, widths, wrapping), each page's text as the
// PDF gives it and its size. A word broken inside a narrow cell comes out as two lines; a page
// header or footer comes out with its page's text.

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace vc::apptest {

struct TPrintedPages {
    QStringList pages;  // the text of each page
    QList<QSizeF> sizes; // each page's size in points
    // Where each page's text lies, in points from the page's top left corner (empty without text).
    // The reader finds no text drawn outside the page, though the PDF holds it.
    QList<QRectF> textBoxes;
    QString failure;    // why there are no pages

    bool landscape(int page) const { return sizes.value(page).width() > sizes.value(page).height(); }
    // Whether the page's text lies on the page (a page with no text does not).
    bool textOnPage(int page) const
    {
        const QRectF box = textBoxes.value(page);
        return !box.isEmpty() && QRectF(QPointF(0, 0), sizes.value(page)).contains(box);
    }
    // The first page whose text does not lie on it, told with its text's box and the page's size;
    // empty when every page's text does.
    QString textOffAPage() const
    {
        for (int page = 0; page < pages.size(); ++page)
            if (!textOnPage(page))
                return QStringLiteral("page %1: text at (%2, %3) %4 x %5, off the page %6 x %7")
                    .arg(page + 1).arg(textBoxes.value(page).x()).arg(textBoxes.value(page).y())
                    .arg(textBoxes.value(page).width()).arg(textBoxes.value(page).height())
                    .arg(sizes.value(page).width()).arg(sizes.value(page).height());
        return {};
    }
    QString all() const { return pages.join(QLatin1Char('\f')); }
    // The page's lines, trimmed, empty ones left out.
    QStringList lines(int page) const;
};

// Converts `file` (ODT, DOCX, ODS, XLSX) with a LibreOffice of its own (a private profile, not
// the program's office) and reads the PDF back.
TPrintedPages PrintedPagesOf(const QString& file);

} // namespace vc::apptest
