#include "reports/output/FormPrint.h"

#include "reports/output/ReportExport.h"

#include "office/engine/Templates.h"
#include "office/engine/WaitWindow.h"
#include "office/export/SuiteChoice.h"
#include "office/office/Excel.h"

#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <functional>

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


TOpenOfficeCF fontFormat(int style) { return TOpenOfficeCF(LineFontStyles(style)); }

// The line begins with the level's prefix followed by its own text (not by a deeper level's blanks).
bool atLevel(const TFormPrintJob& job, const QString& v, int level)
{
    const QString& prefix = job.prefixes[size_t(level)];
    return !prefix.isEmpty() && v.startsWith(prefix) && v.size() > prefix.size() && !v.at(prefix.size()).isSpace();
}

bool failed(int told)
{
    if (output::FailuresTold() == told)
        ShowError(QCoreApplication::translate("vc::reports::FormPrint", "Помилка під час експорту звіту"));
    return false;
}

// A print through the spreadsheet export of `suite` into a copy of `templatePath`, under one wait
// window for the whole print: `fill` lays the grid out and shows the document, false when it
// could not. A failure (false, or an error logged as `what`) is told once, unless the office
// layer has told it already.
bool calcPrint(std::optional<int> suite, const QString& what, const QString& templatePath,
               const std::function<bool(TReportExport&)>& fill)
{
    TReportExport x(true, suite);
    if (!x.IsCanExport())
        return false;
    const int told = output::FailuresTold();
    output::ExportProgress progress;
    try {
        x.Template = fileNameOf(templatePath);
        if (fill(x))
            return true;
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("%1 into %2: %3").arg(what, templatePath, QString::fromUtf8(e.what())));
    }
    return failed(told);
}

} // namespace

