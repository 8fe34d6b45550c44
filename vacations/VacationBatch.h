#pragma once
// The vacation data of every worker at once (four reads in all, not four per worker), and the
// remaining days of each computed from it, for lists and recounts over a whole database.
#include "vacations/WorkerVacations.h"

#include <QMap>

#include <memory>
#include <optional>

namespace vc {
class TVacationRecheck;
}

namespace vc::vacations {

// Every worker's records, posts with their staff-row days, transfers and sick leaves, by worker
// (of one institution only, when one is given).
QMap<TWorkerKey, TWorkerVacationData> ReadAllWorkerVacations(db::Database& db, db::Transaction& tr,
                                                             const std::optional<TInstitutionKey>& institution = std::nullopt);
// Every worker's cached rests, by worker (of one institution only, when one is given).
QMap<TWorkerKey, QList<TRestRow>> ReadAllVacationRests(db::Database& db, db::Transaction& tr,
                                                       const std::optional<TInstitutionKey>& institution = std::nullopt);

// The remaining-days rows of every worker (as RestRows gives them for one).
QMap<TWorkerKey, QList<TRestRow>> RestRowsOfAll(const QMap<TWorkerKey, TWorkerVacationData>& all, const TVacationKinds& kinds,
                                                const TVacationCalendar& calendar);

// The vacation check of the register check (verificationHooks().vacationRecheck): every worker's
// vacation data read at once in the check's transaction, each worker then verified from memory as
// VerifyVacationData does, written in that transaction only when `write`.
std::unique_ptr<TVacationRecheck> MakeVacationRecheck(db::Database& db, db::Transaction& tr,
                                                      const std::optional<TInstitutionKey>& institution, bool write);

} // namespace vc::vacations
