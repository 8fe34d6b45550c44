#include "orders/ui/OrderUtil.h"

#include "core/connection/MainConnection.h"
#include "core/hooks/MessageDialog.h"
#include "core/state/RegisterNavigation.h"
#include "core/state/RegisterState.h"
#include "orders/OrderItemUtil.h"
#include "orders/ui/OrderEditors.h"
#include "orders/ui/OrderForm.h"
#include "shell/pickers/WorkerSelect.h"

#include <QCoreApplication>

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vc::orders {

namespace {

QLineEdit* readOnlyLine(const QString& name, const QString& text, QWidget* parent) {
    auto* line = new QLineEdit(text, parent);
    line->setObjectName(name);
    line->setReadOnly(true);
    return line;
}

} // namespace

void TOrderUtil::ShowOrderItem(const TOrderItem& item, QWidget* parent) {
    if (!item.Loaded())
        return;
    TOrderItem shown;
    shown.SetValues(item);
    if (!shown.Load())
        return;
    TOrderItemForm editor(shown, parent);
    editor.exec();
}

void TOrderUtil::ShowReadOnly(const TOrderItem& item, QWidget* parent) {
    if (!item.Loaded())
        return;
    QDialog view(parent);
    view.setObjectName(QStringLiteral("TOrderItemView"));
    view.setWindowTitle(QCoreApplication::translate("vc::orders::TOrderUtil", "Пункт наказу"));
    auto* layout = new QVBoxLayout(&view);
    auto* form = new QFormLayout;
    const QString date = item.OrderDate().isValid() ? item.OrderDate().toString(QStringLiteral("dd.MM.yyyy")) : QString();
    form->addRow(QCoreApplication::translate("vc::orders::TOrderUtil", "Наказ №"),
                 readOnlyLine(QStringLiteral("OrderNumber"), item.OrderNumber(), &view));
    form->addRow(QCoreApplication::translate("vc::orders::TOrderUtil", "Дата наказу"),
                 readOnlyLine(QStringLiteral("OrderDate"), date, &view));
    auto* text = new QPlainTextEdit(item.StoredText(), &view);
    text->setObjectName(QStringLiteral("TextMemo"));
    text->setReadOnly(true);
    form->addRow(QCoreApplication::translate("vc::orders::TOrderUtil", "Текст пункту"), text);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(&view);
    auto* close = buttons->addButton(QCoreApplication::translate("vc::orders::TOrderUtil", "Закрити"),
                                     QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("bCancel"));
    close->setToolTip(QStringLiteral("Esc"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, &view, &QDialog::reject);
    layout->addWidget(buttons);
    view.resize(560, 320);
    view.exec();
}

bool TOrderUtil::CreateOrderItem(TOrderItem& item, const QStringList& kinds, QWidget* parent) {
    db::Database* db = item.OrderObject().Database();
    if (!db)
        db = item.DicOrderItem().Database();
    if (!db)
        db = mainConnection();
    if (!db)
        return false;
    TOrderItem temp;
    temp.SetValues(item);
    TOrder& order = temp.OrderObject();
    order.SetDatabase(*db);
    if (order.Institution().IsEmpty())
        order.SetInstitution(item.Institution().IsEmpty() ? RegisterState::instance().CurrentInstitution : item.Institution());
    TOrderForm window(*db, parent);
    window.SetSelectionMode(order, kinds);
    if (window.exec() != QDialog::Accepted)
        return false;
    if (TOrderItem* chosen = window.SelectedItem(); chosen && chosen->Loaded()) {
        item.SetValues(*chosen);
        const bool loaded = item.Load();
        item.Existing = true;
        return loaded;
    }
    if (!order.Loaded())
        return false;
    TDicOrderItem& kind = temp.DicOrderItem();
    kind.SetDatabase(*db);
    const bool picked = TDicOrderItemsForm::SelectKind(*db, kind, kinds, order.Registry(), parent);
    if (!picked && !(kind.Loaded() && kind.Registry() == order.Registry()))
        return false;
    temp.SetParagraph(-1);
    temp.SetItem(-1);
    temp.Created = true;
    if (!temp.Save()) {
        if (!temp.LastError().isEmpty())
            ShowError(temp.LastError());
        item.SetValues(temp);
        return false;
    }
    item.SetValues(temp);
    item.Existing = false;
    const bool loaded = item.Load();
    item.Created = true;
    return loaded;
}

bool TOrderUtil::NewItem(TOrder& order, const TDicOrderItem& start, TOrderItemKey* made, QWidget* parent) {
    db::Database* db = order.Database();
    if (!db || !order.Loaded())
        return false;
    TOrderItem item(order);
    TDicOrderItem& kind = item.DicOrderItem();
    kind.SetDatabase(*db);
    if (start.Loaded())
        kind.SetValues(start);
    if (!TDicOrderItemsForm::SelectKind(*db, kind, {}, order.Registry(), parent))
        return false;
    item.Created = true;
    if (!item.Save()) {
        if (!item.LastError().isEmpty())
            ShowError(item.LastError());
        return false;
    }
    // The worker picker in order entry: the picked worker goes into the item (his text for a
    // kind that only names its workers, else the kind's record editors and the text).
    TWorkerSelectForm picker(parent);
    picker.Worker = TWorkerKey{order.Institution(), 0};
    picker.Institution = order.Institution();
    picker.InstitutionSet = true;
    picker.OrderEntry = [&](const TWorkerKey& worker) {
        TRegisterOrderItem picked(item);
        if (kind.Action().trimmed() == QStringLiteral("2"))
            return picked.SaveWithText(worker);
        return TOrderItemUtil::ShowEditForms(item, worker, &picker) && item.SaveText();
    };
    const bool done = picker.exec() == QDialog::Accepted && picker.OrderSaved();
    if (!done) {
        item.Delete(false, false);
        return false;
    }
    if (made)
        *made = item.Key();
    return true;
}

void TOrderUtil::ShowWorkerOrders(db::Database& db, const TWorkerKey& worker, QWidget* parent) {
    TFormNakaz_Kadr window(db, worker, parent);
    window.exec();
}

} // namespace vc::orders
