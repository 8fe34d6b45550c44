#include "vacations/ui/Register.h"

#include "personnel/ui/PersonnelWindows.h"
#include "vacations/ui/VacationsForm.h"

#include <QLayout>

namespace vc::vacations {

void RegisterSubsystem() {
    // the worker's vacations window in the personnel card's "Відпустки" page
    personnel::PersonnelWindows().dockVacations = [](const TWorkerKey& worker, QWidget* page) -> QWidget* {
        auto* form = new TVacationsForm(worker, page);
        if (page->layout())
            page->layout()->addWidget(form);
        return form;
    };
}

} // namespace vc::vacations