QMap<QString, QString> FormHeaderCells(const TFormPrintJob& job, bool journalDateInD1)
{
    QMap<QString, QString> cells;
    cells.insert(QStringLiteral("A1"), job.institutionName);
    cells.insert(QStringLiteral("A2"), printDate(job.printedAt, true));
    if (job.dateShown || job.periodShown) {
        auto text = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("..."); };
        const QString name = fileNameOf(job.templatePath).trimmed().toUpper();
        const bool journal = journalDateInD1 && (name == QLatin1String("GRN_PRIN.XLT") || name == QLatin1String("GRN_ZVILN.XLT"));
        cells.insert(journal ? QStringLiteral("D1") : QStringLiteral("C1"), job.periodShown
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
    for (int level = lvInstitution; level >= lvRegion; --level)
        if (atLevel(job, v, level))
            return job.levelFonts[size_t(level)];
    return -1;
}

TFormLineStyle FormLineStyle(const TFormPrintJob& job, const QString& v)
{
    TFormLineStyle s;
    if (v.toUpper().startsWith(QStringLiteral("УСЬОГО ПОСАД")) || v.startsWith(QStringLiteral("вcьoгo:"))) {
        s.font = lfBold;
        return s;
    }
    if (atLevel(job, v, lvSubdivision)) {
        s.font = job.levelFonts[size_t(lvSubdivision)];
        s.noWrap = true;
        return s;
    }
    if (!job.rowList.trimmed().isEmpty() && v.startsWith(QString(8, QLatin1Char(' ')))) {
        s.font = lfBold;
        s.size12 = true;
        return s;
    }
    for (int level = lvInstitution; level >= lvRegion; --level)
        if (atLevel(job, v, level)) {
            s.font = job.levelFonts[size_t(level)];
            s.noWrap = true;
            return s;
        }
    return s;
}

namespace {

// A value of the form's grid as the workbook receives it.
QVariant workbookValue(TGridData& grid, const TGridColumn& column, int field, int row)
{
    if (field < 0)
        return {};
    const QVariant v = grid.value(row, field);
    if (!v.isValid() || v.isNull())
        return QString();
    if (!column.format.isEmpty())
        return grid.displayText(row, field);
    const TFieldType t = grid.fieldType(field);
    if (t == TFieldType::ftDate || t == TFieldType::ftDateTime)
        return grid.text(row, field);
    if (isIntegerType(t))
        return v.toLongLong();
    if (isFloatType(t))
        return numberOf(v);
    QString text = grid.text(row, field);
    if (text.size() > 911)
        text = text.left(908) + QStringLiteral("...");
    return text;
}


bool printWorkbook(TGridData& grid, const TFormPrintJob& job)
{
    const QList<TGridColumn> shown = grid.visibleColumns();
    QList<int> fields;
    for (const TGridColumn& c : shown)
        fields << grid.fieldIndex(c.fieldName);
    const int F = int(fields.size());
    const int R = grid.recordCount();
    const int D = job.firstDataRow;
    const int bottom = D + R - 1;

    output::ExportProgress progress(QString(), std::max(R, 1));
    const int current = grid.currentRow();
    grid.disableControls();
    struct Restore {
        TGridData& g;
        int row;
        ~Restore()
        {
            g.setCurrentRow(row);
            g.enableControls();
        }
    } restore{grid, current};

    VariantArray2D values(R, F);
    for (int r = 0; r < R; ++r) {
        for (int c = 0; c < F; ++c)
            values.set(r, c, workbookValue(grid, shown[c], fields[c], r));
        progress.step();
    }

    TExcel x;
    const QString name = fileNameOf(job.templatePath);
    if (!(name.isEmpty() ? x.CreateDocument() : x.OpenTemplate(output::dotTemplate(name))))
        return false;
    x.BeginBulkFormatting();
    const QMap<QString, QString> cells = FormHeaderCells(job, true);
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        const auto [c, r] = cellOf(it.key());
        x.SetCellValue(c + 1, r + 1, it.value());
    }
    // An empty result prints the form's header alone.
    if (R > 0 && F > 0) {
        x.SetValues(1, D, values);
        const TExcelRange block = TExcel::GetRange(1, D, F, bottom);
        x.SetCellsTextWrap(block, true);
        const TOpenBS all{obsLeft, obsTop, obsRight, obsBottom, obsInsideVertical, obsInsideHorizontal};
        x.SetBorders(block, all, 0, 1);
        try {
            if (job.centre && F > 1)
                x.SetHorAlignment(TExcel::GetRange(2, D, F, bottom), ohaCenter);
            x.SetHorAlignment(TExcel::GetRange(1, D, 1, bottom), ohaLeft);
        } catch (const output::OfficeCancelled&) {
            throw;
        } catch (...) {
            // the template's alignment stays
        }
        for (int c = 0; c < F; ++c) {
            if (fields[c] < 0)
                continue;
            const TFieldType t = grid.fieldType(fields[c]);
            const TExcelRange column = TExcel::GetRange(c + 1, D, c + 1, bottom);
            if (isIntegerType(t)) {
                x.SetNumberFormat(column, QStringLiteral("0;-0;;@")); // a zero shows as an empty cell
            } else if (isFloatType(t)) {
                // written in the file's own notation: the reader shows the user's decimal separator
                x.SetNumberFormat(column, QStringLiteral("0.00"));
                x.SetBorders(column, all, 0, 1);
                x.AddHiddenValueCondition(column, {QStringLiteral("0")}); // zeros in white
                x.SetHorAlignment(column, ohaRight);
                x.SetShrinkToFit(column, true);
            }
        }
        try {
            x.SetVerAlignment(block, ovaCenter);
        } catch (const output::OfficeCancelled&) {
            throw;
        } catch (...) {
        }
        // the grouping and total lines, by every text column
        for (int c = 0; c < F; ++c) {
            if (fields[c] < 0 || grid.fieldType(fields[c]) != TFieldType::ftString)
                continue;
            QList<int> bold;
            for (int r = 0; r < R; ++r) {
                const TFormLineStyle st = FormLineStyle(job, grid.text(r, fields[c]));
                if (st.font < 0)
                    continue;
                const int row = D + r;
                const TExcelRange rest = TExcel::GetRange(c + 1, row, F, row);
                const TExcelRange next = TExcel::GetRange(c + 1, row + 1, F, row + 1);
                if (st.size12) {
                    x.SetFontStyle(rest, LineFontStyles(st.font));
                    x.SetFontSize(rest, 12);
                    x.SetFontSize(next, 10);
                } else if (st.noWrap) {
                    x.SetFontStyle(rest, LineFontStyles(st.font));
                    x.SetCellsTextWrap(TExcel::GetCell(c + 1, row), false);
                    x.SetCellsTextWrap(next, true);
                } else {
                    bold << row;
                }
            }
            x.SetRowsBold(bold, c + 1, F);
        }
    }
    x.SetSheetName(QCoreApplication::translate("vc::reports::FormPrint", "Звіт"));
    x.EndBulkFormatting();
    // the data rows as tall as their wrapped texts: a workbook keeps the heights it is stored
    // with, and the office does not fit them again when it opens one (a speciality's name on two
    // lines was cut to its first)
    if (R > 0 && F > 0)
        x.SetRowHeight(TExcel::GetRange(1, D, F, bottom), -1);
    return x.DocumentVisible();
}

} // namespace

