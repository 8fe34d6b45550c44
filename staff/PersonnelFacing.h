#pragma once
// What the personnel operations need of the staff schedule: the staff-row counters after a post
// changes, by the staff schedule's own rules (RecountStaffRates). (The replacement chains are
// staff/ReplacementChains.h.)

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <functional>

namespace vc {

struct PersonnelFacing {
    // Recounts the occupied and free rates of a staff row (STAVKA_ZAN, STAVKA_SVOB of REG_SHTAT)
    // from the posts on it, in `tr`, not committed.
    std::function<void(db::Database&, db::Transaction&, const TStaffKey&)> recountStaffRow;

};

PersonnelFacing& personnelFacing();

} // namespace vc
