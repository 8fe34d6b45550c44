#include "shell/startup/StartupHooks.h"

namespace vc {

TStartupHooks& StartupHooks()
{
    static TStartupHooks hooks;
    return hooks;
}

} // namespace vc
