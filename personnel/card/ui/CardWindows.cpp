#include "personnel/card/ui/CardWindows.h"

#include "core/data/VellData.h"
#include "core/db/DbError.h"
#include "core/hooks/MessageDialog.h"
#include "personnel/card/ui/CardEditor.h"
#include "personnel/objects/PersonnelRights.h"
#include "shell/mainwindow/Dispatcher.h"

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
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TFormReg_Kadr_PDEd"), [](QObject* owner, const QVariant& argument) {
        const QVariantList k = argument.toList();
        if (k.size() < 4)
            return;
        const TInstitutionKey inst{k[0].toInt(), k[1].toInt(), k[2].toInt(), k[3].toInt()};
        QWidget* parent = qobject_cast<QWidget*>(owner);
        const int worker = k.size() > 4 ? k[4].toInt() : 0;
        if (worker > 0)
            ShowWorkerCard({inst, worker}, parent);
        else
            ShowNewWorkerCard(inst, parent);
    });
}

} // namespace vc::personnel
