#pragma once
// The attestation certificates of a subdivision (REG_PODRAZD_SERT): the list's query with its
// filter as bound parameters, the checks of the certificate editor, the next identifier and the
// storing of a list's cached changes. No widgets here.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "institutions/ustan/UstanData.h"

#include <QDate>
#include <QString>
#include <optional>

namespace vc::podrazd {

// What the certificate list's filter panel holds, as typed.
struct TCertificateFilter {
    QDate issuedFrom, issuedTo; // "Дата видачі" з … по (used only when both are dates)
    QString body;               // "Орган з атестації"
    QString series;             // "Серія"
    QString number;             // "№"
};

// Points the data set at the certificates of one subdivision, filtered and ordered by issue
// date, with its write statements (cached updates). Typed texts match from their beginning,
// case-insensitively under the Ukrainian collation.
void SetupSubdivisionCertificates(db::DataSet& ds, const TSubdivisionKey& key, const TCertificateFilter& filter = {});

// The checks of the certificate editor in their order: the first refused value (its column and
// the message), or nothing.
std::optional<ustan::TCheckFailure> CheckSubdivisionCertificate(const db::DataSet& row);

// The next identifier of a certificate of the subdivision (largest + 1, 1 for the first).
int NextSubdivisionCertificateId(db::Database& db, db::Transaction& tr, const TSubdivisionKey& key);

} // namespace vc::podrazd
