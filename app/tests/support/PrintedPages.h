#pragma once
// What the reader of a stored document sees on paper: the file converted to PDF by LibreOffice
// (as it prints it: page style, header and footer, widths, wrapping), each page's text as the
// PDF gives it and its size. A word broken inside a narrow cell comes out as two lines; a page
// header or footer comes out with its page's text.

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace vc::apptest {

struct TPrintedPages {
    QStringList pages;  // the text of each page
    QList<QSizeF> sizes; // each page's size in points
    QString failure;    // why there are no pages

    bool landscape(int page) const { return sizes.value(page).width() > sizes.value(page).height(); }
    QString all() const { return pages.join(QLatin1Char('\f')); }
    // The page's lines, trimmed, empty ones left out.
    QStringList lines(int page) const;
};

// Converts `file` (ODT, DOCX, ODS, XLSX) with a LibreOffice of its own (a private profile, not
// the program's office) and reads the PDF back.
TPrintedPages PrintedPagesOf(const QString& file);

} // namespace vc::apptest
