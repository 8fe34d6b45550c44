#pragma once
// "Фільтр-умови": the conditions of the personnel register that its panel does not show (the
// birth month and days, the management staff), the post conditions of its panel and the
// institution lines. The dialog edits a filter; the register applies it.
#include "personnel/register/WorkerListQuery.h"
#include "shell/forms/FormBases.h"

class QComboBox;
class QLineEdit;

namespace vc {
class TDateEdit;
}

namespace vc::personnel {

class TFFilter : public TFParentEd {
    Q_OBJECT
public:
    explicit TFFilter(QWidget* parent = nullptr);
    void SetFilter(const TWorkerListFilter& filter);
    // The filter with the dialog's values (the other members as given to SetFilter).
    TWorkerListFilter Filter() const;

private:
    TWorkerListFilter m_filter;
    QComboBox *m_month = nullptr, *m_management = nullptr, *m_region = nullptr, *m_group = nullptr,
              *m_territory = nullptr, *m_fullType = nullptr, *m_shortType = nullptr;
    QLineEdit *m_dayFrom = nullptr, *m_dayTo = nullptr, *m_number = nullptr, *m_fullName = nullptr;
    QLineEdit *m_staffPost = nullptr, *m_speciality = nullptr;
    TDateEdit *m_termFrom = nullptr, *m_termTo = nullptr;
};

} // namespace vc::personnel
