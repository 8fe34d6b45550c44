#pragma once
// Operations on the photos of many cards at once: find them, bring them all to the card's box,
// remove them. Each run reads the cards of one range and writes in one transaction: it completes
// or changes nothing.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QList>
#include <QString>
#include <functional>

namespace vc::personnel {

enum class TPhotoRange {
    AllButDismissed, // every institution, dismissed workers left out
    Institution,     // every card of one institution
    All,             // every card of every institution
};

// A card whose photo could not be brought to the box; the card is left as it was.
struct TPhotoFailure {
    TWorkerKey Worker;
    QString Institution; // full name
    QString TabNum;
    QString Fio;
    QString Status;
    QString MedType;
    QString Error;
};

struct TPhotoRunResult {
    int Found = 0;   // cards with a photo in the range
    int Changed = 0; // cards scaled (or whose photo was removed)
    QList<TPhotoFailure> Failures;
    bool Cancelled = false; // the user stopped the run: nothing was written
};

// Called after each card with the count done and the total; answers false to stop the run.
using TPhotoProgress = std::function<bool(int done, int total)>;

// The cards of the range that have a photo; every one is marked in the register's photo marks.
QList<TWorkerKey> FindPhotos(db::Database& database, TPhotoRange range, const TInstitutionKey& institution);

// Brings every photo of the range to the card's box as JPEG ("jpg"). A picture that cannot be
// read or written is listed and its card left unchanged; cards without a known extension are
// skipped. Database errors are raised and nothing is written.
TPhotoRunResult RescalePhotos(db::Database& database, TPhotoRange range, const TInstitutionKey& institution,
                              const TPhotoProgress& progress = {});

// Removes the photos of the range (photo and extension set to null).
TPhotoRunResult RemovePhotos(db::Database& database, TPhotoRange range, const TInstitutionKey& institution,
                             const TPhotoProgress& progress = {});

} // namespace vc::personnel
