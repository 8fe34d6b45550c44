#include "core/keys/QueryKeys.h"

#include "core/db/Query.h"

namespace vc {

namespace {

// A NUMERIC column converts through the value's registered conversion (core/db/Decimal.cpp).
int partAt(const db::Query& q, int column) {
    return q.value(column).toInt();
}

} // namespace

TInstitutionKey InstitutionKeyAt(const db::Query& q) {
    return {partAt(q, 0), partAt(q, 1), partAt(q, 2), partAt(q, 3)};
}

TStaffKey StaffKeyAt(const db::Query& q) {
    return {InstitutionKeyAt(q), partAt(q, 4)};
}

TWorkerKey WorkerKeyAt(const db::Query& q) {
    return {InstitutionKeyAt(q), partAt(q, 4)};
}

TPostKey PostKeyAt(const db::Query& q, int postColumn) {
    return {WorkerKeyAt(q), partAt(q, postColumn)};
}

} // namespace vc
