#pragma once
// How a window names one of its fields to the user: by the caption it shows for it. The refusal
// of a typed date (AcceptTypedDate, shell/widgets/DateEdit.h) and the refusals of the bound
// editors (TDataBinding) take this caption before any name the caller passes (the date's refusal
// keeps the caller's name where it ends with this caption and says more).

#include <QString>

class QWidget;

namespace vc {

// The caption a window shows for `field`: the visible label whose buddy it is, the label of its
// row in a form layout, or the visible label just before it in its row (a grid's cell to the
// left, a box layout's item before it); empty when none shows.
QString VisibleCaptionOf(const QWidget* field);

} // namespace vc
