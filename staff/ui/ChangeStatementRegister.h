#pragma once
// "Реєстр відомостей замін": the change statements of the current institution (register 4 of the
// dispatcher) with the editor "Відомість замін", the content of a statement and its print.

#include "shell/widgets/WidgetClasses.h"
#include "staff/ui/ChangeListForm.h"

namespace vc::staff {

class TFormReg_Shtat_Zam_N : public TChangeListForm {
    Q_OBJECT
public:
    explicit TFormReg_Shtat_Zam_N(db::Database& database, QWidget* parent = nullptr);

    void FilterZ() override;
    void CancelFilterZ() override;
    void NewZ();
    void CopyZ();
    void EditZ();
    void DeleteZ();
    void SelectZ();
    void ZamPrn();

    const TInstitutionKey& Institution() const { return m_institution; }
    QMenuBar* MenuBar() const { return m_menu; }
    TChangeStatementFilter Filter() const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

private:
    void edit(TChangeStatement statement, bool inserting);
    void resetFilters();
    void rememberInstitution();

    TInstitutionKey m_institution;
    QMenuBar* m_menu;
    QSpinBox* m_numberFrom;
    QSpinBox* m_numberTo;
    QLineEdit* m_note;
    QLabel* m_count;
};

// "Відомість замін": number, date and note of one statement.
class TFormReg_Shtat_Zam_NEd : public TChangeEditForm {
    Q_OBJECT
public:
    TFormReg_Shtat_Zam_NEd(db::Database& database, const TChangeStatement& statement, QWidget* parent = nullptr);
    bool Save() override;
    TChangeStatement Statement() const;

private:
    db::Database& m_db;
    TChangeStatement m_statement;
    QSpinBox* m_number;
    TDateEdit* m_date;
    QLineEdit* m_note;
};

} // namespace vc::staff
