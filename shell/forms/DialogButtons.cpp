#include "shell/forms/DialogButtons.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

namespace vc {

TDialogButtons AddDialogButtons(QBoxLayout* layout, const QString& okText) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    TDialogButtons b;
    b.ok = new QPushButton(okText.isEmpty() ? QCoreApplication::translate("vc::TDialogButtons", "Зберегти") : okText);
    b.ok->setObjectName(QStringLiteral("bOk"));
    b.ok->setToolTip(QStringLiteral("F2"));
    b.cancel = new QPushButton(QCoreApplication::translate("vc::TDialogButtons", "Скасувати"));
    b.cancel->setObjectName(QStringLiteral("bCancel"));
    b.cancel->setToolTip(QStringLiteral("Esc"));
    row->addWidget(b.ok);
    row->addWidget(b.cancel);
    layout->addLayout(row);
    return b;
}

} // namespace vc
