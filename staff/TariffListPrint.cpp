#include "staff/TariffListPrint.h"

#include "office/engine/Templates.h"
#include "office/office/Excel.h"
#include "office/office/OpenOffice.h"
#include "staff/StaffListPrint.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vc::staff {

namespace {

const QString kTemplate = QStringLiteral("tarif_sps.xlt");

// The texts of the post column that open a heading or a group total (as the builder and older
// lists write them: the subdivision heading with Latin "i" and "p").
const char* const kBoldPrefixes[] = {"    Пiдpоздiл: ", "  ЛПЗ: ",          "  Разом",
                                     "  По підрозділу ", "    лікарі",       "    фахівці з",
                                     "    молодші медсестри", "    професіонали і фахівці",
                                     "    персонал прирівнений", "    інший персонал"};

bool fileGiven(int mode, const QString& file) { return mode == 2 && !file.isEmpty() && QFileInfo::exists(file); }

bool isNumberColumn(const QList<TReportRow>& rows, const QString& column)
{
    for (const TReportRow& r : rows)
        if (r.value.contains(column))
            return true;
    return false;
}

// The column titles above the list and the row of their numbers.
template <class Doc>
void writeTitles(Doc& doc, const QStringList& captions)
{
    for (int c = 0; c < captions.size(); ++c) {
        doc.InsertIntoCell(c, kTariffListFirstRow - 2, captions[c]);
        doc.InsertIntoCell(c, kTariffListFirstRow - 1, c + 1);
    }
}

bool printCalc(const QList<TReportRow>& rows, const QStringList& columns, const QStringList& captions,
               const TTariffListPrintOptions& o)
{
    const TTariffListTables t = TariffListTables(rows, columns, false);
    TOpenOffice doc;
    if (!doc.CreateDocumentFromTemplate(output::dotTemplate(kTemplate)))
        return false;
    const int n = t.main.dim1();
    const int first = kTariffListFirstRow;
    bool ok = true;
    writeTitles(doc, captions);
    QVariant data = toVariant(t.main);
    ok = doc.FillRange(0, first, data) && ok;
    for (int c = 0; c < columns.size(); ++c) {
        const QString& name = columns[c];
        const bool number = isNumberColumn(rows, name);
        TOpenOfficeCF align(name == QLatin1String("PRIORITET") || number ? ohaRight
                            : name == QLatin1String("KATEG_NAZVA")      ? ohaCenter
                                                                         : ohaLeft);
        doc.FormatRange(c, first, c, first + n - 1, align);
        if (number)
            ok = doc.SetNumberFormat(c, first, c, first + n - 1, QStringLiteral("0.00")) && ok;
    }
    // bold after the alignment, which sets the whole cell format
    TOpenOfficeCF bold(TOpenFS{} << ofsBold);
    for (int r : t.boldRows)
        doc.FormatRange(0, first + r, int(columns.size()) - 1, first + r, bold);
    if (o.head == 1)
        doc.InsertIntoCell(1, 0, o.institutionName);
    if (fileGiven(o.end, o.endFile))
        doc.InsertFromFile(0, n + 10, o.endFile);
    else if (o.end == 1 || o.end == 2)
        SetStdEnd(doc, n + 10, 1);
    if (fileGiven(o.head, o.headFile))
        doc.InsertFromFile(0, 0, o.headFile);
    return doc.DocumentVisible() && ok;
}

bool printExcel(const QList<TReportRow>& rows, const QStringList& columns, const QStringList& captions,
                const TTariffListPrintOptions& o)
{
    const TTariffListTables t = TariffListTables(rows, columns, o.summaryApart);
    TExcel doc;
    if (!doc.CreateDocumentFromTemplate(output::dotTemplate(kTemplate)))
        return false;
    const int n = t.main.dim1();
    const int s = t.summaryRows;
    const int cols = int(columns.size());
    const int top = kTariffListFirstRow + 1; // 1-based first row of the list
    doc.BeginBulkFormatting();
    if (o.summaryApart && s > 0 && doc.GetSheetsCount() > 1) {
        doc.SetActiveSheet(2);
        doc.SetSheetName(QCoreApplication::translate("vc::staff::TariffListPrint", "Підсумки"));
        int at = 5;
        if (o.summaryPlainGroups) {
            doc.DeleteRow(0, 5);
            at = 1;
        }
        doc.SetValues(1, at, t.summary);
        QList<int> all;
        for (int r = 0; r < t.summary.dim1(); ++r)
            all << at + r;
        doc.SetRowsBold(all, 1, cols);
        doc.SetActiveSheet(1);
    }
    writeTitles(doc, captions);
    if (o.head == 1)
        doc.InsertIntoCell(1, 0, o.institutionName);
    if (o.eachPage == 1)
        doc.SetRepeatRows(4, 7);
    else if (o.eachPage == 2)
        doc.SetRepeatRows(7, 7);
    if (n > 0) {
        doc.SetValues(1, top, t.main);
        doc.SetCellsTextWrap(TExcel::GetRange(1, top, std::min(5, cols), top + n - 1), true);
        if (n - s > 0)
            doc.SetBorders(TExcel::GetRange(1, top, cols, top + n - s - 1),
                           TOpenBS{} << obsLeft << obsTop << obsRight << obsBottom << obsInsideVertical << obsInsideHorizontal,
                           0, 1);
        for (int c = 0; c < cols; ++c) {
            const QString& name = columns[c];
            const bool number = isNumberColumn(rows, name);
            const TExcelRange range = TExcel::GetRange(c + 1, top, c + 1, top + n - 1);
            doc.SetHorAlignment(range, name == QLatin1String("PRIORITET") || number ? ohaRight
                                       : name == QLatin1String("KATEG_NAZVA")      ? ohaCenter
                                                                                    : ohaLeft);
            doc.SetVerAlignment(range, ovaCenter);
            if (number)
                doc.SetNumberFormat(range, name.endsWith(QLatin1String("_VIDS")) ? QStringLiteral("0.0")
                                                                                  : QStringLiteral("0.00"));
        }
        // the fund, the last column, bold down to the separator
        doc.SetFontStyle(TExcel::GetRange(cols, top, cols, top + n - s), TOpenFS{} << ofsBold);
        QList<int> bold;
        for (int r : t.boldRows)
            bold << top + r;
        doc.SetRowsBold(bold, 1, cols);
        if (o.subdivisionPages) {
            QList<int> breaks;
            for (int r : t.pageBreaks)
                breaks << top + r;
            doc.SetRowPageBreaks(breaks);
        }
        if (s > 0 && !o.summaryApart)
            doc.SetFontStyle(TExcel::GetRange(1, top + n - s, cols, top + n - 1), TOpenFS{} << ofsBold);
    }
    // the signature below the list, then the head above it
    if (fileGiven(o.end, o.endFile))
        doc.InsertFromFile(0, kTariffListFirstRow + n, o.endFile);
    else if (o.end == 1 || o.end == 2)
        SetStdEnd(doc, kTariffListFirstRow + n, 0);
    if (fileGiven(o.head, o.headFile))
        doc.InsertFromFile(0, 0, o.headFile);
    doc.EndBulkFormatting();
    doc.SetSheetName(QCoreApplication::translate("vc::staff::TariffListPrint", "Звіт"));
    return doc.DocumentVisible();
}

} // namespace

