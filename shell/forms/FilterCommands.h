#pragma once
// The commands of a register's filter panel: the buttons "Фiльтр (F12)" and "Скасувати фільтр
// (F9)" and the check box "авто" (on at first), named as the stored layouts know them
// (FilterButton, CancelFilterButton, AutoCheck). The caller places them on its panel.
#include "shell/widgets/WidgetClasses.h"

#include <functional>

class QObject;

namespace vc {

struct TFilterCommands {
    QPushButton* filter = nullptr;
    QPushButton* cancel = nullptr;
    QCheckBox* autoFilter = nullptr;
};

// The buttons run `filter` and `cancel` guarded, on behalf of `owner`.
TFilterCommands MakeFilterCommands(QObject* owner, std::function<void()> filter, std::function<void()> cancel);

} // namespace vc
