#include "staff/StaffListPrint.h"

#include "core/data/SqlText.h"
#include "core/rules/Money.h"
#include "office/engine/Templates.h"
#include "office/office/Excel.h"
#include "office/office/OfficeExport.h"
#include "office/office/OpenOffice.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <optional>
#include <type_traits>

namespace vc::staff {

namespace {

// Rows above the list's first row in the templates (0-based first data row).
constexpr int kListFirstRow = 6;
constexpr int kReportFirstRow = 7;

VariantArray2D toArray(const QList<QVariantList>& rows, int columns)
{
    VariantArray2D a(int(rows.size()), columns);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < columns && c < rows[r].size(); ++c)
            a.set(r, c, rows[r][c]);
    return a;
}

QVariantList lineOf(const TReportRow& row, const QStringList& columns)
{
    QVariantList line;
    for (const QString& c : columns)
        line << (c.isEmpty() ? QVariant() : StaffListCell(row, c));
    return line;
}

bool fileGiven(int mode, const QString& file) { return mode == 2 && !file.isEmpty() && QFileInfo::exists(file); }

} // namespace

QVariant StaffListCell(const TReportRow& row, const QString& column)
{
    const QString name = column.toUpper();
    if (row.text.contains(name)) {
        const QString text = row.text.value(name);
        return name == QLatin1String("PRIORITET") ? PriorityToDisplay(text.trimmed()) : text;
    }
    if (!row.value.contains(name))
        return {};
    const db::Decimal v = RoundDecimal(row.value.value(name), 2);
    if (v.units == 0)
        return {};
    return v.toDouble();
}

bool IsStaffListBoldRow(const TReportRow& row)
{
    return row.style == 1 || row.style == 3 || row.text.value(QStringLiteral("NAZVA_POS")).startsWith(QLatin1String("  "));
}

std::pair<int, int> StaffListRepeatRows(int headView, bool report)
{
    // the column titles start on the template's fifth row; the column numbers close them
    const int numbers = report ? 6 : 5;
    switch (headView) {
    case 1:
        return {4, numbers};
    case 2:
        return {numbers, numbers};
    default:
        return {-1, -1};
    }
}

std::pair<int, int> StaffListMoneyColumns(bool shortList, bool report, int columns)
{
    const int first = report || shortList ? 3 : 5;
    return {first, columns - 1};
}

QStringList StaffListColumns(bool shortList, bool diff)
{
    QStringList c = shortList ? QStringList{"PRIORITET", "NAZVA_POS", "STAVKA_ZAN", "OKLAD", "D1", "OKLAD_SHTAT"}
                              : QStringList{"PRIORITET", "NAZVA_POS", "STAVKA_ZAN", "KATEG_NAZVA", "TARIF",
                                            "OKLAD",     "N1",        "D1",         "OKLAD_SHTAT", "OKLAD_YEAR"};
    if (diff)
        c << QStringLiteral("OKLAD_DIFF");
    return c;
}

QStringList StaffListReportColumns(bool ownTemplate, bool diff)
{
    QStringList c{"PRIORITET", "NAZVA_POS", "STAVKA_ZAN", "OKLAD"};
    c << (ownTemplate ? QStringList{"N301", "N305", "", "N311", "N312", "NIN", "D201", "D204", "D205", "D207", "D209", "DIN"}
                      : QStringList{"N301", "N320", "N311", "", "", "", "D205", "D207", "", "", "", ""});
    c << QStringLiteral("OKLAD_SHTAT") << QStringLiteral("OKLAD_YEAR");
    if (diff)
        c << QStringLiteral("OKLAD_DIFF");
    return c;
}

TStaffListTables StaffListTables(const QList<TReportRow>& rows, bool shortList, bool diff)
{
    const QStringList columns = StaffListColumns(shortList, diff);
    QList<QVariantList> lines;
    TStaffListTables t;
    for (const TReportRow& r : rows) {
        if (IsStaffListBoldRow(r))
            t.boldRows << int(lines.size());
        lines << lineOf(r, columns);
    }
    t.main = toArray(lines, int(columns.size()));
    return t;
}

