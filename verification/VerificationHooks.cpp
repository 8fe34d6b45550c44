#include "verification/VerificationHooks.h"

namespace vc {

VerificationHooks& verificationHooks() {
    static VerificationHooks hooks;
    return hooks;
}

} // namespace vc
