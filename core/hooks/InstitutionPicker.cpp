#include "core/hooks/InstitutionPicker.h"

namespace vc {

namespace {
InstitutionPickerHook g_picker;
}

InstitutionPickerHook SetInstitutionPicker(InstitutionPickerHook picker) {
    InstitutionPickerHook previous = std::move(g_picker);
    g_picker = std::move(picker);
    return previous;
}

bool RunInstitutionPicker(const TInstitutionKey* position) {
    return g_picker ? g_picker(position) : false;
}

} // namespace vc
