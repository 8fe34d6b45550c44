#include "vacations/schedules/TimeSheetPrint.h"

#include "core/rules/WaitWindow.h"
#include "office/engine/Templates.h"
#include "office/export/ChosenSpreadsheet.h"
#include "office/export/SuiteChoice.h"
#include "office/office/Excel.h"
#include "office/office/OfficeExport.h"
#include "office/office/OpenOffice.h"

#include "core/hooks/MessageDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <algorithm>

namespace vc::schedules {

namespace {

// Column letters of a column number from 0 ("A", "Z", "AA").
QString sheetColumnName(int col) {
    QString s;
    for (++col; col > 0; col = (col - 1) / 26)
        s.prepend(QChar(u'A' + (col - 1) % 26));
    return s;
}

QString blankIfEmpty(const QString& s) { return s.trimmed().isEmpty() ? QStringLiteral(" ") : s.trimmed(); }

// The template's rows and columns (from 0).
constexpr int kP5LegendRow = 8;           // the legend, rows 8 to 26
constexpr int kP5LegendRows = 19;
constexpr int kP5FirstRowWithLegend = 35; // the worker block, rows 35 to 38
constexpr int kP5LastColumn = 40;
constexpr int kP5LineColumn = 39;         // a subdivision line spans columns 0 to 39
constexpr int kP5FirstTotalColumn = 21;   // V: worked days; W to AB the hours (all, overtime, night,
                                          // evening, days off, holidays)
constexpr int kP5LastHoursColumn = 27;    // AB
constexpr int kP5FirstAbsenceColumn = 28; // AC to AN: six absence pairs, code and days
constexpr int kP5AbsencePairs = 6;

} // namespace

QString PrintDayCode(const TSheetRow& row, int day, int daysInPeriod, const QString& dayOffCaption) {
    if (day > daysInPeriod)
        return QStringLiteral("X");
    const TSheetDay& d = row.Day[size_t(day)];
    switch (d.Kind) {
    case TSheetDayKind::Worked: return QCoreApplication::translate("TimeSheet", "Р");
    case TSheetDayKind::NotEmployed: return QStringLiteral("X");
    default: return row.DayText(day, dayOffCaption);
    }
}

QList<std::pair<QString, int>> AbsencePairs(const TSheetRow& row, int daysInPeriod) {
    QList<std::pair<QString, int>> out;
    for (int d = 1; d <= std::min(daysInPeriod, 31); ++d) {
        if (row.Day[size_t(d)].Kind != TSheetDayKind::Absence)
            continue;
        const QString code = row.DayText(d, QString()); // the day's code as shown
        auto it = std::find_if(out.begin(), out.end(), [&](const auto& p) { return p.first == code; });
        if (it == out.end())
            out.append({code, 1});
        else
            ++it->second;
    }
    return out;
}

bool PrintTimeSheet(IOfficeSpreadSheetDocumentExport& doc, const TTimeSheet& sheet, const TSheetPrintHead& head,
                    TSheetPrintLayout* layout) {
    const int n = int(sheet.Rows.size());
    if (n == 0)
        return false;
    if (!doc.CreateDocumentFromTemplate(output::dotTemplate(QStringLiteral("р5.xlt"))))
        return false;
    bool ok = true;
    // without the legend its 19 rows go and the data start at row 16
    int r = kP5FirstRowWithLegend;
    if (!head.Legend) {
        ok = doc.DeleteRow(kP5LegendRow, kP5LegendRows) && ok;
        r -= kP5LegendRows;
    }
    // a four-row block for every record
    if (n > 1) {
        ok = doc.InsertRow(r + 4, 4 * (n - 1)) && ok;
        for (int k = 1; k < n; ++k)
            ok = doc.CopyRange(0, r, kP5LastColumn, r + 3, 0, r + 4 * k) && ok;
    }
    ok = doc.InsertIntoCell(0, 1, head.InstitutionName) && ok;
    ok = doc.InsertIntoCell(0, 3, head.SubdivisionNames) && ok;
    ok = doc.InsertIntoCell(7, 5, head.Edrpou) && ok;
    if (!head.DocumentNumber.trimmed().isEmpty())
        ok = doc.InsertIntoCell(24, 6, head.DocumentNumber.trimmed()) && ok;
    ok = doc.InsertIntoCell(30, 6, head.ReportDate) && ok;
    ok = doc.InsertIntoCell(34, 6, sheet.From) && ok;
    ok = doc.InsertIntoCell(37, 6, sheet.Till) && ok;
    if (head.Legend)
        ok = doc.InsertIntoCell(0, 10, head.DayOffCaption) && ok; // the day-off code of the legend

    const int days = sheet.Days();
    for (int k = 0; k < n; ++k) {
        const TSheetRow& rec = sheet.Rows[k];
        if (rec.IsHeader)
            continue;
        const int b = r + 4 * k;
        QString name = rec.Name.trimmed() + QStringLiteral(", ") + rec.PostName.trimmed();
        if (std::abs(rec.Rate - 1.0) > 1e-9)
            name += QCoreApplication::translate("TimeSheet", ", ставка: ") + QString::number(rec.Rate);
        ok = doc.InsertIntoCell(0, b, blankIfEmpty(rec.Number)) && ok;
        ok = doc.InsertIntoCell(1, b, blankIfEmpty(rec.TabNumber)) && ok;
        ok = doc.InsertIntoCell(2, b, blankIfEmpty(rec.Sex)) && ok;
        ok = doc.InsertIntoCell(3, b, blankIfEmpty(name)) && ok;
        // days 1 to 15 in columns 5 to 19 (code over value), days 16 to 31 in the two rows below
        VariantArray2D block(4, 16);
        for (int d = 1; d <= 31; ++d) {
            const int col = d <= 15 ? d + 4 : d - 11;
            const int codeRow = d <= 15 ? 0 : 2;
            const QString code = PrintDayCode(rec, d, days, head.DayOffCaption);
            block.set(codeRow, col - 5, code);
            // a worked day's hours under its code (hours as a number: a day of 24 hours has no
            // time of day)
            if (d <= days && rec.Day[size_t(d)].Kind == TSheetDayKind::Worked)
                block.set(codeRow + 1, col - 5, rec.Day[size_t(d)].Minutes / 60.0);
            else if (code == u"X")
                block.set(codeRow + 1, col - 5, QStringLiteral("X"));
            if (d <= days && sheet.IsDayOff(d) && head.DayOffColor >= 0)
                doc.SetBGColor(col, b + codeRow, col, b + codeRow + 1, head.DayOffColor);
        }
        block.set(0, 15, QStringLiteral("X"));
        block.set(1, 15, QStringLiteral("X"));
        QVariant bv = toVariant(block);
        ok = doc.FillRange(5, b, bv) && ok;
        ok = doc.InsertIntoCell(21, b, rec.WorkedDays) && ok;
        ok = doc.InsertIntoCell(22, b, rec.WorkedMinutes / 60.0) && ok;
        // of them the night, evening, day-off and holiday hours (overtime is not kept: left for the
        // hand); none leaves the cell empty as on the blank
        const int split[4] = {rec.NightMinutes, rec.EveningMinutes, rec.DayOffMinutes, rec.HolidayMinutes};
        for (int i = 0; i < 4; ++i)
            if (split[i] > 0)
                ok = doc.InsertIntoCell(24 + i, b, split[i] / 60.0) && ok;
        // the absences as the blank lists them: each code with its days, six pairs to a row
        const QList<std::pair<QString, int>> pairs = AbsencePairs(rec, days);
        for (int i = 0; i < pairs.size(); ++i) {
            const int row = b + 2 * (i / kP5AbsencePairs);
            const int col = kP5FirstAbsenceColumn + 2 * (i % kP5AbsencePairs);
            ok = doc.InsertIntoCell(col, row, pairs[i].first) && ok;
            ok = doc.InsertIntoCell(col + 1, row, pairs[i].second) && ok;
        }
    }
    doc.RowOptimalHeight(3, r, 4, r + 4 * (n - 1) + 1);

    // a subdivision line takes one row: the other three rows of its block go
    TOpenOfficeCF bold{TOpenFS{ofsBold}};
    int h = 0;
    for (int k = 0; k < n; ++k) {
        const TSheetRow& rec = sheet.Rows[k];
        if (!rec.IsHeader)
            continue;
        const int row = r + 4 * k - 3 * h;
        ok = doc.DeleteRow(row + 1, 3) && ok;
        ok = doc.ClearRange(0, row, kP5LineColumn, row) && ok;
        ok = doc.MergeRange(0, row, kP5LineColumn, row) && ok;
        ok = doc.InsertIntoCell(0, row, rec.Number + QStringLiteral(". ") + rec.Name) && ok;
        doc.FormatRange(0, row, 1, row, bold);
        doc.SetBorder(kP5LastColumn, row, kP5LastColumn, row, TOpenBS{} << obsTop);
        doc.SetBorder(0, row, kP5LineColumn, row, TOpenBS{} << obsLeft << obsTop << obsRight << obsBottom);
        ++h;
    }

    // the totals row: sums over the blocks (rows counted from 1 in the formulas)
    const int t = r + 4 * n - 3 * h;
    ok = doc.InsertIntoCell(3, t, QCoreApplication::translate("TimeSheet", "Разом")) && ok;
    // the days and hours, and the days of the absence pairs (their codes have no sum)
    QList<int> summed;
    for (int c = kP5FirstTotalColumn; c <= kP5LastHoursColumn; ++c)
        summed << c;
    for (int i = 0; i < kP5AbsencePairs; ++i)
        summed << kP5FirstAbsenceColumn + 2 * i + 1;
    for (int c : summed) {
        const QString col = sheetColumnName(c);
        ok = doc.InsertFormulaIntoCell(c, t, QStringLiteral("=SUM(%1%2:%1%3)").arg(col).arg(r + 1).arg(std::max(r + 1, t))) && ok;
    }
    // the signatures: the post two rows under the totals, the date of drawing up and the name four
    // rows under them; without post and name the date line left blank for the hand
    const int at[3][3] = {{0, 4, 5}, {11, 16, 18}, {26, 31, 33}}; // date, post, name columns
    const QString date = QLocale(QLocale::Ukrainian, QLocale::Ukraine).toString(head.ReportDate, QStringLiteral("d MMMM yyyy 'р.'"));
    for (int i = 0; i < 3; ++i) {
        const auto& [post, name] = head.Signers[size_t(i)];
        if (post.trimmed().isEmpty() && name.trimmed().isEmpty()) {
            ok = doc.InsertIntoCell(at[i][0], t + 4, QStringLiteral("\"___\" _______20__ р.")) && ok;
            continue;
        }
        ok = doc.InsertIntoCell(at[i][1], t + 2, post.trimmed()) && ok;
        ok = doc.InsertIntoCell(at[i][2], t + 4, name.trimmed()) && ok;
        ok = doc.InsertIntoCell(at[i][0], t + 4, date) && ok;
    }
    doc.ResetPageBreaks(t + 3, kP5LastColumn);
    if (layout) {
        layout->FirstRow = r;
        layout->TotalsRow = t;
    }
    return ok;
}

bool PrintTimeSheet(const TTimeSheet& sheet, const TSheetPrintHead& head) {
    bool chosen = false;
    const bool printed = PrintToChosenSpreadsheet([&](auto& doc) {
        chosen = true;
        WaitWindowScope wait(0);
        return PrintTimeSheet(doc, sheet, head);
    });
    // a suite chosen and no sheet shown: said, not left for the user to guess
    if (!printed && chosen)
        ShowError(QCoreApplication::translate("TimeSheet", "Не вдалося надрукувати табель: офісна програма не створила"
                                                           " документ за шаблоном %1.")
                      .arg(QDir::toNativeSeparators(output::dotTemplate(QStringLiteral("р5.xlt")))));
    return printed;
}

} // namespace vc::schedules
