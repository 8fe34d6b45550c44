// The program: makes the application objects, the main window and the data module, and runs the
// message loop. The log-on runs on the main window's first activation.
//
// Unattended start (service runs and the smoke test): VELLUMCARE_USER names the user, the
// password comes from VELLUMCARE_PASSWORD or else the first line of standard input, the role
// from VELLUMCARE_ROLE; VELLUMCARE_EXIT_AFTER_START=1 closes the main window once the start-up
// sequence has run. The password is never taken from the command line. Message boxes show in an
// unattended run too; VELLUMCARE_NO_MESSAGE_BOXES=1 (the tests' switch) sends them to the log.
#include "core/data/VellData.h"
#include "core/state/RegisterState.h"
#include "institutions/copy/CopyDialogs.h"
#include "institutions/dictionaries/InstitutionDictionaries.h"
#include "institutions/podrazd/SubdivisionRegister.h"
#include "institutions/ustan/UstanRegister.h"
#include "dictionaries/ui/Register.h"
#include "personnel/ui/Register.h"
#include "staff/ui/Register.h"
#include "reports/output/export/SpreadsheetOutputOffice.h"
#include "reports/output/ui/GridExportRegistration.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/settingsui/PrgTuning.h"
#include "core/files/WorkFolder.h"
#include "core/objects/ApplicationInstance.h"
#include "core/settings/SettingsFiles.h"
#include "core/state/RegisterState.h"
#include "core/ui/MessageBoxes.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/framework/PlainDictionaries.h"
#include "shell/framework/ShellHooks.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/startup/AboutWindows.h"
#include "shell/startup/Appearance.h"
#include "shell/startup/StartUp.h"
#include "shell/widgets/WaitForm.h"

#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

bool setUpUnattendedLogOn()
{
    const QString user = qEnvironmentVariable("VELLUMCARE_USER").trimmed();
    if (user.isEmpty())
        return false;
    vc::TLogOnInput input;
    input.user = user.toUpper();
    input.role = qEnvironmentVariable("VELLUMCARE_ROLE").trimmed();
    if (qEnvironmentVariableIsSet("VELLUMCARE_PASSWORD")) {
        input.password = qEnvironmentVariable("VELLUMCARE_PASSWORD");
    } else {
        QTextStream in(stdin);
        input.password = in.readLine();
    }
    vc::SetUnattendedLogOn(input);
    return true;
}

// The registers, windows and commands of the subsystems above the shell: the dispatcher and the
// main menu enable what is registered here.
void registerSubsystems()
{
    auto& dispatcher = vc::TCommandDispatcher::instance();
    vc::ustan::RegisterInstitutionRegister();
    vc::RegisterSubdivisionRegister();
    vc::RegisterInstitutionDictionaries();
    dispatcher.RegisterTarget(QStringLiteral("TFormUstan2Podrazd"),
                              [](QObject*, const QVariant&) { vc::ShowInstitutionToSubdivisionCopy(); });
    dispatcher.RegisterTarget(QStringLiteral("TFormPodrazd2Ustan"),
                              [](QObject*, const QVariant&) { vc::ShowSubdivisionToInstitutionCopy(); });
    dispatcher.RegisterTarget(QStringLiteral("TPrgTuning"), [](QObject*, const QVariant&) { vc::TPrgTuning::Execute(); });
    vc::output::RegisterOfficeGridExport();
    vc::output::RegisterOfficeSpreadsheetOutput();
    vc::dictionaries::RegisterSubsystem();
    vc::staff::RegisterSubsystem();
    vc::personnel::RegisterSubsystem();
}

} // namespace

int main(int argc, char** argv)
{
    vc::TGuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VellumCare"));
    QApplication::setQuitOnLastWindowClosed(false);

    // A: instance, program folder, picker state.
    vc::TApplicationInstance::Instance().Init();
    vc::workFolder();
    vc::RegisterState::instance().SelectedRecordId = vc::picker::ProgramStart;
    vc::InstallShellHooks();
    vc::RegisterPlainDictionaries();
    registerSubsystems();
    setUpUnattendedLogOn();
    if (qEnvironmentVariable("VELLUMCARE_NO_MESSAGE_BOXES") != QStringLiteral("1"))
        vc::ui::installMessageBoxes();
    vc::ChooseIconTheme();
    vc::SetExitAfterStart(qEnvironmentVariable("VELLUMCARE_EXIT_AFTER_START") == QStringLiteral("1"));

    int exitCode = 0;
    {
        // The data module exists before the main window's first activation logs on.
        vc::TVellData dataModule;

        vc::TFMain mainForm;
        vc::MainFormCreate(mainForm);
        vc::SetMainMenuEnabler([] {
            if (auto& h = vc::StartupHooks(); h.enableMainMenu)
                h.enableMainMenu(true);
        });
        vc::SetApplicationTitleSink([](const QString& title) { QApplication::setApplicationDisplayName(title); });
        QApplication::setApplicationDisplayName(vc::ApplicationTitle());
        // SIGTERM and SIGINT close the program as "Вихід" does.
        vc::InstallStopSignals([&mainForm] { vc::CloseModalWindowsThen([&mainForm] { mainForm.close(); }); });
        QObject::connect(&mainForm, &QDialog::finished, &app, [] {
            vc::MainFormClose();
            QCoreApplication::quit();
        });

        auto* splash = new vc::TTitle;
        splash->setAttribute(Qt::WA_DeleteOnClose);
        vc::SetSplashWindow(splash);
        splash->show();
        splash->repaint();

        vc::TWaitForm::Instance();

        mainForm.setWindowTitle(vc::GetProgramCaption());
        vc::MainFormShow(mainForm);
        mainForm.showMaximized();
        exitCode = app.exec();
        vc::TWaitForm::DestroyInstance();
    }
    vc::RemoveShellHooks();
    vc::TApplicationInstance::FreeInstance();
    return exitCode;
}
