#pragma once
// "Зміст відомості замін": the rows of one change statement (rates added to or removed from staff
// rows from a date) with their totals, the row editor "Відомість замін" and the statement's print.

#include "shell/widgets/WidgetClasses.h"
#include "staff/ui/ChangeListForm.h"

namespace vc::staff {

class TFormReg_Shtat_Zam : public TChangeListForm {
    Q_OBJECT
public:
    // The statement `statementId` of the institution with its number and date as shown; the list
    // stands on row `rowId` when it is given (0: the first).
    TFormReg_Shtat_Zam(db::Database& database, const TInstitutionKey& institution, int statementId,
                       const QString& number, const QString& dateText, int rowId = 0, QWidget* parent = nullptr);

    void FilterZ() override;
    void CancelFilterZ() override;
    void NewZ();
    void CopyZ();
    void EditZ();
    void DeleteZ();
    void ZamPrnA();

    TChangeRowFilter Filter() const;
    TChangeTotals Totals() const { return m_totals; }
    QTableWidget* TotalsTable() const { return m_totalsTable; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The editor on the current row, or on a new row copied from it.
    void editCurrent(bool asCopy);
    void edit(TChangeRow row, const QString& postName);
    void resetFilters();
    void showTotals();

    TInstitutionKey m_institution;
    int m_statementId;
    QString m_number, m_dateText;
    int m_rowId;
    TChangeTotals m_totals;
    QLineEdit* m_post;
    QComboBox* m_subdivision;
    QTableWidget* m_totalsTable;
};

// "Відомість замін": one row of a statement; the staff row is picked from the staff schedule.
class TFormReg_Shtat_ZamEd : public TChangeEditForm {
    Q_OBJECT
public:
    TFormReg_Shtat_ZamEd(db::Database& database, const TChangeRow& row, const QString& postName, QWidget* parent = nullptr);
    bool Save() override;
    TChangeRow Row() const { return m_row; }
    void PickStaffRow();

private:
    db::Database& m_db;
    TChangeRow m_row;
    QLineEdit* m_post;
    QLineEdit* m_rates;
    TDateEdit* m_date;
};

} // namespace vc::staff