TStaffListTables StaffListReportTables(const QList<TReportRow>& rows, bool sumDelim, bool diff, bool ownTemplate)
{
    const QStringList columns = StaffListReportColumns(ownTemplate, diff);
    int separator = -1;
    if (sumDelim)
        for (int i = int(rows.size()) - 1; i >= 0 && separator < 0; --i)
            if (rows[i].style == 2)
                separator = i;
    TStaffListTables t;
    QList<QVariantList> main, summary;
    for (int i = 0; i < rows.size(); ++i) {
        if (separator >= 0 && i >= separator) {
            if (i == separator)
                continue;
            QVariantList line = lineOf(rows[i], columns);
            line[0] = int(summary.size()) + 1;
            line[1] = line[1].toString().trimmed();
            summary << line;
            continue;
        }
        if (rows[i].text.value(QStringLiteral("NAZVA_POS")).startsWith(QLatin1String("  ")) || rows[i].style == 1 ||
            rows[i].style == 3)
            t.boldRows << int(main.size());
        main << lineOf(rows[i], columns);
    }
    if (separator >= 0) {
        // the grand total of the list closes the summary
        QVariantList total = separator > 0 ? lineOf(rows[separator - 1], columns) : QVariantList(columns.size());
        total[0] = QVariant();
        total[1] = QCoreApplication::translate("vc::staff::StaffListPrint", "ВСЬОГО:");
        summary << total;
        t.summary = toArray(summary, int(columns.size()));
    }
    t.main = toArray(main, int(columns.size()));
    return t;
}

std::pair<double, double> StaffListTotals(const QList<TReportRow>& rows)
{
    const QString rates = QStringLiteral("STAVKA_ZAN"), fund = QStringLiteral("OKLAD_SHTAT");
    for (int i = 0; i + 1 < rows.size(); ++i)
        if (rows[i].style == 2 && rows[i + 1].style == 1)
            return {rows[i + 1].number(rates).toDouble(), rows[i + 1].number(fund).toDouble()};
    db::Decimal staffs(0, 2), salary(0, 2);
    for (const TReportRow& r : rows)
        if (r.style == 0) {
            staffs = DecimalAdd(staffs, r.number(rates));
            salary = DecimalAdd(salary, r.number(fund));
        }
    return {staffs.toDouble(), salary.toDouble()};
}

QString StaffListFundText(double salary)
{
    QString text = Kopecks(salary).rescaled(2).toString();
    const bool negative = text.startsWith(u'-');
    int point = int(text.indexOf(u'.'));
    if (point < 0)
        point = int(text.size());
    for (int at = point - 3; at > (negative ? 1 : 0); at -= 3)
        text.insert(at, u' ');
    return text;
}

void SetStdHeader(IOfficeSpreadSheetDocumentExport& sheet, int left, double staffs, double salary)
{
    sheet.InsertRow(0, 10);
    sheet.InsertIntoCell(left, 1, QCoreApplication::translate("vc::staff::StaffListPrint", "Затверджую"));
    sheet.InsertIntoCell(left, 2,
                         staffs > 0 ? QCoreApplication::translate("vc::staff::StaffListPrint", "штат у кількості ") + NumberText(staffs) + QCoreApplication::translate("vc::staff::StaffListPrint", " штатних одиниць")
                                    : QCoreApplication::translate("vc::staff::StaffListPrint", "штат у кількості ____________ штатних одиниць"));
    sheet.InsertIntoCell(left, 3,
                         salary > 0 ? QCoreApplication::translate("vc::staff::StaffListPrint", "з місячним фондом заробітної плати ") + StaffListFundText(salary) + QCoreApplication::translate("vc::staff::StaffListPrint", " гривень")
                                    : QCoreApplication::translate("vc::staff::StaffListPrint", "з місячним фондом заробітної плати _________ гривень"));
    const TOpenBS bottom = TOpenBS{} << obsBottom;
    sheet.MergeRange(left, 4, left + 4, 4);
    sheet.SetBorder(left, 4, left + 4, 4, bottom); // the line for the head's post
    sheet.MergeRange(left, 5, left + 4, 5);
    sheet.InsertIntoCell(left, 5, QCoreApplication::translate("vc::staff::StaffListPrint", "(посада)"));
    TOpenOfficeCF centred(ohaCenter);
    sheet.FormatRange(left, 5, left + 4, 5, centred);
    sheet.MergeRange(left, 6, left + 4, 6);
    sheet.SetBorder(left, 6, left + 4, 6, bottom); // the signature line
    sheet.InsertIntoCell(left, 7, QCoreApplication::translate("vc::staff::StaffListPrint", "(підпис керівника)"));
    sheet.InsertIntoCell(left + 3, 7, QCoreApplication::translate("vc::staff::StaffListPrint", "(ініціали та прізвище)"));
    sheet.InsertIntoCell(left + 4, 9, QCoreApplication::translate("vc::staff::StaffListPrint", "м.п."));
}

