#include "verification/ui/Register.h"

#include "core/objects/DefaultTransaction.h"
#include "verification/ApplicationMessages.h"
#include "verification/VerifyExecution.h"

#include "shell/forms/FormBases.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/startup/StartUp.h"
#include "verification/ui/MessageForm.h"
#include "verification/ui/RegisterVerifyWindow.h"
#include "verification/ui/VerifyPhoneWindow.h"

namespace vc::verification {

void RegisterSubsystem() {
    // "Перевірка" of the main menu's service tools: the check of the personnel register and the
    // staff schedule
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TFVerify"), [](QObject*, const QVariant&) {
        RunRegisterVerification(TCommandDispatcher::instance().OwnerWindow());
    });
    // "Перевірка телефонних номерів" of the main menu
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TFVerifyPhone.ShowInstance"), [](QObject*, const QVariant&) {
        RunPhoneVerification(TCommandDispatcher::instance().OwnerWindow());
    });
    // "Повідомлення" of the main menu: the stored messages of the registers
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TApplicationMessages.ShowMessages"), [](QObject*, const QVariant&) {
        ShowApplicationMessages(TCommandDispatcher::instance().OwnerWindow());
    });
    // acVerifyExecute: the personnel check over every worker, its findings put into the lists of
    // the message window
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TVerifyExecution.Execute"), [](QObject*, const QVariant&) {
        ExecuteVerification(requireMainConnection(), TApplicationMessages::instance());
    });
    // and at the start, when the settings ask for it
    StartupHooks().showAppMessages = [] { ShowApplicationMessagesAtStart(TCommandDispatcher::instance().OwnerWindow()); };
    StartupHooks().activateAppMessages = [](bool activate) { ActivateApplicationMessages(activate); };
    // the program's windows bring the message window forward as they come and go
    SetApplicationMessagesHook({[](bool activate) { ActivateApplicationMessages(activate); },
                                [](const QString& formClass) { return TApplicationMessages::IsActivateFormClass(formClass); }});
}

} // namespace vc::verification
