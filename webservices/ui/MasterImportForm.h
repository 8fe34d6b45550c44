#pragma once
// "Експорт працівників у MASTER": the exchange with MASTER in five steps: log-in, settings, the
// comparison list, the export, the protocol.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "webservices/Master.h"
#include "shell/widgets/WidgetClasses.h"

#include <QDialog>

namespace vc::webservices {

enum class TMasterImportState { slsSelect, slsSettings, slsData, slsImport, slsFinish };

class TMasterImportForm : public QDialog {
    Q_OBJECT
public:
    explicit TMasterImportForm(db::Database& database, QWidget* parent = nullptr);
    static void ShowForm();

    TMasterImportState State() const { return m_state; }
    TMasterImport& Engine() { return m_engine; }
    void SetInstitution(const TInstitutionKey& key);

private:
    void changeState(bool forward);
    bool leaveStep();
    void enterStep();
    void showControls();
    void loadSettings();
    void updateNext();
    void fillContent();
    void fillResult();
    void pickInstitution();

    db::Database& m_db;
    TMasterImport m_engine;
    TMasterImportState m_state = TMasterImportState::slsSelect;
    TInstitutionKey m_institution;
    QString m_orgCode;

    QStackedWidget* m_steps;
    QWidget* m_legend;
    QLineEdit *m_server, *m_user, *m_password, *m_institutionEdit;
    QComboBox* m_objects;
    QCheckBox *m_discard, *m_update;
    QLabel* m_discardLabel;
    QDateEdit* m_discardDate;
    QTableWidget *m_content, *m_resultGrid;
    QProgressBar* m_progress;
    QPushButton *m_print, *m_prev, *m_next;
    QAction *m_acNext, *m_acPrev, *m_acClose, *m_acPrint;
};

} // namespace vc::webservices
