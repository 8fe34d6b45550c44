#include "reports/output/FormPrint.h"

#include "reports/output/ReportExport.h"

#include "office/engine/WaitWindow.h"

#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vc::reports {

namespace {

QString two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

QString printDate(const QDateTime& at, bool withTime)
{
    QString s = QCoreApplication::translate("vc::reports::FormPrint", "Дата друку: ") + two(at.date().day()) +
                QLatin1Char('.') + two(at.date().month()) + QLatin1Char('.') + QString::number(at.date().year());
    if (withTime)
        s += QStringLiteral(" (") + two(at.time().hour()) + QLatin1Char(':') + two(at.time().minute()) + QLatin1Char(':') +
             two(at.time().second()) + QLatin1Char(')');
    return s;
}

// "C:\Шаблони\f20.xlt" → "f20.xlt"
QString fileNameOf(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(p).fileName();
}

std::pair<int, int> cellOf(const QString& name)
{
    int col = 0, i = 0;
    while (i < name.size() && name[i].isLetter())
        col = col * 26 + (name[i++].unicode() - 'A' + 1);
    return {col - 1, name.mid(i).toInt() - 1};
}

TOpenOfficeCF fontFormat(int style)
{
    TOpenFS f;
    if (style & lfBold)
        f << ofsBold;
    if (style & lfItalic)
        f << ofsItalic;
    if (style & lfUnderline)
        f << ofsUnderline;
    return TOpenOfficeCF(f);
}

bool failed(int told)
{
    if (output::FailuresTold() == told)
        ShowError(QCoreApplication::translate("vc::reports::FormPrint", "Помилка під час експорту звіту"));
    return false;
}

} // namespace

QMap<QString, QString> FormHeaderCells(const TFormPrintJob& job)
{
    QMap<QString, QString> cells;
    cells.insert(QStringLiteral("A1"), job.institutionName);
    cells.insert(QStringLiteral("A2"), printDate(job.printedAt, true));
    if (job.dateShown || job.periodShown) {
        auto text = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("..."); };
        cells.insert(QStringLiteral("C1"), job.periodShown
                                               ? QCoreApplication::translate("vc::reports::FormPrint", "Період звіту: з ") +
                                                     text(job.date1) +
                                                     QCoreApplication::translate("vc::reports::FormPrint", " по ") + text(job.date2)
                                               : QCoreApplication::translate("vc::reports::FormPrint", "Дата звіту: ") + text(job.date1));
    }
    if (!job.conditionText.isEmpty() && job.conditionRow > 0)
        cells.insert(QStringLiteral("A%1").arg(job.conditionRow), job.conditionText);
    return cells;
}

int FormLineFont(const TFormPrintJob& job, const QString& v)
{
    if (v.toUpper().startsWith(QStringLiteral("УСЬОГО ПОСАД")) || v.startsWith(QStringLiteral("вcьoгo:")))
        return lfBold;
    if (!job.rowList.trimmed().isEmpty() && v.startsWith(QString(8, QLatin1Char(' '))))
        return lfBold;
    // institution, territory, group, region: the longer prefixes first
    for (int level = lvInstitution; level >= lvRegion; --level) {
        const QString& prefix = job.prefixes[size_t(level)];
        if (!prefix.isEmpty() && v.startsWith(prefix) && v.size() > prefix.size() && !v.at(prefix.size()).isSpace())
            return job.levelFonts[size_t(level)];
    }
    return -1;
}

bool PrintFormReportCalc(TGridData& grid, const TFormPrintJob& job, std::optional<int> suite)
{
    TReportExport x(true, suite);
    if (!x.IsCanExport())
        return false;
    const int told = output::FailuresTold();
    output::ExportProgress progress(QString());
    try {
        x.Template = fileNameOf(job.templatePath);
        x.StartRow = job.firstDataRow - 2;
        if (x.ExportAplication() == 2)
            x.StartCol = 1;
        if (!x.AssignGrid(grid))
            return failed(told);
        const QList<TGridColumn> shown = grid.visibleColumns();
        const int first = shown.isEmpty() ? -1 : grid.fieldIndex(shown.first().fieldName);
        if (first >= 0 && grid.fieldType(first) == TFieldType::ftString) {
            for (int r = 0; r < grid.recordCount(); ++r) {
                const int style = FormLineFont(job, grid.text(r, first));
                if (style < 0)
                    continue;
                x.AddRowFormat(fontFormat(style), r);
                TOpenOfficeCF noWrap(false);
                x.AddCellFormat(noWrap, r, 0);
            }
        }
        x.DoExport(1);
        if (x.CanShow()) {
            const QMap<QString, QString> cells = FormHeaderCells(job);
            for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
                const auto [c, r] = cellOf(it.key());
                x.InsertIntoCell(c, r, it.value());
            }
            if (!x.ShowReport())
                return failed(told);
        }
        return true;
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("form print into %1: %2").arg(job.templatePath, QString::fromUtf8(e.what())));
        return failed(told);
    }
}

bool PrintConfigurableReportCalc(TGridData& grid, int firstDataRow, const QString& templatePath, const QString& title,
                                 std::optional<int> suite, const QDateTime& printedAt)
{
    TReportExport x(true, suite);
    if (!x.IsCanExport())
        return false;
    const int told = output::FailuresTold();
    output::ExportProgress progress(QString());
    try {
        x.Template = fileNameOf(templatePath);
        x.StartRow = firstDataRow - 2;
        if (x.ExportAplication() == 2)
            x.StartCol = 1;
        if (!x.AssignGrid(grid))
            return failed(told);
        x.DoExport(1);
        if (x.CanShow()) {
            x.InsertIntoCell(0, 0, title);
            x.InsertIntoCell(0, 1, printDate(printedAt, false));
            if (!x.ShowReport())
                return failed(told);
        }
        return true;
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("configurable report print into %1: %2").arg(templatePath, QString::fromUtf8(e.what())));
        return failed(told);
    }
}

} // namespace vc::reports
