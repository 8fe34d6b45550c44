#pragma once
// "Мінімальна заробітна плата. Тарифний список": the minimum-wage rows by date, their editor with
// its checks, and "Розрахунок окладів" that recalculates the tariff grid from the current row.
#include "core/db/Forward.h"
#include "dictionaries/ui/PeriodListForm.h"
#include "shell/framework/TableEditForm.h"

#include <memory>

class QTableView;

namespace vc::dictionaries {

const TTableDef& FormDic_MinSalary();

class TFormDic_MinSalary : public TPeriodListForm {
    Q_OBJECT
public:
    explicit TFormDic_MinSalary(QWidget* parent = nullptr);
    ~TFormDic_MinSalary() override;
    // Asks, then recalculates every grade from the current row in one transaction; true when done.
    bool RecalculateSalaries();
    static void ShowDictionary();
    // The tariff grid beside the list (grade, coefficient, salary), read in its own transaction
    // and read again after a recalculation.
    QTableView* TariffGrid() const { return m_tarifGrid; }
    db::DataSet& Tariffs() const { return *m_tarif; }
    // Print (F11) exports the tariff grid when it has the focus, else the list.
    void PrintGrid() override;
    // "Код запису": shows or hides the code column (kept with the layout).
    class QAction* CodeColumnAction() const { return m_codeColumn; }

protected:
    TTableEditForm* CreateEditor() override;
    void AddFilterConditions(TFilterStatement& statement) const override;
    void ClearFilterControls() override;
    void showEvent(QShowEvent* e) override;

private:
    // Reads the tariff grid again (a fresh transaction), staying on the grade it stood on.
    void reloadTariffs();

    std::unique_ptr<db::Transaction> m_tarifTr;
    std::unique_ptr<db::DataSet> m_tarif;
    db::DataSetModel* m_tarifModel = nullptr;
    QTableView* m_tarifGrid = nullptr;
    class QAction* m_codeColumn = nullptr;
};

// The editor's checks of the amounts (exposed for the tests): empty text when the row may be
// saved, else the message; `calc` becomes the minimum wage when it is empty or 0.
QString CheckMinimalSalaryAmounts(const QVariant& minimal, QVariant& calc, bool* calcField);

} // namespace vc::dictionaries
