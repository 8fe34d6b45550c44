#pragma once
#include "core/keys/Keys.h"

#include <functional>

namespace vc {

// The institution register window in selection mode. The register registers it at start-up:
// it makes the shared register window when it does not exist yet, makes its Select action
// visible, positions the register on `position` when one is given (its position fields
// aDIC_OBLAST_ID, aGRUPPA, aTERRITORIY, aNOM_USTAN), shows it modally, hides the Select action
// again and answers whether the window closed with OK. The chosen institution is then in
// CurrentInstitution.
using InstitutionPickerHook = std::function<bool(const TInstitutionKey* position)>;

// Sets the picker (an empty one: no register in this program) and returns the previous one.
InstitutionPickerHook SetInstitutionPicker(InstitutionPickerHook picker);

// Runs the registered picker; false (nothing chosen) when none is registered.
bool RunInstitutionPicker(const TInstitutionKey* position);

} // namespace vc
