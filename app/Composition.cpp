#include "app/Composition.h"

#include "core/db/Database.h"
#include "core/ui/WebAddress.h"
#include "shell/mainwindow/AbsentCommands.h"

#include "core/rules/Dates.h"
#include "core/data/VellData.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/DataModuleHooks.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/hooks/ProgramTermination.h"
#include "core/hooks/SpreadsheetOutput.h"
#include "core/objects/ApplicationInstance.h"
#include "core/objects/CommonDataUtil.h"
#include "core/objects/SecurityRole.h"
#include "core/rules/PayServices.h"
#include "core/rules/RulesHooks.h"
#include "core/rules/SystemRoutines.h"
#include "core/rules/WaitWindow.h"
#include "core/settings/SettingsFiles.h"
#include "core/state/RegisterNavigation.h"
#include "core/state/RegisterState.h"
#include "core/ui/GridRoutines.h"
#include "core/ui/MessageBoxes.h"
#include "dictionaries/AdminRights.h"
#include "dictionaries/DicVersions.h"
#include "dictionaries/HeadSalary.h"
#include "dictionaries/ui/Register.h"
#include "institutions/ui/Register.h"
#include "institutions/dictionaries/TerritoryLists.h"
#include "institutions/ustan/UstanEditor.h"
#include "institutions/ustan/UstanRegister.h"
#include "personnel/register/PaymentView.h"
#include "orders/ui/Register.h"
#include "vacations/ui/Register.h"
#include "webservices/ui/Register.h"
#include "service/database/Update.h"
#include "service/ui/Register.h"
#include "personnel/ui/Register.h"
#include "office/ui/Register.h"
#include "core/hooks/ErrorTextTranslator.h"
#include "shell/errors/ErrorMessages.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/FormBases.h"
#include "shell/framework/PlainDictionaries.h"
#include "shell/framework/ShellHooks.h"
#include "shell/pickers/WorkerSelect.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/MainServices.h"
#include "shell/settingsui/PrgTuningHooks.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/mainwindow/MenuTable.h"
#include "shell/settingsui/PrgTuning.h"
#include "shell/startup/AboutWindows.h"
#include "shell/startup/Appearance.h"
#include "shell/startup/StartUp.h"
#include "shell/widgets/HelpWindows.h"
#include "shell/widgets/WaitForm.h"
#include "staff/ui/Register.h"
#include "reports/lists/ui/Register.h"
#include "reports/universal/ui/Register.h"
#include "reports/ui/Register.h"
#include "verification/VerificationHooks.h"
#include "verification/ui/Register.h"
#include "personnel/cardtabs/CertificateRegister.h"
#include "webservices/ehealth/EHealth.h"
#include "webservices/ui/EHealthWidgets.h"

#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <cstdio>
#include <stdexcept>