bool IsTariffListHeadingRow(const TReportRow& row)
{
    return row.style == 3 || row.text.value(QStringLiteral("NAZVA_POS")).startsWith(QString::fromUtf8(kBoldPrefixes[0]));
}

bool IsTariffListBoldRow(const TReportRow& row)
{
    if (row.style == 1 || row.style == 3)
        return true;
    const QString post = row.text.value(QStringLiteral("NAZVA_POS"));
    for (const char* prefix : kBoldPrefixes)
        if (post.startsWith(QString::fromUtf8(prefix)))
            return true;
    return false;
}

TTariffListTables TariffListTables(const QList<TReportRow>& rows, const QStringList& columns, bool summaryApart)
{
    TTariffListTables t;
    const int n = int(rows.size());
    int separator = -1;
    for (int i = 0; i < n && separator < 0; ++i)
        if (rows[i].style == 2)
            separator = i;
    t.summaryRows = separator < 0 ? 0 : n - separator;
    const int cols = int(columns.size());
    t.main = VariantArray2D(n, cols);
    if (summaryApart && t.summaryRows > 0)
        t.summary = VariantArray2D(t.summaryRows, cols);
    int lastHeading = -1;
    for (int i = 0; i < n; ++i) {
        const bool inSummary = summaryApart && separator >= 0 && i > separator;
        for (int c = 0; c < cols; ++c) {
            const QVariant v = StaffListCell(rows[i], columns[c]);
            if (inSummary)
                t.summary.set(i - separator, c, v);
            else
                t.main.set(i, c, v);
        }
        if (!inSummary && IsTariffListBoldRow(rows[i]))
            t.boldRows << i;
        if (IsTariffListHeadingRow(rows[i])) {
            if (lastHeading >= 0 && lastHeading != i - 1)
                t.pageBreaks << i;
            lastHeading = i;
        }
    }
    return t;
}

bool PrintTariffList(const QList<TReportRow>& rows, const QStringList& columns, const QStringList& captions,
                     const TTariffListPrintOptions& options, int suite)
{
    if (rows.isEmpty() || columns.isEmpty())
        return false;
    if (suite == 2)
        return printExcel(rows, columns, captions, options);
    if (suite == 1)
        return printCalc(rows, columns, captions, options);
    return false;
}

} // namespace vc::staff
