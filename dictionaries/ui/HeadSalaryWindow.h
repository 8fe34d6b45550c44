#pragma once
// "Оклад головного лікаря": the heads' salaries by institution and date, filtered by dates and
// by institution, and their editor, which proposes a salary from the institution's staff
// ("Розрахувати") and checks the amount before saving.
#include "core/keys/Keys.h"
#include "dictionaries/ui/PeriodListForm.h"
#include "shell/framework/TableEditForm.h"
#include "shell/widgets/WidgetClasses.h"

namespace vc::dictionaries {

const TTableDef& FormDic_HeadSalary();

// The row in force is the latest at the working date over all institutions.
class TFormDic_HeadSalary : public TPeriodListForm {
    Q_OBJECT
public:
    explicit TFormDic_HeadSalary(QWidget* parent = nullptr);
    static void ShowDictionary();
    // The filter after the period: "Медичний заклад" (the empty first item: every institution),
    // a bound parameter too.
    QComboBox* InstitutionBox() const { return m_institution; }

protected:
    TTableEditForm* CreateEditor() override;
    void AddFilterConditions(TFilterStatement& statement) const override;
    void ClearFilterControls() override;

private:
    QComboBox* m_institution;
    bool m_defaultChosen = false;
};

// The editor: "Оклад", "Оклад завідувача", "Початок дії", the institution (read-only, picked with
// the button or Ctrl+F1), "Примітка", "Розрахувати".
class TFormDic_HeadSalaryEd : public TTableEditForm {
    Q_OBJECT
public:
    TFormDic_HeadSalaryEd(const TTableDef& def, db::DataSet& dataSet, const TEditorContext& context, QWidget* parent);
    // The row's institution becomes `key` (its four key columns) and its name is shown.
    void SetInstitution(const TInstitutionKey& key);
    // "Розрахувати": the proposal of the staff schedule into "Оклад", "Оклад завідувача" and,
    // when another's pay decided it, "Примітка"; without a head's staff row an error and both 0.
    void Calculate();
    QLineEdit* InstitutionName() const { return m_name; }
    QPushButton* CalculateButton() const { return m_calculate; }

protected:
    void PrepareEditor() override;
    bool CheckRecord() override;

private:
    TInstitutionKey rowInstitution() const;
    void showInstitutionName();
    void pickInstitution();

    QLineEdit* m_name = nullptr;
    QToolButton* m_pick = nullptr;
    QPushButton* m_calculate = nullptr;
};

} // namespace vc::dictionaries
