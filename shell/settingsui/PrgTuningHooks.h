#pragma once
// What the settings window needs of the staff schedule: the window of minimum salaries per post
// ("Детальніше") and writing new minimum-salary defaults into the staff rows. Set by the staff
// schedule at start-up.

#include <functional>

class QWidget;

namespace vc {

struct TPrgTuningHooks {
    std::function<void(QWidget* parent)> showMinSalaryDetails;
    std::function<void(QWidget* parent)> applyMinSalaryDefaults;
};

TPrgTuningHooks& prgTuningHooks();

} // namespace vc
