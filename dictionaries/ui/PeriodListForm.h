#pragma once
// A dated dictionary list: its rows take effect on their "Початок дії" (BEGINDATE). The filter
// panel starts with the period "з" / "по" (the minimum date stands for none; the dates reach the
// statement as bound parameters), and the list opens on the row in force at the working date.
#include "shell/framework/TableListForm.h"

#include <QDate>

class QDateEdit;

namespace vc::db {
class Transaction;
}

namespace vc::dictionaries {

class TPeriodListForm : public TTableListForm {
    Q_OBJECT
public:
    TPeriodListForm(const TTableDef& def, QWidget* parent);
    QDateEdit* DateFrom() const { return m_from; }
    QDateEdit* DateTo() const { return m_to; }
    // The BEGINDATE of the row in force at the working date (invalid when none).
    QDate RowInForce() const { return m_inForce; }

protected:
    // The period's conditions on `column`.
    void AddPeriodConditions(TFilterStatement& statement, const QString& column) const;
    // Both dates empty; the caller holds their signals.
    void ClearPeriod();
    // The row of `table` in force at the working date, read in `tr`; the period starts at the
    // beginning of its year (or at the row itself when it is from an earlier year).
    void StartAtRowInForce(db::Transaction& tr, const char* table);
    // Shown, the list stands on the row in force.
    void showEvent(QShowEvent* e) override;

private:
    QDateEdit* m_from;
    QDateEdit* m_to;
    QDate m_inForce;
};

} // namespace vc::dictionaries
