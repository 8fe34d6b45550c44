#include "personnel/card/ui/CardWindows.h"

#include "core/data/VellData.h"
#include "core/db/DbError.h"
#include "core/hooks/MessageDialog.h"
#include "personnel/card/ui/CardEditor.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/ui/PersonnelWindows.h"

#include <QVariant>

namespace vc::personnel {

bool ShowWorkerCard(const TWorkerKey& worker, QWidget* parent, const TPostKey& post) {
    TFormReg_Kadr_PDEd card(requireVellData().pFIBDatabase(), parent);
    try {
        card.OpenCard(worker);
    } catch (const db::DbError& e) {
        ShowError(e.text());
        return false;
    }
    card.SetPostKey(post);
    const int result = card.exec();
    return result == QDialog::Accepted || card.Modified();
}

TWorkerKey ShowNewWorkerCard(const TInstitutionKey& institution, QWidget* parent) {
    if (!MayChangeWorkers())
        return {institution, 0};
    TFormReg_Kadr_PDEd card(requireVellData().pFIBDatabase(), parent);
    card.StartNewCard(institution);
    card.exec();
    return card.Card().inserting ? TWorkerKey{institution, 0} : card.WorkerKey();
}

void RegisterCardWindows() {
    PersonnelWindows().openCard = [](const TWorkerKey& worker, QWidget* parent, const TPostKey& post) {
        return ShowWorkerCard(worker, parent, post);
    };
    PersonnelWindows().newCard = [](const TInstitutionKey& institution, QWidget* parent) {
        return ShowNewWorkerCard(institution, parent);
    };
}

} // namespace vc::personnel
