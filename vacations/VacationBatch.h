#pragma once
// The vacation data of every worker at once (four reads in all, not four per worker), and the
// remaining days of each computed from it, for lists and recounts over a whole database.
#include "vacations/WorkerVacations.h"

#include <QMap>

namespace vc::vacations {

// Every worker's records, posts with their staff-row days, transfers and sick leaves, by worker.
QMap<TWorkerKey, TWorkerVacationData> ReadAllWorkerVacations(db::Database& db, db::Transaction& tr);

// The remaining-days rows of every worker (as RestRows gives them for one).
QMap<TWorkerKey, QList<TRestRow>> RestRowsOfAll(const QMap<TWorkerKey, TWorkerVacationData>& all, const TVacationKinds& kinds,
                                                const TVacationCalendar& calendar);

} // namespace vc::vacations
