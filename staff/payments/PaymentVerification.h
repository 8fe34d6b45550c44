#pragma once
// The check of the workers' pay rows against the staff schedule, read only: for every worker post
// of an institution (or of a subdivision and those below it) its rows beside the rows of the
// staff row it holds, the staff row's kinds the worker lacks, and the amounts of kinds 101, 320
// and 103 the worker lacks but would be entitled to. Rows count by the one validity rule of the
// pay rows (OPL_FROM empty or not after the date, OPL_TO empty or after it). Database errors are
// raised.

#include "core/db/Decimal.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace vc::staff {

struct TVerifyLine {
    bool Header = false; // a subdivision's heading: Priority and Post (its name) only
    QString Priority;    // the subdivision's code on a heading
    int Number = 0;      // running number within the subdivision
    TWorkerKey Worker;
    QString Post;        // the post name (four spaces and the subdivision's name on a heading)
    QString PostName;    // the worker's name
    QString PaymentName;
    int Kind = 0; // DIC_OPL_ID
    std::optional<db::Decimal> WorkerAmount; // "Сума (надана працівнику)"
    std::optional<db::Decimal> StaffAmount;  // "Сума (за шт.розп)" or the computed entitlement
    db::Decimal Rates{0, 2};
    QString Notes;
};

// `subdivision` 0: every subdivision of the institution.
QList<TVerifyLine> VerifyPayments(const TInstitutionKey& institution, int subdivision, const QDate& date);

} // namespace vc::staff
