#include "personnel/card/ui/LockedControls.h"

#include <QString>
#include <QVariant>
#include <QWidget>

namespace vc::personnel {

namespace {

const char* const kLocked = "vcLocked";
const QString kLockedSheet = QStringLiteral("background: #E8E7E3;");

} // namespace

void SetLocked(QWidget* control, bool locked) {
    if (!control)
        return;
    QString sheet = control->styleSheet();
    // marked as asked already: a style sheet set again would polish the control anew
    if (control->property(kLocked).toBool() == locked && sheet.contains(kLockedSheet) == locked)
        return;
    control->setProperty(kLocked, locked);
    sheet.remove(kLockedSheet);
    if (locked)
        sheet += kLockedSheet;
    control->setStyleSheet(sheet);
}

bool IsLocked(const QWidget* control) { return control && control->property(kLocked).toBool(); }

} // namespace vc::personnel
