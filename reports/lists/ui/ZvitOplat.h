#pragma once
// "Звіти з оплати праці": so far its group " Звід за тарифним розрядом " — the staff rates and
// the pay fund per tariff grade of the current institution or one of its subdivisions on a date,
// built into the grid (with progress and a working cancel) and printed.

#include "core/keys/Keys.h"
#include "reports/lists/ui/ReportConditions.h"
#include "staff/payments/PaymentByCategory.h"

class QTableWidget;

namespace vc::lists {

class TZvitOplat : public TReportConditionsForm {
    Q_OBJECT
public:
    explicit TZvitOplat(QWidget* parent = nullptr);

    // "Сформувати": false when refused or cancelled (the grid then keeps what it showed).
    bool BuildGradeSummary();
    void PrintGradeSummary();
    const staff::TGradeFundResult& Result() const { return m_result; }
    QTableWidget* Grid() const { return m_grid; }

private:
    staff::TGradeFundResult m_result;
    bool m_built = false;
    QTableWidget* m_grid;
};

} // namespace vc::lists
