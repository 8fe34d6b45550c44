#pragma once
// "Розрахунок по оплаті праці": recalculates, for one institution or one of its subdivisions on a
// date, the salaries and pay components of the staff rows and the workers' pay components, and
// shows the protocol of the run as a table the user can save or print. A run shows the wait
// window with a true count of its steps; its cancel (the button or Shift+F10) rolls the whole run
// back.

#include "core/keys/Keys.h"
#include "shell/widgets/WidgetClasses.h"
#include "staff/SalaryRecalc.h"
#include "staff/payments/PaymentVerification.h"

#include <QDialog>
#include <memory>

namespace vc {
class TFormStorage;
}

namespace vc::staff {

class TFShtatSalaryRecalc : public QDialog {
    Q_OBJECT
public:
    explicit TFShtatSalaryRecalc(QWidget* parent = nullptr);
    ~TFShtatSalaryRecalc() override;

    // The window of the main menu's command, shown modally.
    static void ShowReport();
    // A recalculation window exists (the settings opened from it do not offer another).
    static bool AnyOpen();

    bool IsInstitutionChosen() const;
    void SelectInstitution(const TInstitutionKey& key);
    TInstitutionKey Institution() const;
    // The options as the controls give them.
    TRecalcOptions Options() const;
    // Runs the chosen modes and fills the protocol; false when nothing ran (refused, failed or
    // cancelled — the user is told why).
    bool Execute();
    const TRecalcResult& LastResult() const { return m_result; }
    // The protocol page of a mode (0 to 3).
    static int PageOfMode(int mode) { return mode == 5 ? 0 : mode - 1; }
    // Saves or prints the protocol of the current page through the office layer.
    void PrintProtocol();
    // "Перевірка": the workers' pay rows beside those of their staff rows, on the page
    // "Перевірка оплати праці" (nothing is written); false when refused or failed.
    bool Verify();
    const QList<TVerifyLine>& LastVerification() const { return m_verification; }

signals:
    // After every step of a run (the wait window's count).
    void progressed(int done, int total);

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // The institution and the date of the run given ("Оберіть установу", "Вкажіть дату
    // розрахунку"); false after the warning.
    bool conditionsGiven();
    // "Попередні": the date of the last run, the minimal wage on it and the head's salary;
    // "Поточні": the minimal wage on the calculation date.
    void showWages();
    // The worker of a protocol row of pages 3 and 4 or of the check, in the personnel card.
    void openWorkerOfRow(const TWorkerKey& worker, QWidget* grid);
    void loadInstitutions();
    void loadSubdivisions();
    void fillProtocol();

    QComboBox* m_institution = nullptr;
    QComboBox* m_subdivision = nullptr;
    QDateEdit* m_date = nullptr;
    QCheckBox* m_modes[5] = {};
    QRadioButton* m_saveChanges = nullptr;
    QRadioButton* m_confirmSave = nullptr;
    QRadioButton* m_noSave = nullptr;
    QRadioButton* m_addRecords = nullptr;
    QRadioButton* m_onlyCalc = nullptr;
    QCheckBox* m_101 = nullptr;
    QCheckBox* m_103 = nullptr;
    QCheckBox* m_320 = nullptr;
    QCheckBox* m_301 = nullptr;
    QCheckBox* m_105 = nullptr;
    QCheckBox* m_emergency = nullptr;
    QCheckBox* m_onlyChanges = nullptr;
    QCheckBox* m_numberBySubdivision = nullptr;
    QLineEdit* m_lastDate = nullptr;
    QLineEdit* m_lastWage = nullptr;
    QLineEdit* m_headSalary = nullptr;
    QLineEdit* m_currentWage = nullptr;
    std::unique_ptr<TFormStorage> m_storage;
    // the protocol pages: staff salaries (modes 1 and 5), staff pay components, the workers'
    // percents, the workers' amounts
    QTabWidget* m_pages = nullptr;
    QTableWidget* m_grids[4] = {};
    QTableWidget* m_verifyGrid = nullptr;
    QList<TVerifyLine> m_verification;
    QPushButton* m_print = nullptr;
    QList<TInstitutionKey> m_keys;
    TRecalcResult m_result;
};

} // namespace vc::staff
