#pragma once
// The business-trip certificate of an absence: the template "vidryadzenya" (Dot/vidryadzenya.fodt)
// with the worker's name, main post and passport and the trip's place, organisation, purpose,
// length and order written over its markers; a blank form for anything that is not a trip.
// Nothing is stored in the database.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vc::cardtabs {

// The absence kind of a business trip (DIC_VIDSUTNIST_ID).
inline constexpr int kBusinessTripKind = 11;

// A trip: the worker and the absence (REG_KADR_NEPRAC_ID); `empty` for the blank form.
struct TErrandKey {
    TWorkerKey worker;
    int errand = 0;
    bool empty = true;
};

struct TErrandData {
    QString lastname, name, patronymic, post, subdivision, passportSeries, passportNumber;
    QString locality, destination, reason, orderNumber, days;
    QDate orderDate;
};

// One marker of the template, its text, whether it is bold and its size.
struct TErrandMarker {
    QString marker;
    QString text;
    bool bold = false;
    int size = 12;
};

// The length of the trip as the form writes it: "1" " 1 день"; "2".."4" the number and " дні ";
// anything else, an empty text too, the text and " днів ".
QString ErrandDaysText(const QString& days);
// The worker's main post that is not dismissed and the trip; empty parts stay empty.
TErrandData ReadErrand(db::Database& database, const TErrandKey& key);
// The markers in the order of filling.
QList<TErrandMarker> ErrandMarkers(const TErrandData& d);
// Prints with the suite (1 OpenOffice: ODT, 2 Microsoft: DOCX); the document is stored and shown.
bool PrintErrandCertificate(db::Database& database, const TErrandKey& key, int suite);

} // namespace vc::cardtabs
