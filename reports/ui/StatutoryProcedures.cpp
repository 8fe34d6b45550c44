// The statutory forms run through the report settings window: Form 20's tables and Forms 46 and
// 40 of the sanitary service (2013).

#include "reports/ui/ReportProcedures.h"

#include "core/connection/MainConnection.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/WaitWindow.h"
#include "core/settings/Settings.h"
#include "office/export/SuiteChoice.h"
#include "office/office/GridData.h"
#include "reports/engine/Form4640.h"
#include "reports/engine/FormRows.h"
#include "reports/output/FormPrint.h"

#include <QComboBox>
#include <QCoreApplication>

namespace vc::reports {

namespace {

TFieldKind kindOf(TFieldType t)
{
    switch (t) {
    case TFieldType::ftInteger:
        return TFieldKind::Integer;
    case TFieldType::ftFloat:
        return TFieldKind::Float;
    case TFieldType::ftDate:
        return TFieldKind::Date;
    default:
        return TFieldKind::Text;
    }
}

QString resultNameOf(int reportId)
{
    const TFormPrintEntry* e = FindFormPrintEntry(reportId);
    return e ? QString::fromLatin1(e->table) : QString();
}

} // namespace

TReportProcedure Form20Procedure(form20::TForm20Table table)
{
    using form20::TForm20Table;
    const form20::TForm20TableInfo& info = form20::Form20TableInfo(table);
    TReportProcedure p;
    p.reportId = info.reportId;
    p.caption = info.caption;
    p.zvitTemplate = info.code;
    p.resultName = resultNameOf(info.reportId);
    p.printTableShown = true;
    p.shown = {QStringLiteral("cbOblast"), QStringLiteral("cbGruppa"), QStringLiteral("cbTerritoriy"), QStringLiteral("cbNomUstan"),
               QStringLiteral("DBEdit3"), QStringLiteral("CheckBox5"), QStringLiteral("lcbSubdivisionType"), QStringLiteral("DBEdit2")};
    // tables 1104 and 1105 count the self-financed posts: no financing to choose
    if (table != TForm20Table::t1104 && table != TForm20Table::t1104e && table != TForm20Table::t1105)
        p.shown << QStringLiteral("RxDBCB_Shtat");
    // table 1100 counts the budget only
    if (table == TForm20Table::t1100)
        p.prepare = [](TZvitTuning& w) { w.FixFinancing(QStringLiteral("бюджет")); };
    p.notice = [&info, table] {
        db::Database* database = mainConnection();
        if (!database)
            return QString();
        try {
            return TFormRows::Form20Notice(*database, info.reportId, form20::Form20ReliedRows(table));
        } catch (const std::exception&) {
            return QString(); // the run itself tells what fails
        }
    }();
    p.compute = [table](TZvitTuning& w) {
        db::Database* database = mainConnection();
        if (!database)
            return false;
        form20::TForm20Report report(table);
        form20::TForm20Options o;
        o.conditions = w.Conditions();
        o.levels = {w.LevelTicked(tlRegion), w.LevelTicked(tlGroup), w.LevelTicked(tlTerritory), w.LevelTicked(tlInstitution)};
        o.onlyNonZero = w.Option(QStringLiteral("CheckBox5"));
        TSettings* settings = TSettings::GetInstance();
        o.dentalInstruction = settings->boolValue(TIniSetting::isDentalInstruction);
        o.printGrouping = settings->boolValue(TIniSetting::isPrintGrouping);
        try {
            o.rows = form20::ParseForm20RowList(w.RowNumbers());
            if (o.rows.isEmpty() && std::find(o.levels.begin(), o.levels.end(), true) != o.levels.end()) {
                ShowInfo(QCoreApplication::translate("vc::reports::Procedures", "Треба вибрати хоча б один рядок!"));
                return false;
            }
            const WaitWindowScope wait(0);
            report.Execute(*database, o);
        } catch (const form20::TForm20Error& e) {
            ShowError(e.Text());
            return false;
        }
        TReportTable& t = w.Result();
        for (const stat::TStatField& f : report.Result().Fields())
            t.fields << TListField{f.name, f.caption, kindOf(f.type), !f.hidden};
        t.rows = report.Result().Rows();
        TReportTable& protocol = w.Protocol();
        protocol.fields = {{QStringLiteral("prim"), QCoreApplication::translate("vc::reports::Procedures", "Примітка"), TFieldKind::Text}};
        for (const QString& line : report.Protocol())
            protocol.rows << QVariantList{line};
        w.ConditionTxt = report.ConditionText();
        return true;
    };
    return p;
}

TReportProcedure Form4640Procedure(int reportId)
{
    const TSesForm& form = *FindSesForm(reportId);
    TReportProcedure p;
    p.reportId = reportId;
    p.caption = form.title;
    p.resultName = resultNameOf(reportId);
    p.printTableShown = true;
    p.shown = {QStringLiteral("cbOblast"), QStringLiteral("cbGruppa"),  QStringLiteral("cbTerritoriy"),
               QStringLiteral("cbNomUstan"), QStringLiteral("cbPodrazd"), QStringLiteral("DBEdit3"),
               QStringLiteral("CheckBox5"), QStringLiteral("lcbSubdivisionType"), QStringLiteral("DBEdit2")};
    p.shown << (form.isForm40() ? QStringLiteral("DateEdit1") : QStringLiteral("RxDBCB_Shtat"));
    if (db::Database* database = mainConnection()) {
        try {
            p.notice = TFormRows::SesNotice(*database, reportId);
        } catch (const std::exception&) {
            // the run itself tells what fails
        }
    }
    // the choices of the last run, for its print
    auto built = std::make_shared<TSesChoice>();
    auto conditionText = std::make_shared<QString>();
    p.compute = [reportId, built, conditionText](TZvitTuning& w) {
        const TSesForm& form = *FindSesForm(reportId);
        TSesChoice c;
        c.conditions = w.Conditions();
        if (!c.conditions.region && !c.conditions.onlyMarked) {
            ShowWarning(QCoreApplication::translate("vc::reports::Procedures", "Необхідно вибрати установу!"));
            return false;
        }
        if (form.isForm40()) {
            c.date = w.Date1();
            if (!c.date.isValid()) {
                ShowWarning(QCoreApplication::translate("vc::reports::Procedures", "Необхідно вказати дату звіту!"));
                return false;
            }
        }
        c.rowList = w.RowNumbers().remove(QLatin1Char(' '));
        c.levels = {w.LevelTicked(tlRegion), w.LevelTicked(tlGroup), w.LevelTicked(tlTerritory), w.LevelTicked(tlInstitution),
                    w.LevelTicked(tlSubdivision)};
        if (std::find(c.levels.begin(), c.levels.end(), true) != c.levels.end() && c.rowList.isEmpty()) {
            ShowInfo(QCoreApplication::translate("vc::reports::Procedures", "Треба вибрати хоча б один рядок!"));
            return false;
        }
        c.nonZeroOnly = w.Option(QStringLiteral("CheckBox5"));
        TSettings* settings = TSettings::GetInstance();
        c.specialityForAttestation = settings->boolValue(TIniSetting::isGetSpecForAttest);
        c.printGrouping = settings->boolValue(TIniSetting::isPrintGrouping);
        db::Database* database = mainConnection();
        if (!database)
            return false;
        TSesResult result;
        try {
            const WaitWindowScope wait(0);
            result = TSesFormBuilder::Build(*database, reportId, c);
        } catch (const TReportError& e) {
            ShowError(e.text());
            return false;
        }
        *built = c;
        *conditionText = result.conditionText;
        w.Result() = result.table;
        TReportTable& protocol = w.Protocol();
        protocol.fields = {{QStringLiteral("tab_nom"), QCoreApplication::translate("vc::reports::Procedures", "Табельний №"), TFieldKind::Text},
                           {QStringLiteral("fio"), QCoreApplication::translate("vc::reports::Procedures", "П.І.Б."), TFieldKind::Text},
                           {QStringLiteral("prim"), QCoreApplication::translate("vc::reports::Procedures", "Примітка"), TFieldKind::Text}};
        for (const TSesProtocolLine& l : result.protocol)
            protocol.rows << QVariantList{l.tabNom, l.fio, l.note};
        w.ConditionTxt = result.conditionText;
        return true;
    };
    // the form's own heading: the report date of Form 40
    p.print = [reportId, built](TZvitTuning& w) {
        const TSesForm& form = *FindSesForm(reportId);
        const int suite = ChooseExportApplication();
        if (suite == 0)
            return false;
        TMemoryGrid grid;
        for (const TListField& f : w.Result().fields)
            grid.addField(f.name,
                          f.kind == TFieldKind::Text    ? TFieldType::ftString
                          : f.kind == TFieldKind::Float ? TFieldType::ftFloat
                                                        : TFieldType::ftInteger,
                          f.caption);
        grid.rows = w.Result().rows;
        TFormPrintJob job;
        job.firstDataRow = form.firstDataRow;
        job.templatePath = form.templateName;
        job.conditionRow = 4;
        job.conditionText = w.ConditionTxt;
        job.institutionName = w.headingInstitution();
        job.dateShown = form.isForm40();
        job.date1 = built->date;
        job.rowList = built->rowList;
        job.centre = true;
        job.prefixes = ListLevelPrefixes(built->printGrouping);
        job.levelFonts = w.LevelFonts();
        return PrintTold([&] { return PrintFormReport(grid, job, suite); });
    };
    return p;
}

} // namespace vc::reports
