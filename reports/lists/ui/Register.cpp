#include "reports/lists/ui/Register.h"

#include "reports/lists/ui/OperationalLists.h"
#include "reports/lists/ui/PhoneReportForm.h"
#include "reports/lists/ui/ReportWorkDays.h"
#include "reports/lists/ui/ScopeReports.h"
#include "reports/lists/ui/ZvitOplat.h"
#include "reports/lists/ui/ZvitShtatPodr.h"
#include "core/hooks/DataModuleHooks.h"
#include "shell/mainwindow/Dispatcher.h"

#include <QApplication>
#include <QCoreApplication>

namespace vc::lists {

void RegisterSubsystem()
{
    // While "Звіти за штатним розписом" is open, the staff schedule is left where the user put it.
    dataModuleHooks().subdivisionStaffReportExists = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TZvitShtatPodr*>(w) && w->isVisible())
                return true;
        return false;
    };
    // "Звіти за штатним розписом" of the main menu
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TZvitShtatPodr"), [](QObject*, const QVariant&) {
        TZvitShtatPodr window(TCommandDispatcher::instance().OwnerWindow());
        window.exec();
    });
    // "Звіти з оплати праці" of the main menu
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TZvitOplat"), [](QObject*, const QVariant&) {
        TZvitOplat window(TCommandDispatcher::instance().OwnerWindow());
        window.exec();
    });
    // "Телефонний довідник" of the main menu
    // "Звіти: оперативна інформація": the lists this window builds, each by its command
    const struct {
        const char* action;
        reports::TReportOperationalType kind;
    } operational[] = {{"actReportOperationalBirthList", reports::TReportOperationalType::roBirthList},
                       {"actReportOperationalTemporarilyAway", reports::TReportOperationalType::roTemporarilyAway},
                       {"actReportOperationalTemporarilyWork", reports::TReportOperationalType::roTemporarilyWork},
                       {"actReportOperationalChildren", reports::TReportOperationalType::roChildren},
                       {"actReportOperationalAgeList", reports::TReportOperationalType::roAgeList},
                       {"actReportOperationalChangeList", reports::TReportOperationalType::roChangeList},
                       {"actReportOperationalAttestation", reports::TReportOperationalType::roAttestation},
                       {"actReportOperationalQualification", reports::TReportOperationalType::roQualification}};
    for (const auto& o : operational) {
        const reports::TReportOperationalType kind = o.kind;
        TCommandDispatcher::instance().RegisterCommand(QString::fromLatin1(o.action), [kind](QObject*) {
            TfReportOperational::ShowReport(kind, TCommandDispatcher::instance().OwnerWindow());
        });
    }
    // "Звіт з непрацездатності" of the main menu
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TReportWorkDaysForm.ShowReport"),
                                                  [](QObject*, const QVariant&) { TReportWorkDaysForm::ShowReport(); });
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TPhoneReportForm.ShowPhoneReport"),
                                                  [](QObject*, const QVariant&) { TPhoneReportForm::ShowPhoneReport(); });
    // "Довідка про склад військовозобов'язаних" of "Документи"
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TListOfMilitaryPersons"), [](QObject*, const QVariant&) {
        TListOfMilitaryPersons window(TCommandDispatcher::instance().OwnerWindow());
        window.exec();
    });
    // "Звіт про формування бази даних" of "Документи"
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TZvitDatabaseFormation"), [](QObject*, const QVariant&) {
        TZvitDatabaseFormation window(TCommandDispatcher::instance().OwnerWindow());
        window.exec();
    });
    // the internal lists of "Документи" run through the report settings window (reports/ui)
}

} // namespace vc::lists
