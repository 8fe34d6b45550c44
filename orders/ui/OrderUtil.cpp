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

#include <memory>

namespace vc::orders {

namespace {

QLineEdit* readOnlyLine(const QString& name, const QString& text, QWidget* parent) {
    auto* line = new QLineEdit(text, parent);
    line->setObjectName(name);
    line->setReadOnly(true);
    return line;
}

} // namespace

void TOrderUtil::ShowOrderItem(const TOrderItem& item, QWidget* parent) { TOrderItemForm::Show(item, parent); }

void TOrderUtil::SettleCreatedItem(TOrderItem& item, bool accepted) {
    if (!item.Loaded() || !item.ManualCreated)
        return;
    if (accepted)
        item.SaveText();
    else if (!item.Existing)
        item.Delete(false, false);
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

void TOrderUtil::ShowWorkerOrders(db::Database& db, const TWorkerKey& worker, QWidget* parent) {
    TFormNakaz_Kadr window(db, worker, parent);
    window.exec();
}

void TOrderUtil::SetPostOrder(const TOrderItem& item, QVariantMap& row, const QString& suffix) {
    const auto nullable = [](int v) { return v < 0 ? QVariant() : QVariant(v); };
    if (item.Loaded() && !item.IsManual()) {
        row.insert(QStringLiteral("REG_NAKAZ_ID") + suffix, nullable(item.Order()));
        row.insert(QStringLiteral("REG_NAKAZ_TXT_ID") + suffix, nullable(item.Paragraph()));
        row.insert(QStringLiteral("REG_NAKAZ_TXT_P_ID") + suffix, nullable(item.Item()));
        row.insert(QStringLiteral("NAKAZ_NOM") + suffix, item.Number());
        row.insert(QStringLiteral("NAKAZ_DATA") + suffix, item.OrderDate().isValid() ? QVariant(item.OrderDate()) : QVariant());
    } else {
        for (const char* c : {"REG_NAKAZ_ID", "REG_NAKAZ_TXT_ID", "REG_NAKAZ_TXT_P_ID"})
            row.insert(QString::fromLatin1(c) + suffix, QVariant());
    }
    const TDicOrderItem& kind = item.DicOrderItem();
    const bool hasKind = kind.Loaded() || item.Loaded();
    row.insert(QStringLiteral("DIC_GR_NAKAZ_ID") + suffix, hasKind ? nullable(item.Loaded() ? item.Group() : kind.Registry()) : QVariant());
    row.insert(QStringLiteral("DIC_GR_PITAN_ID") + suffix, hasKind ? nullable(kind.Paragraph()) : QVariant());
    row.insert(QStringLiteral("DIC_TIP_DOGOV_ID") + suffix, hasKind ? nullable(kind.Item()) : QVariant());
}

void TOrderUtil::SetPostOrders(const TOrderItem& accede, const TOrderItem& discard, QVariantMap& row) {
    SetPostOrder(accede, row, QString());
    SetPostOrder(discard, row, QStringLiteral("0"));
}

void TOrderUtil::LoadManualPostOrders(db::Database& db, TOrderItem& accede, TOrderItem& discard, const QVariantMap& row) {
    const TInstitutionKey institution{row.value(QStringLiteral("DIC_OBLAST_ID")).toInt(), row.value(QStringLiteral("GRUPPA")).toInt(),
                                      row.value(QStringLiteral("TERRITORIY")).toInt(), row.value(QStringLiteral("NOM_USTAN")).toInt()};
    for (const QString& suffix : {QString(), QStringLiteral("0")}) {
        TOrderItem& item = suffix.isEmpty() ? accede : discard;
        if (item.Loaded())
            continue;
        item.OrderObject().SetDatabase(db);
        item.OrderObject().SetInstitution(institution);
        item.DicOrderItem().SetDatabase(db);
        const auto id = [&](const char* column) {
            const QVariant v = row.value(QString::fromLatin1(column) + suffix);
            return v.isValid() && !v.isNull() ? v.toInt() : -1;
        };
        if (id("REG_NAKAZ_ID") > 0 &&
            item.Load(db, institution, id("DIC_GR_NAKAZ_ID"), id("REG_NAKAZ_ID"), id("REG_NAKAZ_TXT_ID"), id("REG_NAKAZ_TXT_P_ID")))
            continue;
        if (item.Created)
            continue;
        // a hand-typed order: the number and date as the row keeps them, and the row's kind
        item.OrderObject().SetInstitution(institution);
        item.Manual(row.value(QStringLiteral("NAKAZ_DATA") + suffix).toDate(), row.value(QStringLiteral("NAKAZ_NOM") + suffix).toString());
        if (id("DIC_GR_NAKAZ_ID") > 0 && id("DIC_GR_PITAN_ID") >= 0 && id("DIC_TIP_DOGOV_ID") > 0)
            item.DicOrderItem().Load(id("DIC_GR_NAKAZ_ID"), id("DIC_GR_PITAN_ID"), id("DIC_TIP_DOGOV_ID"));
    }
}

} // namespace vc::orders
