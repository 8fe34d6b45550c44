#pragma once
// "Перевірка реєстрів": what the register check covers (the personnel cards; the current
// institution or every institution of the list), and the protocol window of a check.
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"
#include "verification/VerifyWorkers.h"

namespace vc {

class TFVerify : public TFParentEd {
    Q_OBJECT
public:
    explicit TFVerify(QWidget* parent = nullptr);

    QCheckBox* CBPersonnel = nullptr;   // "Особові картки"
    QCheckBox* CBDismissed = nullptr;   // "Включати звільнених працівників"
    QRadioButton* RBCurUstan = nullptr; // the institution below
    QRadioButton* RBList = nullptr;     // every institution of the list
    // The institution of the current row, and its name for the caption of RBCurUstan.
    void SetInstitution(const TInstitutionKey& key, const QString& name);
    TInstitutionKey institution{-1, -1, -1, -1};

private:
    void accept() override;
};

// The protocol of a check: one line per message, errors and warnings told apart.
class TFVerifyProtocol : public TFParent {
    Q_OBJECT
public:
    TFVerifyProtocol(const QList<TWorkerProtocolLine>& lines, QWidget* parent = nullptr);
    QTableWidget* Grid() const { return m_grid; }

private:
    QTableWidget* m_grid = nullptr;
};

} // namespace vc
