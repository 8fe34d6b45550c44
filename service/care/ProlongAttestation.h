#pragma once
// The batch prolongation of attestations: for the working staff of one kind in an institution,
// the attestations their posts link that ended on or after 24.02.2022 and before the chosen date
// get a copy valid until that date ("подовжена"), and the posts take it. One run is one
// transaction: all of it or nothing.
#include "core/keys/Keys.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace vc::db {
class Database;
}

namespace vc::care {

struct TProlongRow {
    int worker = 0;
    QString fio;
    QString subdivision;
    QString post;
    QString speciality;
    QString category;
    QString status; // the attestation's kind; after a run "подовжена"
    QDate attestDate;
    QDate terminTo; // after a run the new end date
    int attestation = 0; // the linked attestation; after a run the new one
    QVariant specialityId;
};

// The first day whose ended attestations are offered.
QDate ProlongationFirstDay();

// What a run would prolong (one row per worker and speciality).
QList<TProlongRow> FindProlongation(db::Database& database, const TInstitutionKey& institution, int medicalStaffKind,
                                    const QDate& newEnd);
// Prolongs them; the rows made. Database errors are raised and nothing is kept.
QList<TProlongRow> RunProlongation(db::Database& database, const TInstitutionKey& institution, int medicalStaffKind,
                                   const QDate& newEnd);

} // namespace vc::care