bool PrintFormReport(TGridData& grid, const TFormPrintJob& job, std::optional<int> suite)
{
    const int chosen = suite ? *suite : ChooseExportApplication();
    if (chosen == 1)
        return PrintFormReportCalc(grid, job, 1);
    if (chosen != 2)
        return false;
    const int told = output::FailuresTold();
    try {
        if (printWorkbook(grid, job))
            return true;
    } catch (const output::OfficeCancelled&) {
        return false;
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("form print into %1: %2").arg(job.templatePath, QString::fromUtf8(e.what())));
    }
    return failed(told);
}

bool PrintFormReportCalc(TGridData& grid, const TFormPrintJob& job, std::optional<int> suite)
{
    return calcPrint(suite, QStringLiteral("form print"), job.templatePath, [&](TReportExport& x) {
        x.StartRow = job.firstDataRow - 2;
        // the form's page as its template lays it out, as the workbook path leaves it
        x.PaperOrientation = opoTemplate;
        if (x.ExportAplication() == 2)
            x.StartCol = 1;
        if (!x.AssignGrid(grid))
            return false;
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
                return false;
        }
        return true;
    });
}

bool PrintConfigurableReportCalc(TGridData& grid, int firstDataRow, const QString& templatePath, const QString& title,
                                 std::optional<int> suite, const QDateTime& printedAt, const QDate& reportDate,
                                 bool military, const QString& reportName)
{
    return calcPrint(suite, QStringLiteral("configurable report print"), templatePath, [&](TReportExport& x) {
        // a report without a template of its own: its name, date and title over the columns' titles
        const bool own = x.Template.isEmpty();
        const int headRow = 3; // the columns' titles, 0-based; the grid under them
        x.StartRow = own ? headRow : firstDataRow - 2; // the writers leave this row over the grid
        if (x.ExportAplication() == 2)
            x.StartCol = 1;
        if (own)
            x.SetSheetName(QCoreApplication::translate("vc::reports::FormPrint", "Звіт"));
        if (!x.AssignGrid(grid))
            return false;
        x.DoExport(1);
        if (x.CanShow() && own) {
            x.InsertIntoCell(0, 0, reportName.isEmpty() ? title : reportName);
            x.InsertIntoCell(0, 1, printDate(printedAt, false));
            if (!reportName.isEmpty() && !title.isEmpty())
                x.InsertIntoCell(0, 2, title);
            int c = 0;
            for (const TGridColumn& column : grid.visibleColumns())
                x.InsertIntoCell(c++, headRow, column.title.isEmpty() ? column.fieldName : column.title);
            if (!x.ShowReport())
                return false;
        } else if (x.CanShow()) {
            const QDate date = reportDate.isValid() ? reportDate : printedAt.date();
            if (x.ExportAplication() != 2) {
                x.InsertIntoCell(0, 0, title);
                x.InsertIntoCell(0, 1, printDate(printedAt, false));
            } else if (military) {
                x.InsertIntoCell(1, 4, QCoreApplication::translate("vc::reports::FormPrint", "станом на ") +
                                           date.toString(QStringLiteral("dd.MM.yyyy")));
                if (!title.isEmpty())
                    x.InsertIntoCell(1, 2, title);
            } else {
                x.InsertIntoCell(0, 1, printDate(QDateTime(date, QTime()), false));
                if (!title.isEmpty())
                    x.InsertIntoCell(0, 0, title);
            }
            if (!x.ShowReport())
                return false;
        }
        return true;
    });
}

} // namespace vc::reports
