#include "reports/output/ListPrint.h"

#include "office/office/Excel.h"
#include "office/office/OpenOffice.h"
#include "office/engine/Templates.h"

#include "core/log/Log.h"

#include <QCoreApplication>
#include <QLocale>

#include <type_traits>

namespace vc::reports {

namespace {

QString listTwo(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

// "A1" → (0, 0)
std::pair<int, int> listCellOf(const QString& name)
{
    int col = 0, i = 0;
    while (i < name.size() && name[i].isLetter())
        col = col * 26 + (name[i++].unicode() - 'A' + 1);
    return {col - 1, name.mid(i).toInt() - 1};
}

QString upperName(const QString& name) { return name.trimmed().toUpper(); }

// an age of the pension bands as the Ukrainian locale writes it: no trailing zeros, a comma
QString age(double v) { return QLocale(QLocale::Ukrainian).toString(v, 'g', 6); }


void fontSize(TOpenOffice& doc, int l, int t, int r, int b, double size) { doc.SetFontSize({l, t, r, b}, size); }
void fontSize(TExcel& doc, int l, int t, int r, int b, double size) { doc.SetFontSize({l + 1, t + 1, r + 1, b + 1}, size); }

template <class Doc>
bool printInto(Doc& doc, const TListPrintJob& job)
{
    const TReportTable& table = *job.table;
    if (!doc.CreateDocumentFromTemplate(output::dotTemplate(job.templateName)))
        return false;
    bool ok = true;
    const QMap<QString, QString> header = ListHeaderCells(job);
    for (auto it = header.cbegin(); it != header.cend(); ++it) {
        const auto [c, r] = listCellOf(it.key());
        ok = doc.InsertIntoCell(c, r, it.value()) && ok;
    }
    QList<int> columns; // the shown fields
    for (int i = 0; i < table.fields.size(); ++i)
        if (table.fields[i].visible)
            columns << i;
    const int n = int(columns.size());
    const int rows = int(table.rows.size());
    const int top = job.firstDataRow - 1;
    const int bottom = top + rows - 1;
    VariantArray2D data(rows, n);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < n; ++c) {
            const TListField& f = table.fields[columns[c]];
            QVariant v = table.rows[r].value(columns[c]);
            if (!v.isValid()) {
                v = f.kind == TFieldKind::Text ? QVariant(QString()) : QVariant();
            } else if (f.kind == TFieldKind::Integer) {
                v = QVariant(v.toLongLong());
            } else if (f.kind == TFieldKind::Float) {
                v = QVariant(v.toDouble());
            } else if (f.kind == TFieldKind::Date) {
                v = QVariant(v.toDate().toString(QStringLiteral("dd.MM.yyyy")));
            } else {
                QString s = v.toString();
                if (s.size() > 911)
                    s = s.left(908) + QStringLiteral("...");
                v = s;
            }
            data.set(r, c, v);
        }
    // a list numbered in its first column (the journals): a line without a number is the heading
    // of the unit below it, its text moved to the first cell of the line merged across
    QList<int> headings;
    if (n > 0 && table.fields[columns[0]].kind != TFieldKind::Text)
        for (int r = 0; r < rows; ++r) {
            const QVariant v = table.rows[r].value(columns[0]);
            if (v.isValid() && !v.isNull())
                continue;
            headings << r;
            QString text;
            for (int c = 1; c < n && text.isEmpty(); ++c)
                text = data.at(r, c).toString().trimmed();
            for (int c = 0; c < n; ++c)
                data.set(r, c, c == 0 ? QVariant(text) : QVariant(QString()));
        }
    QVariant block = toVariant(data);
    ok = doc.FillRange(0, top, block) && ok;
    TOpenOfficeCF wrap(true);
    doc.FormatRange(0, top, n - 1, bottom, wrap);
    doc.SetBorder(0, top, n - 1, bottom,
                  TOpenBS{} << obsLeft << obsTop << obsRight << obsBottom << obsInsideHorizontal << obsInsideVertical);
    TOpenOfficeCF left(ohaLeft);
    left.setVerAlignment(ovaCenter);
    left.setIsVerAlignment(true);
    doc.FormatRange(0, top, n - 1, bottom, left);
    TOpenOfficeCF right(ohaRight);
    for (int c = 0; c < n; ++c) {
        const TListField& f = table.fields[columns[c]];
        if (f.kind == TFieldKind::Integer) {
            doc.SetNumberFormat(c, top, c, bottom, QStringLiteral("0;-0;;@"));
            doc.FormatRange(c, top, c, bottom, right);
        } else if (f.kind == TFieldKind::Float) {
            // zeros left blank, as the lists always showed them
            doc.SetNumberFormat(c, top, c, bottom, QStringLiteral("0.00;-0.00;;@"));
            doc.FormatRange(c, top, c, bottom, right);
        }
    }
    if (job.templateName == QLatin1String("rozp_vik.xlt")) {
        TOpenOfficeCF red(0x0000FF);
        if (n > 3)
            doc.FormatRange(3, top, 3, bottom, red);
        if (n > 11)
            doc.FormatRange(11, top, 11, bottom, red);
        fontSize(doc, 0, top, n - 1, bottom, 8);
    }
    // the total rows in the font of their level; a heading's text is not wrapped in its first
    // cell, so that it reads on across the empty cells beside it
    if (!columns.isEmpty() && table.fields[columns[0]].kind == TFieldKind::Text) {
        TOpenOfficeCF unwrapped(false);
        for (int r = 0; r < rows; ++r) {
            const QString first = table.rows[r].value(columns[0]).toString();
            const int s = ListLineFont(job, first);
            if (s != lfRegular) {
                TOpenOfficeCF font(LineFontStyles(s));
                doc.FormatRange(0, top + r, n - 1, top + r, font);
            }
            if (!first.isEmpty() && ListLineFont(job, first) != lfRegular &&
                !first.startsWith(QStringLiteral("вcьoгo:")) && !first.startsWith(QStringLiteral("всього:")))
                doc.FormatRange(0, top + r, 0, top + r, unwrapped);
        }
    }
    TOpenOfficeCF headingFont(TOpenFS{} << ofsBold);
    TOpenOfficeCF headingLeft(ohaLeft);
    for (int r : std::as_const(headings)) {
        if (n > 1)
            doc.MergeRange(0, top + r, n - 1, top + r);
        doc.FormatRange(0, top + r, n - 1, top + r, headingFont);
        doc.FormatRange(0, top + r, 0, top + r, headingLeft);
    }
    // the page as wide as the list in Calc; the Microsoft templates bring their own page set-up
    if constexpr (std::is_same_v<Doc, TOpenOffice>)
        doc.ScaleToPage(1);
    return doc.DocumentVisible() && ok;
}

} // namespace

QMap<QString, QString> ListHeaderCells(const TListPrintJob& job)
{
    QMap<QString, QString> cells;
    const QDateTime& at = job.printedAt;
    cells.insert(QStringLiteral("A1"), QCoreApplication::translate("vc::reports::ListPrint", "Дата друку:") + QLatin1Char(' ') + listTwo(at.date().day()) + QLatin1Char('.') +
                                          listTwo(at.date().month()) + QLatin1Char('.') + QString::number(at.date().year()) +
                                          QStringLiteral(" (") + listTwo(at.time().hour()) + QLatin1Char(':') +
                                          listTwo(at.time().minute()) + QLatin1Char(':') + listTwo(at.time().second()) +
                                          QLatin1Char(')'));
    const QString name = upperName(job.templateName);
    if (name == QLatin1String("PRAC_PENS.XLT") || name == QLatin1String("PRAC_PENS2.XLT")) {
        const double b = job.baseAge;
        const QString men = QCoreApplication::translate("vc::reports::ListPrint", "чол."), women = QCoreApplication::translate("vc::reports::ListPrint", "жін."), more = QCoreApplication::translate("vc::reports::ListPrint", "і більше");
        cells.insert(QStringLiteral("D12"), men + QStringLiteral(" 55-59 ") + women + QLatin1Char(' ') + age(b - 5) +
                                                QLatin1Char('-') + age(b - 1));
        cells.insert(QStringLiteral("H12"), men + QStringLiteral(" 60-64 ") + women + QLatin1Char(' ') + age(b) +
                                                QLatin1Char('-') + age(b + 4));
        cells.insert(QStringLiteral("J12"), men + QStringLiteral(" 65-69 ") + women + QLatin1Char(' ') + age(b + 5) +
                                                QLatin1Char('-') + age(b + 9));
        cells.insert(QStringLiteral("L12"), men + QStringLiteral(" 70 ") + more + QLatin1Char(' ') + women +
                                                QLatin1Char(' ') + age(b + 10) + QLatin1Char(' ') + more);
    }
    cells.insert(QStringLiteral("B2"), job.regionName);
    cells.insert(QStringLiteral("B3"), job.groupName);
    cells.insert(QStringLiteral("B4"), job.territoryName);
    cells.insert(QStringLiteral("B5"), job.institutionName);
    if (!job.staffTypeText.isEmpty()) {
        cells.insert(QStringLiteral("A6"), QCoreApplication::translate("vc::reports::ListPrint", "Тип мед. персоналу"));
        cells.insert(QStringLiteral("B6"), job.staffTypeText);
    }
    if (job.postCaption) {
        const QString cell = QStringLiteral("B%1").arg(job.firstDataRow - job.headerOffset);
        if (job.post)
            cells.insert(cell, QCoreApplication::translate("vc::reports::ListPrint", "Посада"));
        else if (job.speciality)
            cells.insert(cell, QCoreApplication::translate("vc::reports::ListPrint", "Спеціальність"));
    }
    if (!job.conditionText.isEmpty())
        cells.insert(QStringLiteral("A%1").arg(job.conditionRow), job.conditionText);
    if (job.dateShown || job.periodShown) {
        auto text = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("..."); };
        const QString cell = name == QLatin1String("GRN_PRIN.XLT") || name == QLatin1String("GRN_ZVILN.XLT")
                                 ? QStringLiteral("D1")
                                 : QStringLiteral("C1");
        cells.insert(cell, job.periodShown ? QCoreApplication::translate("vc::reports::ListPrint", "Період звіту:") + QLatin1Char(' ') + QCoreApplication::translate("vc::reports::ListPrint", "з") + QLatin1Char(' ') +
                                                 text(job.date1) + QLatin1Char(' ') + QCoreApplication::translate("vc::reports::ListPrint", "по") + QLatin1Char(' ') +
                                                 text(job.date2)
                                           : QCoreApplication::translate("vc::reports::ListPrint", "Дата звіту:") + QLatin1Char(' ') + text(job.date1));
    }
    return cells;
}

