#pragma once
// What the schedule windows ask of the session: the program's database, whether the user logged
// on as a scheduler, and the user's name (a session that cannot tell: not a scheduler, no name).

#include "core/connection/DBProperties.h"
#include "core/data/VellData.h"

#include <QString>

namespace vc::schedules {

inline db::Database& SessionDatabase() { return requireVellData().pFIBDatabase(); }

inline bool SessionIsScheduler() {
    try {
        return TDBProperties::GetInstance()->IsSchedulerUser();
    } catch (...) {
        return false;
    }
}

inline QString SessionUser() {
    try {
        return TDBProperties::GetInstance()->User();
    } catch (...) {
        return QString();
    }
}

} // namespace vc::schedules