namespace vc::app {

namespace {

// The shell's own windows and commands, and the shell's side of the hooks of the layers below.
void registerShell()
{
    InstallShellHooks();
    RegisterPlainDictionaries();
    auto& dispatcher = TCommandDispatcher::instance();
    dispatcher.RegisterTarget(QStringLiteral("TPrgTuning"), [](QObject*, const QVariant&) { TPrgTuning::Execute(); });
    dispatcher.RegisterTarget(QStringLiteral("TAboutProg.show_form"),
                              [](QObject*, const QVariant&) { TAboutProg::show_form(TCommandDispatcher::instance().OwnerWindow()); });

    // A lost connection ends the program through its main window, so that layouts are saved.
    SetTerminationHandler([] {
        if (TFMain* main = TFMain::Instance())
            main->close();
        QCoreApplication::exit(1);
    });
}

struct THookProbe {
    const char* name;
    std::function<bool()> isSet;
};

// Probes a hook kept behind a setter that returns the previous value.
template <typename Setter>
bool probeBySetter(Setter set)
{
    auto previous = set({});
    const bool present = bool(previous);
    set(std::move(previous));
    return present;
}

// Every hook a subsystem declares for another to set. A new hook is added here with the one
// that sets it.
const std::vector<THookProbe>& hookProbes()
{
    static const std::vector<THookProbe> probes = {
        {"dataModuleHooks.showWorkingDate", [] { return bool(dataModuleHooks().showWorkingDate); }},
        {"prgTuningHooks.showMinSalaryDetails", [] { return bool(prgTuningHooks().showMinSalaryDetails); }},
        {"prgTuningHooks.applyMinSalaryDefaults", [] { return bool(prgTuningHooks().applyMinSalaryDefaults); }},
        {"prgTuningHooks.editChargeTexts", [] { return bool(prgTuningHooks().editChargeTexts); }},
        {"dataModuleHooks.ensureStaffScheduleWindow", [] { return bool(dataModuleHooks().ensureStaffScheduleWindow); }},
        {"dataModuleHooks.staffScheduleShowing", [] { return bool(dataModuleHooks().staffScheduleShowing); }},
        {"dataModuleHooks.subdivisionStaffReportExists", [] { return bool(dataModuleHooks().subdivisionStaffReportExists); }},
        {"dataModuleHooks.staffScheduleShowsSubdivision", [] { return bool(dataModuleHooks().staffScheduleShowsSubdivision); }},
        {"dataModuleHooks.staffScheduleWorkersBySubdivision", [] { return bool(dataModuleHooks().staffScheduleWorkersBySubdivision); }},
        {"dataModuleHooks.selectStaffScheduleWorkers", [] { return bool(dataModuleHooks().selectStaffScheduleWorkers); }},
        {"startupHooks.runDatabaseUpdate", [] { return bool(StartupHooks().runDatabaseUpdate); }},
        {"startupHooks.emergencyRepair", [] { return bool(StartupHooks().emergencyRepair); }},
        {"startupHooks.validTariffScale", [] { return bool(StartupHooks().validTariffScale); }},
        {"startupHooks.updateTariffScale", [] { return bool(StartupHooks().updateTariffScale); }},
        {"startupHooks.workerExportNeeded", [] { return bool(StartupHooks().workerExportNeeded); }},
        {"startupHooks.workerDataExport", [] { return bool(StartupHooks().workerDataExport); }},
        {"startupHooks.loadSubdivisionAccess", [] { return bool(StartupHooks().loadSubdivisionAccess); }},
        {"startupHooks.showAppMessages", [] { return bool(StartupHooks().showAppMessages); }},
        {"startupHooks.activateAppMessages", [] { return bool(StartupHooks().activateAppMessages); }},
        {"startupHooks.openPersonnelRegister", [] { return bool(StartupHooks().openPersonnelRegister); }},
        {"startupHooks.showStatus", [] { return bool(StartupHooks().showStatus); }},
        {"startupHooks.enableMainMenu", [] { return bool(StartupHooks().enableMainMenu); }},
        {"startupHooks.showSchedulerMenu", [] { return bool(StartupHooks().showSchedulerMenu); }},
        {"startupHooks.setActionVisible", [] { return bool(StartupHooks().setActionVisible); }},
        {"rulesHooks.rememberSelection", [] { return bool(rulesHooks().rememberSelection); }},
        {"rulesHooks.reportError", [] { return bool(rulesHooks().reportError); }},
        {"rulesHooks.isWindowOpen", [] { return bool(rulesHooks().isWindowOpen); }},
        {"rulesHooks.computeForm17", [] { return bool(rulesHooks().computeForm17); }},
        {"verificationHooks.vacationRecheck", [] { return bool(verificationHooks().vacationRecheck); }},
        {"registerNavigationHooks.openRegister", [] { return bool(registerNavigationHooks().openRegister); }},
        {"registerNavigationHooks.freeHiddenStaffSchedule", [] { return bool(registerNavigationHooks().freeHiddenStaffSchedule); }},
        {"registerNavigationHooks.openWorkerCard", [] { return bool(registerNavigationHooks().openWorkerCard); }},
        {"registerNavigationHooks.showOrderPoint", [] { return bool(registerNavigationHooks().showOrderPoint); }},
        {"registerNavigationHooks.orderPointWindowOpen", [] { return bool(registerNavigationHooks().orderPointWindowOpen); }},
        {"registerNavigationHooks.refilterStaffScheduleForInstitution", [] { return bool(registerNavigationHooks().refilterStaffScheduleForInstitution); }},
        {"registerNavigationHooks.syncStaffScheduleWithSubdivision", [] { return bool(registerNavigationHooks().syncStaffScheduleWithSubdivision); }},
        {"payServices.personnelRegisterDataSet", [] { return bool(payServices().personnelRegisterDataSet); }},
        {"payServices.experience", [] { return bool(payServices().experience); }},
        {"payServices.qualificationCategory", [] { return bool(payServices().qualificationCategory); }},
        {"payServices.minimalWage", [] { return bool(payServices().minimalWage); }},
        {"ustanRegisterHooks.createFollowers", [] { return bool(ustan::UstanRegisterHooks().createFollowers); }},
        {"ustanRegisterHooks.staffScheduleFollows", [] { return bool(ustan::UstanRegisterHooks().staffScheduleFollows); }},
        {"ustanRegisterHooks.personnelFollows", [] { return bool(ustan::UstanRegisterHooks().personnelFollows); }},
        {"ustanRegisterHooks.personnelAutoRefresh", [] { return bool(ustan::UstanRegisterHooks().personnelAutoRefresh); }},
        {"ustanRegisterHooks.personnelRefilter", [] { return bool(ustan::UstanRegisterHooks().personnelRefilter); }},
        {"ustanRegisterHooks.eHealthDictionaryCount", [] { return bool(ustan::UstanRegisterHooks().eHealthDictionaryCount); }},
        {"ustanRegisterHooks.eHealthEditor", [] { return bool(ustan::UstanRegisterHooks().eHealthEditor); }},
        {"waitWindow", [] { return WaitWindow() != nullptr; }},
        {"securityRoleFactory", [] { return probeBySetter([](SecurityRoleFactory f) { return SetSecurityRoleFactory(std::move(f)); }); }},
        {"institutionPicker", [] { return probeBySetter([](InstitutionPickerHook h) { return SetInstitutionPicker(std::move(h)); }); }},
        {"terminationHandler", [] { return probeBySetter([](TerminationHandler h) { return SetTerminationHandler(std::move(h)); }); }},
        {"gridExportHandler", [] { return HasGridExportHandler(); }},
        {"spreadsheetOutput", [] { return probeBySetter([](std::shared_ptr<ISpreadsheetOutput> o) { return SetSpreadsheetOutput(std::move(o)); }); }},
        {"spreadsheetAvailableQuery", [] { return HasSpreadsheetAvailableQuery(); }},
        {"restoreDatabaseRoutine", [] { return HasRestoreDatabaseRoutine(); }},
        {"webAddressOpener", [] { return probeBySetter([](WebAddressOpener o) { return SetWebAddressOpener(std::move(o)); }); }},
        {"headSalaryCalculator", [] { return probeBySetter([](dictionaries::HeadSalaryCalculator c) { return dictionaries::SetHeadSalaryCalculator(std::move(c)); }); }},
        {"workerCardOpener", [] { return HasWorkerCardOpener(); }},
        {"certificateRegister.findByNumber", [] { return bool(cardtabs::certificateRegister().findByNumber); }},
        {"certificateRegister.importWindow", [] { return bool(cardtabs::certificateRegister().importWindow); }},
        {"paySummaryFunction", [] { return bool(personnel::PaySummaryFunction()); }},
        {"applicationMessagesHook", [] { return HasApplicationMessagesHook(); }},
        {"headPostPicker", [] { return ustan::HasHeadPostPicker(); }},
        {"universalReportWindowQuery", [] { return HasUniversalReportWindowQuery(); }},
        {"eHealthBrowserOpener", [] { return webservices::HasEHealthBrowserOpener(); }},
        {"eHealthEdrpouReader", [] { return webservices::HasEHealthEdrpouReader(); }},
    };
    return probes;
}

} // namespace

TProgramOptions ProgramOptionsFromEnvironment()
{
    TProgramOptions options;
    const QString user = qEnvironmentVariable("VELLUMCARE_USER").trimmed();
    if (!user.isEmpty()) {
        auto input = std::make_shared<TLogOnInput>();
        input->user = user.toUpper();
        input->role = qEnvironmentVariable("VELLUMCARE_ROLE").trimmed();
        if (qEnvironmentVariableIsSet("VELLUMCARE_PASSWORD")) {
            input->password = qEnvironmentVariable("VELLUMCARE_PASSWORD");
        } else {
            QTextStream in(stdin);
            input->password = in.readLine();
        }
        options.unattendedLogOn = std::move(input);
    }
    // Message boxes show in an unattended log-on too; the tests have their own switch.
    if (qEnvironmentVariable("VELLUMCARE_NO_MESSAGE_BOXES") == QStringLiteral("1"))
        options.messageBoxes = false;
    options.exitAfterStart = qEnvironmentVariable("VELLUMCARE_EXIT_AFTER_START") == QStringLiteral("1");
    return options;
}

void ComposeServices()
{
    registerShell();
    institutions::RegisterSubsystem();
    output::RegisterSubsystem();
    dictionaries::RegisterSubsystem();
    staff::RegisterSubsystem();
    personnel::RegisterSubsystem();
    lists::RegisterSubsystem();
    universal::RegisterSubsystem();
    reports::RegisterReportWindows();
    verification::RegisterSubsystem();
    orders::RegisterSubsystem();
    vacations::RegisterSubsystem();
    service::RegisterSubsystem();
    webservices::RegisterSubsystem();
    // The start-up upgrade offers the dictionaries' reference scripts of the update folder to
    // those who may run them; a user of a local file runs them on its administrator's attachment.
    service::SetDictionaryStandardisation(
        {[](db::Database& database) {
             if (!dictionaries::MayStandardiseDictionaries(database))
                 return false;
             dictionaries::TDicVersions versions(database, dataFolder(QStringLiteral("update")));
             return versions.IsNeedUpdate();
         },
         [](db::Database& database, QString* errors) {
             const std::unique_ptr<db::Database> admin = dictionaries::LocalStandardisationAttachment(database);
             dictionaries::TDicVersions versions(admin ? *admin : database, dataFolder(QStringLiteral("update")));
             versions.IsNeedUpdate();
             const bool ok = versions.Execute(false);
             if (errors)
                 *errors = versions.ErrorList();
             return ok;
         }});
}

QStringList UnsetHooks()
{
    QStringList unset;
    for (const THookProbe& p : hookProbes()) {
        const QString name = QString::fromLatin1(p.name);
        if (!p.isSet())
            unset << name;
    }
    return unset;
}

QStringList UnsetMenuCommands()
{
    const TCommandDispatcher& d = TCommandDispatcher::instance();
    QStringList unset;
    QSet<QString> seen;
    for (const auto* table : {&FullMenuBar(), &SchedulerMenuBar(), &UnlistedActions()})
        for (const TMenuEntry* e : FlattenMenu(*table)) {
            if (e->action.isEmpty() || e->family == TCommandFamily::Submenu || e->family == TCommandFamily::Separator)
                continue;
            if (IsAbsentCommand(e->action))
                continue; // a form the program does not build: never shown

            if (seen.contains(e->action))
                continue;
            seen.insert(e->action);
            // registered is enough: a command may wait for the log-on (a configured report for
            // its database's configuration)
            if (!d.IsRegistered(e->action))
                unset << e->action;
        }
    return unset;
}

QStringList CompositionFaults()
{
    QStringList faults;
    for (const QString& h : UnsetHooks())
        faults << QStringLiteral("hook ") + h;
    for (const QString& c : UnsetMenuCommands())
        faults << QStringLiteral("menu command ") + c;
    return faults;
}

TProgram::TProgram(const TProgramOptions& options)
    : m_options(options)
{
    ComposeServices();

    // Instance, program folder, picker state.
    TApplicationInstance::Instance().Init();
    workFolder();
    RegisterState::instance().SelectedRecordId = picker::ProgramStart;
    if (m_options.messageBoxes)
        ui::installMessageBoxes();
    // The desktop's icon theme, or the program's own when the desktop names none.
    ChooseIconTheme();
    // F1 in any window opens its page of the manuals.
    InstallWindowHelpKey();
    if (m_options.unattendedLogOn)
        SetUnattendedLogOn(*m_options.unattendedLogOn);
    SetExitAfterStart(m_options.exitAfterStart);

    // The data module exists before the main window's first activation logs on; the query pool
    // lends its queries on the data module's connection and default transaction.
    m_dataModule = std::make_unique<TVellData>();
    m_pool = std::make_unique<TCommonDataUtil>();

    m_main = std::make_unique<TFMain>();
    MainFormCreate(*m_main);
    SetMainMenuEnabler([] {
        if (auto& h = StartupHooks(); h.enableMainMenu)
            h.enableMainMenu(true);
    });
    // The program's title is the display name every window's title carries; the progress of long
    // work that the wait window adds to it ("… 98%") shows on the main window alone, so that a
    // message shown during the work or at its end is not titled with a percentage.
    SetApplicationTitleSink([main = QPointer<TFMain>(m_main.get())](const QString& title) {
        static const QRegularExpression progress(QStringLiteral(" \\d+%$"));
        const QRegularExpressionMatch m = progress.match(title);
        QApplication::setApplicationDisplayName(QString(title).remove(progress));
        if (!main)
            return;
        QString caption = main->windowTitle();
        caption.remove(progress);
        main->setWindowTitle(caption + (m.hasMatch() ? m.captured() : QString()));
    });
    // the engine's texts a window shows in the error box are told in the program's words
    SetErrorTextTranslator(&TranslateEngineText);
    // web pages ("Веб-сторінка програми") open in the desktop's browser
    SetWebAddressOpener(&OpenInDesktopBrowser);
    QApplication::setApplicationDisplayName(ApplicationTitle());

    CheckComposition();
}

TProgram::~TProgram()
{
    SetApplicationTitleSink({});
    TWaitForm::DestroyInstance();
    SetErrorTextTranslator({});
    SetWebAddressOpener({});
    if (m_main)
        MainFormClose();
    m_main.reset();
    m_pool.reset();
    m_dataModule.reset();
    RemoveShellHooks();
    TApplicationInstance::FreeInstance();
}

void TProgram::CheckComposition() const
{
    if (!m_options.checkComposition)
        return;
    const QStringList faults = CompositionFaults();
    if (!faults.isEmpty())
        throw std::logic_error(("The program is not completely put together; unset: "
                                + faults.join(QStringLiteral(", ")))
                                   .toStdString());
}

void TProgram::Show()
{
    auto* splash = new TTitle;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    SetSplashWindow(splash);
    splash->show();
    splash->repaint();

    TWaitForm::Instance();

    m_main->setWindowTitle(GetProgramCaption());
    MainFormShow(*m_main);
    m_main->showMaximized();
}

int RunProgram()
{
    PinLocalTimeZone();
    QApplication::setApplicationName(QStringLiteral("VellumCare"));
    QApplication::setQuitOnLastWindowClosed(false);
    int exitCode = 0;
    try {
        TProgram program(ProgramOptionsFromEnvironment());
        QObject::connect(&program.MainForm(), &QDialog::finished, qApp, [] { QCoreApplication::quit(); });
        // SIGTERM and SIGINT close the program as "Вихід" does.
        InstallStopSignals([&program] {
            program.DataModule().SetProgramClosing();
            CloseModalWindowsThen([&program] { program.MainForm().close(); });
        });
        program.Show();
        exitCode = QApplication::exec();
    } catch (const std::logic_error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 70;
    }
    return exitCode;
}

} // namespace vc::app
