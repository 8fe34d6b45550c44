#include "core/hooks/DataModuleHooks.h"

namespace vc {

DataModuleHooks& dataModuleHooks() {
    static DataModuleHooks hooks;
    return hooks;
}

} // namespace vc
