#pragma once
// "Перевірка реєстрів" of the main menu: which registers are checked (the personnel register,
// the staff schedule, the institutions), for the current institution or all of them, with or without repairs; the
// run behind the wait window; and the window of its outcome: the personnel and staff-schedule
// protocols and the values the repairs changed, exported to a spreadsheet on request.
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"
#include "verification/RegisterVerification.h"

#include <functional>
#include <optional>

namespace vc {

class TFVerifyRegisters : public TFParentEd {
    Q_OBJECT
public:
    explicit TFVerifyRegisters(QWidget* parent = nullptr);

    QCheckBox* CBPersonnel = nullptr;        // "Реєстр кадрів"
    QRadioButton* RBFullEx = nullptr;          // "Перевіряти повний реєстр"
    QRadioButton* RBPersonnelFilter = nullptr; // the personnel register's rows (its own check only)
    QCheckBox* CBFormDate = nullptr;         // "Перевіряти дату заповнення форми П-2"
    QCheckBox* CBAttestation = nullptr;      // "Перевіряти дату атестації"
    QCheckBox* ShowDismissedCheck = nullptr; // "Виводити в протокол помилки для звільнених"
    QCheckBox* CBShtat = nullptr;            // "Реєстр штатний розпис"
    QRadioButton* RBShtat = nullptr;         // "Перевіряти повний штатний розпис"
    QRadioButton* RBShtatFilter = nullptr;   // the staff register's rows (its own check only)
    QCheckBox* CBUstan = nullptr;            // "Реєстр медичний заклад"
    QRadioButton* RBCurUstan = nullptr;      // "Перевіряти тільки поточну установу"
    QRadioButton* RBAllUstan = nullptr;      // "Перевіряти всі медичні заклади"
    QCheckBox* CBWarning = nullptr;          // "Виводити в протокол попередження"
    QCheckBox* CBCheckOnly = nullptr;        // "Тільки перевірити (нічого не виправляти)"

    // The institution of the "current institution" scope (none: the scope cannot be chosen).
    void SetInstitution(const TInstitutionKey& key, const QString& name);
    TRegisterVerifyOptions Options() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void accept() override;
    std::optional<TInstitutionKey> m_institution;
};

// The outcome of a run: the protocols and the changed values, each on a tab of its own.
class TFVerifyReport : public TFParent {
    Q_OBJECT
public:
    TFVerifyReport(const TRegisterVerification& run, bool checkOnly, QWidget* parent = nullptr);
    QTableWidget* PersonnelGrid() const { return m_personnel; }
    QTableWidget* StaffGrid() const { return m_staff; }
    QTableWidget* InstitutionGrid() const { return m_institutions; }
    QTableWidget* ChangesGrid() const { return m_changes; }
    // Exports the personnel protocol (sheet "Кадри"), the staff protocol ("Шт. розпис") and the
    // institutions' protocol ("Заклади"), those that have lines; false when an export failed.
    bool ExportProtocols();

private:
    QTabWidget* m_tabs = nullptr;
    QTableWidget* m_personnel = nullptr;
    QTableWidget* m_staff = nullptr;
    QTableWidget* m_institutions = nullptr;
    QTableWidget* m_changes = nullptr;
};

// The main menu's command: the options window, the run and its outcome.
void RunRegisterVerification(QWidget* owner);
// "Перевірка" of the personnel register: the same window with only the personnel register ticked
// and the register's current institution offered (when it has one), the same run and outcome;
// `findings` gets the run (for the colours of the register's rows) unless it was cancelled or
// broken off.
void RunPersonnelRegisterVerification(QWidget* owner, const std::optional<TInstitutionKey>& institution,
                                      const QString& institutionName,
                                      const std::function<void(const TRegisterVerification&)>& findings);

} // namespace vc
