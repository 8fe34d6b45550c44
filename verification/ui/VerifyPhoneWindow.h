#pragma once
// "Перевірка телефонних номерів" of the main menu: the options of the bulk check of the stored
// numbers, the run, and the list of the problems found with the rewritten numbers, exported to
// the sheet "Телефони".
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"
#include "verification/VerifyPhone.h"

namespace vc {

class TFVerifyPhoneForm : public TFParentEd {
    Q_OBJECT
public:
    explicit TFVerifyPhoneForm(QWidget* parent = nullptr);
    QCheckBox* cbFormat = nullptr;
    QCheckBox* cbEmpty = nullptr;
    QCheckBox* cbRegion = nullptr;
    QCheckBox* cbCheckOnly = nullptr;
    QCheckBox* emptyOf[8] = {};
    QCheckBox* regionOf[8] = {};
    TPhoneCheckOptions Options() const;
};

class TFVerifyPhoneResult : public TFParent {
    Q_OBJECT
public:
    TFVerifyPhoneResult(const TPhoneVerification& run, bool checkOnly, QWidget* parent = nullptr);
    QTableWidget* Grid() const { return m_grid; }
    bool Export();

private:
    QTableWidget* m_grid = nullptr;
};

void RunPhoneVerification(QWidget* owner);

} // namespace vc
