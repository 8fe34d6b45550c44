#pragma once
// Colour convention of the personnel card and its editors: a control marked locked (SetLocked)
// shows a value the editor manages itself and is not typed into.

class QWidget;

namespace vc::personnel {

// Marks a control locked (painted $E3E7E8) or unlocked (painted as a window).
void SetLocked(QWidget* control, bool locked);
bool IsLocked(const QWidget* control);

} // namespace vc::personnel
