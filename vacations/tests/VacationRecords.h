#pragma once
// A worker's vacation record as the tests of the entitlement and its details set it up: its days
// used are the days of its dates (none without a start).
#include "vacations/Entitlement.h"

#include <QDate>

namespace vc::test {

inline vacations::TVacationRecord VacationRecord(int id, int kind, int postId, const vacations::TVacationPeriod& year,
                                                 const QDate& from, const QDate& to, int due = 0) {
    vacations::TVacationRecord r;
    r.id = id;
    r.kind = kind;
    r.postId = postId;
    r.year = year;
    r.from = from;
    r.to = to;
    r.due = due;
    r.used = from.isValid() ? int(from.daysTo(to)) + 1 : 0;
    return r;
}

} // namespace vc::test
