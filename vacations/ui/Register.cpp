#include "vacations/ui/Register.h"

#include "personnel/ui/PersonnelWindows.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "orders/ui/StaffOrderForms.h"
#include "orders/OrderItemUtil.h"
#include "core/db/Query.h"
#include "core/hooks/MessageDialog.h"
#include "core/keys/KeyParams.h"

#include <QCoreApplication>
#include "shell/forms/WorkingDate.h"
#include "vacations/VacationBatch.h"
#include "vacations/VacationEdit.h"
#include "verification/VerificationHooks.h"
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
        const auto [kinds, calendar, data] = ReadWorkerVacationInput(db, tr, worker);
        tr.commit();
        TVacationRow row = NewVacationRow(data, kinds, calendar, MainVacationKind, MainPostId(data), WorkingDate());
        row.orderNumber = number;
        row.orderDate = date;
        TVacationForm editor(data, kinds, calendar, row, parent);
        return editor.exec() == QDialog::Accepted ? editor.SavedId() : 0;
    });
    // an order item of a vacation kind: a new vacation of the kind its parameters name (the main one
    // by default), or, for a recall kind, the recall from one of the worker's vacations picked in
    // the vacations window; the record carries the item's order and link
    orders::TOrderItemUtil::RegisterEditor(QStringLiteral("Відпустка"), [](orders::TOrderItem& item, const TWorkerKey& worker,
                                                                          QWidget* parent) -> bool {
        db::Database& db = requireVellData().pFIBDatabase();
        db::Transaction tr(db, db::TransactionParams::readOnly());
        tr.start();
        const auto [kinds, calendar, data] = ReadWorkerVacationInput(db, tr, worker);
        QString fio;
        {
            db::Query q(db, tr);
            const auto v = q.firstValue(QStringLiteral("select fio from reg_kadr_pd where dic_oblast_id = :r and gruppa = :g"
                                                       " and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w"),
                                        InstitutionKeyMap(worker.Institution, {{QStringLiteral("w"), worker.Worker}}));
            fio = v ? v->toString().trimmed() : QString();
        }
        tr.commit();
        TVacationRow row;
        if (item.DicOrderItem().ParametersValue(QStringLiteral("OTZIV_DATE_FROM")).isEmpty()) {
            bool known = false;
            const int kind = item.DicOrderItem().ParametersValue(QStringLiteral("DIC_VIDPUSTKA_VID_ID")).toInt(&known);
            row = NewVacationRow(data, kinds, calendar, known && kind > 0 ? kind : MainVacationKind, MainPostId(data),
                                 WorkingDate());
        } else {
            if (data.records.isEmpty()) {
                ShowInfo(fio + QCoreApplication::translate("vc::vacations::TVacationsForm", " немає відпусток"));
                return false;
            }
            const int id = TVacationsForm::SelectExistsVacation(worker, parent);
            const auto recalled = std::find_if(data.records.cbegin(), data.records.cend(),
                                               [id](const TVacationRecord& r) { return r.id == id; });
            if (id <= 0 || recalled == data.records.cend())
                return false;
            row = RecallRow(data, *recalled);
        }
        row.orderNumber = item.Number();
        row.orderDate = item.OrderDate();
        row.orderItem = item.Key();
        TVacationForm editor(data, kinds, calendar, row, parent);
        return editor.exec() == QDialog::Accepted;
    });
    // a sick leave saved in the card's absences tab gives back its days to the vacations it falls into
    personnel::PersonnelWindows().sickLeaveSaved = [](db::Transaction& tr, const TWorkerKey& worker, const QDate& from,
                                                      const QDate& to) { SetVacationAddDays(tr, worker, from, to); };
    // the register check verifies the vacations of every worker it checks, in its own transaction
    verificationHooks().vacationRecheck = &MakeVacationRecheck;
}

} // namespace vc::vacations
