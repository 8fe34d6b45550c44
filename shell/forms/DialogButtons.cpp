#include "shell/forms/DialogButtons.h"
#include "shell/errors/ExceptionHandler.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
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

TDialogButtons AddBuildButtons(QDialog* dialog, QBoxLayout* row, const char* buildName, const char* cancelName,
                               const char* buildHint, std::function<void()> build) {
    TDialogButtons b;
    b.ok = new QPushButton(QCoreApplication::translate("vc::TDialogButtons", "Сформувати"));
    b.ok->setObjectName(QString::fromLatin1(buildName));
    b.ok->setToolTip(QString::fromLatin1(buildHint));
    b.cancel = new QPushButton(QCoreApplication::translate("vc::TDialogButtons", "Скасувати"));
    b.cancel->setObjectName(QString::fromLatin1(cancelName));
    b.cancel->setToolTip(QStringLiteral("Esc"));
    row->addStretch();
    row->addWidget(b.ok);
    row->addWidget(b.cancel);
    QObject::connect(b.ok, &QPushButton::clicked, dialog, [dialog, build = std::move(build)] { RunGuarded(dialog, build); });
    QObject::connect(b.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return b;
}

} // namespace vc
