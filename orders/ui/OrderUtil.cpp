#include "orders/ui/OrderUtil.h"

#include "core/hooks/MessageDialog.h"
#include "core/state/RegisterNavigation.h"
#include "core/state/RegisterState.h"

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
    if (const auto& show = registerNavigationHooks().showOrderPoint) {
        TRegisterState& state = RegisterState::instance();
        state.CurrentInstitution = item.Institution();
        state.OrderItemKey = TOrderPointLink{item.Group(), item.Order(), item.Paragraph(), item.Item()};
        show(false);
        return;
    }
    ShowReadOnly(item, parent);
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
    Q_UNUSED(item);
    Q_UNUSED(kinds);
    Q_UNUSED(parent);
    ShowInfo(QCoreApplication::translate("vc::orders::TOrderUtil", "Накази стануть доступними разом з реєстром наказів"));
    return false;
}

} // namespace vc::orders
