#pragma once
// "Штатний розпис": the editor of one staff-schedule row. It edits the row record it is given (a
// stored row, a new row with its defaults or a copy), keeps the fields following each other as the
// user edits (post, medical-staff type, calculation type, grades and salaries, rates, vacation
// kinds, report settings), checks and stores the row itself ("Зберегти", F2), and shows the
// row's payment rows on its page "Оплата праці" once the row is stored.

#include "shell/forms/FormBases.h"
#include "shell/framework/TableListForm.h"
#include "staff/StaffRowSave.h"
#include "shell/widgets/WidgetClasses.h"

#include <QHash>
#include <functional>

namespace vc::staff {

class TFormReg_Shtat_Opl;

class TFormReg_ShtatEd : public TFParentEd {
    Q_OBJECT
public:
    // `isEdit`: the row is a stored one opened by "Змінити".
    TFormReg_ShtatEd(const TStaffRowRecord& row, bool isEdit, QWidget* parent = nullptr);
    ~TFormReg_ShtatEd() override;

    // Checks and stores the row; true when it is stored (or nothing had changed).
    bool SaveRow();
    bool Save() override { return SaveRow(); }
    // The row as the fields show it now.
    const TStaffRowRecord& Row();
    // A row was stored while the window was open.
    bool Stored() const { return m_stored; }
    // A save was refused because another workstation changed or deleted the row.
    bool ListStale() const { return m_listStale; }
    // The tariff view: 1 categories, 2 base only, 3 grade range.
    int ViewMode() const { return m_viewMode; }

    // The post the classifier picker would give (tests and the picker share it).
    void ChoosePost(int code);
    // "Розрахунок" (F3).
    void Calculate();

protected:
    void accept() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void build();
    void fillLists();
    void showRow(const TStaffRowRecord& row);
    void pull();
    void enableByPost();
    void subdivisionChanged();
    void medTypeChanged(bool fromPostChoice);
    void fillSpecialities();
    void fillCategories();
    void calcTypeChanged();
    // The row is paid within a grade range (other staff, the grades in the two category columns).
    bool gradeRangeRow() const;
    void gradeChanged();
    void fillGradeBoxes();
    void percentTyped();
    void ratesLeft();
    void vacationKindChosen(int which);
    void pickPost();
    void pickPostName();
    void pickReportPost();
    void pageChanged(int index);
    void focusField(const QString& name);
    // A picker button beside a dictionary list: Ctrl+F1 in the list presses it; a choice is shown
    // in the list (added when the list lacks it) and `chosen` runs.
    QToolButton* pickerFor(QComboBox* box, const QString& name, std::function<TPickResult()> pick,
                           std::function<void()> chosen = {});

    TStaffRowRecord m_row;
    bool m_isEdit;
    bool m_stored = false;
    bool m_listStale = false;
    bool m_loading = false;
    bool m_choosingPost = false;
    int m_viewMode = 2;
    int m_firstSubdivision = 0;
    QVariant m_firstNumber;

    QTabWidget* m_pages = nullptr;
    QComboBox* m_podrazd = nullptr;
    QLineEdit* m_prioritet = nullptr;
    QLineEdit* m_post = nullptr;
    QToolButton* m_postPick = nullptr;
    QToolButton* m_podrazdPick = nullptr;
    QLineEdit* m_nazva = nullptr;
    QComboBox* m_spec = nullptr;
    QComboBox* m_medPrac = nullptr;
    QComboBox* m_tipPrac = nullptr;
    QComboBox* m_kSklad = nullptr;
    QComboBox* m_shkidl = nullptr;
    QLabel* m_education = nullptr;
    QComboBox* m_riven = nullptr;
    QComboBox* m_calcType = nullptr;
    QLineEdit* m_percent = nullptr;
    QPushButton* m_calc = nullptr;
    QCheckBox* m_auto = nullptr;
    QLineEdit* m_tarif = nullptr;
    QLineEdit* m_grades[3] = {};
    QLabel* m_gradeLabels[3] = {};
    QLineEdit* m_salaries[4] = {};
    QLineEdit* m_rangeSalaries[2] = {};
    QLineEdit* m_stavka = nullptr;
    QLineEdit* m_stavkaZan = nullptr;
    QLineEdit* m_stavkaSvob = nullptr;
    QLineEdit* m_stavkaFiz = nullptr;
    QLineEdit* m_stavkaSum = nullptr;
    QLineEdit* m_stavkaDek = nullptr;
    QLabel* m_budHozLabel = nullptr;
    QComboBox* m_budHoz = nullptr;
    QLineEdit* m_vidpOsn = nullptr;
    QComboBox* m_vidpKind[2] = {};
    QLineEdit* m_vidpDays[2] = {};
    QComboBox* m_kateg = nullptr;
    QCheckBox* m_phone = nullptr;
    QComboBox* m_isKateg = nullptr;
    QLineEdit* m_reportPost = nullptr;
    QToolButton* m_reportPostPick = nullptr;
    QComboBox* m_specZ = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    TFormReg_Shtat_Opl* m_payments = nullptr;
    QHash<QComboBox*, QToolButton*> m_pickers;
};

} // namespace vc::staff
