#include "orders/ui/Register.h"

#include "core/data/VellData.h"
#include "core/state/RegisterNavigation.h"
#include "core/state/RegisterState.h"
#include "core/connection/DBProperties.h"
#include "orders/Order.h"
#include "orders/ui/OrderChargeSetting.h"
#include "orders/ui/OrderDictionaries.h"
#include "shell/settingsui/PrgTuningHooks.h"
#include "orders/ui/OrderEditors.h"
#include "orders/ui/OrderForm.h"
#include "orders/ui/OrderPointForm.h"
#include "orders/ui/OrderUtil.h"
#include "orders/ui/StaffOrderForms.h"
#include "shell/mainwindow/Dispatcher.h"

#include <QApplication>

namespace vc::orders {

void RegisterSubsystem() {
    // Unsigning an order and deleting one with its records: the administrators.
    TOrder::SetAdministratorCheck([] {
        const TDBProperties& p = *TDBProperties::GetInstance();
        return p.IsSysdba() || p.IsPowerAdmin() || p.Role().compare(QStringLiteral("SIMPLYADMIN"), Qt::CaseInsensitive) == 0;
    });
    // The order point a card record refers to, in the paragraph window (its record-editor
    // button only when it is opened for editing).
    registerNavigationHooks().showOrderPoint = [](bool editable) {
        const TRegisterState& s = RegisterState::instance();
        TOrderItem item;
        if (!item.Load(requireVellData().pFIBDatabase(), s.CurrentInstitution, s.OrderItemKey.OrderGroup, s.OrderItemKey.Order,
                       s.OrderItemKey.Item, s.OrderItemKey.Point))
            return;
        TFormNakaz_Kadr_Punkt window(item, editable, QApplication::activeWindow());
        window.exec();
    };
    registerNavigationHooks().orderPointWindowOpen = [] { return TFormNakaz_Kadr_Punkt::AnyOpen(); };
    // "Вид наказу" of the dictionaries menu: the order-kind dictionary.
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TDicOrderItemsForm"), [](QObject*, const QVariant&) {
        TDicOrderItemsForm::ShowDictionary(requireVellData().pFIBDatabase(), QApplication::activeWindow());
    });
    // The staff orders' register.
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TStaffOrdersForm.ShowStaffOrders"), [](QObject*, const QVariant&) {
        TStaffOrdersForm::ShowStaffOrders(requireVellData().pFIBDatabase(), QApplication::activeWindow());
    });
    // The order text dictionaries and the field vocabulary of the templates.
    RegisterOrderDictionaries();
    // The settings window's "Редагувати (Ctrl+F1)" of the acting-duties texts.
    prgTuningHooks().editChargeTexts = [](QStringList& texts, QWidget* parent) {
        while (texts.size() < 3)
            texts << QString();
        return TOrderChargeSettingForm::EditText(texts[0], texts[1], texts[2], parent);
    };
    // The order register, register 6 of the dispatcher ("Накази").
    TCommandDispatcher::instance().RegisterRegisterWindow(6, [] {
        return std::make_unique<TOrderForm>(requireVellData().pFIBDatabase());
    });
}

} // namespace vc::orders
