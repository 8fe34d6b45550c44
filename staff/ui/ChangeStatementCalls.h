#pragma once
// The change statements of one post, shown from the staff-schedule register.

class QString;
class QWidget;

namespace vc::staff {

// The statements that changed the rates of the post `postName` in the subdivision
// `subdivisionName` of the current institution, in a modal window.
void ShowPostChangeStatements(QWidget* parent, const QString& subdivisionName, const QString& postName);

} // namespace vc::staff
