#include "vacations/ui/Register.h"

#include "personnel/ui/PersonnelWindows.h"
#include "core/db/Transaction.h"
#include "vacations/WorkerVacations.h"
#include "vacations/schedules/ui/ScheduleWindows.h"
#include "vacations/ui/VacationsForm.h"

#include <QLayout>

namespace vc::vacations {

void RegisterSubsystem() {
    // the work schedules' register (code 7) and its windows
    schedules::RegisterScheduleWindows();
    // the worker's vacations window in the personnel card's "Відпустки" page
    personnel::PersonnelWindows().dockVacations = [](const TWorkerKey& worker, QWidget* page) -> QWidget* {
        auto* form = new TVacationsForm(worker, page);
        if (page->layout())
            page->layout()->addWidget(form);
        return form;
    };
    // a sick leave saved in the card's absences tab gives back its days to the vacations it falls into
    personnel::PersonnelWindows().sickLeaveSaved = [](db::Transaction& tr, const TWorkerKey& worker, const QDate& from,
                                                      const QDate& to) { SetVacationAddDays(tr, worker, from, to); };
}

} // namespace vc::vacations
