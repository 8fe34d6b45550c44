#pragma once
// The rights every command that changes a worker's card or posts checks itself (a disabled
// button is not enough: a command reached another way must refuse too).

#include "core/objects/SecurityRole.h"

#include <QString>
#include <functional>

namespace vc::personnel {

// The logged-on user's role; the program sets it after the log-on. Unset: nothing is denied.
std::function<const ISecurityRole*()>& currentRoleProvider();

// The user may see workers only in the restricted view (viewing denied, restricted viewing allowed):
// every command that changes a worker or a post is then refused.
bool IsRestrictedView();
// Whether the user may change workers (area raWorkers, action saEdit, and not only the restricted
// view). False after telling the user "У Вас відсутні права для виконання даної операції!".
bool MayChangeWorkers();
// Whether the user may see workers at all (viewing or restricted viewing allowed): every opener of
// a card, a worker's posts or the personnel register asks it, whichever window calls it. False
// after telling the user "У Вас відсутні права для виконання даної операції!".
bool MayViewWorkers();
QString NoRightsMessage();

} // namespace vc::personnel
