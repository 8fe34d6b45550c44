#include "staff/PersonnelFacing.h"

#include "staff/StaffUtil.h"

namespace vc {

PersonnelFacing& personnelFacing() {
    // the staff schedule's own recount, in the caller's transaction
    static PersonnelFacing facing{[](db::Database&, db::Transaction& tr, const TStaffKey& row) {
        staff::RecountStaffRates(row, tr);
    }};
    return facing;
}

} // namespace vc
