// The internal lists of "Документи" run through the report settings window: the staffing, the
// age distribution, the hiring and dismissal journals, the attestation, not-attested and
// qualification lists of a staff group, the vacant posts and the working pensioners.

#include "reports/ui/ReportProcedures.h"

#include "core/rules/RetirementAge.h"
#include "core/connection/MainConnection.h"
#include "core/hooks/MessageDialog.h"
#include "core/settings/ProgramTuning.h"
#include "core/settings/Settings.h"
#include "office/export/SuiteChoice.h"
#include "reports/lists/InternalLists.h"
#include "reports/output/ListPrint.h"
#include "shell/widgets/DateEdit.h"
#include "core/rules/WaitWindow.h"
#include "shell/widgets/WaitForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QCoreApplication>

#include <cmath>
#include <memory>

namespace vc::reports {

namespace {

using lists::TListKind;

bool listOfStaffGroup(TListKind k)
{
    return k == TListKind::Attestation || k == TListKind::NotAttested || k == TListKind::Qualification;
}

// what one run built, for its print
struct TListRun {
    TReportTable table;
    TListConditions conditions;
};

lists::TListLayout listLayout(TListKind kind, const TReportTable& t, const QString& medTypeIds)
{
    switch (kind) {
    case TListKind::Staffing: return lists::StaffingLayout(t.FieldIndex(QStringLiteral("intern_pib")) >= 0);
    case TListKind::AgeDistribution: return lists::AgeDistributionLayout();
    case TListKind::Attestation: return lists::AttestationLayout(medTypeIds);
    case TListKind::NotAttested: return lists::NotAttestedLayout();
    case TListKind::Qualification: return lists::QualificationLayout(medTypeIds);
    case TListKind::VacantPosts: return lists::VacantPostsLayout();
    case TListKind::WorkingPensioners: return lists::WorkingPensionersLayout(t.fields.size() > 13);
    case TListKind::HiringJournal: return lists::HiringJournalLayout();
    case TListKind::DismissalJournal: return lists::DismissalJournalLayout();
    default: return lists::PartialRatesLayout();
    }
}

// The print job of a list as the settings window shows its result: the table in its layout, the
// conditions' text and names, the dates, the level prefixes and fonts (the post caption and the
// post and speciality the caller's).
TListPrintJob listPrintJob(TZvitTuning& w, const TListConditions& c, const lists::TListLayout& l)
{
    TListPrintJob job;
    job.table = &w.Result();
    job.firstDataRow = l.firstDataRow;
    job.headerOffset = l.headerOffset;
    job.templateName = l.templateName;
    job.staffTypeText = l.staffTypeLine ? GetMedStaffTypeName(c) : QString();
    job.conditionText = w.ConditionTxt;
    job.regionName = c.regionName;
    job.groupName = c.groupName;
    job.territoryName = c.territoryName;
    job.institutionName = c.institutionName;
    job.dateShown = l.dateShown;
    job.periodShown = l.periodShown;
    job.date1 = c.dateFrom;
    job.date2 = c.dateTo;
    job.prefixes = ListLevelPrefixes();
    job.levelFonts = w.LevelFonts();
    return job;
}

// The list printed into a document of `suite` under the wait window.
bool printUnderWait(const TListPrintJob& job, int suite)
{
    TWaitForm* wait = TWaitForm::Instance();
    wait->Show();
    return PrintTold([&] {
        // the wait window goes before a failure is told
        struct Closing {
            TWaitForm* wait;
            ~Closing() { wait->Close(); }
        } closing{wait};
        return PrintListReport(job, suite);
    });
}

} // namespace

bool InternalListInSettingsWindow(TListKind kind)
{
    switch (kind) {
    case TListKind::Staffing:
    case TListKind::AgeDistribution:
    case TListKind::Attestation:
    case TListKind::NotAttested:
    case TListKind::Qualification:
    case TListKind::VacantPosts:
    case TListKind::WorkingPensioners:
    case TListKind::HiringJournal:
    case TListKind::DismissalJournal:
        return true;
    default:
        return false;
    }
}

namespace {

bool isJournalKind(TListKind k) { return k == TListKind::HiringJournal || k == TListKind::DismissalJournal; }

// the journal of hiring or of dismissal: the persons of the period, printed as soon as built
TReportProcedure journalProcedure(TListKind kind, const QString& caption);

} // namespace

TReportProcedure InternalListProcedure(TListKind kind, const QString& caption, const QString& medTypeIds)
{
    if (isJournalKind(kind))
        return journalProcedure(kind, caption);
    TReportProcedure p;
    p.reportId = -1;
    p.caption = caption;
    p.printTableShown = true;
    p.hidedecode = true;
    p.shown = {QStringLiteral("cbOblast"),     QStringLiteral("cbGruppa"),   QStringLiteral("cbTerritoriy"),
               QStringLiteral("cbNomUstan"),   QStringLiteral("cbPodrazd"),  QStringLiteral("cbMedPrac"),
               QStringLiteral("cbPos"),        QStringLiteral("cbSpec"),     QStringLiteral("DBEdit2"),
               QStringLiteral("RxDBLookupCombo9"), QStringLiteral("RxDBCB_Shtat"), QStringLiteral("dblcmbTipPrac"),
               QStringLiteral("dbePost"),      QStringLiteral("dbeSpec"),    QStringLiteral("dbeTip_Ustan"),
               QStringLiteral("dbeTip_Zakladu"), QStringLiteral("bMedLevel"), QStringLiteral("pSummary"),
               QStringLiteral("cbConsiderInterns")};
    switch (kind) {
    case TListKind::Staffing:
        p.shown << QStringLiteral("cbIgnoreWithoutWorking") << QStringLiteral("cbInternDistribution");
        break;
    case TListKind::AgeDistribution:
    case TListKind::Attestation:
    case TListKind::NotAttested:
        p.shown << QStringLiteral("DateEdit1");
        break;
    case TListKind::WorkingPensioners:
        p.shown << QStringLiteral("DateEdit1") << QStringLiteral("CheckBox21");
        break;
    case TListKind::Qualification:
        p.shown << QStringLiteral("DateEdit1") << QStringLiteral("DateEdit2") << QStringLiteral("cbByPeople");
        break;
    default:
        break;
    }
    // each list starts from its own conditions: by subdivisions and posts, interns counted, the
    // report date the working date; the institutions stay as chosen
    p.prepare = [kind](TZvitTuning& w) {
        // another report's posts, subdivisions or types never narrow this list unseen
        w.ResetConditions();
        for (int level = tlRegion; level <= tlSpeciality; ++level)
            w.LevelBox(TTuningLevel(level))->setChecked(level == tlSubdivision || level == tlPost);
        w.SetOption(QStringLiteral("cbConsiderInterns"), true);
        // the dates from the working date: the qualification's period a year back to it
        QDate today;
        if (db::Database* database = mainConnection())
            today = GetSystemDate(*database);
        if (!today.isValid())
            today = QDate::currentDate();
        auto* from = w.findChild<TDateEdit*>(QStringLiteral("DateEdit1"));
        auto* to = w.findChild<TDateEdit*>(QStringLiteral("DateEdit2"));
        if (kind == TListKind::Qualification) {
            from->setDate(today.addYears(-1));
            to->setDate(today);
        } else if (kind != TListKind::Staffing && kind != TListKind::VacantPosts) {
            from->setDate(today);
        }
        // the date's caption: the attestation term, the report date
        auto* caption = w.findChild<QLabel*>(QStringLiteral("Label5"));
        if (kind == TListKind::Attestation)
            caption->setText(QCoreApplication::translate("vc::reports::Procedures",
                                                         "Термін атестації по:                                    або більше"));
        else if (kind == TListKind::NotAttested)
            caption->setText(QCoreApplication::translate("vc::reports::Procedures",
                                                         "Термін атестації по:                               або менше"));
        else if (kind == TListKind::Qualification)
            caption->setText(QCoreApplication::translate("vc::reports::Procedures", "Звітний період:            з"));
        else if (kind == TListKind::AgeDistribution || kind == TListKind::WorkingPensioners)
            caption->setText(QCoreApplication::translate("vc::reports::Procedures", "Дата звіту"));
    };
    auto built = std::make_shared<TListRun>();
    p.compute = [kind, medTypeIds, built](TZvitTuning& w) {
        TListConditions c = w.ListConditions();
        if (c.region <= 0 && c.marked.isEmpty()) {
            ShowWarning(QCoreApplication::translate("vc::reports::Procedures", "Необхідно вибрати установу!"));
            return false;
        }
        if ((kind == TListKind::AgeDistribution || kind == TListKind::WorkingPensioners || kind == TListKind::Attestation ||
             kind == TListKind::NotAttested || kind == TListKind::Qualification) &&
            !c.dateFrom.isValid()) {
            ShowWarning(QCoreApplication::translate("vc::reports::Procedures", "Необхідно вказати дату звіту!"));
            return false;
        }
        if (kind != TListKind::Qualification)
            c.dateTo = {};
        c.considerInternsShown = true;
        c.considerInterns = w.Option(QStringLiteral("cbConsiderInterns"));
        db::Database* database = mainConnection();
        if (!database)
            return false;
        WaitWindowScope wait(0);
        lists::TStaffGroupOptions group;
        group.medTypeIds = medTypeIds;
        group.date = c.dateFrom;
        group.from = c.dateFrom;
        group.to = c.dateTo;
        group.byPeople = w.Option(QStringLiteral("cbByPeople"));
        group.specForAttest = TSettings::GetInstance()->boolValue(TIniSetting::isGetSpecForAttest);
        QString warning;
        QStringList withoutBirthDate;
        TReportTable& t = w.Result();
        switch (kind) {
        case TListKind::Attestation:
        case TListKind::NotAttested: {
            lists::TStaffGroupResult r = kind == TListKind::Attestation
                                             ? lists::BuildAttestationList(*database, c, group, &w.ConditionTxt)
                                             : lists::BuildNotAttestedList(*database, c, group, &w.ConditionTxt);
            t = r.table;
            warning = lists::CardsWithoutSpecialityWarning(r.withoutSpeciality, r.withoutSpecialityCount);
            break;
        }
        case TListKind::Qualification:
            t = lists::BuildQualificationList(*database, c, group, &w.ConditionTxt);
            break;
        case TListKind::VacantPosts:
            t = lists::BuildVacantPostsReport(*database, c, &w.ConditionTxt);
            break;
        case TListKind::WorkingPensioners: {
            lists::TPensionersResult r = lists::BuildWorkingPensionersReport(
                *database, c, {c.dateFrom, w.Option(QStringLiteral("CheckBox21"))}, &w.ConditionTxt);
            t = r.table;
            withoutBirthDate = r.withoutBirthDate;
            break;
        }
        case TListKind::Staffing: {
            const bool distribution = w.Option(QStringLiteral("cbInternDistribution"));
            t = lists::BuildStaffingReport(*database, c,
                                           {w.Option(QStringLiteral("cbIgnoreWithoutWorking")), distribution,
                                            distribution && w.Option(QStringLiteral("cbInternReport"))},
                                           &w.ConditionTxt);
            break;
        }
        case TListKind::AgeDistribution: {
            lists::TAgeResult r = lists::BuildAgeDistributionReport(*database, c, c.dateFrom, &w.ConditionTxt);
            t = r.table;
            withoutBirthDate = r.withoutBirthDate;
            break;
        }
        default:
            return false;
        }
        built->conditions = c;
        wait.release(); // before the warnings below
        if (!warning.isEmpty())
            ShowWarning(warning);
        if (!withoutBirthDate.isEmpty())
            ShowWarning(QCoreApplication::translate("vc::reports::Procedures", "Без дати народження (не враховані у звіті): %1")
                            .arg(withoutBirthDate.join(QStringLiteral(", "))));
        return true;
    };
    p.print = [kind, medTypeIds, built](TZvitTuning& w) {
        if (w.Result().rows.isEmpty())
            return false;
        const int suite = ChooseExportApplication();
        if (suite == 0)
            return false;
        const TListConditions& c = built->conditions;
        TListPrintJob job = listPrintJob(w, c, listLayout(kind, w.Result(), medTypeIds));
        if (listOfStaffGroup(kind))
            job.staffTypeText = GetMedStaffGroupName(c, medTypeIds);
        job.postCaption = !isJournalKind(kind);
        job.post = c.levels.post;
        job.speciality = c.levels.speciality;
        if (kind == TListKind::WorkingPensioners)
            job.baseAge = std::round(vc::PensionAgeMonths(c.dateFrom) / 12.0 * 100.0) / 100.0;
        return printUnderWait(job, suite);
    };
    return p;
}

namespace {

TReportProcedure journalProcedure(TListKind kind, const QString& caption)
{
    TReportProcedure p;
    p.reportId = -1;
    p.caption = caption;
    p.hidedecode = true;
    p.printTableShown = true;
    p.categoriesTied = kind == TListKind::DismissalJournal;
    p.shown = {QStringLiteral("cbOblast"),   QStringLiteral("cbGruppa"),     QStringLiteral("cbTerritoriy"),
               QStringLiteral("cbNomUstan"), QStringLiteral("cbPodrazd"),    QStringLiteral("DBEdit2"),
               QStringLiteral("RxDBLookupCombo9"), QStringLiteral("RxDBCB_Shtat"), QStringLiteral("dbeTip_Ustan"),
               QStringLiteral("dbeTip_Zakladu"), QStringLiteral("bMedLevel"), QStringLiteral("DateEdit1"),
               QStringLiteral("DateEdit2"),  QStringLiteral("CheckBox17"),   QStringLiteral("CheckBox18"),
               QStringLiteral("CheckBox19")};
    // the hiring journal groups by staff type too
    if (kind == TListKind::HiringJournal)
        p.shown << QStringLiteral("cbMedPrac");
    p.prepare = [kind](TZvitTuning& w) {
        w.ResetConditions();
        for (int level = tlRegion; level <= tlSpeciality; ++level)
            w.LevelBox(TTuningLevel(level))->setChecked(false);
        // a year back from the working date to it, every category
        QDate today;
        if (db::Database* database = mainConnection())
            today = GetSystemDate(*database);
        if (!today.isValid())
            today = QDate::currentDate();
        w.findChild<TDateEdit*>(QStringLiteral("DateEdit1"))->setDate(today.addYears(-1));
        w.findChild<TDateEdit*>(QStringLiteral("DateEdit2"))->setDate(today);
        if (kind == TListKind::DismissalJournal) {
            const char* captions[3] = {QT_TRANSLATE_NOOP("vc::reports::Procedures", "всіх звільнених працівників"),
                                       QT_TRANSLATE_NOOP("vc::reports::Procedures", "звільнених основних працівників"),
                                       QT_TRANSLATE_NOOP("vc::reports::Procedures", "звільнених зовнішніх працівників")};
            for (int i = 0; i < 3; ++i)
                w.findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(17 + i))
                    ->setText(QCoreApplication::translate("vc::reports::Procedures", captions[i]));
        }
        for (int i = 0; i < 3; ++i)
            w.SetOption(QStringLiteral("CheckBox%1").arg(17 + i), true);
    };
    auto built = std::make_shared<TListRun>();
    // the print of the lists, with the journal's layout
    auto print = std::make_shared<std::function<bool(TZvitTuning&)>>();
    p.compute = [kind, built, print](TZvitTuning& w) {
        TListConditions c = w.ListConditions();
        if (c.region <= 0 && c.marked.isEmpty()) {
            ShowWarning(QCoreApplication::translate("vc::reports::Procedures", "Необхідно вибрати установу!"));
            return false;
        }
        db::Database* database = mainConnection();
        if (!database)
            return false;
        lists::TJournalOptions o;
        o.from = c.dateFrom;
        o.to = c.dateTo;
        for (int i = 0; i < 3; ++i)
            o.category[i] = w.Option(QStringLiteral("CheckBox%1").arg(17 + i));
        o.conditions = c;
        {
            WaitWindowScope wait(0);
            w.Result() = kind == TListKind::HiringJournal ? lists::BuildHiringJournal(*database, o, &w.ConditionTxt)
                                                          : lists::BuildDismissalJournal(*database, o, &w.ConditionTxt);
        }
        built->conditions = c;
        // a journal is printed as soon as it is built
        if (!w.Result().rows.isEmpty() && *print)
            (*print)(w);
        return true;
    };
    p.print = [kind, built](TZvitTuning& w) {
        if (w.Result().rows.isEmpty())
            return false;
        const int suite = ChooseExportApplication();
        if (suite == 0)
            return false;
        TListPrintJob job = listPrintJob(w, built->conditions, listLayout(kind, w.Result(), QString()));
        job.postCaption = false;
        return printUnderWait(job, suite);
    };
    *print = p.print;
    return p;
}

} // namespace

} // namespace vc::reports
