#include "shell/forms/FilterCommands.h"

#include "shell/errors/ExceptionHandler.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

namespace vc {

TFilterCommands MakeFilterCommands(QObject* owner, std::function<void()> filter, std::function<void()> cancel)
{
    TFilterCommands c;
    c.filter = new QPushButton(QCoreApplication::translate("FilterCommands", "Фiльтр (F12)"));
    c.filter->setObjectName(QStringLiteral("FilterButton"));
    c.cancel = new QPushButton(QCoreApplication::translate("FilterCommands", "Скасувати фільтр (F9)"));
    c.cancel->setObjectName(QStringLiteral("CancelFilterButton"));
    c.autoFilter = new QCheckBox(QCoreApplication::translate("FilterCommands", "авто"));
    c.autoFilter->setObjectName(QStringLiteral("AutoCheck"));
    c.autoFilter->setChecked(true);
    QObject::connect(c.filter, &QPushButton::clicked, owner,
                     [owner, filter = std::move(filter)] { RunGuarded(owner, filter); });
    QObject::connect(c.cancel, &QPushButton::clicked, owner,
                     [owner, cancel = std::move(cancel)] { RunGuarded(owner, cancel); });
    return c;
}

} // namespace vc
