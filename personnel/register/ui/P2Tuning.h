#pragma once
// "Форма П2": the options of the personal card print. The last options of the run are offered
// again the next time.
#include "personnel/register/CardP2.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

namespace vc::personnel {

class TFP2Tuning : public TFParentEd {
    Q_OBJECT
public:
    explicit TFP2Tuning(QWidget* parent = nullptr);
    TP2Options Options() const;
    void SetOptions(const TP2Options& o);
    // The options of the last print of this run (the defaults before the first).
    static TP2Options& LastOptions();
    // "Сформувати": refuses a period that ends before it starts.
    void Apply();

private:
    QComboBox* m_kind = nullptr;
    QCheckBox *m_photo = nullptr, *m_days = nullptr, *m_rate = nullptr, *m_officer = nullptr, *m_created = nullptr,
              *m_region = nullptr;
    QComboBox* m_yearOrDate = nullptr;
    QLineEdit *m_officerPost = nullptr, *m_officerName = nullptr;
    TDateEdit *m_from = nullptr, *m_to = nullptr, *m_creationDate = nullptr;
    QSpinBox *m_fontStd = nullptr, *m_fontTbl = nullptr;
    QSpinBox *m_education = nullptr, *m_science = nullptr, *m_family = nullptr, *m_qualification = nullptr,
             *m_attestation = nullptr, *m_posts = nullptr, *m_vacations = nullptr;
    QLabel* m_qualificationLabel = nullptr;
};

} // namespace vc::personnel
