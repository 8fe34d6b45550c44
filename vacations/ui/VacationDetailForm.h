#pragma once
// "Відпустки та лікарняні що змінили тривалість відпустки у робочому році": the unpaid leaves
// that were not counted towards a working year with the reduction of its days due, and the sick
// leaves inside its annual vacations.
#include "shell/widgets/WidgetClasses.h"
#include "vacations/SubdaysDetail.h"

#include <QDialog>

namespace vc::vacations {

class TVacationDetailForm : public QDialog {
    Q_OBJECT
public:
    TVacationDetailForm(const TSubdaysDetail& detail, QWidget* parent = nullptr);

    // Shows the detail of a post's working year with `commonDays` days due, modally.
    static int ShowVacationDetail(const TWorkerVacationData& data, const TVacationKinds& kinds, int postId,
                                  const TVacationPeriod& year, int commonDays, QWidget* parent);

    QTableWidget* VacationGrid() const { return m_grid; }
    QLabel* ChangedDaysLabel() const { return m_changed; }
    QLabel* SickDaysLabel() const { return m_sick; }
    QPlainTextEdit* Memo() const { return m_memo; }

private:
    QTableWidget* m_grid = nullptr;
    QLabel* m_changed = nullptr;
    QLabel* m_sick = nullptr;
    QPlainTextEdit* m_memo = nullptr;
};

} // namespace vc::vacations
