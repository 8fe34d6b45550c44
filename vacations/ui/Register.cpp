#include "vacations/ui/Register.h"

#include "personnel/ui/PersonnelWindows.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "orders/ui/StaffOrderForms.h"
#include "shell/forms/WorkingDate.h"
#include "vacations/VacationEdit.h"
#include "vacations/ui/VacationForm.h"
#include "vacations/WorkerVacations.h"
#include "vacations/schedules/ui/ScheduleWindows.h"
#include "vacations/ui/VacationsForm.h"
#include "vacations/ui/HolidayWindows.h"
#include "vacations/ui/VacationPlanWindows.h"
#include "vacations/ui/PlannedListWindow.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/DrillDown.h"

#include <QDialog>

#include <QLayout>

namespace vc::vacations {

void RegisterSubsystem() {
    // the work schedules' register (code 7) and its windows
    schedules::RegisterScheduleWindows();
    // the holidays and day transfers ("Святкові та неробочі дні" of the dictionaries menu)
    RegisterTableDef(&FormDic_Svyata());
    RegisterTableDef(&FormDic_Day_Transfer());
    RegisterListWindow(QStringLiteral("TFormDic_Svyata"), [](bool asPicker) {
        auto w = std::make_unique<TFormDic_Svyata>(TCommandDispatcher::instance().OwnerWindow());
        w->SetPickerMode(asPicker);
        return std::unique_ptr<QDialog>(w.release());
    });
    // the vacation schedules (register code 8)
    TCommandDispatcher::instance().RegisterRegisterWindow(8, [] { return std::make_unique<TFVacationSchedule>(); });
    // the planned-vacation lists and the unused vacation days
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TfVacationList.ShowInstance"),
                                                  [](QObject*, const QVariant& type) {
                                                      TfVacationList::ShowInstance(TVacationListType(type.toInt()));
                                                  });
    // the worker's vacations window in the personnel card's "Відпустки" page
    personnel::PersonnelWindows().dockVacations = [](const TWorkerKey& worker, QWidget* page) -> QWidget* {
        auto* form = new TVacationsForm(worker, page);
        if (page->layout())
            page->layout()->addWidget(form);
        return form;
    };
    // one vacation command of the personnel register and its form P-3
    personnel::PersonnelWindows().editVacation = [](const TWorkerKey& worker, int action, int vacationId, QWidget* parent) {
        return TVacationsForm::EditVacation(worker, action, vacationId, parent);
    };
    personnel::PersonnelWindows().printFormP3 = [](const TWorkerKey& worker, int vacationId, QWidget* parent) {
        TVacationsForm::FormP3(worker, vacationId, parent);
    };
    // a new staff order grants a vacation: the vacation editor of the chosen worker, the order's
    // number and date preset
    orders::TStaffOrdersForm::SetVacationEntry([](const TWorkerKey& worker, const QString& number, const QDate& date,
                                                  QWidget* parent) -> int {
        db::Database& db = requireVellData().pFIBDatabase();
        db::Transaction tr(db, db::TransactionParams::readOnly());
        tr.start();
        const TVacationKinds kinds = ReadVacationKinds(db, tr);
        const TVacationCalendar calendar = TVacationCalendar::Read(db, tr);
        const TWorkerVacationData data = ReadWorkerVacations(db, tr, worker);
        tr.commit();
        TVacationRow row = NewVacationRow(data, kinds, calendar, MainVacationKind, MainPostId(data), WorkingDate());
        row.orderNumber = number;
        row.orderDate = date;
        TVacationForm editor(data, kinds, calendar, row, parent);
        return editor.exec() == QDialog::Accepted ? editor.SavedId() : 0;
    });
    // a sick leave saved in the card's absences tab gives back its days to the vacations it falls into
    personnel::PersonnelWindows().sickLeaveSaved = [](db::Transaction& tr, const TWorkerKey& worker, const QDate& from,
                                                      const QDate& to) { SetVacationAddDays(tr, worker, from, to); };
}

} // namespace vc::vacations
