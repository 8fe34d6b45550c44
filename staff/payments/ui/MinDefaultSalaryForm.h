#pragma once
// Window "Мінімальна сума заробітної плати": the amounts staff rows are topped up to, one line
// per post name, code and amount of the institution. Opened from the settings window; opening it
// first gives the rows of doctors and middle medical staff without an amount the defaults of the
// settings (committed, failures told). "Зберегти" writes the changed amounts in one transaction
// and closes; a failure leaves nothing written and the window open.

#include "shell/forms/FormBases.h"
#include "staff/payments/MinDefaultSalary.h"

class QTableWidget;

namespace vc::staff {

class TMinDefaultSalaryForm : public TFParentEd {
    Q_OBJECT
public:
    TMinDefaultSalaryForm(const TInstitutionKey& institution, QWidget* parent = nullptr);

    bool Save() override;
    // The lines shown (amounts as edited); false when a typed amount is not a number.
    bool EditedRows(QList<TPostMinSalary>& rows, int* badRow = nullptr) const;

    // Opens the window for the bound or current institution; tells the user when there is none.
    static void ShowForInstitution(QWidget* parent);
    // Writes the defaults of the settings into every doctor's and middle-medical row of the
    // bound or current institution (also rows with an amount set by hand), one transaction;
    // tells the user what was done or why not.
    static void ApplyDefaults(QWidget* parent);

protected:
    void accept() override;

private:
    void load();

    TInstitutionKey m_institution;
    QList<TPostMinSalary> m_rows;
    QTableWidget* m_grid = nullptr;
};

} // namespace vc::staff
