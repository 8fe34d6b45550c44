#pragma once
// Keys read from the current row of a query whose first columns are an institution's four
// (dic_oblast_id, gruppa, territoriy, nom_ustan); a staff row's or a worker's number follows as
// the fifth, and a post's number stands in column `postColumn`. A null part reads 0, a NUMERIC
// one its whole value.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

namespace vc {

TInstitutionKey InstitutionKeyAt(const db::Query& q);
TStaffKey StaffKeyAt(const db::Query& q);
TWorkerKey WorkerKeyAt(const db::Query& q);
TPostKey PostKeyAt(const db::Query& q, int postColumn = 5);

} // namespace vc
