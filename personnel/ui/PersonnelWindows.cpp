#include "personnel/ui/PersonnelWindows.h"

#include "core/hooks/MessageDialog.h"
#include "personnel/objects/PersonnelRights.h"

#include <QCoreApplication>

namespace vc::personnel {

namespace {

void tellNotAvailable()
{
    ShowWarning(QCoreApplication::translate("vc::personnel", "Це вікно ще не входить до цієї версії програми."));
}

} // namespace

TPersonnelWindows& PersonnelWindows()
{
    static TPersonnelWindows table;
    return table;
}

// The rights are checked here, not by the callers: the staff register, the reports' drill-downs,
// the schedules and the messages all open workers through these functions. The card and the
// posts window then show only what the restricted view allows.
bool openCard(const TWorkerKey& worker, QWidget* parent, const TPostKey& post)
{
    if (!PersonnelWindows().openCard) {
        tellNotAvailable();
        return false;
    }
    if (!MayViewWorkers())
        return false;
    PersonnelWindows().openCard(worker, parent, post);
    return true;
}

TWorkerKey newCard(const TInstitutionKey& institution, QWidget* parent)
{
    if (!PersonnelWindows().newCard) {
        tellNotAvailable();
        return {};
    }
    if (!MayViewWorkers())
        return {};
    return PersonnelWindows().newCard(institution, parent);
}

bool openPosts(const TWorkerKey& worker, QWidget* parent)
{
    if (!PersonnelWindows().openPosts) {
        tellNotAvailable();
        return false;
    }
    if (!MayViewWorkers())
        return false;
    PersonnelWindows().openPosts(worker, parent);
    return true;
}

bool openRegister(const TWorkerKey& worker, QWidget* parent)
{
    if (!PersonnelWindows().openRegister) {
        tellNotAvailable();
        return false;
    }
    if (!MayViewWorkers())
        return false;
    PersonnelWindows().openRegister(worker, parent);
    return true;
}

bool openAbsent(const TWorkerKey& worker, QWidget* parent)
{
    if (!PersonnelWindows().openAbsent) {
        tellNotAvailable();
        return false;
    }
    return PersonnelWindows().openAbsent(worker, parent);
}

bool pickWorkType(QWidget* parent, int& workTypeId)
{
    if (!PersonnelWindows().pickWorkType) {
        tellNotAvailable();
        return false;
    }
    return PersonnelWindows().pickWorkType(parent, workTypeId);
}

bool editVacation(const TWorkerKey& worker, int action, int vacationId, QWidget* parent)
{
    if (!PersonnelWindows().editVacation) {
        tellNotAvailable();
        return false;
    }
    return PersonnelWindows().editVacation(worker, action, vacationId, parent);
}

void printFormP3(const TWorkerKey& worker, int vacationId, QWidget* parent)
{
    if (!PersonnelWindows().printFormP3) {
        tellNotAvailable();
        return;
    }
    PersonnelWindows().printFormP3(worker, vacationId, parent);
}

} // namespace vc::personnel
