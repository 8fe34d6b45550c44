#include "reports/ui/ReportProcedures.h"

#include "core/connection/MainConnection.h"
#include "core/hooks/MessageDialog.h"
#include "office/engine/WaitWindow.h"
#include "office/export/SuiteChoice.h"
#include "reports/lists/InternalLists.h"
#include "reports/output/ListPrint.h"
#include "reports/engine/DrillDown.h"
#include "reports/engine/ExplainRoutines.h"
#include "reports/engine/Form4640.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/MenuTable.h"
#include "core/rules/WaitWindow.h"

#include <QCheckBox>
#include <QCoreApplication>

#include <memory>

namespace vc::reports {

bool PrintTold(const std::function<bool()>& print)
{
    return output::PrintOrTell(print, QCoreApplication::translate("vc::reports::Procedures", "Помилка під час експорту звіту"));
}

TReportProcedure PartialRatesProcedure()
{
    TReportProcedure p;
    p.reportId = -1;
    p.caption = QCoreApplication::translate("MainMenu", "Кількість працівників на неповних ставках");
    p.resultName = QStringLiteral("jvMD10_2");
    p.isEmployeesAtPartialRates = true;
    p.printTableShown = true;
    p.shown = {QStringLiteral("cbOblast"), QStringLiteral("cbGruppa"), QStringLiteral("cbTerritoriy"),
               QStringLiteral("cbNomUstan"), QStringLiteral("RxDBLookupCombo9"), QStringLiteral("RxDBCB_Shtat"),
               QStringLiteral("bMedLevel"), QStringLiteral("dbeTip_Ustan"), QStringLiteral("dbeTip_Zakladu"),
               QStringLiteral("pSummary")};
    p.prepare = [](TZvitTuning& w) {
        w.LevelBox(tlInstitution)->setChecked(true);
        w.LevelBox(tlInstitution)->setEnabled(false);
    };
    // the conditions the result was built with, for its explanation and print
    auto built = std::make_shared<TListConditions>();
    p.compute = [built](TZvitTuning& w) {
        db::Database* database = mainConnection();
        if (!database)
            return false;
        // the institution level is always on: every line is an institution
        *built = w.ListConditions();
        built->levels.institution = true;
        WaitWindowScope wait(0);
        w.Result() = lists::BuildEmployeesAtPartialRatesReport(*database, *built, &w.ConditionTxt);
        return true;
    };
    // the persons of the line at the rate of the current cell's column (0,25, 0,50, 0,75; any
    // other column: all three), by the breakdown the report's drill-down is
    p.explain = [built](TZvitTuning& w, int row) {
        const TReportTable& t = w.Result();
        const int region = t.FieldIndex(QStringLiteral("DIC_OBLAST_ID"));
        db::Database* database = mainConnection();
        if (region < 0 || !database || row < 0 || row >= t.rows.size())
            return TExplainResult{};
        const QVariantList& line = t.rows[row];
        TDrillDownRequest rq;
        rq.source = TDrillDownSource::EmployeesAtPartialRates;
        rq.line = {line.value(region).toInt(), line.value(region + 1).toInt(), line.value(region + 2).toInt(),
                   line.value(region + 3).toInt()};
        rq.listConditions = *built;
        rq.column = w.CurrentResultField();
        return ExplainResultOfDrillDown(DrillDown(*database, rq));
    };
    p.print = [built](TZvitTuning& w) {
        const int suite = ChooseExportApplication();
        if (suite == 0)
            return false;
        // the printed copy without the keys
        TReportTable printed;
        const int keys = w.Result().FieldIndex(QStringLiteral("DIC_OBLAST_ID"));
        const int width = keys < 0 ? int(w.Result().fields.size()) : keys;
        printed.fields = w.Result().fields.mid(0, width);
        for (const QVariantList& row : w.Result().rows)
            printed.rows << row.mid(0, width);
        const lists::TListLayout l = lists::PartialRatesLayout();
        TListPrintJob job;
        job.table = &printed;
        job.firstDataRow = l.firstDataRow;
        job.headerOffset = l.headerOffset;
        job.templateName = l.templateName;
        job.staffTypeText = GetMedStaffTypeName(*built);
        job.conditionText = w.ConditionTxt;
        job.regionName = built->regionName;
        job.groupName = built->groupName;
        job.territoryName = built->territoryName;
        job.institutionName = built->institutionName;
        job.postCaption = false;
        job.prefixes = ListLevelPrefixes();
        const std::array<int, 6> fonts = w.LevelFonts();
        job.levelFonts = fonts;
        return PrintListReport(job, suite);
    };
    return p;
}

void RegisterSettingsWindowReports()
{
    // "Кількість працівників на неповних ставках" of "Документи"
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("BuildEmployeesAtPartialRatesReport"),
                                                  [](QObject*, const QVariant&) {
        TReportProcedure p = PartialRatesProcedure();
        TZvitTuning::ShowReport(p, TCommandDispatcher::instance().OwnerWindow());
    });
    auto& dispatcher = TCommandDispatcher::instance();
    // the tables of Form 20
    for (const auto* table : {&FullMenuBar(), &UnlistedActions()})
        for (const TMenuEntry* e : FlattenMenu(*table)) {
            if (e->family != TCommandFamily::ReportProcedure)
                continue;
            const std::optional<form20::TForm20Table> t = form20::Form20TableOfProcedure(e->target, e->argument.toBool());
            if (!t)
                continue;
            const form20::TForm20Table form = *t;
            dispatcher.RegisterCommand(e->action, [form](QObject*) {
                TZvitTuning::ShowReport(Form20Procedure(form), TCommandDispatcher::instance().OwnerWindow());
            });
        }
    // the internal lists of "Документи"; the staff group's lists name the group (the menu item
    // gives its staff-type codes)
    const struct {
        const char* target;
        lists::TListKind kind;
        const char* caption;
    } internalLists[] = {
        {"BuildStaffingReport", lists::TListKind::Staffing, QT_TRANSLATE_NOOP("MainMenu", "Укомплектованість")},
        {"BuildAgeDistributionReport", lists::TListKind::AgeDistribution, QT_TRANSLATE_NOOP("MainMenu", "Розподіл по віку")},
        {"BuildHiringJournal", lists::TListKind::HiringJournal,
         QT_TRANSLATE_NOOP("MainMenu", "Журнал обліку прийняття на роботу")},
        {"BuildDismissalJournal", lists::TListKind::DismissalJournal,
         QT_TRANSLATE_NOOP("MainMenu", "Журнал обліку звільнення працівників")},
        {"BuildVacantPostsReport", lists::TListKind::VacantPosts,
         QT_TRANSLATE_NOOP("MainMenu", "Кількість вакантних посад та зайнятих за сумісництвом")},
        {"BuildWorkingPensionersReport", lists::TListKind::WorkingPensioners,
         QT_TRANSLATE_NOOP("MainMenu", "Кількість працюючих пенсіонерів")},
        {"BuildAttestationList", lists::TListKind::Attestation, QT_TRANSLATE_NOOP("MainMenu", "Атестація")},
        {"BuildNotAttestedList", lists::TListKind::NotAttested, QT_TRANSLATE_NOOP("MainMenu", "Не атестовані")},
        {"BuildQualificationList", lists::TListKind::Qualification, QT_TRANSLATE_NOOP("MainMenu", "Підвищення кваліфікації")},
    };
    for (const auto& l : internalLists) {
        const lists::TListKind kind = l.kind;
        const char* caption = l.caption;
        dispatcher.RegisterTarget(QString::fromLatin1(l.target), [kind, caption](QObject*, const QVariant& param) {
            const QString medTypeIds = param.toString();
            QString title = QCoreApplication::translate("MainMenu", caption);
            if (kind == lists::TListKind::Attestation || kind == lists::TListKind::NotAttested ||
                kind == lists::TListKind::Qualification)
                title += QStringLiteral(" (") + GetMedStaffGroupName({}, medTypeIds) + QLatin1Char(')');
            TZvitTuning::ShowReport(InternalListProcedure(kind, title, medTypeIds), TCommandDispatcher::instance().OwnerWindow());
        });
    }
    // Forms 46 and 40 of the sanitary service (2013)
    for (const TSesForm& f : SesForms()) {
        const int id = f.reportId;
        dispatcher.RegisterCommand(QString::fromLatin1(f.action), [id](QObject*) {
            TZvitTuning::ShowReport(Form4640Procedure(id), TCommandDispatcher::instance().OwnerWindow());
        });
    }
}

} // namespace vc::reports
