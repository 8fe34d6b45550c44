#include "shell/settingsui/PrgTuningHooks.h"

namespace vc {

TPrgTuningHooks& prgTuningHooks()
{
    static TPrgTuningHooks hooks;
    return hooks;
}

} // namespace vc
