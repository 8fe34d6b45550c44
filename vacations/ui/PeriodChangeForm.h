#pragma once
// "Зміна робочого періоду відпустки": one working period of a post and vacation kind moved to new
// dates.
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"
#include "vacations/PeriodChange.h"

namespace vc::vacations {

class TChangeVacationPeriodForm : public TFParent {
    Q_OBJECT
public:
    explicit TChangeVacationPeriodForm(const TWorkerKey& worker, QWidget* parent = nullptr);
    // Shows the window; true when a period was moved (the caller shows the rests again).
    static bool ChangeVacationPeriod(const TWorkerKey& worker, QWidget* parent);

    // "Зберегти": the checks, the question, the change; true when the period was moved.
    bool Save() override;

    QComboBox* PostBox() const { return m_post; }
    QComboBox* KindBox() const { return m_kind; }
    QComboBox* PeriodBox() const { return m_period; }
    TDateEdit* NewBeginEdit() const { return m_begin; }
    TDateEdit* NewEndEdit() const { return m_end; }
    QPushButton* OkButton() const { return m_ok; }
    bool Changed() const { return m_changed; }

private:
    void loadKinds();
    void loadPeriods();
    void takePeriod();

    TWorkerKey m_worker;
    QComboBox* m_post = nullptr;
    QComboBox* m_kind = nullptr;
    QComboBox* m_period = nullptr;
    TDateEdit* m_begin = nullptr;
    TDateEdit* m_end = nullptr;
    QPushButton* m_ok = nullptr;
    QList<TVacationPeriod> m_periods;
    bool m_changed = false;
};

} // namespace vc::vacations