void SetStdEnd(IOfficeSpreadSheetDocumentExport& sheet, int top, int left)
{
    const int row = top; // 0-based: the row after the inserted one
    sheet.InsertRow(top - 1, 1);
    sheet.InsertIntoCell(left, row, QCoreApplication::translate("vc::staff::StaffListPrint", "Керівник закладу:"));
    sheet.InsertIntoCell(left, row + 1, QCoreApplication::translate("vc::staff::StaffListPrint", "Головний бухгалтер:"));
    const TOpenBS bottom = TOpenBS{} << obsBottom;
    for (int r : {row, row + 1}) {
        sheet.MergeRange(left + 1, r, left + 2, r);
        sheet.SetBorder(left + 1, r, left + 2, r, bottom);
    }
}

namespace {

// Where the list goes in its template and what it repeats and formats there.
struct TListLayout {
    int firstRow = 0;                 // 0-based first data row
    std::pair<int, int> repeatRows;   // template rows on every page
    std::pair<int, int> moneyColumns; // columns of the money format
};

template <class Doc>
bool writeList(Doc& doc, const TStaffListTables& t, const TListLayout& layout, int headLeft, const TStaffListPrintOptions& o,
               int captionColumn, int captionRow, const std::optional<QString>& institutionName, int summaryYear)
{
    const int firstRow = layout.firstRow;
    const int columns = t.main.dim2() > 0 ? t.main.dim2() : t.summary.dim2();
    const int rows = t.main.dim1();
    bool ok = true;
    // set on the template's rows before the blocks above the table are inserted: the office
    // moves them down with the rows they name
    if (layout.repeatRows.first >= 0)
        ok = doc.SetRepeatRows(layout.repeatRows.first, layout.repeatRows.second) && ok;
    if (rows > 0) {
        QVariant data = toVariant(t.main);
        ok = doc.FillRange(0, firstRow, data) && ok;
        ok = doc.SetNumberFormat(layout.moneyColumns.first, firstRow, layout.moneyColumns.second, firstRow + rows - 1,
                                 QString::fromLatin1(kStaffListMoneyFormat)) &&
             ok;
        TOpenOfficeCF bold(TOpenFS{} << ofsBold);
        for (int r : t.boldRows)
            doc.FormatRange(0, firstRow + r, columns - 1, firstRow + r, bold);
    }
    if (!o.fundCaption.isEmpty())
        doc.InsertIntoCell(captionColumn, captionRow, o.fundCaption);
    // the signature block after the table, then the approval block above it
    if (fileGiven(o.end, o.endFile))
        doc.InsertFromFile(0, firstRow + rows, o.endFile);
    else if (o.end == 1 || o.end == 2)
        SetStdEnd(doc, firstRow + rows + 1, 1);
    if (fileGiven(o.head, o.headFile)) {
        doc.InsertRow(0, 10);
        doc.InsertFromFile(0, 0, o.headFile);
    } else if (o.head == 1 || o.head == 2) {
        SetStdHeader(doc, headLeft, o.staffs, o.salary);
    }
    if (institutionName) {
        doc.MergeRange(1, 0, columns - 1, 0);
        doc.InsertIntoCell(1, 0, *institutionName);
        TOpenOfficeCF wrap(true);
        doc.FormatRange(1, 0, columns - 1, 0, wrap);
    }
    if (t.summary.dim1() > 0) {
        // the summary on a sheet of its own: the year above it
        QList<QVariantList> lines;
        if (summaryYear > 0)
            lines << QVariantList{QVariant(), QCoreApplication::translate("vc::staff::StaffListPrint", "на ") + QString::number(summaryYear) + QCoreApplication::translate("vc::staff::StaffListPrint", " рік")} << QVariantList{};
        for (int r = 0; r < t.summary.dim1(); ++r) {
            QVariantList line;
            for (int c = 0; c < t.summary.dim2(); ++c)
                line << t.summary.at(r, c);
            lines << line;
        }
        QVariant data = toVariant(toArray(lines, t.summary.dim2()));
        int startRow = 1, startCol = 1;
        if constexpr (std::is_same_v<Doc, TExcel>) {
            ok = doc.TableToExcel(data, nullptr, nullptr, std::nullopt, startRow, startCol, 1, QCoreApplication::translate("vc::staff::StaffListPrint", "звід"), opoLandscape, 1,
                                  false, 10) &&
                 ok;
            doc.SetActiveSheet(0);
        } else {
            ok = doc.TableToCalc(data, nullptr, nullptr, 1, QCoreApplication::translate("vc::staff::StaffListPrint", "звід"), opoLandscape, 1, false, 0, 0, 10) && ok;
        }
    }
    return ok;
}

template <class Doc>
bool printWith(Doc& doc, const QString& templateName, const std::function<bool(Doc&)>& write)
{
    if (!doc.CreateDocumentFromTemplate(output::dotTemplate(templateName)))
        return false;
    const bool written = write(doc);
    return doc.DocumentVisible() && written;
}

bool printBySuite(int suite, const QString& templateName, const std::function<bool(TExcel&)>& excel,
                  const std::function<bool(TOpenOffice&)>& calc)
{
    if (suite == 2) {
        TExcel doc;
        return printWith<TExcel>(doc, templateName, excel);
    }
    if (suite == 1) {
        TOpenOffice doc;
        return printWith<TOpenOffice>(doc, templateName, calc);
    }
    return false;
}

} // namespace

