#pragma once
// What the schedule windows ask of the session: the program's database, whether the user logged
// on as a scheduler and which subdivisions a scheduler sees, and the user's name (a session that cannot tell: not a scheduler, no name).

#include "core/connection/DBProperties.h"
#include "core/data/VellData.h"
#include "institutions/podrazd/SubdivisionAccess.h"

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

// The subdivisions a scheduler may see, as a condition on the subdivision alias (" and (...)";
// empty for the other roles).
inline QString SessionSubdivisionAccess(const QString& alias) {
    return TSubdivisionAccess::GetInstance().GetCondition(alias, QString(), SessionIsScheduler());
}

inline QString SessionUser() {
    try {
        return TDBProperties::GetInstance()->User();
    } catch (...) {
        return QString();
    }
}

} // namespace vc::schedules
