#pragma once
// The two buttons at the foot of an editing dialog: "Зберегти" (bOk, hint F2) and "Скасувати"
// (bCancel, hint Esc), at the right of a row added to the dialog's layout. The caller connects
// them (a save that may fail keeps the dialog open).
#include <QString>

class QBoxLayout;
class QPushButton;

namespace vc {

struct TDialogButtons {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

// `okText` empty: "Зберегти".
TDialogButtons AddDialogButtons(QBoxLayout* layout, const QString& okText = {});

} // namespace vc
