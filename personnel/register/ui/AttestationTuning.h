#pragma once
// "Атестаційний лист": the options of the attestation sheet and of the personal educational
// portfolio of one worker, and the two prints. The dialog stays open after a print, so both
// documents, and each again with other options, may be printed in one opening.
#include "core/db/Forward.h"
#include "personnel/register/AttestationSheet.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <functional>

namespace vc::personnel {

class TfAttestationTuning : public TFParentEd {
    Q_OBJECT
public:
    TfAttestationTuning(db::Database& database, const TWorkerKey& worker, QWidget* parent = nullptr);
    // Shows the dialog for the worker, modally.
    static void ShowSettings(db::Database& database, const TWorkerKey& worker, QWidget* parent);

    TAttestationOptions Options() const;
    int MedType() const { return m_medType; }
    const TAttestationContacts& Contacts() const { return m_contacts; }
    // The attestation sheet / the portfolio, with the suite the user chooses.
    void Execute();
    void ExecutePortfolio();
    // The speciality of the chosen post, when it is among the listed specialities.
    void bPostChange();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The font size checked and the text application chosen, then `print` (a failure told as
    // `failure` with the reason in place of %1).
    void printDocument(const std::function<bool(int suite)>& print, const QString& failure);
    void pickOrgan();
    void ShowContacts();

    db::Database& m_db;
    TWorkerKey m_worker;
    int m_medType = -1;
    int m_organId = -1;
    TAttestationContacts m_contacts;
    QComboBox *m_post = nullptr, *m_speciality = nullptr, *m_fontSize = nullptr;
    QLineEdit* m_organ = nullptr;
    TDateEdit* m_date = nullptr;
    QGroupBox* m_improvementBox = nullptr;
    QButtonGroup* m_improvement = nullptr;
    QCheckBox *m_std = nullptr, *m_work1 = nullptr, *m_work2 = nullptr, *m_mobile = nullptr, *m_home = nullptr,
              *m_email = nullptr, *m_address = nullptr;
    QToolButton *m_bold = nullptr, *m_italic = nullptr;
};

} // namespace vc::personnel
