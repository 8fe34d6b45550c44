#include "core/rules/RulesHooks.h"

namespace vc {

RulesHooks& rulesHooks() {
    static RulesHooks hooks;
    return hooks;
}

} // namespace vc
