#pragma once
// "Подовження дати атестації": the attestations of the current institution's staff of one kind
// to prolong until a chosen date, searched first, then prolonged in one run.
#include "service/care/ProlongAttestation.h"
#include "shell/widgets/WidgetClasses.h"

#include <QDialog>

namespace vc::care {

class TContinueAttestationForm : public QDialog {
    Q_OBJECT
public:
    explicit TContinueAttestationForm(QWidget* parent = nullptr);
    static void ShowInstance(QWidget* parent = nullptr);
    void Search();
    void Execute();

private:
    void show(const QList<TProlongRow>& rows);
    bool institutionChosen();

    QDateEdit* m_date = nullptr;
    QComboBox* m_kind = nullptr;
    QPushButton* m_run = nullptr;
    QTableWidget* m_grid = nullptr;
    TInstitutionKey m_institution;
};

} // namespace vc::care
