#pragma once
// "Перекодування населеного пункту у картках працівників".
#include "service/care/RecodeSettlements.h"

#include <QDialog>

class QRadioButton;

namespace vc::care {

class TRecodeSettlementsForm : public QDialog {
    Q_OBJECT
public:
    explicit TRecodeSettlementsForm(QWidget* parent = nullptr);
    static bool ShowRecodeSettlements(QWidget* parent = nullptr);
    TRecodeDirection Direction() const;
    void Run();

private:
    QRadioButton* m_new = nullptr;
    QRadioButton* m_old = nullptr;
};

} // namespace vc::care
