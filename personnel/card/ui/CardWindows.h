#pragma once
// Opening the personnel card: a worker's card, or a new card of an institution. Both check the
// user's rights themselves (a new card needs the right to change workers).
#include "core/keys/Keys.h"

#include <memory>

class QWidget;

namespace vc::personnel {

class TFormReg_Kadr_PDEd;

// The card window an opener shows. Building the card's pages is most of what showing a card
// costs, so a closed card is kept (hidden, a child of the window it was last opened over, else of
// the main window) and filled anew for the next worker, over whichever window opens it. A card
// opened while the kept one is in use (from within a card) gets a window of its own.
class TCardWindow {
public:
    explicit TCardWindow(QWidget* parent);
    ~TCardWindow();
    TCardWindow(const TCardWindow&) = delete;
    TCardWindow& operator=(const TCardWindow&) = delete;
    TFormReg_Kadr_PDEd* operator->() const { return get(); }
    TFormReg_Kadr_PDEd* get() const;

private:
    std::unique_ptr<TFormReg_Kadr_PDEd> m_own;
};

// Shows the card of `worker` modally (on `post` when its post part is above 0); true when
// something of the worker was stored while it was open.
bool ShowWorkerCard(const TWorkerKey& worker, QWidget* parent = nullptr, const TPostKey& post = {});
// Shows a new card of `institution`; the key of the stored card, its worker part 0 when nothing
// was stored.
TWorkerKey ShowNewWorkerCard(const TInstitutionKey& institution, QWidget* parent = nullptr);

// Sets the card's entries (openCard, newCard) of the personnel windows' table.
void RegisterCardWindows();

} // namespace vc::personnel
