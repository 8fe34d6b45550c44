#include "vacations/schedules/TimeSheetPrint.h"

#include "office/office/OfficeExport.h"

#include <QCoreApplication>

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

bool PrintTimeSheet(IOfficeSpreadSheetDocumentExport& doc, const TTimeSheet& sheet, const TSheetPrintHead& head,
                    TSheetPrintLayout* layout) {
    bool ok = true;
    ok &= doc.InsertIntoCell(0, 0, QCoreApplication::translate("TimeSheet", "Табель обліку використання робочого часу (форма П-5)"));
    ok &= doc.InsertIntoCell(0, 1, head.InstitutionName);
    ok &= doc.InsertIntoCell(0, 3, head.SubdivisionNames);
    ok &= doc.InsertIntoCell(0, 5, QCoreApplication::translate("TimeSheet", "Код ЄДРПОУ"));
    ok &= doc.InsertIntoCell(7, 5, head.Edrpou);
    ok &= doc.InsertIntoCell(26, 6, QCoreApplication::translate("TimeSheet", "Дата складання"));
    ok &= doc.InsertIntoCell(30, 6, head.ReportDate);
    ok &= doc.InsertIntoCell(32, 6, QCoreApplication::translate("TimeSheet", "Період з"));
    ok &= doc.InsertIntoCell(34, 6, sheet.From);
    ok &= doc.InsertIntoCell(36, 6, QCoreApplication::translate("TimeSheet", "по"));
    ok &= doc.InsertIntoCell(37, 6, sheet.Till);
    int r = 16;
    if (head.Legend) {
        // the legend of the codes, rows 8 to 26
        const QList<std::pair<QString, QString>> legend{
            {QCoreApplication::translate("TimeSheet", "Р"), QCoreApplication::translate("TimeSheet", "робочий день (години роботи)")},
            {head.DayOffCaption, QCoreApplication::translate("TimeSheet", "вихідний, святковий день")},
            {QCoreApplication::translate("TimeSheet", "В"), QCoreApplication::translate("TimeSheet", "щорічна основна відпустка")},
            {QCoreApplication::translate("TimeSheet", "Д"), QCoreApplication::translate("TimeSheet", "щорічна додаткова відпустка")},
            {QCoreApplication::translate("TimeSheet", "Ч"), QCoreApplication::translate("TimeSheet", "додаткова відпустка працівникам, які мають дітей")},
            {QCoreApplication::translate("TimeSheet", "ТВ"), QCoreApplication::translate("TimeSheet", "творча відпустка")},
            {QCoreApplication::translate("TimeSheet", "Н"), QCoreApplication::translate("TimeSheet", "навчальна відпустка")},
            {QCoreApplication::translate("TimeSheet", "ДО"), QCoreApplication::translate("TimeSheet", "відпустка у зв'язку з вагітністю та пологами, по догляду за дитиною")},
            {QCoreApplication::translate("TimeSheet", "ДД"), QCoreApplication::translate("TimeSheet", "додаткова відпустка")},
            {QCoreApplication::translate("TimeSheet", "НА"), QCoreApplication::translate("TimeSheet", "відпустка без збереження заробітної плати")},
            {QCoreApplication::translate("TimeSheet", "ВП"), QCoreApplication::translate("TimeSheet", "відпустка по догляду за дитиною")},
            {QCoreApplication::translate("TimeSheet", "ТН"), QCoreApplication::translate("TimeSheet", "тимчасова непрацездатність")},
            {QCoreApplication::translate("TimeSheet", "ВД"), QCoreApplication::translate("TimeSheet", "відрядження")},
            {QCoreApplication::translate("TimeSheet", "ІН"), QCoreApplication::translate("TimeSheet", "інші причини неявок")},
            {QCoreApplication::translate("TimeSheet", "І"), QCoreApplication::translate("TimeSheet", "інші відпустки")},
            {QStringLiteral("X"), QCoreApplication::translate("TimeSheet", "не працював (звільнений, поза періодом)")}};
        ok &= doc.InsertIntoCell(0, 8, QCoreApplication::translate("TimeSheet", "Умовні позначення"));
        for (int i = 0; i < legend.size(); ++i) {
            ok &= doc.InsertIntoCell(0, 9 + i, legend[i].first);
            ok &= doc.InsertIntoCell(1, 9 + i, legend[i].second);
        }
        r = 35;
    }
    // column titles above the blocks
    const QStringList titles{QCoreApplication::translate("TimeSheet", "№ п/п"), QCoreApplication::translate("TimeSheet", "Таб.№"), QCoreApplication::translate("TimeSheet", "Стать"), QCoreApplication::translate("TimeSheet", "ПІБ, посада")};
    for (int c = 0; c < titles.size(); ++c)
        ok &= doc.InsertIntoCell(c, r - 1, titles[c]);
    for (int d = 1; d <= 15; ++d)
        ok &= doc.InsertIntoCell(d + 4, r - 1, QString::number(d) + QStringLiteral("/") + QString::number(d + 15));
    ok &= doc.InsertIntoCell(20, r - 1, QStringLiteral("-/31"));
    const QStringList totals{QCoreApplication::translate("TimeSheet", "Відпрац. днів"), QCoreApplication::translate("TimeSheet", "Відпрац. годин"), QCoreApplication::translate("TimeSheet", "Неявок"), QCoreApplication::translate("TimeSheet", "Осн. і дод. відпустки"),
                             QCoreApplication::translate("TimeSheet", "Відпустка у зв. з навч."), QCoreApplication::translate("TimeSheet", "Без збер. з/п"), QCoreApplication::translate("TimeSheet", "Тимч. непр."), QCoreApplication::translate("TimeSheet", "Відрядж.")};
    for (int c = 0; c < totals.size(); ++c)
        ok &= doc.InsertIntoCell(21 + c, r - 1, totals[c]);

    const int n = sheet.Days();
    int row = r;
    for (const auto& rec : sheet.Rows) {
        if (rec.IsHeader) {
            ok &= doc.MergeRange(0, row, 39, row);
            ok &= doc.InsertIntoCell(0, row, rec.Number + QStringLiteral(". ") + rec.Name);
            TOpenOfficeCF bold{TOpenFS{ofsBold}};
            doc.FormatRange(0, row, 1, row, bold);
            row += 1;
            continue;
        }
        QString name = rec.Name.trimmed() + QStringLiteral(", ") + rec.PostName.trimmed();
        if (std::abs(rec.Rate - 1.0) > 1e-9)
            name += QCoreApplication::translate("TimeSheet", ", ставка: ") + QString::number(rec.Rate);
        ok &= doc.InsertIntoCell(0, row, blankIfEmpty(rec.Number));
        ok &= doc.InsertIntoCell(1, row, blankIfEmpty(rec.TabNumber));
        ok &= doc.InsertIntoCell(2, row, blankIfEmpty(rec.Sex));
        ok &= doc.InsertIntoCell(3, row, blankIfEmpty(name));
        for (int d = 1; d <= 31; ++d) {
            const int col = d <= 15 ? d + 4 : d - 11;
            const int codeRow = d <= 15 ? row : row + 2;
            const QString code = PrintDayCode(rec, d, n, head.DayOffCaption);
            ok &= doc.InsertIntoCell(col, codeRow, code);
            // a worked day's hours under its code (hours as a number: a day of 24 hours has no
            // time of day)
            if (d <= n && rec.Day[size_t(d)].Kind == TSheetDayKind::Worked)
                ok &= doc.InsertIntoCell(col, codeRow + 1, rec.Day[size_t(d)].Minutes / 60.0);
            if (d <= n && sheet.IsDayOff(d) && head.DayOffColor >= 0)
                doc.SetBGColor(col, codeRow, col, codeRow + 1, head.DayOffColor);
        }
        ok &= doc.InsertIntoCell(20, row, QStringLiteral("X"));
        ok &= doc.InsertIntoCell(20, row + 1, QStringLiteral("X"));
        ok &= doc.InsertIntoCell(21, row, rec.WorkedDays);
        ok &= doc.InsertIntoCell(22, row, rec.WorkedMinutes / 60.0);
        ok &= doc.InsertIntoCell(23, row, rec.Absence);
        for (int g = 0; g < 5; ++g)
            ok &= doc.InsertIntoCell(24 + g, row, rec.Groups[size_t(g)]);
        row += 4;
    }
    // the totals row: sums over the blocks (rows counted from 1 in the formulas)
    const int t = row;
    ok &= doc.InsertIntoCell(3, t, QCoreApplication::translate("TimeSheet", "Разом"));
    for (int c = 21; c <= 28; ++c) {
        const QString col = sheetColumnName(c);
        ok &= doc.InsertFormulaIntoCell(c, t, QStringLiteral("=SUM(%1%2:%1%3)").arg(col).arg(r + 1).arg(std::max(r + 1, t)));
    }
    if (layout) {
        layout->FirstRow = r;
        layout->TotalsRow = t;
    }
    return ok;
}

} // namespace vc::schedules
