#pragma once
// What the settings window needs of the staff schedule: the window of minimum salaries per post
// ("Детальніше") and writing new minimum-salary defaults into the staff rows. Set by the staff
// schedule at start-up. Of the orders: the editor of the three acting-duties texts (vacation,
// absence, pay clause), which edits them in place and tells whether they were saved.

#include <QStringList>

#include <functional>

class QWidget;

namespace vc {

struct TPrgTuningHooks {
    std::function<void(QWidget* parent)> showMinSalaryDetails;
    std::function<void(QWidget* parent)> applyMinSalaryDefaults;
    std::function<bool(QStringList& texts, QWidget* parent)> editChargeTexts;
    // "Розрахунок по оплаті праці": opens the salary recalculation window; and whether that
    // window is open already (the settings were opened from it).
    std::function<void(QWidget* parent)> openSalaryRecalc;
    std::function<bool()> salaryRecalcOpen;
};

TPrgTuningHooks& prgTuningHooks();

} // namespace vc
