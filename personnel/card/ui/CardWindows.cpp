#include "personnel/card/ui/CardWindows.h"

#include "core/data/VellData.h"
#include "core/db/DbError.h"
#include "core/hooks/MessageDialog.h"
#include "personnel/card/ui/CardEditor.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/ui/PersonnelWindows.h"
#include "shell/mainwindow/MainWindow.h"

#include <QPointer>
#include <QVariant>

namespace vc::personnel {

namespace {

struct TKeptCard {
    QPointer<TFormReg_Kadr_PDEd> window;
    bool busy = false;
};

TKeptCard& keptCard() {
    static TKeptCard kept;
    return kept;
}

} // namespace

TCardWindow::TCardWindow(QWidget* parent) {
    db::Database& database = requireVellData().pFIBDatabase();
    TKeptCard& kept = keptCard();
    QWidget* owner = parent ? parent : TFMain::Instance();
    if (kept.busy || !owner) {
        m_own = std::make_unique<TFormReg_Kadr_PDEd>(database, parent);
        return;
    }
    // a card kept for another database is not reused; one kept over another window moves over
    // this one (it goes with the window it is kept over when that window closes)
    if (kept.window && &kept.window->Database() != &database)
        delete kept.window.data();
    if (!kept.window)
        kept.window = new TFormReg_Kadr_PDEd(database, owner);
    else if (kept.window->parentWidget() != owner)
        kept.window->setParent(owner, kept.window->windowFlags());
    kept.busy = true;
}

TCardWindow::~TCardWindow() {
    if (!m_own)
        keptCard().busy = false;
}

TFormReg_Kadr_PDEd* TCardWindow::get() const { return m_own ? m_own.get() : keptCard().window.data(); }

bool ShowWorkerCard(const TWorkerKey& worker, QWidget* parent, const TPostKey& post) {
    if (!MayViewWorkers())
        return false;
    TCardWindow card(parent);
    try {
        card->OpenCard(worker);
    } catch (const db::DbError& e) {
        ShowError(e.text());
        return false;
    }
    card->SetPostKey(post);
    const int result = card->exec();
    return result == QDialog::Accepted || card->Modified();
}

TWorkerKey ShowNewWorkerCard(const TInstitutionKey& institution, QWidget* parent) {
    if (!MayViewWorkers() || !MayChangeWorkers())
        return {institution, 0};
    TCardWindow card(parent);
    card->StartNewCard(institution);
    card->exec();
    return card->Card().inserting ? TWorkerKey{institution, 0} : card->WorkerKey();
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
