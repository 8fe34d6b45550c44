#pragma once
// "Звіти з оплати праці": the conditions of the two payment reports on one page — the tariff list
// ("Тарифікаційний список": every staff post with its occupant, grade, salary, increases,
// surcharges, allowances, rates and fund, built by the list builder in its tariff mode from the
// window's options and printed into the template "tarif_sps") and the summary by tariff grade —
// and each result on a page of its own, shown once it is built.

#include "core/keys/Keys.h"
#include "reports/lists/ui/ReportConditions.h"
#include "shell/widgets/WidgetClasses.h"
#include "staff/PaymentReport.h"
#include "staff/TariffListPrint.h"
#include "staff/payments/PaymentByCategory.h"

namespace vc::lists {

class TZvitOplat : public TReportConditionsForm {
    Q_OBJECT
public:
    explicit TZvitOplat(QWidget* parent = nullptr);

    // "Сформувати" of the tariff list (F2 on the conditions page): false when refused.
    bool BuildTariffList();
    // "Тарифікаційний список" on its page: the list into the template (nothing without rows).
    void PrintTariffList();
    // The list builder as the conditions and options set it up.
    staff::TPaymentReport TariffBuilder() const;
    // The print options the window's head, signature and Excel options give.
    staff::TTariffListPrintOptions TariffPrintOptions() const;
    const QList<staff::TReportRow>& TariffRows() const { return m_tariffRows; }
    QTableWidget* TariffGrid() const { return m_tariffGrid; }

    // "Сформувати" of the summary by tariff grade: false when refused or cancelled (the grid then
    // keeps what it showed).
    bool BuildGradeSummary();
    void PrintGradeSummary();
    const staff::TGradeFundResult& Result() const { return m_result; }
    QTableWidget* Grid() const { return m_grid; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* conditionsPage();
    QComboBox* option(const char* name) const;
    bool optionYes(const char* name) const;
    void fillPaymentKinds();
    void showTariffRows();
    void openRowCard(int row);
    bool printShownGrid();

    QTabWidget* m_pages = nullptr;
    QWidget* m_tariffTab = nullptr;
    QWidget* m_gradeTab = nullptr;
    QComboBox* m_budget = nullptr;
    QComboBox* m_payment = nullptr;
    QCheckBox* m_numberBySubdivision = nullptr;
    QCheckBox* m_minimumWage = nullptr;
    QRadioButton* m_headKind[3] = {};
    QRadioButton* m_endKind[3] = {};
    QLineEdit* m_headFile = nullptr;
    QLineEdit* m_endFile = nullptr;
    QTableWidget* m_tariffGrid = nullptr;
    QList<staff::TReportRow> m_tariffRows;
    QStringList m_printColumns, m_printCaptions;

    staff::TGradeFundResult m_result;
    bool m_built = false;
    QTableWidget* m_grid = nullptr;
};

} // namespace vc::lists
