#pragma once
// Window "Налаштування програми": the installation's settings in one place. Stored controls go
// to KeyReg.ini [TPrgTuning] under "<control>_<property>"; the working date, database
// description and audit-log switch to PRG_TUNING / PRG_TUNING2; the order layout to
// VellumCare.ini [Nakaz]; the user's templates to the program's ".INI" [UserTemplates].
#include "shell/forms/FormBases.h"
#include "shell/settingsui/PrgTuningData.h"
#include "shell/widgets/WidgetClasses.h"

#include <QHash>
#include <QList>
#include <functional>
#include <memory>

namespace vc {

namespace db {
class DataSet;
class Transaction;
} // namespace db

// The page the opener asks for (0: none); reset once the window used it.
extern int SettingsStartPage;

class TPrgTuning : public TFParentEd {
    Q_OBJECT
public:
    enum Page { PageGeneral = 0, PageSystem, PagePayment, PageOrders, PageTabs, PageTemplates, PageCount };

    explicit TPrgTuning(QWidget* parent = nullptr);
    ~TPrgTuning() override;

    // Opens the window modally and frees it (the main-menu command).
    static void Execute();
    // Old category-bonus defaults in KeyReg.ini are replaced by the current ones.
    static void ClearDefaultValues() { settingsui::ClearDefaultValues(); }

    // Asks the user for an access code; false when cancelled. Replaceable (tests).
    using CodeAsker = std::function<bool(QString* code)>;
    static CodeAsker SetCodeAsker(CodeAsker asker);

    // Fills the controls from the stores (done when the window is shown).
    void LoadSettings();
    // The validated save; false (nothing written) when a value is refused.
    bool SaveSettings();
    bool IsSaved() const { return m_saved; }

    QTabWidget* Pages() const { return m_pages; }
    // A control by its name (the names of the stored keys).
    template <class W>
    W* Control(const QString& name) const { return findChild<W*>(name); }

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void buildGeneral();
    void buildSystem();
    void buildPayment();
    void buildOrders();
    void buildTabs();
    void buildTemplates();

    QComboBox* addList(QWidget* page, QFormLayout* form, const QString& name, const QString& caption,
                       const QStringList& items, int initial);
    QCheckBox* addCheck(QWidget* page, QFormLayout* form, const QString& name, const QString& caption,
                        bool stored = true);
    QLineEdit* addEdit(QWidget* page, QFormLayout* form, const QString& name, const QString& caption,
                       int maxLength, bool stored = true);
    QGroupBox* addRadio(QWidget* page, QFormLayout* form, const QString& name, const QString& caption,
                        const QStringList& items);
    // A heading over the rows that follow it.
    QLabel* addHeading(QWidget* page, QFormLayout* form, const QString& caption);
    // "Перетворити БД": this workstation's identifier block for the register tables.
    void convertForWorkstation();
    int radioIndex(const QString& name) const;
    void setRadioIndex(const QString& name, int index);

    void restoreStored();
    void writeStored();
    void loadOrders();
    void writeOrders();
    void loadTemplates();
    void writeTemplates();
    void resolveFolder(QLineEdit* edit, QLabel* label);
    void chooseFolder(QLineEdit* edit, QLabel* label, const QString& title);
    void updateEncryptionBox();
    void showAuditLogAccess();
    bool askCode(settingsui::ProtectedSwitch which);
    void onProtectedToggled(QCheckBox* box, settingsui::ProtectedSwitch which);
    void onContentClicked(bool header);
    void onOk();
    void defaultsGeneral();
    void defaultsPayment();
    void openTariffs();
    void closeTariffs(bool apply);

public:
    // The tariff grid's data set (open while the payment page has been shown); nullptr when closed.
    db::DataSet* Tariffs() const { return m_tariffs.get(); }
    // Sets the coefficients of grades 1 to 25 to their defaults ("Значення за замовчуванням").
    void TariffDefaults();

private:
    std::unique_ptr<db::Transaction> m_tariffTransaction;
    std::unique_ptr<db::DataSet> m_tariffs;
    QTableView* m_tariffGrid = nullptr;

    QTabWidget* m_pages = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_defaults = nullptr;
    TDateEdit* m_date = nullptr;
    QLabel* m_arcFull = nullptr;
    QLabel* m_exportFull = nullptr;
    QPlainTextEdit* m_headerMemo = nullptr;
    QPlainTextEdit* m_footerMemo = nullptr;
    QPlainTextEdit* m_chargeMemo = nullptr;
    QPlainTextEdit* m_preparedMemo = nullptr;
    QPlainTextEdit* m_settlementMemo = nullptr;
    QComboBox* m_chargeItem = nullptr;
    QStringList m_charges; // ChargeVacation, ChargeMissing, ChargePay
    QHash<QString, QButtonGroup*> m_radios;
    QList<QWidget*> m_stored;                 // controls kept in KeyReg.ini
    QStringList m_templateKeys;               // FormP3, FormT2, Nakaz_Prin, Nakaz_Zviln
    QStringList m_templatesRead;              // their paths when the window was created
    settingsui::DatabaseTuning m_db;
    bool m_saved = false;
    bool m_loading = false;
    bool m_loadedOnce = false;
    bool m_guardProtected = false;
    bool m_kod10000AtShow = false;
    bool m_oblCodeAtShow = false;
};

} // namespace vc
