#pragma once
// Opening the personnel card: a worker's card, or a new card of an institution. Both check the
// user's rights themselves (a new card needs the right to change workers).
#include "core/keys/Keys.h"

class QWidget;

namespace vc::personnel {

// Shows the card of `worker` modally (on `post` when its post part is above 0); true when
// something of the worker was stored while it was open.
bool ShowWorkerCard(const TWorkerKey& worker, QWidget* parent = nullptr, const TPostKey& post = {});
// Shows a new card of `institution`; the key of the stored card, its worker part 0 when nothing
// was stored.
TWorkerKey ShowNewWorkerCard(const TInstitutionKey& institution, QWidget* parent = nullptr);

// Sets the card's entries (openCard, newCard) of the personnel windows' table.
void RegisterCardWindows();

} // namespace vc::personnel
