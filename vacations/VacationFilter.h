#pragma once
// The filter of the worker's vacations list: a kind name part, the working period's bounds, a post
// and "останні відпустки" (the latest record of each kind, or of a kind counted by working
// years the records of each post's latest working period).
#include "vacations/WorkerVacations.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vc::vacations {

struct TVacationFilter {
    QString kindText;   // part of the kind's name, any letter case; blank: any kind
    QDate periodFrom;   // the working period begins on it or later
    QDate periodTill;   // the working period ends on it or earlier
    int postId = 0;     // above 0: the records of that post
    bool lastOnly = false;
};

// The ids of the records that pass, in the order of `data.records`.
QList<int> FilterVacations(const TWorkerVacationData& data, const TVacationKinds& kinds, const TVacationFilter& filter);

} // namespace vc::vacations
