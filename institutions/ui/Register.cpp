#include "institutions/ui/Register.h"

#include "institutions/copy/CopyDialogs.h"
#include "institutions/dictionaries/TerritoryLists.h"
#include "institutions/podrazd/SubdivisionAccess.h"
#include "institutions/podrazd/SubdivisionRegister.h"
#include "institutions/ustan/UstanRegister.h"
#include "shell/mainwindow/Dispatcher.h"

namespace vc::institutions {

void RegisterSubsystem()
{
    ustan::RegisterInstitutionRegister();
    RegisterSubdivisionRegister();
    RegisterInstitutionDictionaries();
    auto& dispatcher = TCommandDispatcher::instance();
    dispatcher.RegisterTarget(QStringLiteral("TFormUstan2Podrazd"), [](QObject*, const QVariant&) {
        ShowInstitutionToSubdivisionCopy(TCommandDispatcher::instance().OwnerWindow());
    });
    dispatcher.RegisterTarget(QStringLiteral("TFormPodrazd2Ustan"), [](QObject*, const QVariant&) {
        ShowSubdivisionToInstitutionCopy(TCommandDispatcher::instance().OwnerWindow());
    });
}

} // namespace vc::institutions
