#pragma once
// The two buttons at the foot of an editing dialog: "Зберегти" (bOk, hint F2) and "Скасувати"
// (bCancel, hint Esc), at the right of a row added to the dialog's layout. The caller connects
// them (a save that may fail keeps the dialog open).
#include "shell/widgets/WidgetClasses.h"

#include <QString>

#include <functional>

namespace vc {

struct TDialogButtons {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

// `okText` empty: "Зберегти".
TDialogButtons AddDialogButtons(QBoxLayout* layout, const QString& okText = {});

// The two buttons of a report's conditions: "Сформувати" (named `buildName`, hint `buildHint`),
// which runs `build` with its errors shown, and "Скасувати" (named `cancelName`, hint Esc), which
// closes `dialog`; both at the right of `row`, after a stretch.
TDialogButtons AddBuildButtons(QDialog* dialog, QBoxLayout* row, const char* buildName, const char* cancelName,
                               const char* buildHint, std::function<void()> build);

} // namespace vc