bool PrintStaffList(const QList<TReportRow>& rows, bool shortList, const QString& institutionName,
                    const TStaffListPrintOptions& options, int suite)
{
    const TStaffListTables t = StaffListTables(rows, shortList, options.diff);
    const QString templ = shortList ? QStringLiteral("shtat_roz_skor.xlt") : QStringLiteral("shtat_roz.xlt");
    const int headLeft = shortList ? 2 : 5;
    const int captionColumn = shortList ? -1 : 9;
    TStaffListPrintOptions o = options;
    if (captionColumn < 0)
        o.fundCaption.clear();
    const TListLayout layout{kListFirstRow, StaffListRepeatRows(o.headView, false),
                             StaffListMoneyColumns(shortList, false, t.main.dim2())};
    return printBySuite(
        suite, templ,
        [&](TExcel& d) { return writeList(d, t, layout, headLeft, o, captionColumn, 4, institutionName, 0); },
        [&](TOpenOffice& d) { return writeList(d, t, layout, headLeft, o, captionColumn, 4, institutionName, 0); });
}

bool PrintStaffListReport(const QList<TReportRow>& rows, bool sumDelim, const QDate& beginDate,
                          const TStaffListPrintOptions& options, const QString& templateName, int suite)
{
    const bool own = !templateName.isEmpty();
    const TStaffListTables t = StaffListReportTables(rows, sumDelim, options.diff, own);
    const QString templ = own ? templateName : QStringLiteral("shtat_roz_new.xlt");
    const int year = beginDate.isValid() ? beginDate.year() : 0;
    const TListLayout layout{kReportFirstRow, StaffListRepeatRows(options.headView, true),
                             StaffListMoneyColumns(false, true, t.main.dim2())};
    return printBySuite(
        suite, templ,
        [&](TExcel& d) { return writeList(d, t, layout, 11, options, 17, 5, std::nullopt, year); },
        [&](TOpenOffice& d) { return writeList(d, t, layout, 11, options, 17, 5, std::nullopt, year); });
}

} // namespace vc::staff
