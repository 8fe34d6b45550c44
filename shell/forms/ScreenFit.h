#pragma once
// The size a window opens at, beside FitWindowToScreen (shell/forms/FormBases.h).

class QWidget;

namespace vc {

// A window whose table is its content (the statistical forms and lists) opens over the whole
// free area of its screen, frame included, so that as many rows and columns show as can.
void OpenOverFreeScreen(QWidget* w);

} // namespace vc
