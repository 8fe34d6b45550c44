#include "webservices/ui/NhsuStaffProcedure.h"

#include "core/connection/MainConnection.h"
#include "core/hooks/MessageDialog.h"
#include "office/engine/Templates.h"
#include "office/export/SuiteChoice.h"
#include "office/office/Excel.h"
#include "office/office/OpenOffice.h"
#include "reports/ui/ReportProcedures.h"
#include "shell/mainwindow/Dispatcher.h"
#include "core/rules/WaitWindow.h"
#include "webservices/NhsuStaff.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>

#include <memory>

namespace vc::webservices {

namespace {

// The result table of the window: the position, its two figures, the dictionary row's number
// (kept for the row, not shown).
reports::TReportTable nhsuResultTable(const QList<TNhsuReportRow>& rows)
{
    reports::TReportTable t;
    t.fields = {{QStringLiteral("name"), QCoreApplication::translate("vc::webservices::NhsuStaffReport", "Посада"), reports::TFieldKind::Text},
                {QStringLiteral("fcount"), QCoreApplication::translate("vc::webservices::NhsuStaffReport", "Фактична чисельність"), reports::TFieldKind::Float},
                {QStringLiteral("ecount"), QCoreApplication::translate("vc::webservices::NhsuStaffReport", "Чисельність в еквіваленті повної зайнятості"),
                 reports::TFieldKind::Float},
                {QStringLiteral("nom_str"), QString(), reports::TFieldKind::Text, false}};
    for (const TNhsuReportRow& r : rows)
        t.rows << QVariantList{r.name, r.fcount, r.ecount, r.nom_str};
    return t;
}

// The sheet into the template's document of either office: the heading cells, then the rows
// bordered and wrapped, the names left, the numbers right at two decimals.
template <class Doc>
bool nhsuFillStaffSheet(Doc& doc, const TNhsuPrintSheet& sheet)
{
    bool ok = true;
    for (const TNhsuPrintCell& c : sheet.cells)
        ok = doc.InsertIntoCell(c.col, c.row, c.text) && ok;
    const int n = int(sheet.rows.size());
    if (n == 0)
        return ok;
    const int top = kNhsuPrintFirstRow - 1;
    QVariant data = toVariant(VariantArray2D::fromRows(sheet.rows));
    ok = doc.FillRange(0, top, data) && ok;
    ok = doc.SetBorder(0, top, 2, top + n - 1,
                       TOpenBS{} << obsLeft << obsTop << obsRight << obsBottom << obsInsideVertical << obsInsideHorizontal) &&
         ok;
    ok = doc.SetNumberFormat(1, top, 2, top + n - 1, QStringLiteral("0.00;-0.00;;@")) && ok;
    return ok;
}

} // namespace

reports::TReportProcedure NhsuStaffScheduleProcedure()
{
    reports::TReportProcedure p;
    p.reportId = kNhsuReportId;
    p.caption = QCoreApplication::translate("MainMenu", "Штатний розпис до НСЗУ");
    p.viewDetail = true; // "Роз'яснення звіту"
    p.printTableShown = true;
    // the institution level is always offered; the subdivisions and the financing source
    p.shown = {QStringLiteral("DBEdit2"), QStringLiteral("RxDBCB_Shtat")};
    p.prepare = [](reports::TZvitTuning& w) {
        // another report's subdivisions, types or financing never narrow this one unseen
        w.ResetConditions();
        for (int level = reports::tlRegion; level <= reports::tlSpeciality; ++level)
            w.LevelBox(reports::TTuningLevel(level))->setChecked(false);
        // the subdivision line is a condition here, not a grouping
        w.LevelBox(reports::tlSubdivision)->setEnabled(false);
        for (const char* n : {"sbPodrazdFont", "cbEmptyDepartmentList"})
            if (QWidget* x = w.findChild<QWidget*>(QString::fromLatin1(n)))
                x->hide();
    };
    // the conditions the result was built with, for its explanation and print
    auto built = std::make_shared<reports::TConditionRecord>();
    p.compute = [built](reports::TZvitTuning& w) {
        ShowInfo(QCoreApplication::translate(
            "vc::webservices::NhsuStaffReport", "Зверніть увагу, на те, що дані формуються на основі інформації з класифікатора посад, тому коректність "
                          "сформованого звіту залежить виключно від правильно заповнених даних по посадах працівників в програмі "
                          "\"Веллумкер\".\r\nРадимо Вам детально перевіряти інформацію перед проведенням експорту!"));
        db::Database* database = mainConnection();
        if (!database)
            return false;
        TNhsuReportConditions c;
        c.record = w.Conditions();
        QStringList positions;
        QList<TNhsuReportRow> rows;
        {
            WaitWindowScope wait(0);
            TStaffPositionsService::GetPositionList(positions);
            rows = ComputeNhsuStaffReport(*database, positions, c);
        }
        *built = c.record;
        w.Result() = nhsuResultTable(rows);
        // without the vocabulary the result is empty: the reason is told before the window says so
        if (rows.isEmpty() && !TStaffPositionsService::LastError().isEmpty())
            ShowWarning(QCoreApplication::translate("vc::webservices::NhsuStaffReport", "Класифікатор посад НСЗУ недоступний.\r\n%1")
                            .arg(TStaffPositionsService::LastError()));
        return true;
    };
    p.explain = [built](reports::TZvitTuning& w, int row) {
        const reports::TReportTable& t = w.Result();
        db::Database* database = mainConnection();
        if (!database || row < 0 || row >= t.rows.size())
            return reports::TExplainResult{};
        return NhsuStaffRowBreakdown(*database, t.Value(row, QStringLiteral("nom_str")).toString(), TNhsuReportConditions{*built});
    };
    p.print = [built](reports::TZvitTuning& w) {
        const reports::TReportTable& t = w.Result();
        if (t.rows.isEmpty())
            return false;
        db::Database* database = mainConnection();
        if (!database)
            return false;
        const int suite = ChooseExportApplication();
        if (suite == 0)
            return false;
        const TNhsuHeading heading = NhsuHeadingInstitution(*database, *built);
        // the rows as the window shows them (a sorted column keeps its order)
        QList<TNhsuReportRow> rows;
        const int n = t.FieldIndex(QStringLiteral("name")), f = t.FieldIndex(QStringLiteral("fcount")),
                  e = t.FieldIndex(QStringLiteral("ecount"));
        for (const QVariantList& r : t.rows)
            rows.append({r.value(n).toString(), r.value(f).toDouble(), r.value(e).toDouble(), QString()});
        const TNhsuPrintSheet sheet = NhsuStaffPrintSheet(rows, heading.name, heading.edrpou, QDate::currentDate());
        return reports::PrintTold([&] { return PrintNSZUStaffSchedule(sheet, suite); });
    };
    return p;
}

void ReportNSZUStaffSchedule()
{
    reports::TZvitTuning::ShowReport(NhsuStaffScheduleProcedure(), TCommandDispatcher::instance().OwnerWindow());
}

bool PrintNSZUStaffSchedule(const TNhsuPrintSheet& sheet, int suite)
{
    const QString templ = output::dotTemplate(QStringLiteral("staff.xlt"));
    if (suite == 1) {
        TOpenOffice doc;
        if (!doc.CreateDocumentFromTemplate(templ))
            return false;
        nhsuFillStaffSheet(doc, sheet);
        return doc.DocumentVisible();
    }
    if (suite == 2) {
        TExcel doc;
        if (!doc.CreateDocumentFromTemplate(templ))
            return false;
        nhsuFillStaffSheet(doc, sheet);
        return doc.DocumentVisible();
    }
    return false;
}

} // namespace vc::webservices