TOpenFS LineFontStyles(int font)
{
    TOpenFS f;
    if (font & lfBold)
        f << ofsBold;
    if (font & lfItalic)
        f << ofsItalic;
    if (font & lfUnderline)
        f << ofsUnderline;
    return f;
}

int LineFontOfLetters(const QString& letters)
{
    const QString l = letters.trimmed().toUpper();
    int f = lfRegular;
    if (l == QStringLiteral("Ж") || l == QStringLiteral("ЖК") || l == QStringLiteral("ЖП") || l == QStringLiteral("ЖКП"))
        f |= lfBold;
    if (l == QStringLiteral("К") || l == QStringLiteral("ЖК") || l == QStringLiteral("КП") || l == QStringLiteral("ЖКП"))
        f |= lfItalic;
    if (l == QStringLiteral("П") || l == QStringLiteral("ЖП") || l == QStringLiteral("КП") || l == QStringLiteral("ЖКП"))
        f |= lfUnderline;
    return f;
}

int ListLineFont(const TListPrintJob& job, const QString& v)
{
    // "вcьoгo:" with the Latin c and o of the old total rows
    if (v.startsWith(QStringLiteral("вcьoгo:")) || v.startsWith(QStringLiteral("всього:")))
        return lfBold;
    for (int level = 5; level >= 0; --level) {
        const QString& prefix = job.prefixes[size_t(level)];
        if (!prefix.isEmpty() && v.startsWith(prefix) && v.size() > prefix.size() && !v.at(prefix.size()).isSpace())
            return job.levelFonts[size_t(level)];
    }
    if (!v.isEmpty())
        return lfBold;
    return job.postFont;
}

bool PrintListReport(const TListPrintJob& job, int suite)
{
    if (!job.table || job.table->rows.isEmpty() || job.table->VisibleCount() == 0)
        return false;
    try {
        if (suite == 1) {
            TOpenOffice doc;
            return printInto(doc, job);
        }
        if (suite == 2) {
            TExcel doc;
            return printInto(doc, job);
        }
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("list print into %1: %2").arg(job.templateName, QString::fromUtf8(e.what())));
    }
    return false;
}

} // namespace vc::reports
