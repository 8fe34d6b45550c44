#pragma once
// "Мінімальна заробітна плата. Тарифний список": the minimum-wage rows by date, their editor with
// its checks, and "Розрахунок окладів" that recalculates the tariff grid from the current row.
#include "shell/framework/TableEditForm.h"
#include "shell/framework/TableListForm.h"

namespace vc::dictionaries {

const TTableDef& FormDic_MinSalary();

class TFormDic_MinSalary : public TTableListForm {
    Q_OBJECT
public:
    explicit TFormDic_MinSalary(QWidget* parent = nullptr);
    // Asks, then recalculates every grade from the current row in one transaction; true when done.
    bool RecalculateSalaries();
    static void ShowDictionary();

protected:
    TTableEditForm* CreateEditor() override;
};

// The editor's checks of the amounts (exposed for the tests): empty text when the row may be
// saved, else the message; `calc` becomes the minimum wage when it is empty or 0.
QString CheckMinimalSalaryAmounts(const QVariant& minimal, QVariant& calc, bool* calcField);

} // namespace vc::dictionaries
