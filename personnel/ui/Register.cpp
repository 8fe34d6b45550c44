#include "personnel/ui/Register.h"

#include "core/rules/RulesHooks.h"
#include "personnel/Subsystem.h"
#include "personnel/cardtabs/CardDictionaries.h"
#include "personnel/objects/Form17Attributes.h"
#include "personnel/workhistory/WorkHistoryServices.h"

namespace vc::personnel {

void RegisterSubsystem()
{
    (void)SubsystemName();
    RegisterWorkHistoryServices();
    // The form 17 refresh of the core takes a worker's attributes from the personnel register.
    rulesHooks().computeForm17 = ComputeForm17;
    // The dictionaries the card's tabs pick from, opened from the main menu by name.
    cardtabs::RegisterCardDictionaries();
}

} // namespace vc::personnel
