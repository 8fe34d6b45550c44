#include "vacations/schedules/SchedulePrint.h"

#include "core/data/SqlText.h"
#include "core/rules/WaitWindow.h"
#include "office/engine/Templates.h"
#include "office/export/ChosenSpreadsheet.h"
#include "office/export/SuiteChoice.h"
#include "office/office/Excel.h"
#include "office/office/OfficeExport.h"
#include "office/office/OpenOffice.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>

namespace vc::schedules {

namespace {

constexpr int kFirstRow = 10;   // the first record block of the template
constexpr int kLastColumn = 40; // the last column of a record block
constexpr int kLineColumn = 38; // the last column of a subdivision line

QString trimOrBlank(const QString& s) {
    const QString t = s.trimmed();
    return t.isEmpty() ? QStringLiteral(" ") : t;
}

QString hourText(int h, int m) { return QStringLiteral("%1:%2").arg(h).arg(m, 2, 10, QLatin1Char('0')); }

QLocale ukrainian() { return QLocale(QLocale::Ukrainian, QLocale::Ukraine); }

} // namespace

QList<int> ScheduleGridRows(const TScheduleMonth& month) {
    QSet<int> subdivisions;
    for (const auto& p : month.Posts)
        subdivisions.insert(p.SubdivisionId);
    QList<int> rows;
    int last = -1;
    for (int i = 0; i < month.Posts.size(); ++i) {
        const auto& p = month.Posts[i];
        if (subdivisions.size() > 1 && (i == 0 || p.SubdivisionId != last))
            rows << -1;
        last = p.SubdivisionId;
        rows << i;
    }
    return rows;
}

QString ScheduleSubdivisionLine(const TSchedulePost& post) {
    return PriorityToDisplay(post.SubdivisionPriority) + QStringLiteral(". ") + post.SubdivisionName;
}

QPair<QString, QString> ScheduleDayPrint(const TScheduleCell& cell, int day, int days, const QString& dayOffCaption) {
    if (day > days)
        return {QStringLiteral("X"), QString()};
    if (cell.Empty)
        return {};
    if (cell.IsWorkTime())
        return {hourText(cell.StartH, cell.StartM), hourText(cell.FinishH, cell.FinishM)};
    switch (cell.StartH) {
    case MarkNotEmployed: return {QStringLiteral("X"), QString()};
    case MarkVacation: return {QCoreApplication::translate("Schedule", "В"), QString()};
    case MarkDayOff: return {dayOffCaption, QString()};
    case MarkNoData: return {QCoreApplication::translate("Schedule", "н/д"), QString()};
    default: return {};
    }
}

QString SchedulePostText(const TSchedulePost& post) {
    QString text = trimOrBlank(post.Name) + QStringLiteral(", ") + trimOrBlank(post.PostName);
    if (post.Rate != 1.0)
        text += QCoreApplication::translate("Schedule", ", ставка: ") + ukrainian().toString(post.Rate, 'g', 6);
    return text;
}

bool WriteSchedulePrint(IOfficeSpreadSheetDocumentExport& doc, const TScheduleMonth& month, const TSchedulePrintHead& head,
                        TSchedulePrintLayout* layout) {
    const QList<int> rows = ScheduleGridRows(month);
    const int n = int(rows.size());
    if (n == 0)
        return false;
    if (!doc.CreateDocumentFromTemplate(output::dotTemplate(QStringLiteral("schedule.xlt"))))
        return false;
    bool ok = true;
    // a two-row block for every record
    if (n > 1) {
        ok = doc.InsertRow(kFirstRow + 2, 2 * (n - 1)) && ok;
        for (int j = 0; j < n - 1; ++j)
            ok = doc.CopyRange(0, kFirstRow, kLastColumn, kFirstRow + 1, 0, kFirstRow + 2 + 2 * j) && ok;
    }
    ok = doc.InsertIntoCell(0, 1, head.InstitutionName) && ok;
    ok = doc.InsertIntoCell(0, 3, head.SubdivisionText) && ok;
    ok = doc.InsertIntoCell(7, 5, head.Edrpou) && ok;
    ok = doc.InsertIntoCell(31, 3, head.RepDate) && ok;
    ok = doc.InsertIntoCell(35, 3, month.From().toString(QStringLiteral("dd.MM.yyyy"))) && ok;
    ok = doc.InsertIntoCell(37, 3, month.Till().toString(QStringLiteral("dd.MM.yyyy"))) && ok;

    // the days (columns 5 … 35) and the month's total (column 36); the first four columns
    VariantArray2D days(2 * n, 32);
    VariantArray2D left(2 * n - 1, 4);
    const int N = month.Days();
    int number = 0;
    for (int k = 0; k < n; ++k) {
        if (rows[k] < 0) {
            number = 0;
            continue;
        }
        const TSchedulePost& p = month.Posts[rows[k]];
        const int r = kFirstRow + 2 * k;
        for (int i = 1; i <= 31; ++i) {
            const auto [first, second] = ScheduleDayPrint(p.Days[size_t(i)], i, N, head.DayOffCaption);
            days.set(2 * k, i - 1, first);
            days.set(2 * k + 1, i - 1, second);
            if (i > N)
                continue;
            const TScheduleCell& cell = p.Days[size_t(i)];
            if (head.DutyColor >= 0 && cell.IsWorkTime() && (cell.StartH == 0 || cell.FinishH == 24))
                doc.SetBGColor(i + 4, r, i + 4, r + 1, head.DutyColor);
            else if (head.DayOffColor >= 0 && IsCalendarDayOff(month.DayType(i)))
                doc.SetBGColor(i + 4, r, i + 4, r + 1, head.DayOffColor);
        }
        days.set(2 * k, 31, MinutesTotalText(p.MinutesTotal));
        left.set(2 * k, 0, ++number);
        left.set(2 * k, 1, trimOrBlank(p.TabNumber));
        left.set(2 * k, 2, trimOrBlank(p.Sex));
        left.set(2 * k, 3, SchedulePostText(p));
    }
    QVariant dv = toVariant(days);
    ok = doc.FillRange(5, kFirstRow, dv) && ok;
    QVariant lv = toVariant(left);
    ok = doc.FillRange(0, kFirstRow, lv) && ok;
    doc.RowOptimalHeight(3, kFirstRow, 4, kFirstRow + 2 * n - 1);

    // a subdivision line takes one row: the second row of its block goes
    TOpenOfficeCF bold(TOpenFS{} << ofsBold);
    int h = 0;
    for (int k = 0; k < n; ++k) {
        if (rows[k] >= 0) {
            if (layout)
                layout->PostRows << kFirstRow + 2 * k - h;
            continue;
        }
        const int r = kFirstRow + 2 * k - h;
        ok = doc.DeleteRow(r + 1, 1) && ok;
        ok = doc.ClearRange(0, r, kLineColumn, r) && ok;
        ok = doc.MergeRange(0, r, kLineColumn, r) && ok;
        ok = doc.InsertIntoCell(0, r, ScheduleSubdivisionLine(month.Posts[rows[k + 1]])) && ok;
        doc.FormatRange(0, r, 1, r, bold);
        doc.SetBorder(kLineColumn, r, kLineColumn, r, TOpenBS{} << obsTop);
        doc.SetBorder(0, r, kLineColumn, r, TOpenBS{} << obsLeft << obsTop << obsRight << obsBottom);
        if (layout)
            layout->LineRows << r;
        ++h;
    }

    // the signatures
    const int T = kFirstRow + 2 * n - h;
    const QString date = ukrainian().toString(head.RepDate, QStringLiteral("d MMMM yyyy 'р.'"));
    const int at[3][3] = {{4, 5, 0}, {16, 18, 11}, {31, 33, 26}};
    for (int i = 0; i < 3; ++i) {
        const TSchedulePrintSigner& s = head.Signers[size_t(i)];
        const int P = at[i][0], Q = at[i][1], D = at[i][2];
        if (s.IsEmpty()) {
            ok = doc.InsertIntoCell(D, T + 3, QStringLiteral("\"___\" _______20__ р.")) && ok;
            continue;
        }
        ok = doc.InsertIntoCell(P, T + 1, s.PostName.trimmed()) && ok;
        ok = doc.InsertIntoCell(Q, T + 3, s.Name.trimmed()) && ok;
        ok = doc.InsertIntoCell(D, T + 3, date) && ok;
    }
    doc.ResetPageBreaks(T + 3, 39);
    if (layout)
        layout->SignaturesRow = T;
    return ok;
}

bool PrintSchedule(const TScheduleMonth& month, const TSchedulePrintHead& head) {
    return PrintToChosenSpreadsheet([&](auto& doc) {
        WaitWindowScope wait(0);
        return WriteSchedulePrint(doc, month, head);
    });
}

} // namespace vc::schedules
