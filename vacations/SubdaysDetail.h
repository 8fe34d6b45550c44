#pragma once
// Why the length of a vacation in a working year changed: the unpaid leaves (kinds 90, 99, 100)
// whose days from 24.12.2023 on are not counted towards the working year, with the proportional
// reduction of the days due, and the sick leaves that fell inside the year's annual vacations.
#include "vacations/WorkerVacations.h"

#include <QStringList>

namespace vc::vacations {

struct TSubdaysDetailRow {
    QString kindName;   // the vacation's kind or the absence's reason
    int days = 0;       // the duration recounted after the unpaid days so far (unpaid leaves)
    int subDays = 0;    // its days not counted towards the working year (unpaid leaves)
    QDate from, to;
    int length = 0;     // the vacation's days used, the absence's days
    int changeDays = 0; // the sick leave's days inside the vacation
    bool sickLeave = false;
};

struct TSubdaysDetail {
    TVacationPeriod year;
    int commonDays = 0;   // the days due before the reduction
    int yearDays = 0;     // the days of the working year
    int notCounted = 0;   // the unpaid days not counted
    int reduction = 0;    // the days taken off
    int sickDays = 0;     // the sick-leave days inside the year's annual vacations
    QList<TSubdaysDetailRow> rows;
};

// The detail of a post's working year with `commonDays` days due (the post's transferred posts
// counted with it; every post of the worker when `postId` < 1). `sickLeaveName` names the sick
// leaves' rows.
TSubdaysDetail SubdaysDetail(const TWorkerVacationData& data, const TVacationKinds& kinds, int postId,
                             const TVacationPeriod& year, int commonDays, const QString& sickLeaveName);

} // namespace vc::vacations
