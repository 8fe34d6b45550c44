#pragma once
// "Оплата праці" of a staff post: the list of its payment rows with the filter by start date and
// validity, new/copy/edit/delete through the row editor, and the post's minimum-salary top-up.
// It is a page without a frame of its own, docked in the staff-row editor.

#include "core/keys/Keys.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"
#include "staff/StaffPostPayments.h"

#include <QWidget>

namespace vc::staff {

class TFormReg_Shtat_Opl : public QWidget {
    Q_OBJECT
public:
    explicit TFormReg_Shtat_Opl(const TStaffKey& staff, QWidget* parent = nullptr);

    // Clears the filter ("діючі рядки"), lists the rows and reads the top-up.
    void Refresh();
    void Filter();
    void NewRow();
    void CopyRow();
    void EditRow();
    void DeleteRow();
    void SaveAddPayment();
    // "Друк" (F11): the listed rows to the office program.
    void Print();
    // Sorts the listed rows by a column (then kind and start), reversing on a second click.
    void SortBy(int column);
    const QList<TStaffPaymentRow>& Rows() const { return m_rows; }
    QTableWidget* Grid() const { return m_grid; }

private:
    void edit(TStaffPaymentRow row);
    void sortRows();
    void showRows(int keepId);
    int currentIndex() const;
    QStringList cells(const TStaffPaymentRow& r) const;

    TStaffKey m_staff;
    QList<TStaffPaymentRow> m_rows;
    int m_sortColumn = 2;
    bool m_ascending = true;
    TDateEdit* m_from = nullptr;
    TDateEdit* m_to = nullptr;
    QComboBox* m_view = nullptr;
    QCheckBox* m_auto = nullptr;
    QTableWidget* m_grid = nullptr;
    QCheckBox* m_addPaymentOn = nullptr;
    QLineEdit* m_addPayment = nullptr;
    QPushButton* m_addPaymentSave = nullptr;
    QVariant m_addPaymentRead; // the top-up as this page read or last stored it
};

// "Оплата праці": the editor of one payment row of a staff post.
class TFormReg_Shtat_OplEd : public TFParentEd {
    Q_OBJECT
public:
    TFormReg_Shtat_OplEd(const TStaffPaymentRow& row, bool inserting, QWidget* parent = nullptr);

    bool Save() override;
    // "Розрахунок (F3)": the amount from the percent.
    void CalculateSum();
    const TStaffPaymentRow& Row() const { return m_row; }
    // A save was refused because another user changed or deleted the row: the list behind is out
    // of date.
    bool ListStale() const { return m_listStale; }

protected:
    void accept() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void fillKinds();
    void kindChosen();
    void pickKind();
    bool pull();

    TStaffPaymentRow m_row;
    const TStaffPaymentRow m_read; // the row as the list read it
    bool m_listStale = false;
    QComboBox* m_type = nullptr;
    QComboBox* m_kind = nullptr;
    QLineEdit* m_listColumn = nullptr;
    QLineEdit* m_percent = nullptr;
    QLineEdit* m_amount = nullptr;
    TDateEdit* m_from = nullptr;
    TDateEdit* m_to = nullptr;
    QComboBox* m_salaryList = nullptr;
};

} // namespace vc::staff
