#include "personnel/ui/PersonnelWindows.h"

#include "core/hooks/MessageDialog.h"
#include "personnel/objects/PersonnelRights.h"

#include <QCoreApplication>

namespace vc::personnel {

namespace {

// Whether the program has the window `hook` opens; the user is told when it has not.
template <class Hook>
bool available(const Hook& hook)
{
    if (hook)
        return true;
    ShowWarning(QCoreApplication::translate("vc::personnel", "Це вікно ще не входить до цієї версії програми."));
    return false;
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
    if (!available(PersonnelWindows().openCard) || !MayViewWorkers())
        return false;
    PersonnelWindows().openCard(worker, parent, post);
    return true;
}

TWorkerKey newCard(const TInstitutionKey& institution, QWidget* parent)
{
    if (!available(PersonnelWindows().newCard) || !MayViewWorkers())
        return {};
    return PersonnelWindows().newCard(institution, parent);
}

bool openPosts(const TWorkerKey& worker, QWidget* parent)
{
    if (!available(PersonnelWindows().openPosts) || !MayViewWorkers())
        return false;
    PersonnelWindows().openPosts(worker, parent);
    return true;
}

bool openRegister(const TWorkerKey& worker, QWidget* parent)
{
    if (!available(PersonnelWindows().openRegister) || !MayViewWorkers())
        return false;
    PersonnelWindows().openRegister(worker, parent);
    return true;
}

bool openAbsent(const TWorkerKey& worker, QWidget* parent)
{
    if (!available(PersonnelWindows().openAbsent))
        return false;
    return PersonnelWindows().openAbsent(worker, parent);
}

bool pickWorkType(QWidget* parent, int& workTypeId)
{
    if (!available(PersonnelWindows().pickWorkType))
        return false;
    return PersonnelWindows().pickWorkType(parent, workTypeId);
}

bool editVacation(const TWorkerKey& worker, int action, int vacationId, QWidget* parent)
{
    if (!available(PersonnelWindows().editVacation))
        return false;
    return PersonnelWindows().editVacation(worker, action, vacationId, parent);
}

void printFormP3(const TWorkerKey& worker, int vacationId, QWidget* parent)
{
    if (!available(PersonnelWindows().printFormP3))
        return;
    PersonnelWindows().printFormP3(worker, vacationId, parent);
}

} // namespace vc::personnel
