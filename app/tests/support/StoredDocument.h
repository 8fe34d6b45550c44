#pragma once
// A print of the end-to-end tests: the office suite chosen in the settings, the print pressed,
// the document the program stored then.

#include "core/settings/Settings.h"
#include "office/engine/OfficeService.h"

#include <QString>

#include <functional>

namespace vc::apptest {

// Runs `print` with the office suite `suite` chosen ("Програма для друку": 1 the ODF suite, 0 or
// 2 the other); the path of the document the program stored meanwhile, empty when it stored none.
inline QString StoredByPrinting(int suite, const std::function<void()>& print)
{
    TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, suite);
    const QString last = output::lastStoredDocument();
    print();
    const QString now = output::lastStoredDocument();
    return now != last ? now : QString();
}

} // namespace vc::apptest
