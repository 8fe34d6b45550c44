#include "vacations/VacationPlanPrint.h"

#include "office/engine/Templates.h"
#include "office/export/ChosenSpreadsheet.h"
#include "office/export/SuiteChoice.h"
#include "office/office/Excel.h"
#include "office/office/OfficeExport.h"
#include "office/office/OpenOffice.h"

#include <QLocale>

namespace vc::vacations {

namespace {

QString trimOrBlank(const QString& s) {
    const QString t = s.trimmed();
    return t.isEmpty() ? QStringLiteral(" ") : t;
}

QString monthRange(int from, int till) {
    if (from < 1)
        return QString();
    if (till >= 1 && till != from)
        return MonthName(from) + QStringLiteral(" - ") + MonthName(till);
    return MonthName(from);
}

QVariant dateCell(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QString()); }

} // namespace

QString BasisText(const QString& orderNumber, const QDate& orderDate) {
    QString text = orderNumber.trimmed().isEmpty() ? QString() : QStringLiteral("Наказ №") + orderNumber.trimmed();
    if (orderDate.isValid())
        text += QStringLiteral(" від ") + orderDate.toString(QStringLiteral("dd.MM.yyyy"));
    return text;
}

QVariantList PrintedLeft(const TVacationPlanRow& row, int number) {
    return {number, trimOrBlank(row.tabNumber), trimOrBlank(row.sex),
            trimOrBlank(row.name) + QStringLiteral(", ") + trimOrBlank(row.postName), row.days};
}

QVariantList PrintedPeriod(const TVacationPlanRow& row, TPlanKind kind) {
    const QString basis = BasisText(row.reasonOrder, row.reasonOrderDate);
    if (kind == TPlanKind::Dates)
        return {dateCell(row.periodFrom), dateCell(row.periodTill), dateCell(row.transferFrom), dateCell(row.transferTill), basis};
    return {monthRange(row.periodFromM, row.periodTillM), monthRange(row.transferFromM, row.transferTillM), basis};
}

bool WriteVacationPlan(IOfficeSpreadSheetDocumentExport& doc, const TVacationPlanHeader& header,
                       const QList<TVacationPlanRow>& rows) {
    if (!doc.CreateDocumentFromTemplate(output::dotTemplate(QStringLiteral("vacation_schedule.xlt"))))
        return false;
    const bool byDates = header.kind == TPlanKind::Dates;
    int first = 8;
    int lastColumn = 10;
    bool ok = true;
    if (!byDates) {
        ok = doc.DeleteRow(6, 1) && ok;
        ok = doc.DeleteColumn(7, 1) && ok;
        ok = doc.DeleteColumn(8, 1) && ok;
        first = 7;
        lastColumn = 8;
        ok = doc.InsertIntoCell(4, 6, QStringLiteral("Трива-лість")) && ok;
        ok = doc.MergeRange(4, 6, 5, 6) && ok;
        ok = doc.InsertIntoCell(6, 6, QStringLiteral("Надання")) && ok;
        ok = doc.InsertIntoCell(7, 6, QStringLiteral("Перенесення")) && ok;
    }
    const int n = int(rows.size());
    if (n > 1) {
        ok = doc.InsertRow(first + 1, n - 1) && ok;
        for (int r = 1; r < n; ++r)
            ok = doc.CopyRange(0, first, lastColumn, first, 0, first + r) && ok;
    }
    ok = doc.InsertIntoCell(0, 1, QStringLiteral("Назва закладу: ") + header.institutionName) && ok;
    if (header.subdivisionId >= 0)
        ok = doc.InsertIntoCell(0, 2, QStringLiteral("Назва підрозділу: ") + header.subdivisionName) && ok;
    ok = doc.InsertIntoCell(0, 4, QStringLiteral("Графік відпусток працівників за ") + QString::number(header.year) +
                                      QStringLiteral(" рік")) &&
         ok;
    const QList<int> numbers = RunningNumbers(rows);
    const int periodColumns = byDates ? 5 : 3;
    VariantArray2D left(n, 5);
    VariantArray2D period(n, periodColumns);
    for (int i = 0; i < n; ++i) {
        if (rows[i].heading)
            continue;
        const QVariantList l = PrintedLeft(rows[i], numbers[i]);
        for (int c = 0; c < 5; ++c)
            left.set(i, c, l[c]);
        const QVariantList p = PrintedPeriod(rows[i], header.kind);
        for (int c = 0; c < periodColumns; ++c)
            period.set(i, c, p[c]);
    }
    if (n > 0) {
        QVariant lv = toVariant(left);
        ok = doc.FillRange(0, first, lv) && ok;
        QVariant pv = toVariant(period);
        ok = doc.FillRange(6, first, pv) && ok;
    }
    TOpenOfficeCF bold(TOpenFS{} << ofsBold);
    for (int i = 0; i < n; ++i) {
        if (!rows[i].heading)
            continue;
        const int r = first + i;
        ok = doc.ClearRange(0, r, lastColumn, r) && ok;
        ok = doc.MergeRange(0, r, lastColumn, r) && ok;
        ok = doc.InsertIntoCell(0, r, rows[i].name) && ok;
        doc.FormatRange(0, r, 1, r, bold);
        doc.SetBorder(0, r, lastColumn, r, TOpenBS{} << obsLeft << obsTop << obsRight << obsBottom);
    }
    const int e = first + n;
    const QString date = QLocale(QLocale::Ukrainian, QLocale::Ukraine).toString(header.repDate, QStringLiteral("d MMMM yyyy 'р.'"));
    const TPlanSigner* signers[3] = {&header.responsible, &header.head, &header.hr};
    for (int i = 0; i < 3; ++i) {
        const int at = e + 1 + 5 * i;
        if (signers[i]->IsEmpty()) {
            ok = doc.InsertIntoCell(3, at + 2, QStringLiteral("\"___\" _______20__ р.")) && ok;
            continue;
        }
        ok = doc.InsertIntoCell(4, at, signers[i]->post) && ok;
        ok = doc.InsertIntoCell(6, at + 2, signers[i]->name) && ok;
        ok = doc.InsertIntoCell(3, at + 2, date) && ok;
    }
    if (n > 0)
        doc.RowOptimalHeight(0, first, lastColumn, e - 1);
    return ok;
}

bool PrintVacationPlan(const TVacationPlanHeader& header, const QList<TVacationPlanRow>& rows) {
    return PrintToChosenSpreadsheet([&](auto& doc) { return WriteVacationPlan(doc, header, rows); });
}

} // namespace vc::vacations
